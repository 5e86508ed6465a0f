/*
 * Drives the daily sign-in pop-up through a running lobby and checks what its cards, labels and
 * buttons show. A test first sets the reward list with setDays, then feeds a sign-in state through
 * the server's event interface with keep, and reads the result from the widget tree by name. A
 * claimable state opens the pop-up by itself, otherwise open() taps its button. The reward list
 * sits in the global g_lobby, so it has to be in place before the pop-up reads it. Claims are
 * checked by counting the requests that reach the test server.
 */
#include <string>
#include <vector>

#include "ContinueLogin.h"
#include "ContinueLoginItem.h"
#include "GameInfoSave.h"
#include "ImageView.h"
#include "LobbyFixture.h"
#include "Text.h"

namespace lobby_testing {
namespace {

constexpr int kRewardTag = 200;
constexpr uint32_t kGetKeepLoginCmd = 313;

class ContinueLoginTest : public LobbyFixture {
protected:
    // An ASSERT in the base SetUp returns from that function alone, so the failure is checked here
    // before the rest of the set-up goes on without a lobby.
    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        setDays(6);
    }

    // Day i + 1: 100 * (i + 1) coins, i tickets.
    void setDays(int n) {
        // Works on a copy of the current configuration and replaces just its day list, so the
        // other settings stay as the launch left them. With n = 0 the list ends up empty.
        GsGameCfg cfg = g_lobby.getGameCfg();
        cfg.DaList.clear();
        for (int i = 0; i < n; ++i) {
            GsContinueLoginCfg day;
            day.AttDay = i + 1;
            day.Coins = 100 * (i + 1);
            day.Fare = i;
            cfg.DaList.push_back(day);
        }
        g_lobby.setGameCfg(cfg);
    }

    // The sign-in state as the server tells it; a claimable one opens the
    // pop-up by itself.
    void keep(int canGet, int curKeep, int maxKeep = 10) {
        // CurKeep counts the days already taken, so it is also the 0-based index of the day on
        // offer: keep(1, 2) offers day 3, worth 300 coins and 2 tickets.
        KeepLogin state;
        state.CanGet = canGet;
        state.CurKeep = curKeep;
        state.MaxKeep = maxKeep;
        server().onKeepLogin(0, state);
        step();
    }

    // Looked up afresh on each call, so a pop-up that has closed gives null instead of a stale
    // pointer.
    ContinueLogin* popup() const {
        return dynamic_cast<ContinueLogin*>(lobby->getChildByTag(kRewardTag));
    }
    ContinueLogin* open() {
        // A claimable state may have opened the pop-up already, in which case the button is left
        // alone. EXPECT is used because ASSERT can't return from a function with a result; callers
        // check the pointer for null themselves.
        if (!popup()) {
            EXPECT_TRUE(tap("m_btnSignUp"));
        }
        stepSeconds(0.6f);  // the pop-in has ended
        return popup();
    }

