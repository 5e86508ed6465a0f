// Two controllers play whole games over the local server, with seeded legal
// moves from the rules engine.
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "CFile.h"
#include "JsonRead.h"
#include "JunqiTable.h"
#include "LocalGamePlay.h"
#include "LocalServerFixture.h"

namespace {

using Lines = RecordingGameLayer::Lines;

// Plays real games between two controllers and judges them by the lines their recording screens
// collect. startGame has to run first, since the other helpers rely on both players being seated,
// placed and in turn. playOneMove then advances the game by one move, and over and resultOf read
// the ending from the recordings. Nothing here empties the recordings, so a count is a total since
// that client was created.
class LocalServerGameTest : public LocalServerFixture {
protected:
    // Seated, ready, placed and playing: a (seat 0, camp 0, red) moves first.
    void startGame() {
        seatBoth();
        sendReady(*a);
        sendReady(*b);
        // The seats and camps (1001), then the table's game start (300).
        ASSERT_TRUE(stepBoth(*a, *b, [&] {
            // countLines matches prefixes. The wait accepts one or more game starts, and the exact
            // count is checked below, so a doubled start fails there with its own message rather
            // than as a timeout.
            return countLines(*a, "initTableInfo") == 1 && countLines(*b, "initTableInfo") == 1 &&
                   countLines(*a, "setGameState 1 true") >= 1 &&
                   countLines(*b, "setGameState 1 true") >= 1;
        }));
        // The camps must be known before the placements go out, because sendDefaultPlacement
        // stamps m_nMyCamp on the pieces it sends.
        ASSERT_EQ(a->logic.m_nMyCamp, 0);
        ASSERT_EQ(b->logic.m_nMyCamp, 1);
        EXPECT_EQ(countLines(*a, "setGameState 1 true"), 1) << "the table's game start";
        sendDefaultPlacement(*a);
        sendDefaultPlacement(*b);
        ASSERT_TRUE(stepBoth(*a, *b, [&] {
            return countLines(*a, "setGameState 2") == 1 && countLines(*b, "setGameState 2") == 1;
        }));
        EXPECT_EQ(countLines(*a, "placementFinish 4"), 1);
        EXPECT_EQ(countLines(*b, "placementFinish 4"), 1);
        EXPECT_EQ(a->logic.m_nTurnSeat, 0);
    }

    // Every cell of one board is the other's seen from the far side: the same
    // occupant colour, and the own pieces' codes hidden from the opponent.
    void expectMirroredBoards() {
        // The assertions leave just this helper when they fail, so a caller that must stop has to
        // ask HasFatalFailure afterwards.
        for (int x = 0; x < kBoardWidth; ++x) {
            for (int y = 0; y < kBoardHeight; ++y) {
                const tagChessItem& mine = a->logic.board()[x][y];
                // The far side view turns the board by half a turn: (0,0) here is (4,11) there,
                // and (1,5) is (3,6).
                const tagChessItem& theirs = b->logic.board()[4 - x][11 - y];
                // Emptiness is compared rather than the state itself, so the two views may show
                // the same piece in different states.
                ASSERT_EQ(mine.state != CELL_EMPTY, theirs.state != CELL_EMPTY) << x << "," << y;
                ASSERT_EQ(mine.color, theirs.color) << x << "," << y;
                // Red is a's side, so its codes are looked up on b's board. The flag is exempt, as
                // its code may be known to the opponent.
                if (mine.color == CHESS_COLOR_RED && theirs.code != CHESS_JUNQI) {
                    ASSERT_EQ(theirs.code, CHESS_NONE) << "a red rank leaked to blue";
                }
            }
        }
    }

    // One seeded legal move of the side to move; false when it has none.
    bool playOneMove(std::mt19937& random) {
        // mover gives null when neither client's seat has the turn, which ends the play as a lack
        // of moves does.
        LocalGameClient* c = mover(*a, *b);
        if (!c) return false;
        std::vector<LegalMove> moves = legalMoves(*c);
        if (moves.empty()) return false;
        // Both counters are read before the move is sent, so the wait measures this move alone.
        // Working with differences also keeps it right for a client that was replaced and counts
        // from zero again.
        const int seenA = a->layer.userActions;
        const int seenB = b->layer.userActions;
        // The list is not empty here, so the remainder is a valid index: with 40 moves a draw of
        // 85 picks number 5. legalMoves lists them in a fixed order, so the same seed and board
        // give the same choice.
        sendMove(*c, moves[random() % moves.size()]);
        bool both = stepBoth(*a, *b, [&] {
            return a->layer.userActions > seenA && b->layer.userActions > seenB;
        });
        EXPECT_TRUE(both) << "every move is seen by both";
        // The wait is content with one or more reports; this catches a move reported twice by
        // then.
        EXPECT_EQ(a->layer.userActions - seenA, 1);
        EXPECT_EQ(b->layer.userActions - seenB, 1);
        return both;
    }

