/*
 * Tests the room cards of the placement mode: their coin ranges, ticket countdowns, and how they
 * react to taps and drags. SetUp stores a room table in g_lobby and then enters the mode, because
 * the cards are built from that table on entry. Ticket answers go in through the server interface
 * and are matched to cards by scene id. Touches are sent at world coordinates, and a started room
 * is seen by the loading display, the saved scene id and the request counted at the test server.
 */
#include <string>
#include <vector>

#include "GameInfoSave.h"
#include "LobbyFixture.h"
#include "LobbyItem.h"
#include "NumberLabel.h"
#include "ScrollView.h"
#include "Utils.h"

namespace lobby_testing {
namespace {

constexpr uint32_t kEnterTableCmd = 200;

// The room list of the placement mode with three rooms (and one that is no
// room), and its cards.
class LobbyItemTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        // The upper limits cover the cases a card tells apart: -1 and 0 both mean no limit, while
        // 1 is a real one. Scene 12 lies outside the range that gets a card.
        g_lobby.setTableConfig({room(1, 0, -1), room(2, 1000, 0), room(3, 5000, 1), room(12, 0, -1)});
        ASSERT_TRUE(tap("m_btnSceneBuju"));
        ASSERT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_BUJU);
    }

    // Limits the search to one card, as the cards share their widget names. A missing label gives
    // a text that matches no expectation.
    std::string number(LobbyItem* card, const std::string& name) {
        auto* label = widgetAs<engine::NumberLabel>(name, card);
        return label ? label->getStringValue() : "<missing>";
    }
    // Hours, minutes and seconds as shown, without leading zeros: 3661 seconds read "1", "1", "1".
    std::vector<std::string> clock(LobbyItem* card) {
        return {number(card, "m_atlHour"), number(card, "m_atlMin"), number(card, "m_atlSec")};
    }
    // The touch point of a card in world coordinates. It depends on where the card is now, so it
    // is taken while the list is on screen.
    engine::Point centre(LobbyItem* card) {
        engine::Widget* bg = widget("m_sptItemBg", card);
        return bg->getParent()->convertToWorldSpace(bg->getPosition());
    }
    // nexttime is an absolute time in seconds on the same clock as gettime(), not a duration; 0 is
    // used where no wait applies.
    SceneRemainFare fare(int scene, int remain, int nexttime) {
        SceneRemainFare f;
        f.SceneID = scene;
        f.Remain = remain;
        f.Total = 9;
        f.Nexttime = nexttime;
        return f;
    }
};

