// The Junqi game messages in: each one's effect on the screen and on the
// controller's board, and what the controller drops of bad input.
#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>

#include "ChessCoord.h"
#include "ControllerFixture.h"

namespace {

using Lines = RecordingGameLayer::Lines;

// The wire's chess id is one below the piece code used on the board, so code 5 goes out as id 4.
// Code 0 becomes -1 and code 13 becomes 12, which is how the tests below build pieces whose code
// must be refused. x and y are the server's cells, which count from 1.
JunQi::ChessInfo piece(int code, int camp, int x, int y, int status = 1) {
    JunQi::ChessInfo p;
    p.set_chessid(code - 1);
    p.set_camp(camp);
    p.set_srcx(x);
    p.set_srcy(y);
    p.set_status(status);
    return p;
}

// Builds the answer to a move, with cells as the server counts them. The optional path holds the
// cells passed on the way; the target need not be in it, since the expected calls show it added at
// the end.
JunQi::Ans_PlayChess move(int seat, int result, int next, ServerPoint from, ServerPoint to,
                          std::vector<ServerPoint> path = {}) {
    JunQi::Ans_PlayChess m;
    m.set_seatid(seat);
    m.set_result(result);
    m.set_nextseatid(next);
    // Result 0 is a time-out with no piece moved, so the cells stay unset and read back as 0. The
    // screen is then expected to get (0,0) for both ends instead of the move being dropped as off
    // the board.
    if (result != 0) {
        m.set_srcx(from.x);
        m.set_srcy(from.y);
        m.set_disx(to.x);
        m.set_disy(to.y);
    }
    for (ServerPoint p : path) {
        JunQi::PathInfo* step = m.add_path();
        step->set_x(p.x);
        step->set_y(p.y);
    }
    return m;
}

// Adds the piece left standing after the move. Its own cell and status are 0 because the place
// comes from the move's target; camp and code are what the cases vary. Without this call the field
// stays absent, which is a case of its own further down.
JunQi::Ans_PlayChess withSurvivor(JunQi::Ans_PlayChess m, int code, int camp) {
    *m.mutable_backchess() = piece(code, camp, 0, 0, 0);
    return m;
}

// The fixture's set-up runs once for each TEST_F, not for each row of a table. Rows inside one
// test therefore share the table, the recording screen and, unless it is replaced, the controller.
class GameMessagesTest : public ControllerFixture {};

// Each case: the local seat and camp, one message, the screen's calls.
struct MessageCase {
    // Shown by SCOPED_TRACE when the row fails, so it should be distinct.
    const char* name;
    // Either 0 or 1; startAs seats the opponent at the remaining one.
    int mySeat;
    int myCamp;
    int gameCmdId;
    // Gives the serialised parameter bytes, not a message object, so a row can also hold bytes
    // that are no valid message.
    std::function<std::string()> body;
    // The complete list in order: an extra call, a missing one or a changed order fails the row.
    // An empty list means that the screen must hear nothing.
    Lines calls;
};

// Lets messages of different types share one table: the lambda keeps its own copy of the message
// and serialises it when the row runs. The partial form of serialising does not insist on required
// fields, so unfinished messages can be sent too.
template <class M>
std::function<std::string()> body(M m) {
    return [m] { return m.SerializePartialAsString(); };
}

JunQi::Ans_PlayerReady ready(int seat) {
    JunQi::Ans_PlayerReady m;
    m.set_seatid(seat);
    return m;
}

// Names the banker as the player to move as well. With seat 9, which is no seat, the game still
// begins but no clock is expected to start.
JunQi::Ans_GameBegin begin(int banker) {
    JunQi::Ans_GameBegin m;
    m.set_isbegin(1);
    m.set_curplayer(banker);
    m.set_banker(banker);
    return m;
}

// Holds two flag cells, each judged by itself: a coordinate of 0 marks a flag as absent. For camp
// 1, (4, 12) becomes local (1, 0), while (0, 12) beside it is skipped.
JunQi::Ans_ShowJunqi flags(int x1, int y1, int x2, int y2) {
    JunQi::Ans_ShowJunqi m;
    m.set_isshow(1);
    m.set_junqix1(x1);
    m.set_junqiy1(y1);
    m.set_junqix2(x2);
    m.set_junqiy2(y2);
    return m;
}

// Type 0 is an offer of peace and type 1 a surrender. For the local seat, a canFinish above 0 is a
// refusal whose reason is passed to the screen, and 0 is an acceptance.
JunQi::FinishGame finish(int seat, int type, int canFinish = -1) {
    JunQi::FinishGame m;
    m.set_seatid(seat);
    m.set_type(type);
    // The default of -1 leaves the field out altogether, which differs on the wire from sending 0.
    // The row for the own accepted surrender covers the absent field.
    if (canFinish >= 0) m.set_iscanfinish(canFinish);
    return m;
}

JunQi::ConfirmFinish confirm(int seat) {
    JunQi::ConfirmFinish m;
    m.set_seatid(seat);
    m.set_isfinish(0);
    return m;
}

// Server cells count from 1 and the screen's from 0, turned round for camp 1: camp 0 reads (1, 4)
// as (1-1, 4-1) = (0, 3), camp 1 as (5-1, 12-4) = (4, 8). Seats become sides, 0 for the local
// player and 1 for the opponent, so seat 1 to move gives setTimer 0 when the local seat is 1. The
// piece in braces starts with colour and code: {2,5,2} is camp 0's piece with code 5, {1,0,2} an
// opponent's piece with its code hidden, and {0,0,0} no piece.
const MessageCase kCases[] = {
    {"ready of the opponent", 0, 0, 1000, body(ready(1)), {"setPlayerReady 1 true"}},
    {"ready of the local seat 1", 1, 1, 1000, body(ready(1)), {"setPlayerReady 0 true"}},
    {"ready of seat 2", 0, 0, 1000, body(ready(2)), {}},
    {"game begins, local first", 1, 1, 2003, body(begin(1)),
     {"setGameState 2 false -1", "showGameTips 0 0 0", "setTimer 0 20"}},
    {"game begins, banker seat 9", 0, 0, 2003, body(begin(9)),
     {"setGameState 2 false -1", "showGameTips 0 0 0"}},
    {"plain move of camp 0", 0, 0, 3001,
     body(withSurvivor(move(0, 1, 1, {1, 4}, {1, 5}), 5, 0)),
     {"setTimer 1 20", "setUserAction (0,3) (0,4) 1 {2,5,2} (0,4)"}},
    {"plain move seen by camp 1", 1, 1, 3001,
     body(withSurvivor(move(0, 1, 1, {1, 4}, {1, 5}), 5, 0)),
     {"setTimer 0 20", "setUserAction (4,8) (4,7) 1 {2,0,2} (4,7)"}},
    {"railway run with a (0, 0) point", 0, 0, 3001,
     body(withSurvivor(move(0, 1, 1, {1, 2}, {5, 2}, {{2, 2}, {0, 0}, {3, 2}, {4, 2}}), 2, 0)),
     {"setTimer 1 20", "setUserAction (0,1) (4,1) 1 {2,2,2} (1,1) (2,1) (3,1) (4,1)"}},
    {"own piece wins", 0, 0, 3001, body(withSurvivor(move(0, 2, 1, {1, 5}, {1, 6}), 9, 0)),
     {"setTimer 1 20", "setUserAction (0,4) (0,5) 2 {2,9,2} (0,5)"}},
    {"opponent's piece stands", 0, 0, 3001,
     body(withSurvivor(move(0, 3, 1, {1, 5}, {1, 6}), 9, 1)),
     {"setTimer 1 20", "setUserAction (0,4) (0,5) 3 {1,0,2} (0,5)"}},
    {"both removed", 0, 0, 3001, body(withSurvivor(move(1, 4, 0, {1, 7}, {1, 6}), 4, 1)),
     {"setTimer 0 20", "setUserAction (0,6) (0,5) 4 {0,0,0} (0,5)"}},
    {"unknown result counts as both removed", 0, 0, 3001,
     body(withSurvivor(move(1, 17, 0, {1, 7}, {1, 6}), 4, 1)),
     {"setTimer 0 20", "setUserAction (0,6) (0,5) 4 {0,0,0} (0,5)"}},
    {"local time ran out", 0, 0, 3001, body(move(0, 0, 1, {}, {})),
     {"addTimeOutNum 1 0", "setTimer 1 20", "setUserAction (0,0) (0,0) 0 {0,0,0} (0,0)"}},
    {"opponent's time ran out", 0, 0, 3001, body(move(1, 0, 0, {}, {})),
     {"setTimer 0 20", "setUserAction (0,0) (0,0) 0 {0,0,0} (0,0)"}},
    // A move that cannot be drawn is dropped; the turn passes all the same.
    {"move with a start off the board", 0, 0, 3001, body(move(0, 1, 1, {6, 1}, {1, 5})),
     {"setTimer 1 20"}},
    {"move with a target at (0, 3)", 0, 0, 3001, body(move(0, 1, 1, {1, 4}, {0, 3})),
     {"setTimer 1 20"}},
    {"path cell off the board is dropped", 0, 0, 3001,
     body(withSurvivor(move(0, 1, 1, {1, 2}, {3, 2}, {{2, 2}, {9, 9}}), 2, 0)),
     {"setTimer 1 20", "setUserAction (0,1) (2,1) 1 {2,2,2} (1,1) (2,1)"}},
    {"next seat -1 starts no clock", 0, 0, 3001,
     body(withSurvivor(move(0, 1, -1, {1, 4}, {1, 5}), 5, 0)),
     {"setUserAction (0,3) (0,4) 1 {2,5,2} (0,4)"}},
    {"own survivor with a code out of range", 0, 0, 3001,
     body(withSurvivor(move(0, 1, 1, {1, 4}, {1, 5}), 40, 0)), {"setTimer 1 20"}},
    {"own survivor with a bad code, both removed", 0, 0, 3001,
     body(withSurvivor(move(0, 4, 1, {1, 4}, {1, 5}), 40, 0)),
     {"setTimer 1 20", "setUserAction (0,3) (0,4) 4 {0,0,0} (0,4)"}},
    {"opponent's survivor with a bad code: its code is never read", 0, 0, 3001,
     body(withSurvivor(move(1, 3, 0, {1, 5}, {1, 4}), 40, 1)),
     {"setTimer 0 20", "setUserAction (0,4) (0,3) 3 {1,0,2} (0,3)"}},
    {"two flags", 0, 0, 3002, body(flags(2, 1, 4, 12)), {"showChess 1 0 1", "showChess 3 11 1"}},
    {"second flag absent", 1, 1, 3002, body(flags(4, 12, 0, 12)), {"showChess 1 0 1"}},
    {"flag with Y 0", 0, 0, 3002, body(flags(3, 0, 0, 0)), {}},
    {"flag off the board", 0, 0, 3002, body(flags(7, 3, 2, 13)), {}},
    {"surrender refused", 0, 0, 3003, body(finish(0, 1, 1)), {"canNotPeaceOrLoss 1 1"}},
    {"peace refused for reason 2", 0, 0, 3003, body(finish(0, 0, 2)), {"canNotPeaceOrLoss 0 2"}},
    {"own peace offer accepted", 0, 0, 3003, body(finish(0, 0, 0)), {}},
    {"own surrender accepted", 0, 0, 3003, body(finish(0, 1)), {}},
    {"opponent offers peace", 0, 0, 3003, body(finish(1, 0)), {"confirmPeace"}},
    {"opponent surrenders", 0, 0, 3003, body(finish(1, 1)), {}},
    {"offer from seat 5", 0, 0, 3003, body(finish(5, 0)), {}},
    {"peace answer for the local seat", 1, 1, 3004, body(confirm(1)), {"confirmPeace"}},
    {"peace answer for the other seat", 1, 1, 3004, body(confirm(0)), {}},
    {"situation notice", 0, 0, 3005, [] { return std::string("abc"); }, {"gameMessage 3"}},
    {"unknown command", 0, 0, 3006, [] { return std::string("zz"); }, {}},
    // Read as far as it parses: nothing, so a time-out with the local seat to move.
    {"garbage bytes", 0, 0, 3001, [] { return std::string("\xff\xff\xff", 3); },
     {"setTimer 0 20", "setUserAction (0,0) (0,0) 0 {0,0,0} (0,0)"}},
};

TEST_F(GameMessagesTest, EachMessageDrivesTheScreen) {
    for (const MessageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new controller, so no board, turn or camp carries over. The table is
        // told to let go first, because the assignment on the next line destroys the controller it
        // was registered with.
        table.regGame(nullptr);
        logic = std::make_unique<CGameLogic>();
        logic->m_pGameLayer = &layer;
        table.regGame(logic.get());
        // Also empties the screen's record, so the calls made while entering do not count towards
        // the row.
        startAs(c.mySeat, c.myCamp);
        deliverBytes(c.gameCmdId, c.body());
        EXPECT_EQ(layer.take(), c.calls);
    }
}

TEST_F(GameMessagesTest, PeaceMessagesFromNoSeatAreDroppedWithALogLine) {
    // Seats 0 and 1 are the valid ones. The row with seat -1 also carries a refusal, which would
    // reach the screen as canNotPeaceOrLoss if the seat were not checked first.
    struct Case {
        int gameCmdId;
        std::string body;
        const char* log;
    };
    const Case cases[] = {
        {3003, finish(5, 0).SerializePartialAsString(),
         "peace or surrender: seat 5 is no seat; dropped"},
        {3003, finish(-1, 1, 1).SerializePartialAsString(),
         "peace or surrender: seat -1 is no seat; dropped"},
        {3004, confirm(2).SerializePartialAsString(), "peace answer: seat 2 is no seat; dropped"},
    };
    startAs(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Made before the delivery and renewed for each row, so a line logged by an earlier row
        // cannot satisfy this one.
        testing_support::LogCapture log;
        deliverBytes(c.gameCmdId, c.body);
        EXPECT_TRUE(layer.take().empty());
        EXPECT_TRUE(log.contains(c.log));
    }
}

// The camp is stored as it came, while the colours know two sides: camp 0 plays colour 2 and the
// others tried here, 1 and 7, play colour 1.
TEST_F(GameMessagesTest, EnteringTheGameSetsTheCampAndColours) {
    struct Case {
        int camp;
        // The value expected in m_nMyCamp; for camp 7 it stays 7 and is not folded to 1.
        int stored;
        int mine;
        int other;
    };
    for (const Case& c : {Case{0, 0, 2, 1}, Case{1, 1, 1, 2}, Case{7, 7, 1, 2}}) {
        sitDown(1);
        JunQi::Ans_EnterGame m;
        m.set_tablestatus(4);
        m.set_dizhu(0);
        // The opponent's entry comes first on purpose: a controller that took the first entry as
        // its own would store 1 - camp, for example 1 where 0 is expected.
        JunQi::SeatInfo* s = m.add_seatinfo();
        s->set_userid(kOther);
        s->set_seatid(0);
        s->set_playercamp(1 - c.camp);
        s = m.add_seatinfo();
        s->set_userid(kMe);
        s->set_seatid(1);
        s->set_playercamp(c.camp);
        testing_support::LogCapture log;
        deliver(1001, m);
        EXPECT_TRUE(log.contains("OnNotifyGameInfo exit"));
        EXPECT_EQ(layer.take(), Lines{"initTableInfo"});
        EXPECT_EQ(logic->m_nTableStatus, 4);
        EXPECT_EQ(logic->m_nMyCamp, c.stored);
        EXPECT_EQ(g_lobby.getMyChessColor(), c.mine);
        EXPECT_EQ(g_lobby.getOtherChessColor(), c.other);
    }
}

// The own half has 5 x 6 = 30 cells, of which 5 are camps, so 25 pieces fill it. The opponent's
// half is filled with pieces of its colour and code 0, since their kinds are not known.
TEST_F(GameMessagesTest, TheAcceptedPlacementFillsTheLocalHalf) {
    startAs(1, 1);
    deliver(2002, ownLayout(1, 1));
    EXPECT_EQ(layer.take(), (Lines{"setPlacement 25", "placementFinish 4"}));
    ASSERT_EQ(layer.placedPoints.size(), 25u);
    EXPECT_EQ(layer.placedPoints[0], (ChessPoint{0, 0}));
    // The local player is camp 1 here, hence colour 1 for own pieces and colour 2 for the
    // opponent's.
    EXPECT_EQ(layer.placedCells[0], (tagChessItem{1, 6, 2}));
    EXPECT_EQ(logic->board()[3][0], (tagChessItem{1, 1, 2}));
    EXPECT_EQ(logic->board()[0][11], (tagChessItem{2, 0, 2})) << "the opponent's half is unknown";
    EXPECT_EQ(logic->board()[1][2], (tagChessItem{0, 0, 0})) << "camps stay empty";

    // The opponent's layout only reports that the other side has finished: no setPlacement call is
    // expected, so its pieces are not passed to the screen.
    JunQi::Ans_Layout other = ownLayout(0, 0);
    deliver(2002, other);
    EXPECT_EQ(layer.take(), Lines{"placementFinish 5"});
}

// Every row starts from a good layout and spoils one thing, so each check is reached by itself. A
// refused echo must leave the board empty, which is also what lets the rows share one game.
TEST_F(GameMessagesTest, AnEchoOfTheOwnPlacementIsTakenOnlyAsTheFullSetOnTheOwnHalf) {
    struct Case {
        const char* name;
        // Changes the layout in place. The marshal row replaces it whole: still 25 pieces on 25
        // free cells, so the count and cell checks pass and the check of the set has to catch it.
        std::function<void(JunQi::Ans_Layout&)> spoil;
        const char* log;
    };
    // Moves piece i to a server cell, which camp 1 sees turned round. (5, 6) is local (0, 6), the
    // first row beyond the own half; (4, 10) is local (1, 2), a camp; (5, 12) is local (0, 0),
    // where piece 0 already stands; (5, 0) would be local y 12, one past the end.
    auto at = [](JunQi::Ans_Layout& m, int i, int x, int y) {
        m.mutable_chessinfos(i)->set_srcx(x);
        m.mutable_chessinfos(i)->set_srcy(y);
    };
    const Case cases[] = {
        {"24 pieces", [](JunQi::Ans_Layout& m) { m.mutable_chessinfos()->RemoveLast(); },
         "not 25 pieces"},
        {"26 pieces", [](JunQi::Ans_Layout& m) { *m.add_chessinfos() = m.chessinfos(0); },
         "not 25 pieces"},
        {"a piece on the opponent's half", [&](JunQi::Ans_Layout& m) { at(m, 0, 5, 6); },
         "a piece outside the own half's free cells"},
        {"a piece in a camp", [&](JunQi::Ans_Layout& m) { at(m, 0, 4, 10); },
         "a piece outside the own half's free cells"},
        {"two pieces on one cell", [&](JunQi::Ans_Layout& m) { at(m, 1, 5, 12); },
         "two pieces on one cell"},
        {"two marshals and no army commander",
         [](JunQi::Ans_Layout& m) { m = ownLayout(1, 1, {{{0, 2}, CHESS_SILING}}); },
         "not the full set of pieces"},
        {"a code out of range",
         [](JunQi::Ans_Layout& m) { m.mutable_chessinfos(0)->set_chessid(12); },
         "a piece off the board or without its code"},
        {"a cell off the board", [&](JunQi::Ans_Layout& m) { at(m, 0, 5, 0); },
         "a piece off the board or without its code"},
    };
    startAs(1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JunQi::Ans_Layout m = ownLayout(1, 1);
        c.spoil(m);
        testing_support::LogCapture log;
        deliver(2002, m);
        EXPECT_TRUE(layer.take().empty());
        EXPECT_TRUE(log.contains(std::string("own placement: ") + c.log + "; dropped"));
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kBoardHeight; ++y)
                EXPECT_EQ(logic->board()[x][y], (tagChessItem{0, 0, 0})) << "nothing written";
    }
}