    // Both screens must have shown a result, since the two clients may receive theirs in different
    // frames.
    bool over() const { return countLines(*a, "showResult") > 0 && countLines(*b, "showResult") > 0; }

    // Call this once lastReplayFile is set, because the path is built from that name. A failed
    // parse is recorded without stopping the test, as a fatal assertion cannot be used in a
    // function that returns a value.
    Json::Value replayOf(LocalGameClient& c) {
        std::ifstream in(CFile::getInstance()->getResPath(g_pGameConfig->getGameID()) +
                         c.logic.m_lastReplayFile);
        std::stringstream text;
        text << in.rdbuf();
        Json::Value doc;
        EXPECT_TRUE(engine::parseJson(text.str(), "replay", &doc)) << c.logic.m_lastReplayFile;
        return doc;
    }

    static std::string resultOf(const LocalGameClient& c) {
        for (const std::string& l : c.layer.lines)
            if (l.rfind("showResult", 0) == 0) return l;
        // Callers that cut a prefix off the result must wait for over first: substr(11) on this
        // empty string would throw.
        return "";
    }
};

TEST_F(LocalServerGameTest, TwoControllersPlayAWholeGame) {
    const int kMaxMoves = 60;
    startGame();
    // The standard fixes the output of mt19937 for a given seed, so the draws repeat from run to
    // run.
    std::mt19937 random(20261229);
    int moves = 0;
    // Each move waits for the network thread's 100 ms cycle on both links:
    // a long game ends by the side to move giving up.
    while (!over() && moves < kMaxMoves) {
        if (!playOneMove(random)) break;
        ++moves;
        expectMirroredBoards();
        if (HasFatalFailure()) return;
    }
    if (!over()) {
        // Giving up is requested by the side whose turn it is, so a missing mover here is an error
        // rather than an ending.
        LocalGameClient* c = mover(*a, *b);
        ASSERT_NE(c, nullptr);
        c->act([](CGameLogic& logic) { logic.sendReqPeaceOrLoss(1); });
    }
    // The result line and the replay file come separately, so the wait covers both before either
    // is read.
    ASSERT_TRUE(stepBoth(*a, *b, [&] {
        return over() && !a->logic.lastReplayFile().empty() && !b->logic.lastReplayFile().empty();
    }));
    std::printf("game of %d moves: %s / %s\n", moves, resultOf(*a).c_str(), resultOf(*b).c_str());

    // The results agree: one winner, the same kind of ending.
    std::istringstream ra(resultOf(*a).substr(11)), rb(resultOf(*b).substr(11));
    // The prefix "showResult " is 11 characters long. From "showResult 1 3 80" the stream
    // therefore reads 1 as the win flag and 3 as the kind of ending.
    int winA, infoA, winB, infoB;
    ra >> winA >> infoA;
    rb >> winB >> infoB;
    EXPECT_EQ(infoA, infoB);
    EXPECT_NE(winA, winB) << "a surrender or a taken flag has one winner";

    // Both replays hold the same actions, each in its player's own view.
    Json::Value ja = replayOf(*a);
    Json::Value jb = replayOf(*b);
    // This has to be fatal, since the loop below uses one index for both lists.
    ASSERT_EQ(ja["actions"].size(), jb["actions"].size());
    // A replay may hold more actions than moves, because entries with an action other than 0 are
    // possible too.
    ASSERT_GE(ja["actions"].size(), static_cast<unsigned>(moves));
    for (Json::ArrayIndex i = 0; i < ja["actions"].size(); ++i) {
        const Json::Value& x = ja["actions"][i];
        const Json::Value& y = jb["actions"][i];
        EXPECT_EQ(x["action"], y["action"]);
        EXPECT_EQ(x["step"], y["step"]);
        EXPECT_EQ(x["result"], y["result"]);
        if (x["action"].asInt() != 0) continue;
        // The replays are written in local coordinates, so a start at (1,5) in one is (3,6) in the
        // other.
        EXPECT_EQ(x["startX"].asInt(), 4 - y["startX"].asInt());
        EXPECT_EQ(x["startY"].asInt(), 11 - y["startY"].asInt());
        EXPECT_EQ(x["endX"].asInt(), 4 - y["endX"].asInt());
        EXPECT_EQ(x["endY"].asInt(), 11 - y["endY"].asInt());
    }
    // The replay stores the piece colour, not the camp number: camp 0 is written as 2 and camp 1
    // as 1.
    EXPECT_EQ(ja["base"]["camp"].asInt(), 2);
    EXPECT_EQ(jb["base"]["camp"].asInt(), 1);
}

TEST_F(LocalServerGameTest, PeaceAndSurrender) {
    startGame();
    // Too early for either.
    a->act([](CGameLogic& logic) { logic.sendReqPeaceOrLoss(1); });
    // The first number repeats the request, 1 for giving up and 0 for peace. The second is the
    // reason, 1 while the game is too young.
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return countLines(*a, "canNotPeaceOrLoss 1 1") == 1; }));
    a->act([](CGameLogic& logic) { logic.sendReqPeaceOrLoss(0); });
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return countLines(*a, "canNotPeaceOrLoss 0 1") == 1; }));
    EXPECT_EQ(countLines(*a, "setPeaceTime 1 0"), 1) << "the offer was counted on the screen";

    std::mt19937 random(7);
    // One pass is one move of either side, so the minimum counts the moves of both players
    // together.
    for (int i = 0; i < localserver::JunqiTable::kMinStepsToFinish && !over(); ++i)
        ASSERT_TRUE(playOneMove(random));
    if (over()) GTEST_SKIP() << "the seeded game ended before its 20th move";

    // An offer refused, then one agreed.
    a->act([](CGameLogic& logic) { logic.sendReqPeaceOrLoss(0); });
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return countLines(*b, "confirmPeace") == 1; }));
    // The argument is a refusal flag: 1 turns the offer down and 0 accepts it. The refusal returns
    // to the offering side as reason 3.
    b->act([](CGameLogic& logic) { logic.sendAgreePeace(1); });
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return countLines(*a, "canNotPeaceOrLoss 0 3") == 1; }));
    b->act([](CGameLogic& logic) { logic.sendReqPeaceOrLoss(0); });
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return countLines(*a, "confirmPeace") == 1; }));
    a->act([](CGameLogic& logic) { logic.sendAgreePeace(0); });
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return over(); }));
    // Thirteen characters cover the prefix, a one-digit first number and the space behind it.
    EXPECT_EQ(resultOf(*a).substr(0, 13), resultOf(*b).substr(0, 13)) << "a peace is the same for both";
    EXPECT_NE(resultOf(*a).find(" 1 "), std::string::npos);
}

