// The side menu, the player details and the fighting details.
#include "ChatCombineLayer.h"
#include "ChessLayout.h"
#include "EditBox.h"
#include "FightingDetails.h"
#include "GameSDK.h"
#include "IGameManager.h"
#include "GameControl.h"
#include "ImageView.h"
#include "PanelsFixture.h"
#include "UserDetail.h"
#include "Utils.h"

namespace panels_testing {
namespace {

// Drives the side menu, the player card and the fighting details through the real screen, partly
// by calling its handlers and partly by simulated touches. Pop-ups are found by tag among the
// screen's children, so a null lookup means the pop-up is closed. Slides and lifetimes advance
// only when frames are stepped, so each check of a position or a closing follows enough steps for
// it. The player tests change the shared game logic first and the fighting details test changes
// the screen's board, and then they open the panel that reads them.
class GameControlTest : public PanelsFixture {
protected:
    GameControl* menu() const { return childAs<GameControl>(GameLayer::kTagControl); }
    void openMenu() {
        screen->onGameSetting(nullptr, engine::TouchEventType::ENDED);
        stepSeconds(0.5f);
    }
};

TEST_F(GameControlTest, TheMenuSlidesTheScreenOnceAndBack) {
    openMenu();
    ASSERT_NE(menu(), nullptr);
    EXPECT_FLOAT_EQ(screen->getPosition().x, 151);
    engine::Node* first = menu();
    // The menu is already open here. A second slide added to the first would leave x at 302, and a
    // rebuilt menu would have another address.
    screen->showControl(true);
    stepSeconds(0.5f);
    EXPECT_EQ(menu(), first) << "opening twice keeps the menu";
    EXPECT_FLOAT_EQ(screen->getPosition().x, 151);

    screen->showControl(false);
    EXPECT_EQ(menu(), nullptr);
    // Six frames are 0.1 s, inside the 0.15 s slide, so x is still above 0. The next six bring the
    // total to 0.2 s and the slide must have ended.
    stepSeconds(0.1f);
    EXPECT_GT(screen->getPosition().x, 0) << "the slide takes 0.15 s";
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(screen->getPosition().x, 0);

    // The screen is moved by hand with no menu open, so only the call to showControl(false) can
    // bring x from 40 back to 0.
    screen->setPosition(engine::Point(40, 0));
    screen->showControl(false);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(screen->getPosition().x, 0) << "closing a closed menu still slides back";
}

TEST_F(GameControlTest, TheBackKeyClosesTheMenuAndSlidesTheScreenBack) {
    openMenu();
    ASSERT_NE(menu(), nullptr);
    ASSERT_FLOAT_EQ(screen->getPosition().x, 151);
    engine::InputSimulator::pressBack();
    // One frame is enough for the menu to go, while the slide back needs the half second that
    // follows.
    step();
    EXPECT_EQ(menu(), nullptr);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(screen->getPosition().x, 0);
    EXPECT_TRUE(notices().empty()) << "the key only closed the menu";
}

TEST_F(GameControlTest, TheButtonsActThenCloseTheMenu) {
    struct Case {
        const char* button;
        int opens;           // the child the button opens, 0 for none
        const char* notice;  // "" for none
    };
    const Case cases[] = {
        {"m_btnChat", GameLayer::kTagChat, ""},
        {"m_btnFighting", GameLayer::kTagFightingDetails, ""},
        {"m_btnChangtable", 0, "STR_CAN_NOT_CHANGE_TABLE"},
        {"m_btnSetting", 0, ""},
    };
    g_lobby.setLoginState(false);
    for (const Case& c : cases) {
        // Each button closes the menu, so every round has to open it again before its widgets can
        // be tapped.
        openMenu();
        ASSERT_TRUE(tapWidget(c.button)) << c.button;
        EXPECT_EQ(menu(), nullptr) << c.button;
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(screen->getPosition().x, 0) << c.button;
        if (c.opens) {
            EXPECT_NE(child(c.opens), nullptr) << c.button;
            // The opened panel is taken away so that it is not lying over the menu when the next
            // round taps its button.
            screen->removeChildByTag(c.opens, true);
        }
        // An empty notice leaves the list empty, so the comparison also proves that nothing was
        // sent. Since notices() clears the recorded calls, each round sees only its own.
        std::vector<std::string> expected;
        if (*c.notice) expected.push_back(text(c.notice));
        EXPECT_EQ(notices(), expected) << c.button;
    }
}

TEST_F(GameControlTest, ATouchOutsideTheMenuClosesIt) {
    openMenu();
    // Both points are in design coordinates: x 140 is below the 151 the screen has moved, x 300 is
    // beyond it.
    tap(engine::Point(140, 100));
    EXPECT_NE(menu(), nullptr) << "inside the menu's strip";
    tap(engine::Point(300, 100));
    EXPECT_EQ(menu(), nullptr);
    stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(screen->getPosition().x, 0);
}

TEST_F(GameControlTest, ChatTappedWhileTheMenuStillSlidesInOpensThePanel) {
    screen->setGameState(2, false);  // in play the waiting panel takes no touches
    // tapWidget() steps a single frame, so the slide has only begun when the next tap comes. Using
    // openMenu() here would wait the slide out and lose the case under test.
    ASSERT_TRUE(tapWidget("m_btnSetting"));
    ASSERT_NE(menu(), nullptr);
    ASSERT_LT(screen->getPosition().x, 151) << "the tap must land during the slide";
    ASSERT_TRUE(tapWidget("m_btnChat"));
    EXPECT_EQ(menu(), nullptr) << "the button closes the menu";
    // The pointer is kept to show later that the same panel is still open, not one that was closed
    // and built again.
    auto* chat = childAs<ChatCombineLayer>(GameLayer::kTagChat);
    ASSERT_NE(chat, nullptr) << "the chat panel opens";
    stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(screen->getPosition().x, 0);
    // This has to be an ASSERT: the lines below call through chat, which must still be alive.
    ASSERT_EQ(child(GameLayer::kTagChat), chat) << "the slide back leaves the panel open";

    chat->getEditBox()->setText("good luck");
    ASSERT_TRUE(tapWidget("m_btnSend"));
    // Comparing the whole list also fails when the text is sent twice.
    EXPECT_EQ(server.chats, std::vector<std::string>{"good luck"});
}

TEST_F(GameControlTest, PopupsOpenOnceAndAreRecordedForTheBackKey) {
    screen->onClickChat();
    screen->onClickChat();
    // The children are counted by type because a lookup by tag returns one node and would hide a
    // duplicate.
    size_t chats = 0;
    for (engine::Node* node : screen->getChildren())
        chats += dynamic_cast<ChatCombineLayer*>(node) ? 1 : 0;
    EXPECT_EQ(chats, 1u);
    EXPECT_EQ(child(GameLayer::kTagChat)->getZOrder(), GameLayer::kTagChat);
    stepSeconds(1.0f);
    // popStack() returns true when it had something to close, and the missing chat panel shows
    // that it closed the right thing.
    EXPECT_TRUE(screen->popStack());
    EXPECT_EQ(child(GameLayer::kTagChat), nullptr);
}

TEST_F(GameControlTest, PlayerDetailsOfBothSeatsAndOfAnEmptySeat) {
    // SetUp() has already added both user ids. Adding them again with coins and scores relies on
    // the later record being the one the card shows.
    PlayerInfo me = person(kMe, 0, "Ann");
    me.Coin = 1200;
    me.Points = 30;
    me.Win = 4;
    me.Loss = 2;
    logic->addPlayer(me);
    PlayerInfo other = person(kOther, 1, "Bobby Tables");
    other.Coin = 900;
    other.Points = 7;
    other.Win = 1;
    other.Loss = 9;
    other.HeadUrl = "22";
    logic->addPlayer(other);
    // The two heads come from different places: the own one from the saved index 21, the
    // opponent's from the HeadUrl text "22".
    GameInfoSave::instance()->setHeadIndex(kMe, 21);

    IGameManager* manager = g_lobby.getGameSDK()->getGameManager();
    struct Case {
        std::string name;
        bool own;
        // The own card uses the labels ending in 0 and the opponent's card those without it.
        // m_labYXD is checked on both: "0" on the own card and "900" on the other.
        std::vector<std::pair<const char*, std::string>> labels;
        const char* picture;
    };
    // The own name is expected from the saved "Ann-saved", not from the "Ann" in the player
    // record. Names go through the same splitHeadString call as an expected value, and the id and
    // fares are read from the manager, so no literal has to follow them.
    const Case cases[] = {
        {splitHeadString("Ann-saved", 4, ".."), true,
         {{"m_labYXD0", "1200"}, {"m_labJF0", "30"}, {"m_labWin0", "4"}, {"m_labLos0", "2"},
          {"m_labID0", std::to_string(manager->getUserId())},
          {"m_labDHQ", std::to_string(manager->getFares())}, {"m_labYXD", "0"}},
         "head_1.png"},  // 21 becomes 1: the layout's own picture
        {splitHeadString("Bobby Tables", 4, ".."), false,
         {{"m_labYXD", "900"}, {"m_labJF", "7"}, {"m_labWin", "1"}, {"m_labLos", "9"}},
         "head_0.png"},  // 22 becomes 0
    };
    for (const Case& c : cases) {
        if (c.own) {
            screen->onClickHead0(nullptr, engine::TouchEventType::ENDED);
        } else {
            screen->onClickHead1(nullptr, engine::TouchEventType::ENDED);
        }
        // The card is looked up anew in each round, because the first one is not closed before the
        // second head is clicked.
        auto* card = childAs<UserDetail>(GameLayer::kTagUserDetail);
        ASSERT_NE(card, nullptr) << c.name;
        EXPECT_EQ(shown(card, "m_labNickName"), c.name);
        EXPECT_EQ(visible(card, "m_labDes0"), c.own) << c.name;
        EXPECT_EQ(visible(card, "m_labDes1"), !c.own) << c.name;
        for (const auto& label : c.labels)
            EXPECT_EQ(shown(card, label.first), label.second) << c.name << " " << label.first;
        auto* head = dynamic_cast<engine::ImageView*>(widgetIn(card, "m_sptHead"));
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->getTextureFile(), c.picture) << c.name;
    }
    size_t cards = 0;
    for (engine::Node* node : screen->getChildren()) cards += dynamic_cast<UserDetail*>(node) ? 1 : 0;
    EXPECT_EQ(cards, 1u) << "one card at a time";