// When the answer names no survivor, the controller takes the mover from its own board. The
// placement therefore has to be delivered first, or there would be no piece at the start cell to
// carry over.
TEST_F(GameMessagesTest, AMoveWithoutItsSurvivorLeavesTheMoverAsItWas) {
    startAs(0, 0);
    // A battalion commander at local (0, 3).
    deliver(2002, ownLayout(0, 0, {{{0, 3}, CHESS_YINGZHANG}, {{2, 1}, CHESS_ZHADAN}}));
    layer.take();
    // Server (1, 4) to (1, 5) is local (0, 3) to (0, 4). The battalion commander placed at the
    // start, code 5, must arrive with its code and leave an empty cell behind.
    deliver(3001, move(0, 1, 1, {1, 4}, {1, 5}));
    EXPECT_EQ(layer.take(), (Lines{"setTimer 1 20", "setUserAction (0,3) (0,4) 1 {2,5,2} (0,4)"}));
    EXPECT_EQ(logic->board()[0][4], (tagChessItem{2, 5, 2}));
    EXPECT_EQ(logic->board()[0][3], (tagChessItem{0, 0, 0}));

    // The opponent's piece moves without a survivor into the own piece.
    deliver(3001, move(1, 2, 0, {1, 7}, {1, 6}));
    EXPECT_EQ(layer.take(), (Lines{"setTimer 0 20", "setUserAction (0,6) (0,5) 3 {1,0,2} (0,5)"}));
}

