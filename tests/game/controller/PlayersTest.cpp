// Seats and view seats, the player list and the table events.
#include <climits>
#include <functional>

#include "ControllerFixture.h"
#include "GameInfoSave.h"
#include "HostActions.h"
#include "Layer.h"

namespace {

using Lines = RecordingGameLayer::Lines;

// It adds nothing to the fixture; the name groups the tests. They drive the controller in `logic`
// directly or through `table`, then read what reached the screen with layer.take(), the host
// through plat.actions and the server through `server`.
class PlayersTest : public ControllerFixture {};

TEST_F(PlayersTest, SeatsBecomeViewSeatsAsOneTable) {
    struct Case {
        int ownSeat;  // -1: the local player has no record
        int seat;
        int view;
        int switched;
    };
    // The view seat is 0 for the local player and 1 for the other: with own seat 1, seat 0 gives
    // view 1. Without a local record SwitchViewSeatId answers as if the own seat were 1, while
    // SwitchSeatID gives -1. Seats outside 0 and 1, up to the int limits, give -1 from both.
    const Case cases[] = {
        {0, 0, 0, 0},   {0, 1, 1, 1},   {1, 1, 0, 0},       {1, 0, 1, 1},
        {-1, 0, 1, -1}, {-1, 1, 0, -1}, {0, 2, -1, -1},     {1, -1, -1, -1},
        {0, INT_MAX, -1, -1}, {1, INT_MIN, -1, -1},
    };
    logic->SetLoop(true);
    for (const Case& c : cases) {
        // Drops the local record of the row before; otherwise the rows with ownSeat -1 would still
        // find one.
        logic->ClearInfo();
        if (c.ownSeat >= 0) logic->addPlayer(person(kMe, c.ownSeat, "Ann"));
        EXPECT_EQ(logic->SwitchViewSeatId(c.seat), c.view) << c.ownSeat << " " << c.seat;
        EXPECT_EQ(logic->SwitchSeatID(c.seat), c.switched) << c.ownSeat << " " << c.seat;
    }
}

TEST_F(PlayersTest, OneRecordPerSeatAndPerUser) {
    logic->addPlayer(person(1, 0, "a"));
    logic->addPlayer(person(2, 1, "b"));
    logic->addPlayer(person(3, 1, "c"));  // takes b's seat
    EXPECT_EQ(logic->getPlayerBySeatId(1).UserID, 3);
    EXPECT_FALSE(logic->isExistPlayer(2));
    // One add removes two records here: user 1's old one at seat 0 and user 3's at seat 1. The
    // count therefore falls from 2 to 1 although a player was added.
    logic->addPlayer(person(1, 1, "a2"));  // a moves to c's seat
    EXPECT_EQ(logic->playerCount(), 1u);
    EXPECT_EQ(logic->getPlayerBySeatId(1).NickName, "a2");
    EXPECT_EQ(logic->getPlayerBySeatId(0).SeatID, -1);
    logic->removePlayer(1);
    EXPECT_EQ(logic->playerCount(), 0u);
    // A lookup that finds nothing returns an empty record instead of failing, so SeatID -1 is how
    // a caller tells that there is no such player.
    PlayerInfo none = logic->getPlayerByUserId(1);
    EXPECT_EQ(none.SeatID, -1);
    EXPECT_EQ(none.UserID, 0);
    EXPECT_TRUE(none.NickName.empty());
}

TEST_F(PlayersTest, TheLocalRecordTakesItsSexFromTheHeadAddress) {
    struct Case {
        const char* head;
        int sex;
    };
    logic->SetLoop(true);
    // The sex follows the parity of the leading number: 7 gives 1, 12 gives 0, and "3x4" reads as
    // 3 and gives 1. Text without leading digits gives 0, and a number too long for any integer
    // type must still give 1.
    for (const Case& c : {Case{"7", 1}, Case{"12", 0}, Case{"abc", 0}, Case{"", 0},
                          Case{"99999999999999999999999", 1}, Case{"3x4", 1}}) {
        PlayerInfo me = person(kMe, 0, "Ann");
        me.HeadUrl = c.head;
        // Neither outcome is 5, so a record whose sex was left as it came in would fail every row.
        me.Sex = 5;
        logic->addPlayer(me);
        EXPECT_EQ(logic->getMePlayerInfo().Sex, c.sex) << c.head;
        EXPECT_EQ(logic->getPlayerBySeatId(0).Sex, c.sex) << c.head;
    }
    PlayerInfo other = person(kOther, 1, "Bob");
    other.HeadUrl = "7";
    logic->addPlayer(other);
    EXPECT_EQ(logic->getPlayerByUserId(kOther).Sex, 0) << "only the local record is changed";
}

TEST_F(PlayersTest, EnteringATableShowsTheSeatedPlayersAndAsksForThePublicTasks) {
    EnterTable e;
    e.SenceID = 3;
    e.players = {person(kOther, 0, "Bob"), person(kMe, 1, "Ann")};
    e.lookers = {person(99, -1, "Looker")};
    // The table event comes before the screen loop starts, so the seats must be remembered until
    // there is something to draw on.
    table.onEnterTable(0, &e);
    logic->SetLoop(true);
    EXPECT_EQ(logic->m_nSceneId, 3);
    deliverBytes(3005, "");
    // The local player is drawn first, in view seat 0, although the table lists Bob first and Ann
    // sits at seat 1. The 0 after gameMessage is the length of the empty body.
    EXPECT_EQ(layer.take(), (Lines{"setPlayerInfo 0 Ann", "setPlayerInfo 1 Bob", "gameMessage 0"}));
    EXPECT_TRUE(layer.m_bSeated);
    EXPECT_EQ(server.publicTasks, 1);
    EXPECT_EQ(logic->playerCount(), 2u) << "lookers are not kept";
}

TEST_F(PlayersTest, ChangingTablesResetsTheScreenWhenTheLocalPlayerArrives) {
    sitDown(0);
    // With this flag set, the local player's arrival means a new table: the screen is reset before
    // the new record is drawn, and Bob from the old table is dropped. The flag is used up by that
    // arrival, so a later one does not reset again.
    logic->m_bChangingTable = true;
    logic->onPlayerEnter(true, person(kMe, 1, "Ann"));
    EXPECT_EQ(layer.take(), (Lines{"initGameLayer", "setPlayerInfo 0 Ann"}));
    EXPECT_FALSE(logic->m_bChangingTable);
    EXPECT_EQ(logic->playerCount(), 1u);
}

TEST_F(PlayersTest, LeavingPlayers) {
    sitDown(0);
    logic->m_nTableStatus = 1;
    testing_support::LogCapture log;
    // Nobody with this id sits at the table, so the leave is only logged and the screen hears
    // nothing.
    logic->onPlayerLeave(1234);
    EXPECT_TRUE(log.contains("------------other leave-----------------"));
    EXPECT_TRUE(layer.take().empty());

    logic->onPlayerLeave(kOther);
    EXPECT_EQ(layer.take(), Lines{"clearPlayerInfo 1"});
    EXPECT_FALSE(logic->isExistPlayer(kOther));

    // With start pressed, the local player's leave goes on to enterGame and the table status stays
    // 1. Without it, the same event puts the screen back to state 0, unseats it and sets the
    // status to 0.
    layer.m_bStartPressed = true;
    logic->onPlayerLeave(kMe);
    EXPECT_EQ(layer.take(), Lines{"enterGame"});
    EXPECT_EQ(logic->m_nTableStatus, 1);

    layer.m_bStartPressed = false;
    logic->onPlayerLeave(kMe);
    EXPECT_EQ(layer.take(), Lines{"setGameState 0 false -1"});
    EXPECT_FALSE(layer.m_bSeated);
    EXPECT_EQ(logic->m_nTableStatus, 0);
    EXPECT_TRUE(logic->isExistPlayer(kMe)) << "the local record stays";
}

TEST_F(PlayersTest, AnUpdateReplacesTheRecordAndShowsIt) {
    sitDown(0);
    PlayerInfo bob = person(kOther, 1, "Bobby");
    bob.Coin = 10;
    logic->onPlayerUpdate(&bob);
    EXPECT_EQ(layer.take(), Lines{"setPlayerInfo 1 Bobby"});
    EXPECT_EQ(logic->getPlayerByUserId(kOther).Coin, 10);
    // A record whose seat maps to no view seat is neither drawn nor stored; keeping it would leave
    // a player in the list whom the screen has no place for.
    PlayerInfo stranger = person(5, 7, "Zed");
    logic->onPlayerUpdate(&stranger);
    EXPECT_TRUE(layer.take().empty()) << "seat 7 has no view seat";
    EXPECT_FALSE(logic->isExistPlayer(5));
}

TEST_F(PlayersTest, TheLeaveAnswerGoesToTheLobbyUnlessTheReplayWasAsked) {
    // The lobby must be registered under scene 0 before the leave is confirmed, because that is
    // the scene the last part expects to become current. An empty layer is enough for it.
    ScenePreload lobby{{}, [] { return engine::Layer::create(); }};
    SceneControl::instance()->registScene(0, lobby);
    sitDown(0);

    logic->onActionResult(kActionLeaveTable, 5, "no");
    EXPECT_EQ(logic->playerCount(), 2u) << "a failed leave changes nothing";
    EXPECT_TRUE(plat.actions.empty());

    // The replay request holds for one answer. The first successful leave clears the list and both
    // flags but neither opens the lobby nor tells the host; the second, with the request gone,
    // does both.
    layer.m_bReplayRequested = true;
    logic->m_bChangingTable = true;
    logic->onActionResult(kActionLeaveTable, 0, "");
    EXPECT_FALSE(layer.m_bReplayRequested);
    EXPECT_FALSE(logic->m_bChangingTable);
    EXPECT_EQ(logic->playerCount(), 0u);
    EXPECT_TRUE(plat.actions.empty());
    EXPECT_NE(SceneControl::instance()->getCurrentLayer(), 0);

    logic->onActionResult(kActionLeaveTable, 0, "");
    EXPECT_EQ(SceneControl::instance()->getCurrentLayer(), 0);
    ASSERT_EQ(plat.actions.size(), 1u);
    EXPECT_EQ(plat.actions[0], std::make_pair(static_cast<int>(HostAction::InGame), std::string("0")));

    logic->onActionResult(kActionReady, 0, "");
    EXPECT_EQ(plat.actions.size(), 1u);
}

TEST_F(PlayersTest, ChatLinesAndFaces) {
    sitDown(0);
    // The local player's history lines take the saved name, hence "Ann-saved:yo" and not "Ann:yo";
    // Bob's take the name in his record.
    GameInfoSave::instance()->setNickName(kMe, "Ann-saved");
    struct Case {
        int from;
        const char* text;
        const char* shown;    // the screen's call, "" for none
        const char* history;  // the line added, "" for none
    };
    // A face is the whole text "#face#" plus exactly two digits in range: "#face#05" becomes
    // ShowExp 1 5 and adds no history line. A number out of range such as 00 or 99, one or three
    // digits, a sign, or text before or after makes it ordinary chat. A sender who is not at the
    // table is ignored.
    const Case cases[] = {
        {kOther, "hi", "StartShowChat 1 hi", "Bob:hi"},
        {kMe, "yo", "StartShowChat 0 yo", "Ann-saved:yo"},
        {kOther, "#face#05", "ShowExp 1 5", ""},
        {kOther, "#face#23", "ShowExp 1 23", ""},
        {kOther, "#face#99", "StartShowChat 1 #face#99", "Bob:#face#99"},
        {kOther, "#face#00", "StartShowChat 1 #face#00", "Bob:#face#00"},
        {kOther, "#face#x1", "StartShowChat 1 #face#x1", "Bob:#face#x1"},
        {kOther, "#face#1", "StartShowChat 1 #face#1", "Bob:#face#1"},
        {kOther, "#face#051", "StartShowChat 1 #face#051", "Bob:#face#051"},
        {kOther, "#face#05 hi", "StartShowChat 1 #face#05 hi", "Bob:#face#05 hi"},
        {kOther, "#face#-5", "StartShowChat 1 #face#-5", "Bob:#face#-5"},
        {kOther, "#face#", "StartShowChat 1 #face#", "Bob:#face#"},
        {kOther, "say #face#05", "StartShowChat 1 say #face#05", "Bob:say #face#05"},
        {1234, "stranger", "", ""},
    };
    for (const Case& c : cases) {
        logic->m_chatHistory.clear();
        logic->onPlayerChat(c.from, c.text);
        Lines expected;
        if (*c.shown) expected.push_back(c.shown);
        EXPECT_EQ(layer.take(), expected) << c.text;
        std::vector<std::string> history;
        if (*c.history) history.push_back(c.history);
        EXPECT_EQ(logic->m_chatHistory, history) << c.text;
    }
}

TEST_F(PlayersTest, TheChatHistoryKeepsTheLastHundredLines) {
    sitDown(0);
    for (int i = 0; i < 150; ++i) logic->onPlayerChat(kOther, std::to_string(i));
    ASSERT_EQ(logic->m_chatHistory.size(), 100u);
    EXPECT_EQ(logic->m_chatHistory.front(), "Bob:50");
    EXPECT_EQ(logic->m_chatHistory.back(), "Bob:149");
}

TEST_F(PlayersTest, TheChatHistoryGoesWithTheTable) {
    ScenePreload lobby{{}, [] { return engine::Layer::create(); }};
    SceneControl::instance()->registScene(0, lobby);
    struct Case {
        const char* name;
        std::function<void(CGameLogic&)> event;
        bool cleared;
    };
    // The same onPlayerEnter event appears twice: with m_bChangingTable set it clears the history,
    // without it the lines stay. Likewise a leave answer clears only with result 0.
    const Case cases[] = {
        {"the local player changes the table",
         [](CGameLogic& l) {
             l.m_bChangingTable = true;
             l.onPlayerEnter(true, person(kMe, 1, "Ann"));
         },
         true},
        {"the local player leaves", [](CGameLogic& l) { l.onPlayerLeave(kMe); }, true},
        {"the leave is confirmed",
         [](CGameLogic& l) { l.onActionResult(kActionLeaveTable, 0, ""); }, true},
        {"the leave is refused",
         [](CGameLogic& l) { l.onActionResult(kActionLeaveTable, 3, "no"); }, false},
        {"the opponent leaves", [](CGameLogic& l) { l.onPlayerLeave(kOther); }, false},
        {"the local player is told again at the same table",
         [](CGameLogic& l) { l.onPlayerEnter(true, person(kMe, 0, "Ann")); }, false},
        {"a new game starts", [](CGameLogic& l) { l.onGameStart(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row seats both players again, since the event before may have removed them. The
        // chat line must be in place before the event, or an empty history would prove nothing.
        sitDown(0);
        logic->m_chatHistory.clear();
        logic->onPlayerChat(kOther, "hi");
        c.event(*logic);
        EXPECT_EQ(logic->m_chatHistory.empty(), c.cleared);
    }
}

TEST_F(PlayersTest, GameStartTakesTheRoomTicketAndTellsTheHost) {
    TableConfig room;
    room.scenetype = 3;
    room.ticket = 100;
    // The room's scenetype matches the SenceID of the table entered below; that match is what
    // makes its ticket apply, 1000 - 100 = 900.
    g_lobby.setTableConfig({room});
    EnterTable e;
    e.SenceID = 3;
    PlayerInfo me = person(kMe, 0, "Ann");
    me.Coin = 1000;
    e.players = {me, person(kOther, 1, "Bob")};
    table.onEnterTable(0, &e);
    logic->SetLoop(true);
    deliverBytes(3005, "");
    // Throws away the calls made while entering, so that the next take holds only what the game
    // start caused.
    layer.take();

    table.onGameStart(0);
    EXPECT_EQ(layer.take(), (Lines{"resetTotalSteps", "setGameState 1 true -1",
                                   "setPlayerReady 0 false", "setPlayerReady 1 false"}));
    EXPECT_EQ(logic->m_nTableStatus, 1);
    EXPECT_EQ(logic->getMePlayerInfo().Coin, 900);
    ASSERT_FALSE(plat.actions.empty());
    EXPECT_EQ(plat.actions.back(), std::make_pair(static_cast<int>(HostAction::InGame), std::string("1")));

    // With no room configured for scene 3, a second start must leave the coins at 900 instead of
    // taking another 100.
    g_lobby.setTableConfig({});
    table.onGameStart(0);
    EXPECT_EQ(logic->getMePlayerInfo().Coin, 900) << "no room for the scene: no ticket";

    table.onGameEnd(0);
    EXPECT_EQ(plat.actions.back(), std::make_pair(static_cast<int>(HostAction::InGame), std::string("0")));
}

TEST_F(PlayersTest, TheScreenLeavingClearsTheTableState) {
    sitDown(0);
    logic->m_nTableStatus = 2;
    logic->m_bChangingTable = true;
    // Stopping the loop resets the status, the changing flag and the player list together, so
    // nothing of this table carries over to the next screen.
    logic->SetLoop(false);
    EXPECT_EQ(logic->m_nTableStatus, 0);
    EXPECT_FALSE(logic->m_bChangingTable);
    EXPECT_EQ(logic->playerCount(), 0u);
}

TEST_F(PlayersTest, WithoutAScreenTheListIsStillKept) {
    // Detached before anyone sits down, so the seat, leave and chat events all run with a null
    // screen. They must keep the list without calling through the pointer.
    logic->m_pGameLayer = nullptr;
    sitDown(1);
    EXPECT_EQ(logic->playerCount(), 2u);
    logic->onPlayerLeave(kOther);
    logic->onPlayerChat(kMe, "x");
    EXPECT_TRUE(layer.lines.empty());
}

TEST(GameInterface, APlainGameKeepsItsTableAndDoesNothingElse) {
    // It overrides nothing, so each event below runs the base class's own handler. Only the table
    // pointer changes: null before regGame, &t after it.
    struct Plain : IGame {};
    Plain game;
    EXPECT_EQ(game.getTable(), nullptr);
    Table t;
    t.regGame(&game);
    EXPECT_EQ(game.getTable(), &t);
    EnterTable e;
    t.onEnterTable(0, &e);
    t.onGameStart(0);
    t.onGameEnd(0);
    tutorial::Pro_GameMsg m;
    m.set_gamecmdid(3001);
    t.onGameMessage(0, &m);
    t.regGame(nullptr);
}

}  // namespace

namespace {

TEST_F(PlayersTest, SomeoneSittingDownBeforeTheFirstGameMessageTakesTheOpponentsSeat) {
    EnterTable e;
    e.SenceID = 3;
    e.players = {person(kMe, 0, "Ann")};
    table.onEnterTable(0, &e);
    logic->SetLoop(true);
    PlayerInfo bob = person(kOther, 1, "Bob");
    table.onPlayerEnter(0, &bob);
    // Bob lands in view seat 1 only because Ann's seat 0 is already known from the table. With no
    // local record, seat 1 would map to view seat 0, the local player's place.
    EXPECT_EQ(layer.take(), RecordingGameLayer::Lines{"setPlayerInfo 1 Bob"});
    EXPECT_EQ(logic->getMePlayerInfo().SeatID, 0) << "the own seat comes from the table";
}

}  // namespace