TEST_F(LobbyItemTest, EachRoomHasACardWithItsCoinRange) {
    EXPECT_TRUE(shown("m_laySceneDetail"));
    EXPECT_EQ(widget("m_laySceneDetail")->getPositionX(), 0);
    EXPECT_FALSE(shown("m_layPickScene"));
    EXPECT_TRUE(shown("m_sptBuju"));
    EXPECT_FALSE(shown("m_sptAnfan"));
    EXPECT_EQ(lobby->getTableItem(12), nullptr) << "only rooms 1 to 10";
    ASSERT_NE(lobby->getRoomList(), nullptr);
    EXPECT_EQ(lobby->getRoomList()->getContainer()->getChildrenCount(), 3u);

    const struct {
        int scene;
        std::string lower;
        bool upperShown;
        std::string upper;
    } cards[] = {{1, "0", false, ""}, {2, "1000", false, ""}, {3, "5000", true, "1"}};
    // Room 3 has an upper limit of 1 below its lower limit of 5000 and still shows both, so the
    // card prints the values as they come without comparing them.
    for (const auto& c : cards) {
        LobbyItem* card = lobby->getTableItem(c.scene);
        ASSERT_NE(card, nullptr) << c.scene;
        EXPECT_EQ(card->getSceneId(), c.scene);
        EXPECT_EQ(number(card, "m_atlDownLimit"), c.lower) << c.scene;
        EXPECT_EQ(shown("m_atlUpLimit", card), c.upperShown) << c.scene;
        EXPECT_EQ(shown("m_sptNoLimit", card), !c.upperShown) << c.scene;
        if (c.upperShown) {
            EXPECT_EQ(number(card, "m_atlUpLimit"), c.upper);
        }
    }
    // The separator sits right of the lower limit, the upper limit right of it.
    LobbyItem* third = lobby->getTableItem(3);
    engine::Widget* lower = widget("m_atlDownLimit", third);
    engine::Widget* sub = widget("m_sptSub", third);
    // With a lower limit at x = 10 that is 40 wide and a separator 8 wide, the separator is placed
    // at 10 + 40 + 4 = 54 and the upper limit at 54 + 8 = 62. The widths come from the rendered
    // digits, so fixed positions would not do.
    EXPECT_FLOAT_EQ(sub->getPositionX(), lower->getPositionX() + lower->getContentSize().width +
                                             sub->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(widget("m_atlUpLimit", third)->getPositionX(),
                    sub->getPositionX() + sub->getContentSize().width);
}

TEST_F(LobbyItemTest, TicketAnswersReachTheirCards) {
    long now = gettime();
    SearchGameRemainFare answer;
    // One entry for each case: no ticket limit (-1), a wait of 1 h 1 min 1 s, a time already past,
    // and scene 7, which has no card and must be passed over.
    answer.List = {fare(1, -1, 0), fare(2, 3, static_cast<int>(now) + 3661),
                   fare(3, 0, static_cast<int>(now) - 100), fare(7, 1, 0)};
    server().onRemainFare(answer);
    LobbyItem* open = lobby->getTableItem(1);
    EXPECT_TRUE(shown("m_sptKaiqiang", open));
    EXPECT_FALSE(shown("m_sptRemianDHQ", open));
    EXPECT_EQ(number(open, "m_atlRemainDHQ"), "-1");

    LobbyItem* waiting = lobby->getTableItem(2);
    EXPECT_FALSE(shown("m_sptKaiqiang", waiting));
    EXPECT_TRUE(shown("m_sptRemianDHQ", waiting));
    EXPECT_EQ(waiting->getCountdown(), 3661);
    // The first tick shows the full 3661 seconds and the second 3660, so a tick writes the value
    // before it counts down.
    stepSeconds(1.0f);
    EXPECT_EQ(clock(waiting), (std::vector<std::string>{"1", "1", "1"}));
    stepSeconds(1.0f);
    EXPECT_EQ(clock(waiting), (std::vector<std::string>{"1", "1", "0"}));

    LobbyItem* past = lobby->getTableItem(3);
    // A time 100 seconds ago is held at 0 and doesn't become a negative countdown.
    EXPECT_EQ(past->getCountdown(), 0);
    EXPECT_EQ(clock(past), (std::vector<std::string>{"0", "0", "0"})) << "the UI's values";
    EXPECT_FALSE(past->isScheduled(engine::scheduleSelector(&LobbyItem::tick)))
        << "stopped at its first tick";
}

TEST_F(LobbyItemTest, ATapStartsTheRoomAndADragDoesNot) {
    LobbyItem* card = lobby->getTableItem(2);
    engine::Point at = centre(card);
    // A quarter of the width from the middle is still on the card, so it is the distance moved
    // that cancels the tap, not leaving the card.
    float quarter = widget("m_sptItemBg", card)->getContentSize().width / 4;

    // Out a quarter of the width and back: no tap.
    engine::InputSimulator::touchBegan(at);
    EXPECT_FLOAT_EQ(widget("m_sptItemBg", card)->getScale(), 1.05f);
    engine::InputSimulator::touchMoved(engine::Point(at.x + quarter, at.y));
    engine::InputSimulator::touchMoved(at);
    // The touch ends exactly where it began. Comparing just the two end points would take this for
    // a tap, so the card has to remember the move in between.
    engine::InputSimulator::touchEnded(at);
    step();
    EXPECT_FLOAT_EQ(widget("m_sptItemBg", card)->getScale(), 1.0f);
    EXPECT_EQ(lobby->getLoading(), nullptr);
    // Leaves time for a request sent by mistake to reach the server before the count is checked.
    stepSeconds(0.2f);
    EXPECT_EQ(m_server.count(kEnterTableCmd), 0u);

    engine::InputSimulator::touchAt(at);
    step();
    EXPECT_NE(lobby->getLoading(), nullptr) << "the lobby's callback came first";
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 2);
    ASSERT_TRUE(stepUntil([&] { return m_server.count(kEnterTableCmd) == 1; }));
}

TEST_F(LobbyItemTest, AHiddenListTakesNoTap) {
    LobbyItem* card = lobby->getTableItem(1);
    // Taken before the list is left, so that the touch below lands where the card was while it
    // could still be seen.
    engine::Point at = centre(card);
    ASSERT_TRUE(tap("m_btnReturn"));
    ASSERT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_PICK);
    engine::InputSimulator::touchAt(at);
    step();
    stepSeconds(0.2f);
    EXPECT_EQ(m_server.count(kEnterTableCmd), 0u);
}

TEST_F(LobbyItemTest, ABuildAgainReplacesTheCards) {
    ASSERT_TRUE(tap("m_btnReturn"));
    // The table changes while the list is closed; entering the mode again is what builds the new
    // cards.
    g_lobby.setTableConfig({room(4, 10, 20)});
    ASSERT_TRUE(tap("m_btnSceneBuju"));
    EXPECT_EQ(lobby->getTableItem(1), nullptr);
    ASSERT_NE(lobby->getTableItem(4), nullptr);
    EXPECT_EQ(lobby->getRoomList()->getContainer()->getChildrenCount(), 1u);
    SearchGameRemainFare answer;
    // Scene 1 had a card in the first build and has none now, so its entry must find nothing,
    // while the entry for scene 4 still gets through.
    answer.List = {fare(1, -1, 0), fare(4, -1, 0)};
    server().onRemainFare(answer);  // no card of the earlier build is reached
    EXPECT_TRUE(shown("m_sptKaiqiang", lobby->getTableItem(4)));
}

}  // namespace
}  // namespace lobby_testing