// A survivor may be taken from the controller's board, so a board kept from the last game would
// put an old piece into the new one.
TEST_F(GameMessagesTest, ANewGameForgetsTheLastGamesBoard) {
    startAs(0, 0);
    deliver(2002, ownLayout(0, 0));
    // Makes sure that a piece stands on the cell the later move starts from; without it the test
    // could pass on a board that was never filled.
    ASSERT_EQ(logic->board()[0][1], (tagChessItem{2, CHESS_SILING, 2}));
    table.onGameStart(0);
    const tagChessItem empty{0, 0, 0};
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y) EXPECT_EQ(logic->board()[x][y], empty) << x << y;
    layer.take();
    // Starts at local (0, 1), where the marshal stood. With the board cleared there is nothing to
    // carry, so the screen gets {0,0,0} and not {2,CHESS_SILING,2}.
    deliver(3001, move(0, 1, 1, {1, 2}, {1, 3}));
    EXPECT_EQ(layer.take(), (Lines{"setTimer 1 20", "setUserAction (0,1) (0,2) 1 {0,0,0} (0,2)"}))
        << "no survivor taken from the last game";
}

// The survivor and the cells have to be checked before the board is written, so that a refused
// move is not left half done. The turn still passes, or the game would wait for the wrong player.
TEST_F(GameMessagesTest, AMoveThatCannotBeDrawnLeavesTheBoardAsItWas) {
    struct Case {
        const char* name;
        JunQi::Ans_PlayChess answer;
        // The log names the id from the wire, not the board's code: a piece built with code 13 is
        // reported as 12. Cells are reported as the server sent them too.
        const char* log;
    };
    const Case cases[] = {
        {"own survivor with ChessId 12", withSurvivor(move(0, 2, 1, {1, 5}, {1, 6}), 13, 0),
         "move: surviving own piece's code 12 is out of range; dropped"},
        {"own survivor with ChessId -2", withSurvivor(move(0, 1, 1, {1, 5}, {1, 6}), -1, 0),
         "move: surviving own piece's code -2 is out of range; dropped"},
        {"target off the board", withSurvivor(move(0, 1, 1, {1, 5}, {1, 13}), 8, 0),
         "move target: cell (1, 13) is off the board; dropped"},
    };
    startAs(0, 0);
    deliver(2002, ownLayout(0, 0));
    layer.take();
    // A copy of all cells taken after the placement. One copy serves every row, because no row may
    // change the board. The size is taken from this array, so the whole board is copied and
    // compared.
    tagChessItem before[kBoardWidth][kBoardHeight];
    std::memcpy(before, logic->board(), sizeof before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        deliver(3001, c.answer);
        EXPECT_TRUE(log.contains(c.log));
        EXPECT_EQ(layer.take(), Lines{"setTimer 1 20"});
        EXPECT_EQ(logic->m_nTurnSeat, 1);
        EXPECT_EQ(std::memcmp(before, logic->board(), sizeof before), 0);
    }
}

