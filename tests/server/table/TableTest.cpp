/*
 * Feeds a Table the calls a game server would make and compares two logs of text lines: what the
 * table tells its game and what it requests from its server. Both recorders write their lines
 * through add, so a test checks the order of calls as well as their content. The fixture joins the
 * recorders to a new table whose own user id is 10, and small builders supply players, tables and
 * messages. Entering a table fills the player lists and the ids that later requests carry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventLog.h"
#include "Game.pb.h"
#include "IGameServer.h"
#include "RecordingSinks.h"
#include "Table.h"

namespace {

// Joins user and seat into one word: user 11 on seat 0 becomes "11@0", and a looker built with
// seat -1 becomes "12@-1".
std::string brief(const PlayerInfo& p) {
    return std::to_string(p.UserID) + "@" + std::to_string(p.SeatID);
}

// A game controller that writes down what the table tells it.
struct RecordingGame : IGame, EventLog {
    ITable* getTable() override { return table; }
    void registTable(ITable* t) override {
        table = t;
        add("registTable");
    }
    // The flag is logged beside the seat because it arrives as a separate argument, so a looker
    // announced as seated would show up in the comparison.
    void onPlayerEnter(bool seated, PlayerInfo p) override {
        add("enter " + brief(p) + (seated ? " seated" : " looking"));
    }
    void onPlayerLeave(int userId) override { add("leave " + std::to_string(userId)); }
    void onPlayerSitDown(int userId, int seat) override {
        add("sit " + std::to_string(userId) + " " + std::to_string(seat));
    }
    void onPlayerStandUp(int userId) override { add("stand " + std::to_string(userId)); }
    // Needs a real player, as the pointer is dereferenced at once.
    void onPlayerUpdate(const PlayerInfo* p) override { add("update " + brief(*p)); }
    void onActionResult(int action, int code, std::string text) override {
        add("result " + std::to_string(action) + " " + std::to_string(code) + " " + text);
    }
    void onPlayerChat(int userId, std::string text) override {
        add("chat " + std::to_string(userId) + " " + text);
    }
    // The "chat to" prefix keeps this overload apart from the one taking an id and a text, so the
    // log shows which of the two the table chose.
    void onPlayerChat(GsChatMsg chat) override { add("chat to " + record_text::text(chat)); }
    void onGameStart() override { add("start"); }
    void onGameMessage(int extra, int cmd, std::string bytes) override {
        add("message " + std::to_string(extra) + " " + std::to_string(cmd) + " " + bytes);
    }
    void onTimeGiftOver() override { add("gift over"); }
    void onStartTimeGift(bool running, int seconds) override {
        add(std::string("gift ") + (running ? "on " : "off ") + std::to_string(seconds));
    }
    void onGameEnd() override { add("end"); }
    void onPlayerReady(int userId) override { add("ready " + std::to_string(userId)); }
    ITable* table = nullptr;
};

// The requests the table makes, as lines.
struct RecordingServer : IGameServer, EventLog {
    // Booleans become 1 or 0 in the argument list: room 2, table 3, seat 1 and a true flag read
    // "sit 0 2 3 1 1".
    bool reqSitDown(int e, int r, int t, int s, bool a) override {
        return log("sit", {e, r, t, s, a});
    }
    bool reqStandUp(int e, int r, int t) override { return log("stand", {e, r, t}); }
    bool reqLeaveTable(int e, int r, int t, bool f) override { return log("leave", {e, r, t, f}); }
    bool reqPrepare(int e, int r, int t) override { return log("prepare", {e, r, t}); }
    bool reqTrustee(int e, int r, int t, bool s) override { return log("trustee", {e, r, t, s}); }
    bool reqChangeDesk(int s, int r, int t) override { return log("change", {s, r, t}); }
    bool reqPubilcTask(int e) override { return log("public", {e}); }
    bool reqSendChat(int e, int r, int t, std::string text) override {
        return log("chat " + text, {e, r, t});
    }
    bool reqSendChat(int e, int r, int t, std::string text, std::vector<int> a,
                     std::vector<int> b) override {
        // The two list sizes are joined without a space, so two entries and none give "20",
        // meaning 2 and 0.
        return log("chat " + text + " " + std::to_string(a.size()) + std::to_string(b.size()),
                   {e, r, t});
    }
    bool sendGameMessage(int extra, const google::protobuf::MessageLite& m) override {
        // The table passes its message as the protobuf base type, so the cast recovers the
        // envelope to get at its fields. Any other message type logs "?" and -9 in place of the
        // fields, which makes a comparison fail readably instead of crashing.
        auto* envelope = dynamic_cast<const tutorial::Pro_GameMsg*>(&m);
        return log("game " + (envelope ? envelope->parambytes() : std::string("?")),
                   {extra, envelope ? envelope->roomid() : -9, envelope ? envelope->tableid() : -9,
                    envelope ? envelope->gamecmdid() : -9});
    }
    // Shared end of the request methods: appends the arguments to the name, separated by spaces,
    // and reports success, so the table under test does not see a refused request here.
    bool log(const std::string& what, std::vector<int> args) {
        std::string line = what;
        for (int a : args) line += " " + std::to_string(a);
        add(line);
        return true;
    }
};

PlayerInfo person(int userId, int seat) {
    PlayerInfo p;
    p.UserID = userId;
    p.SeatID = seat;
    p.NickName = "n" + std::to_string(userId);
    return p;
}

// The room, scene and game ids are fixed, so expected request lines can be written out: room 2
// appears in them, and 4 where a table change falls back to the current SenceID.
EnterTable table(int tableId, std::vector<PlayerInfo> players, std::vector<PlayerInfo> lookers) {
    EnterTable e;
    e.GameID = 7;
    e.SenceID = 4;
    e.RoomID = 2;
    e.TableID = tableId;
    e.TableName = "t";
    e.players = std::move(players);
    e.lookers = std::move(lookers);
    return e;
}

// Sets the command and the bytes only; room and table stay at their protobuf defaults.
tutorial::Pro_GameMsg gameMessage(int cmd, const std::string& bytes) {
    tutorial::Pro_GameMsg m;
    m.set_gamecmdid(cmd);
    m.set_parambytes(bytes);
    return m;
}

// The constructor body runs after the members are built, so the table receives pointers to
// finished recorders. Both stay owned by the fixture.
struct TableTest : ::testing::Test {
    TableTest() {
        t.setUserId(10);
        t.setGameServer(&server);
        t.regGame(&game);
        // Registering has already logged "registTable"; clearing it lets tests start from an empty
        // log.
        game.clear();
    }
    void enter(const EnterTable& e) { t.onEnterTable(1, &e); }
    Table t;
    RecordingGame game;
    RecordingServer server;
};

using Lines = std::vector<std::string>;

TEST_F(TableTest, RegisteringAGameTellsItTheTable) {
    RecordingGame other;
    t.regGame(&other);
    EXPECT_EQ(other.events(), Lines{"registTable"});
    EXPECT_EQ(other.table, &t);
    // Null detaches the current game. A start would otherwise add lines to its log, so a size
    // still at 1 shows that nothing arrived.
    t.regGame(nullptr);
    t.onGameStart(1);
    EXPECT_TRUE(other.events().size() == 1) << "a detached game hears nothing";
}

// Entering fills the lists silently, and the first game message triggers the announcements. The
// own player comes first although 11 is listed ahead of 10, then the other seated players, then
// the lookers. The second message adds just its own line.
TEST_F(TableTest, PlayersAreAnnouncedBeforeTheFirstGameMessageOnly) {
    enter(table(3, {person(11, 0), person(10, 1)}, {person(12, -1)}));
    EXPECT_TRUE(game.events().empty());
    tutorial::Pro_GameMsg m = gameMessage(3001, "abc");
    t.onGameMessage(5, &m);
    t.onGameMessage(6, &m);
    EXPECT_EQ(game.events(), (Lines{"enter 10@1 seated", "enter 11@0 seated", "enter 12@-1 looking",
                                    "message 5 3001 abc", "message 6 3001 abc"}));
    EXPECT_EQ(t.ownSeat(), 1);
}

// User 10 is in neither list here, so the message goes through with no "enter" lines before it.
TEST_F(TableTest, AnEnteredTableWithoutTheOwnPlayerAnnouncesNobody) {
    enter(table(3, {person(11, 0)}, {}));
    tutorial::Pro_GameMsg m = gameMessage(1, "x");
    t.onGameMessage(0, &m);
    EXPECT_EQ(game.events(), Lines{"message 0 1 x"});
}

// The old table is emptied towards the game with lookers first and seated players after them. The
// own player gets no "leave" line, and the new table's people stay unannounced until a game
// message comes.
TEST_F(TableTest, EnteringAnotherTableLetsTheOthersLeaveFirst) {
    enter(table(3, {person(11, 0), person(10, 1)}, {person(12, -1)}));
    enter(table(4, {person(10, 0)}, {}));
    EXPECT_EQ(game.events(), (Lines{"leave 12", "leave 11"}));
    EXPECT_EQ(t.getTableInfo().TableID, 4);
    EXPECT_FALSE(t.isPlayer(11));
}

TEST_F(TableTest, PeopleEnterLeaveAndChangeSides) {
    enter(table(3, {person(10, 0)}, {}));
    PlayerInfo looker = person(12, -1);
    t.onPlayerEnter(1, &looker);
    PlayerInfo seated = person(11, 1);
    t.onPlayerEnter(1, &seated);
    PlayerInfo sits = person(12, 0);
    // User 12 is a looker until this update brings seat 0. The record has to leave one list and
    // join the other, otherwise the person would be counted twice.
    t.onPlayerUpdate(1, &sits);
    EXPECT_EQ(t.players().size(), 3u);
    EXPECT_TRUE(t.lookers().empty()) << "the update moved the looker to the seats";
    t.onPlayerLeave(1, 11);
    // An unknown id changes no list but is still passed on to the game, hence "leave 404" in the
    // log.
    t.onPlayerLeave(1, 404);
    EXPECT_EQ(game.events(), (Lines{"enter 12@-1 looking", "enter 11@1 seated", "update 12@0",
                                    "leave 11", "leave 404"}));
    EXPECT_FALSE(t.isPlayer(11));
    PlayerInfo out;
    bool seatedFlag = false;
    EXPECT_TRUE(t.findPlayer(12, out, seatedFlag));
    EXPECT_TRUE(seatedFlag);
}

// The own player's arrival announces the whole table at once, without waiting for a game message,
// in the same order: own, seated, lookers.
TEST_F(TableTest, TheOwnPlayerEnteringHearsEveryoneElse) {
    enter(table(3, {person(11, 0)}, {person(12, -1)}));
    PlayerInfo own = person(10, 1);
    t.onPlayerEnter(1, &own);
    EXPECT_EQ(game.events(),
              (Lines{"enter 10@1 seated", "enter 11@0 seated", "enter 12@-1 looking"}));
    EXPECT_EQ(t.ownSeat(), 1);
}

// Code 0 means success. In the result lines the first number tells the request: 1 sit down, 2
// stand up, 3 leave, 4 ready. A ready refused with code 5 keeps both players; an accepted one
// empties the lists and sets the table id to -1.
TEST_F(TableTest, ASuccessfulReadyClearsTheTableAFailedOneKeepsIt) {
    enter(table(3, {person(10, 0), person(11, 1)}, {}));
    t.onReady(1, 5, "no");
    EXPECT_EQ(t.players().size(), 2u);
    t.onReady(1, 0, "");
    EXPECT_TRUE(t.players().empty());
    EXPECT_EQ(t.getTableInfo().TableID, -1);
    // These results reach the game although no table is current any more.
    t.onSitdown(1, 2, "full");
    t.onStandup(1, 0, "");
    t.onLeaveTable(1, 0, "bye");
    EXPECT_EQ(game.events(), (Lines{"result 4 5 no", "result 4 0 ", "result 1 2 full",
                                    "result 2 0 ", "result 3 0 bye"}));
}

TEST_F(TableTest, RequestsUseTheCurrentTableAndNeedAServer) {
    enter(table(3, {person(10, 0)}, {}));
    t.reqSitdown(1, true);
    t.reqStandup();
    t.reqLeaveTable(true);
    t.reqReady();
    t.reqTrustee(false);
    // A scene of -1 stands for the current one, so 4 is sent; the next call names 6 and that is
    // used as given.
    t.reqChangeTable(-1, 8, 9);
    t.reqChangeTable(6, 8, 9);
    t.reqPubilcTask(42);
    t.sendChatMessage("hi");
    t.sendChatMessage("yo", {1, 2}, {});
    tutorial::Pro_GameMsg inner = gameMessage(0, "inner");
    // The inner message travels serialized inside an envelope that the table fills with room 2,
    // table 3 and command 3001.
    t.sendGameMessage(0, 3001, inner);
    EXPECT_EQ(server.events(),
              (Lines{"sit 0 2 3 1 1", "stand 0 2 3", "leave 0 2 3 1", "prepare 0 2 3",
                     "trustee 0 2 3 0", "change 4 8 9", "change 6 8 9", "public 0", "chat hi 0 2 3",
                     "chat yo 20 0 2 3", "game " + inner.SerializeAsString() + " 0 2 3 3001"}));
    // With no server set, requests are dropped without a crash. The recorder itself lives on, so
    // its empty log proves it was not called.
    t.setGameServer(nullptr);
    server.clear();
    t.reqReady();
    t.sendGameMessage(0, 3001, inner);
    t.sendChatMessage("hi");
    EXPECT_TRUE(server.events().empty());
}

// Seats are turned so that the own seat is shown as 0. With two seats and own seat 1, seat 1 maps
// to 0 and seat 0 to 1. Without a seat count the number comes back unchanged.
TEST_F(TableTest, ViewSeatsFollowTheOwnSeat) {
    EXPECT_EQ(t.getViewSeatId(5), 5) << "no seat count yet";
    t.setTableCount(2);
    EXPECT_EQ(t.getViewSeatId(0), 1) << "own seat unknown (-1)";
    EXPECT_EQ(t.getViewSeatId(1), 0);
    PlayerInfo own = person(10, 1);
    t.onPlayerEnter(1, &own);
    EXPECT_EQ(t.getViewSeatId(1), 0);
    EXPECT_EQ(t.getViewSeatId(0), 1);
    // The distance from own seat 1 is 2147483646, and adding the seat count of 2 to it would
    // exceed the int range. The expected expression works out to 0.
    EXPECT_EQ(t.getViewSeatId(2147483647), -2147483646 % 2) << "a wild seat does not overflow";
    EXPECT_EQ(t.getViewIdByUserid(10), 0);
    PlayerInfo looker = person(12, -1);
    t.onPlayerEnter(1, &looker);
    // A looker has no view seat and gets -1, the same answer as an unknown user.
    EXPECT_EQ(t.getViewIdByUserid(12), -1);
    EXPECT_EQ(t.getViewIdByUserid(99), -1);
    PlayerInfo out;
    EXPECT_TRUE(t.getPlayerInfoBySeatID(1, out));
    EXPECT_EQ(out.UserID, 10);
    EXPECT_FALSE(t.getPlayerInfoBySeatID(7, out));
}

TEST_F(TableTest, FindPlayerPrefersTheSeatedRecord) {
    EnterTable e = table(3, {person(11, 0)}, {person(11, -1)});
    enter(e);
    PlayerInfo out;
    bool seated = false;
    ASSERT_TRUE(t.findPlayer(11, out, seated));
    EXPECT_TRUE(seated);
    EXPECT_EQ(out.SeatID, 0);
}

// The time left is the first query value minus the second: 300 - 120 gives "gift on 180" at the
// start. The later query yields 100 - 150 = -50, which is reported as 0. A giving of 60 during
// play restarts the clock at 60, while the same giving after the end starts no clock.
TEST_F(TableTest, ThePlayTimeGiftClockRunsOnlyWhilePlaying) {
    t.onGameStart(1);
    EXPECT_EQ(game.events(), (Lines{"start", "gift over"})) << "before any query";
    t.onGameEnd(1);
    game.clear();
    t.onQueryTimeGift(TimeGiftBQuery{300, 120});
    EXPECT_TRUE(game.events().empty()) << "not playing: only stored";
    t.onGameStart(1);
    t.onQueryTimeGift(TimeGiftBQuery{100, 150});
    t.onGetTimeGift(TimeGiftGiving{1, 2, 60, 3});
    t.onGetTimeGift(TimeGiftGiving{1, 2, 0, 3});
    t.onGameEnd(1);
    t.onGetTimeGift(TimeGiftGiving{1, 2, 60, 3});
    EXPECT_EQ(game.events(), (Lines{"start", "gift on 180", "gift on 0", "gift on 60", "gift off 0",
                                    "end", "gift off 0"}));
}

// A message without recipients reaches the game as sender and text. One with recipients is handed
// over whole, so nickname, recipient list and coins arrive too.
TEST_F(TableTest, ChatGoesToTheGameByItsRecipients) {
    GsChatMsg plain{3, "hello", "n3", {}, 0};
    t.onPlayerChat(1, plain);
    GsChatMsg addressed{3, "psst", "n3", {10}, 5};
    t.onPlayerChat(1, addressed);
    EXPECT_EQ(game.events(),
              (Lines{"chat 3 hello",
                     "chat to {FromUserID=3,text=psst,FromNickName=n3,PubToUserID=[10],ChatCoin=5}"}));
}

TEST_F(TableTest, WithoutAGameTheTableStillKeepsItsLists) {
    t.regGame(nullptr);
    enter(table(3, {person(10, 0)}, {}));
    PlayerInfo other = person(11, 1);
    t.onPlayerEnter(1, &other);
    tutorial::Pro_GameMsg m = gameMessage(1, "x");
    t.onGameMessage(0, &m);
    t.onGameMessage(0, nullptr);
    // Null input must leave the state alone: user 11 is still found after these three calls.
    t.onEnterTable(1, nullptr);
    t.onPlayerUpdate(1, nullptr);
    EXPECT_TRUE(t.isPlayer(11));
    EXPECT_TRUE(game.events().empty());
}

}  // namespace