TEST_F(LocalServerGameTest, ASurrenderEndsTheGameForBoth) {
    startGame();
    std::mt19937 random(11);
    for (int i = 0; i < localserver::JunqiTable::kMinStepsToFinish && !over(); ++i)
        ASSERT_TRUE(playOneMove(random));
    if (over()) GTEST_SKIP() << "the seeded game ended before its 20th move";
    b->act([](CGameLogic& logic) { logic.sendReqPeaceOrLoss(1); });
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return over(); }));
    // b gave up, so a has the win flag 1 and b has 0, while both carry 3 as the kind of ending.
    EXPECT_EQ(resultOf(*a).rfind("showResult 1 3", 0), 0u) << resultOf(*a);
    EXPECT_EQ(resultOf(*b).rfind("showResult 0 3", 0), 0u) << resultOf(*b);
}

TEST_F(LocalServerGameTest, AReturningPlayerGetsItsBoardBack) {
    startGame();
    std::mt19937 random(3);
    for (int i = 0; i < 6 && !over(); ++i) ASSERT_TRUE(playOneMove(random));
    tagChessItem before[kBoardWidth][kBoardHeight];
    // The cells are copied because the board belongs to the controller, which goes away with the
    // client below.
    std::memcpy(before, a->logic.board(), sizeof before);

    // Player 10001 comes back on a new connection to the running game.
    a.reset();
    // The old client is destroyed before this one is built. Assigning directly would construct the
    // new client while the old one still existed.
    a = std::make_unique<LocalGameClient>(10001, "host-login-key", "Player");
    a->login();
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return a->saw(102); }));
    a->enterTable();
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return a->saw(106); }));
    a->attach();
    sendReady(*a);
    ASSERT_TRUE(stepBoth(*a, *b, [&] { return countLines(*a, "makeReconnect") == 1; }));
    // The new client has a fresh recording, so the lines from before the return are not counted.
    EXPECT_EQ(countLines(*a, "setGameState 2 false -1"), 1);
    EXPECT_EQ(a->logic.m_nMyCamp, 0);
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            // This compares what the screen was handed on return with what the former controller
            // held.
            EXPECT_EQ(a->layer.board[x][y], before[x][y]) << x << "," << y;
        }
    }
    expectMirroredBoards();
    if (!over()) {
        EXPECT_TRUE(playOneMove(random)) << "the game goes on";
    }
}

}  // namespace