    stepSeconds(1.0f);
    tap(engine::Point(5, 5));
    EXPECT_EQ(child(GameLayer::kTagUserDetail), nullptr) << "a touch outside closes the card";

    // The card was closed just above, so a null lookup after this click means that none was opened
    // for the empty seat.
    logic->removePlayer(kOther);
    screen->onClickHead1(nullptr, engine::TouchEventType::ENDED);
    EXPECT_EQ(child(GameLayer::kTagUserDetail), nullptr) << "nobody in the opponent's seat";
}

TEST_F(GameControlTest, FightingDetailsCountTheOwnPiecesNoLongerOnTheBoard) {
    const int own = g_lobby.getMyChessColor();
    ASSERT_TRUE(ChessLayout::fill(CHESS_TYPE_DEFAULT, 1, own, g_lobby.getOtherChessColor(),
                                  screen->board()));
    // With a full layout nothing is lost. Reading with lost[code] adds a 0 for a missing key, so a
    // code that is absent and one stored as 0 both pass.
    std::map<int, int> lost = screen->lostPieces();
    for (int code = 1; code <= 12; ++code) EXPECT_EQ(lost[code], 0) << code;

    // Three pieces gone, one moved to the other half (still there).
    int removed[13] = {};
    // Clears the flag and the first two mines found in the own half. The counter is indexed by
    // piece code, hence its 13 entries for codes up to 12, and colour is not checked because only
    // the own half is scanned.
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kOwnHalfRows; ++y) {
            tagChessItem& cell = screen->board()[x][y];
            if (cell.code == CHESS_JUNQI || (cell.code == CHESS_DILEI && removed[12] < 2)) {
                ++removed[cell.code];
                cell = tagChessItem{0, 0, 0};
            }
        }
    }
    // Exchanges a cell of the own half with one of the other half. A count that scanned only the
    // own rows would report one more loss than the three.
    std::swap(screen->board()[2][7], screen->board()[2][3]);
    // These two pin the setup before the panel is read: one flag and two mines, so the total must
    // be 1 + 2 = 3.
    ASSERT_EQ(removed[1], 1);
    ASSERT_EQ(removed[12], 2);
    screen->onClickFightingDetails();
    auto* details = childAs<FightingDetails>(GameLayer::kTagFightingDetails);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(shown(details, "m_labDilei"), "2");
    EXPECT_EQ(shown(details, "m_labSiling"), "0");
    EXPECT_EQ(shown(details, "m_labDieTotal"), "3") << "the flag counts in the total only";
    screen->onClickFightingDetails();
    EXPECT_EQ(childAs<FightingDetails>(GameLayer::kTagFightingDetails), details);

    stepSeconds(1.0f);
    // The point (288, 480) falls on the panel and (5, 5) outside it, so the order matters: the
    // outside touch ends the test.
    tap(engine::Point(288, 480));
    EXPECT_NE(child(GameLayer::kTagFightingDetails), nullptr) << "a touch inside stays";
    tap(engine::Point(5, 5));
    EXPECT_EQ(child(GameLayer::kTagFightingDetails), nullptr);
}

TEST_F(GameControlTest, AnEmptyDetailsMapShowsZeroEverywhere) {
    FightingDetails* details = FightingDetails::create();
    // The panel is never added to the screen and no frame is stepped, so setDetails() itself has
    // to write the labels, zeros included.
    details->setDetails({});
    for (const char* name : {"m_labSiling", "m_labJunzhang", "m_labShizhang", "m_labLvzhang",
                             "m_labTuanzhang", "m_labYingzhang", "m_labLianzhang", "m_labPaizhang",
                             "m_labGongbing", "m_labDilei", "m_labZhadan", "m_labDieTotal"})
        EXPECT_EQ(shown(details, name), "0") << name;
    // A second call replaces the first one's numbers. Code 11 fills m_labZhadan with 2, code 1
    // goes into the total alone, and 1 + 2 gives 3.
    details->setDetails({{1, 1}, {11, 2}});
    EXPECT_EQ(shown(details, "m_labZhadan"), "2");
    EXPECT_EQ(shown(details, "m_labDieTotal"), "3");
}

}  // namespace
}  // namespace panels_testing