// One message is altered step by step, and the table status decides how much of it is used: 3
// restores a running game, 2 the placement phase, 1 just the state and its clock, and 9 nothing.
TEST_F(GameMessagesTest, ReconnectRebuildsTheBoard) {
    sitDown(1);
    JunQi::Ans_PlayerInfo m;
    m.set_tablestatus(3);
    m.set_userid(kMe);
    m.set_seatid(1);
    m.set_camp(1);
    *m.add_chess() = piece(10, 1, 5, 12);  // own marshal at local (0, 0)
    *m.add_chess() = piece(6, 0, 1, 1);    // opponent's at local (4, 11): no code
    *m.add_chess() = piece(0, 1, 3, 3);    // own code 0: dropped
    // The opponent's seat, as the local player sits at 1; hence the clock is expected on side 1
    // with the 15 seconds left.
    m.set_curplayer(0);
    m.set_steps(12);
    m.set_gametime(300);
    m.set_qiuhenums(1);
    m.set_timeoutnums(2);
    m.set_curcountstime(15);
    deliver(1002, m);
    EXPECT_EQ(layer.take(), (Lines{"setGameState 2 false -1", "setTimer 1 15", "setPeaceTime 1 1",
                                   "addTimeOutNum 2 1", "makeReconnect 300 12"}));
    EXPECT_EQ(logic->m_nMyCamp, 1);
    EXPECT_EQ(logic->m_nTurnSeat, 0);
    EXPECT_EQ(layer.board[0][0], (tagChessItem{1, 10, 2}));
    EXPECT_EQ(layer.board[4][11], (tagChessItem{2, 0, 2}));
    EXPECT_EQ(layer.board[2][8], (tagChessItem{0, 0, 0}));

    // In the placement phase the clock goes to setGameState as well as to setTimer. The list of
    // pieces is emptied, so the board expected below cannot come from the message.
    m.set_tablestatus(2);
    m.clear_chess();
    deliver(1002, m);
    EXPECT_EQ(layer.take(), (Lines{"setGameState 1 false 15", "setPlacementState true",
                                   "setTimer 1 15", "setPeaceTime 1 1", "addTimeOutNum 2 1",
                                   "makeReconnect 300 12"}));
    EXPECT_EQ(layer.board[0][0], (tagChessItem{2, 0, 2})) << "every non-camp cell is unknown";
    EXPECT_EQ(layer.board[1][2], (tagChessItem{0, 0, 0})) << "camps stay empty";

    m.set_tablestatus(1);
    deliver(1002, m);
    EXPECT_EQ(layer.take(), Lines{"setGameState 1 false 15"});
    m.set_tablestatus(9);
    deliver(1002, m);
    EXPECT_TRUE(layer.take().empty());
    // Status 3 was accepted above, so with it restored the foreign user id is the one reason left
    // for the message to be dropped.
    m.set_userid(kOther);
    m.set_tablestatus(3);
    deliver(1002, m);
    EXPECT_TRUE(layer.take().empty()) << "another user's state is not ours";
}