    std::string label(const std::string& name, const engine::Node* below) {
        // A missing widget, or one of another type, gives a text that no expectation matches, so
        // the test fails with a readable message instead of a null access.
        auto* text = widgetAs<engine::Text>(name, below);
        return text ? text->getStringValue() : "<missing>";
    }
    // Visibility alone is not enough: the light must also have an action running on it. The pop-up
    // has to be open, as its pointer is not checked here.
    bool blinks(int card) {
        engine::Widget* light = widget("m_sptLight", popup()->getItem(card));
        return light && light->isVisible() && light->getNumberOfRunningActions() > 0;
    }
    // Returns the indices of all blinking cards, so one comparison proves both that the right card
    // blinks and that no other does.
    std::vector<int> blinkingCards() {
        std::vector<int> cards;
        for (int c = 0; c < ContinueLogin::kDays; ++c)
            if (blinks(c)) cards.push_back(c);
        return cards;
    }
    // The background's position is relative to its parent, so the parent converts it to the world
    // coordinates that the touch needs. A failed ASSERT leaves this helper but not the test that
    // called it.
    void tapCard(int card) {
        engine::Widget* bg = widget("m_sptBG", popup()->getItem(card));
        ASSERT_NE(bg, nullptr);
        engine::InputSimulator::touchAt(bg->getParent()->convertToWorldSpace(bg->getPosition()));
        step();
    }
};

TEST_F(ContinueLoginTest, TodaysCardBlinksAndTheClaimIsOffered) {
    keep(1, 2);
    ContinueLogin* p = popup();
    ASSERT_NE(p, nullptr) << "a claimable reward opens the pop-up";
    EXPECT_TRUE(shown("m_sptSignUpMask"));
    EXPECT_EQ(blinkingCards(), std::vector<int>{2});
    EXPECT_TRUE(p->getItem(2)->isClaimable());
    EXPECT_FALSE(p->getItem(1)->isClaimable());
    EXPECT_EQ(label("m_labDays", p), "3");
    EXPECT_EQ(label("m_labCoins", p), "300");
    EXPECT_EQ(label("m_labDHQ", p), "2");
    EXPECT_TRUE(shown("m_sptGetReword", p));
    EXPECT_FALSE(shown("m_btnQuickStart", p));
    EXPECT_EQ(label("m_labDay", p->getItem(0)), g_pLangUtil->getStr("STR_DAY_TIPS", "%d", 1));
    EXPECT_EQ(label("m_labDay", p->getItem(5)), g_pLangUtil->getStr("STR_DAY_7DAYUP"));
    EXPECT_EQ(widgetAs<engine::ImageView>("m_sptShopItem", p->getItem(4))->getTextureFile(),
              "Hall/shop/images/shop_3.png");
}

TEST_F(ContinueLoginTest, ATakenDayOffersQuickStart) {
    // With nothing to claim, the days label shows CurKeep itself, here 3, where a claimable state
    // shows CurKeep + 1.
    keep(0, 3);
    EXPECT_EQ(popup(), nullptr) << "nothing to claim: the pop-up waits for its button";
    EXPECT_FALSE(shown("m_sptSignUpMask"));
    ContinueLogin* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(blinkingCards().empty());
    EXPECT_EQ(label("m_labDays", p), "3");
    EXPECT_FALSE(shown("m_sptGetReword", p));
    EXPECT_TRUE(shown("m_btnQuickStart", p));
}

TEST_F(ContinueLoginTest, AStreakPastSixDaysUsesTheLastDay) {
    // The label still counts the real streak, 8 + 1 = 9, while the card and reward stop at the
    // last index, 5: 100 * 6 = 600 coins and 5 tickets.
    keep(1, 8);
    ContinueLogin* p = popup();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(blinkingCards(), std::vector<int>{5});
    EXPECT_EQ(label("m_labDays", p), "9");
    EXPECT_EQ(label("m_labCoins", p), "600");
    EXPECT_EQ(label("m_labDHQ", p), "5");
}

TEST_F(ContinueLoginTest, ADayWithoutTicketsHidesTheTicketMark) {
    // No state is sent here, so the button opens the pop-up. Day i + 1 gives i tickets: card 0 has
    // none and hides its mark, card 3 has 3.
    ContinueLogin* p = open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(shown("m_sptDHQTips", p->getItem(0))) << "day 1 gives no tickets";
    EXPECT_TRUE(shown("m_sptDHQTips", p->getItem(3)));
    EXPECT_EQ(label("m_labDHQ", p->getItem(3)), "3");
}

// A list shorter than the six cards: the cards without a day are hidden and
// no day is read past the list.
TEST_F(ContinueLoginTest, AShortRewardListNeverReadsPastItsEnd) {
    setDays(3);
    // Index 4 lies past the three entries: the label still reads 4 + 1 = 5, but no card blinks and
    // the coins fall back to 0.
    keep(1, 4);
    ContinueLogin* p = popup();
    ASSERT_NE(p, nullptr);
    for (int c = 0; c < ContinueLogin::kDays; ++c)
        EXPECT_EQ(p->getItem(c)->isVisible(), c < 3) << c;
    EXPECT_TRUE(blinkingCards().empty());
    EXPECT_EQ(label("m_labDays", p), "5");
    EXPECT_EQ(label("m_labCoins", p), "0");

    p->setData(0, 8, 0, 1);
    EXPECT_EQ(label("m_labCoins", p), "0") << "day 9 of a 3-day list";

    // The label keeps the 9 of the call before, which shows that setData leaves the widgets alone
    // when the list is empty.
    setDays(0);
    p->setData(0, 1, 0, 0);
    EXPECT_EQ(label("m_labDays", p), "9") << "an empty list changes nothing";
    EXPECT_TRUE(shown("m_sptGetReword", p));
}

TEST_F(ContinueLoginTest, ClaimingAsksTheServerAndTheFirstCloseShowsTheHint) {
    keep(1, 2, 5);
    ASSERT_NE(open(), nullptr);
    // Requests are counted relative to this value, so those sent earlier don't matter.
    size_t asked = m_server.count(kGetKeepLoginCmd);
    ASSERT_TRUE(tap("m_sptGetReword"));
    // The claim closes the pop-up at once; the hint lasts 6 s of frames, which
    // a wait for the server on a loaded machine could outlast, so the hint is
    // seen before that wait.
    EXPECT_FALSE(shown("m_sptSignUpMask"));
    EXPECT_EQ(popup(), nullptr) << "the first close ever for this user";
    EXPECT_TRUE(shown("m_pLayoutTips"));
    stepSeconds(6.1f);
    EXPECT_FALSE(shown("m_pLayoutTips")) << "5 s, then a fade of 1 s";
    ASSERT_TRUE(stepUntil([&] { return m_server.count(kGetKeepLoginCmd) == asked + 1; }));

    // Later the pop-up stays after a claim, showing the next day as reached.
    keep(1, 3, 5);
    ContinueLogin* p = open();
    ASSERT_NE(p, nullptr);
    tapCard(3);
    ASSERT_TRUE(stepUntil([&] { return m_server.count(kGetKeepLoginCmd) == asked + 2; }));
    ASSERT_EQ(popup(), p);
    // The label reads 4 for a claimable CurKeep of 3 and for a taken 4 alike, so the blinking that
    // stopped and the quick start button are what show the claim went through.
    EXPECT_EQ(label("m_labDays", p), "4");
    EXPECT_TRUE(blinkingCards().empty());
    EXPECT_TRUE(shown("m_btnQuickStart", p));
    EXPECT_FALSE(shown("m_pLayoutTips")) << "once per run";
}

TEST_F(ContinueLoginTest, ClaimingAtTheLongestStreakDoesNothing) {
    // CurKeep equals MaxKeep, both 4, so a claim sends no request and leaves the pop-up open with
    // its label at 4 + 1 = 5.
    keep(1, 4, 4);
    ContinueLogin* p = open();
    ASSERT_NE(p, nullptr);
    size_t asked = m_server.count(kGetKeepLoginCmd);
    ASSERT_TRUE(tap("m_sptGetReword"));
    // Gives a wrongly sent request time to arrive, as the count below would otherwise pass too
    // early.
    stepSeconds(0.3f);
    EXPECT_EQ(m_server.count(kGetKeepLoginCmd), asked);
    EXPECT_EQ(popup(), p);
    EXPECT_EQ(label("m_labDays", p), "5");
}

TEST_F(ContinueLoginTest, TheCloseButtonAndTheBackKeyCloseIt) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap("m_btnClose"));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(shown("m_pLayoutTips")) << "the first close shows the hint";

    // Opened again for each way of closing, since the pop-up is gone after the one before.
    ASSERT_NE(open(), nullptr);
    back();
    EXPECT_EQ(popup(), nullptr) << "the back key closes the newest pop-up";
    EXPECT_EQ(lobby->getLobbyTpye(), LOBBY_TYPE_PICK);

    ContinueLogin* p = open();
    ASSERT_NE(p, nullptr);
    engine::InputSimulator::touchAt(engine::Point(2, 2));  // outside its background
    step();
    EXPECT_EQ(popup(), nullptr);
}

TEST_F(ContinueLoginTest, ItsQuickStartStartsARoomThatFits) {
    // The single room takes 0 coins upwards with no upper limit, so the fixture's 5000 coins fit
    // and scene 1 is the one saved.
    g_lobby.setTableConfig({room(1, 0, -1)});
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(tap("m_btnQuickStart"));
    EXPECT_NE(lobby->getLoading(), nullptr);
    EXPECT_EQ(GameInfoSave::instance()->getIntegerForKey("game_scene_id", 0), 1);
}

}  // namespace
}  // namespace lobby_testing