// Out-of-range numbers are brought to the nearest bound, not refused: the clock to 0..60, steps to
// 0..99999, game time to 0..359999, peace offers to 0..3 and time-outs to 0..17999. The first row
// lies inside the bounds and must come through unchanged.
TEST_F(GameMessagesTest, AReturningPlayersNumbersAreBounded) {
    struct Case {
        int status;
        // The clock is bounded for each status that shows it: 61 becomes 60 during placement, and
        // -7 becomes 0 at status 0.
        int clock, steps, gameTime, peace, timeOuts;
        Lines calls;
    };
    const Case cases[] = {
        {3, 20, 150, 3600, 2, 4,
         {"setGameState 2 false -1", "setTimer 1 20", "setPeaceTime 2 1", "addTimeOutNum 4 1",
          "makeReconnect 3600 150"}},
        {3, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
         {"setGameState 2 false -1", "setTimer 1 60", "setPeaceTime 3 1", "addTimeOutNum 17999 1",
          "makeReconnect 359999 99999"}},
        {3, INT_MIN, INT_MIN, -1, INT_MIN, -5,
         {"setGameState 2 false -1", "setTimer 1 0", "setPeaceTime 0 1", "addTimeOutNum 0 1",
          "makeReconnect 0 0"}},
        {2, 61, 0, 0, 0, 0,
         {"setGameState 1 false 60", "setPlacementState true", "setTimer 1 60", "setPeaceTime 0 1",
          "addTimeOutNum 0 1", "makeReconnect 0 0"}},
        {1, INT_MAX, 0, 0, 0, 0, {"setGameState 1 false 60"}},
        {0, -7, 0, 0, 0, 0, {"setGameState 0 false 0"}},
    };
    sitDown(1);
    for (const Case& c : cases) {
        // Uses the last expected call as the row's name, so a row needs at least one call: back()
        // on an empty list is undefined.
        SCOPED_TRACE(c.calls.back());
        JunQi::Ans_PlayerInfo m;
        m.set_tablestatus(c.status);
        m.set_userid(kMe);
        m.set_seatid(1);
        m.set_camp(1);
        m.set_curplayer(0);
        m.set_curcountstime(c.clock);
        m.set_steps(c.steps);
        m.set_gametime(c.gameTime);
        m.set_qiuhenums(c.peace);
        m.set_timeoutnums(c.timeOuts);
        deliver(1002, m);
        EXPECT_EQ(layer.take(), c.calls);
    }
}

// Camp 7 is treated as the side of camp 1 for cells and colours, but it must be kept as 7.
// Ownership is decided by comparing with the stored value, so a piece of camp 7 is the local
// player's.
TEST_F(GameMessagesTest, AnOddCampIsTheLocalPlayersAsTheServerTellsIt) {
    sitDown(1);
    JunQi::Ans_PlayerInfo m;
    m.set_tablestatus(3);
    m.set_userid(kMe);
    m.set_seatid(1);
    m.set_camp(7);
    *m.add_chess() = piece(10, 7, 5, 12);  // own, seen from camp 1's side: local (0, 0)
    *m.add_chess() = piece(6, 0, 1, 1);    // the opponent's: local (4, 11)
    m.set_curplayer(1);
    deliver(1002, m);
    EXPECT_EQ(layer.board[0][0], (tagChessItem{1, 10, 2}));
    EXPECT_EQ(layer.board[4][11], (tagChessItem{2, 0, 2}));
    // The way back undoes the turn: local (0, 0) goes out as (5-0, 12-0) = (5, 12), the cell the
    // piece came in with.
    logic->sendGameAction({1, 10, 2}, {0, 0}, {0, 1}, {});
    JunQi::Req_PlayChess sent;
    tutorial::Pro_GameMsg envelope;
    // What the server link recorded is the outer envelope; the move itself is a second message
    // inside its parameter bytes, so two parses are needed.
    ASSERT_TRUE(envelope.ParseFromString(server.envelopes.back()));
    ASSERT_TRUE(sent.ParseFromString(envelope.parambytes()));
    EXPECT_EQ(sent.chess().camp(), 7) << "the camp goes back as it came";
    EXPECT_EQ(sent.chess().srcx(), 5);
    EXPECT_EQ(sent.chess().srcy(), 12);
}

// Unlike a reconnect, the result gives the opponent's codes away: its piece with code 7 is shown
// as {2,7,2} and not {2,0,2}. The names come from the players told to the table when they sat
// down.
TEST_F(GameMessagesTest, TheResultShowsEveryPieceFaceUp) {
    startAs(0, 1);
    JunQi::Ans_Result m;
    m.set_seatid(0);
    m.set_iswin(1);
    m.set_resultinfo(2);
    m.set_playcount(1);
    m.set_qiuhenums(0);
    m.set_timeoutnums(0);
    m.set_coins(250);
    m.set_points(3);
    *m.add_leftchess() = piece(9, 1, 5, 12);  // own, local (0, 0)
    *m.add_leftchess() = piece(7, 0, 1, 1);   // opponent's, local (4, 11)
    *m.add_leftchess() = piece(0, 0, 2, 2);   // code 0: dropped
    deliver(4000, m);
    EXPECT_EQ(layer.take(), Lines{"showResult 1 2 250 Ann Bob"});
    EXPECT_EQ(layer.board[0][0], (tagChessItem{1, 9, 2}));
    EXPECT_EQ(layer.board[4][11], (tagChessItem{2, 7, 2}));
    EXPECT_EQ(layer.board[3][10], (tagChessItem{0, 0, 0}));

    // The same message with the opponent's seat: the local player's result has already been shown
    // and must not be replaced by the other side's.
    m.set_seatid(1);
    deliver(4000, m);
    EXPECT_TRUE(layer.take().empty()) << "the other seat's result shows nothing";
}

TEST_F(GameMessagesTest, ANewGameForgetsTheLastReplay) {
    startAs(0, 0);
    logic->m_lastReplayFile = "old.json";
    deliver(2003, begin(0));
    EXPECT_TRUE(logic->m_lastReplayFile.empty());
}

// The length of a repeated field is up to the sender, so the path is cut at the number of cells, 5
// x 12 = 60, and the move is still drawn.
TEST_F(GameMessagesTest, ListsLongerThanTheBoardAreCut) {
    startAs(0, 0);
    JunQi::Ans_PlayChess m = withSurvivor(move(0, 1, 1, {1, 2}, {2, 2}), 2, 0);
    for (int i = 0; i < 5000; ++i) {
        JunQi::PathInfo* p = m.add_path();
        // Cycles through x 1 to 5 on row 2. All these points are on the board, so the limit on
        // length is what drops the rest, not the check of cells.
        p->set_x(1 + i % 5);
        p->set_y(2);
    }
    testing_support::LogCapture log;
    deliver(3001, m);
    EXPECT_TRUE(log.contains("move: path longer than the board; the rest dropped"));
    Lines calls = layer.take();
    // Has to stop the test when it fails, since the next line reads calls[1], the setUserAction
    // line after setTimer.
    ASSERT_EQ(calls.size(), 2u);
    // Each cell is printed with one round bracket, and the piece with braces, so counting brackets
    // counts cells: start and target, 60 path cells, and the target once more as the end of the
    // path, 63 in all.
    EXPECT_EQ(std::count(calls[1].begin(), calls[1].end(), '('), 2 + 60 + 1);
}

}  // namespace
