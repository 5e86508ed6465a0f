// The local server's own rules: encounters as one table of every attacker
// against every defender, moves on fixed boards (roads, railway runs, the
// engineer's turns, camps, headquarters, immovable pieces) and placements.
#include "JunqiReferee.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using localserver::JunqiReferee;
using Cell = JunqiReferee::Cell;
using Outcome = JunqiReferee::Outcome;
using Refusal = JunqiReferee::Refusal;

// The order is position, side, then code: {0, 6, 1, 5} is camp 1's piece of code 5 at (0, 6).
struct Put {
    int x, y, camp, code;
};

// Each piece goes in through its own place call with a list of one, so a board can hold just the
// few pieces a case needs instead of a full legal placement.
JunqiReferee boardOf(std::initializer_list<Put> pieces) {
    JunqiReferee board;
    for (const Put& p : pieces) board.place(p.camp, {{{p.x, p.y}, p.code}});
    return board;
}

// Writes a path in the notation of the case table, such as "(0,5)(0,6)". An empty path gives an
// empty string, which is what a one-step move is expected to have.
std::string cells(const std::vector<Cell>& path) {
    std::string out;
    for (const Cell& c : path) out += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return out;
}

// Checks each of the 120 pairs twice, once through encounter alone and once through a played move,
// so the rule and its effect on the board cannot drift apart.
TEST(JunqiRefereeTest, EveryAttackerAgainstEveryDefender) {
    // Rows: attackers engineer (2) to bomb (11). Columns: defenders flag (1)
    // to mine (12). A: the attacker stays, D: the defender stays, B: both go.
    // clang-format off
    const char* const kTable[] = {
        //       F 2 3 4 5 6 7 8 9 M B m
        /* 2 */ "ABDDDDDDDDBA",
        /* 3 */ "AABDDDDDDDBD",
        /* 4 */ "AAABDDDDDDBD",
        /* 5 */ "AAAABDDDDDBD",
        /* 6 */ "AAAAABDDDDBD",
        /* 7 */ "AAAAAABDDDBD",
        /* 8 */ "AAAAAAABDDBD",
        /* 9 */ "AAAAAAAABDBD",
        /* 10 */ "AAAAAAAAABBD",
        /* 11 */ "BBBBBBBBBBBB",
    };
    // clang-format on
    for (int attacker = 2; attacker <= 11; ++attacker) {
        for (int defender = 1; defender <= 12; ++defender) {
            // Rows start at code 2 and columns at code 1, hence the two offsets. Attacker 2
            // against defender 12 reads kTable[0][11], an 'A': the engineer removes the mine.
            char want = kTable[attacker - 2][defender - 1];
            Outcome expected = want == 'A'   ? Outcome::AttackerWins
                               : want == 'D' ? Outcome::DefenderWins
                                             : Outcome::BothRemoved;
            EXPECT_EQ(JunqiReferee::encounter(attacker, defender), expected)
                << attacker << " against " << defender;

            // The same on the board: what is left on the two cells.
            JunqiReferee board = boardOf({{0, 5, 0, attacker}, {0, 6, 1, defender}});
            // The step from (0, 5) to (0, 6) crosses the middle in column 0, where there is a
            // road, so no pair is refused for its cells.
            JunqiReferee::Move move = board.play(0, {0, 5}, {0, 6});
            // Stops the test here, because the checks below read the board as it stands after a
            // move that was really played.
            ASSERT_EQ(move.refusal, Refusal::None);
            EXPECT_EQ(move.outcome, expected);
            // The attacker leaves its start whatever the outcome, even when it loses.
            EXPECT_TRUE(board.at({0, 5}).empty());
            const JunqiReferee::Piece& left = board.at({0, 6});
            // Camp and code are packed into one number, camp * 100 + code, so that equal ranks of
            // the two sides stay apart. When attacker 3 loses to defender 5 the cell must give
            // 105; a winning attacker 3 would give 3, and 0 means that both are gone.
            int expectedLeft = want == 'A' ? attacker : want == 'D' ? 100 + defender : 0;
            EXPECT_EQ(left.empty() ? 0 : left.camp * 100 + left.code, expectedLeft)
                << attacker << " against " << defender;
        }
    }
}

struct MoveCase {
    const char* name;
    // The list only refers to its pieces. They live as long as the kCases array because the cases
    // are initialized in place there; a list kept beyond that array would dangle.
    std::initializer_list<Put> pieces;
    int camp;
    Cell from, to;
    Refusal refusal;
    const char* path;  // the cells between, when allowed
};

// Runs each case through check for the refusal and the path, then through play on the same board.
// The paths pin the engineer's search: from (0, 3) to (2, 5) it passes 3 cells, but with (0, 4)
// blocked it must go round by row 1 and column 4, passing 11.
TEST(JunqiRefereeTest, MovesOnFixedBoards) {
    constexpr int kEngineer = JunqiReferee::kEngineer;
    // Any movable rank but the engineer would serve; it must not be able to turn on the railway,
    // or the refused turn below would be allowed.
    constexpr int kRegiment = 6;
    // clang-format off
    const MoveCase kCases[] = {
        // Pieces that never move, starts that are not the mover's.
        {"a mine", {{0, 0, 0, 12}}, 0, {0, 0}, {0, 1}, Refusal::Immovable, ""},
        {"the flag", {{1, 0, 0, 1}}, 0, {1, 0}, {1, 1}, Refusal::Immovable, ""},
        {"a headquarters piece", {{3, 0, 0, 10}}, 0, {3, 0}, {3, 1}, Refusal::InHeadquarters, ""},
        {"an empty start", {}, 0, {0, 1}, {0, 2}, Refusal::NotOwnPiece, ""},
        {"the opponent's piece", {{0, 6, 1, 5}}, 0, {0, 6}, {0, 7}, Refusal::NotOwnPiece, ""},
        {"a cell off the board", {{4, 1, 0, 5}}, 0, {4, 1}, {5, 1}, Refusal::OffBoard, ""},
        {"the start itself", {{0, 1, 0, 5}}, 0, {0, 1}, {0, 1}, Refusal::OwnTarget, ""},
        {"onto an own piece", {{0, 1, 0, 5}, {0, 2, 0, 4}}, 0, {0, 1}, {0, 2}, Refusal::OwnTarget, ""},
        // Roads: one step, diagonals only into or out of a camp.
        {"one step", {{2, 2, 0, 5}}, 0, {2, 2}, {2, 1}, Refusal::None, ""},
        {"into a headquarters", {{0, 0, 0, 5}}, 0, {0, 0}, {1, 0}, Refusal::None, ""},
        {"diagonal into an empty camp", {{0, 1, 0, 5}}, 0, {0, 1}, {1, 2}, Refusal::None, ""},
        {"diagonal out of a camp", {{1, 2, 0, 5}}, 0, {1, 2}, {2, 1}, Refusal::None, ""},
        {"camp to camp", {{2, 3, 0, 5}}, 0, {2, 3}, {3, 4}, Refusal::None, ""},
        {"diagonal between plain cells", {{0, 1, 0, 5}}, 0, {0, 1}, {1, 0}, Refusal::NoRoad, ""},
        {"two steps off the railway", {{2, 2, 0, 5}}, 0, {2, 2}, {2, 4}, Refusal::NoRoad, ""},
        {"into an occupied camp", {{0, 1, 0, 5}, {1, 2, 1, 3}}, 0, {0, 1}, {1, 2},
         Refusal::ProtectedCamp, ""},
        {"attacking out of a camp", {{1, 2, 0, 5}, {0, 1, 1, 3}}, 0, {1, 2}, {0, 1}, Refusal::None,
         ""},
        // The middle: columns 1 and 3 have no crossing, 0, 2 and 4 have.
        {"column 1 across the middle", {{1, 5, 0, 5}}, 0, {1, 5}, {1, 6}, Refusal::NoRoad, ""},
        {"column 2 across the middle", {{2, 5, 0, 5}}, 0, {2, 5}, {2, 6}, Refusal::None, ""},
        {"column 0 across the middle", {{0, 4, 0, kRegiment}}, 0, {0, 4}, {0, 7}, Refusal::None,
         "(0,5)(0,6)"},
        // Straight railway runs for every piece.
        {"along row 1", {{0, 1, 0, kRegiment}}, 0, {0, 1}, {4, 1}, Refusal::None,
         "(1,1)(2,1)(3,1)"},
        {"through a piece", {{0, 1, 0, kRegiment}, {2, 1, 1, 3}}, 0, {0, 1}, {4, 1}, Refusal::NoRoad,
         ""},
        {"attacking at the end of a run", {{0, 1, 0, kRegiment}, {4, 1, 1, 3}}, 0, {0, 1}, {4, 1},
         Refusal::None, "(1,1)(2,1)(3,1)"},
        {"a railway turn by a non-engineer", {{0, 3, 0, kRegiment}}, 0, {0, 3}, {2, 5},
         Refusal::NoRoad, ""},
        {"off the railway's end", {{0, 1, 0, kRegiment}}, 0, {0, 1}, {0, 0}, Refusal::None, ""},
        // The engineer turns at junctions, the shortest way round.
        {"an engineer's turn", {{0, 3, 0, kEngineer}}, 0, {0, 3}, {2, 5}, Refusal::None,
         "(0,4)(0,5)(1,5)"},
        {"an engineer around a piece", {{0, 3, 0, kEngineer}, {0, 4, 0, 5}}, 0, {0, 3}, {2, 5},
         Refusal::None, "(0,2)(0,1)(1,1)(2,1)(3,1)(4,1)(4,2)(4,3)(4,4)(4,5)(3,5)"},
        {"an engineer walled in", {{0, 3, 0, kEngineer}, {0, 4, 0, 5}, {0, 2, 0, 5}}, 0, {0, 3},
         {2, 5}, Refusal::NoRoad, ""},
        {"an engineer stops at an enemy", {{0, 3, 0, kEngineer}, {0, 2, 0, 5}, {0, 5, 1, 3}}, 0,
         {0, 3}, {0, 6}, Refusal::NoRoad, ""},
        {"an engineer attacks the enemy", {{0, 3, 0, kEngineer}, {0, 2, 0, 5}, {0, 5, 1, 3}}, 0,
         {0, 3}, {0, 5}, Refusal::None, "(0,4)"},
        {"an engineer off the railway", {{2, 2, 0, kEngineer}}, 0, {2, 2}, {2, 5}, Refusal::NoRoad,
         ""},
        // Camp 1 under the same rules from its side of the board.
        {"camp 1's headquarters piece", {{1, 11, 1, 9}}, 1, {1, 11}, {1, 10},
         Refusal::InHeadquarters, ""},
        {"camp 1's engineer turning", {{4, 8, 1, kEngineer}}, 1, {4, 8}, {2, 6}, Refusal::None,
         "(4,7)(4,6)(3,6)"},
    };
    // clang-format on
    for (const MoveCase& c : kCases) {
        JunqiReferee board = boardOf(c.pieces);
        JunqiReferee::Move move = board.check(c.camp, c.from, c.to);
        EXPECT_EQ(move.refusal, c.refusal)
            << c.name << ": " << JunqiReferee::refusalText(move.refusal);
        // The path has a meaning only for an allowed move, so refused cases leave theirs empty and
        // it is not compared.
        if (c.refusal == Refusal::None) {
            EXPECT_EQ(cells(move.path), c.path) << c.name;
        }
        // A check never changes the board; a refused play does not either.
        JunqiReferee before = board;
        // An allowed case really moves its piece here, so the comparison that follows is made for
        // refused ones only.
        board.play(c.camp, c.from, c.to);
        if (c.refusal != Refusal::None) {
            for (int x = 0; x < JunqiReferee::kColumns; ++x)
                for (int y = 0; y < JunqiReferee::kRows; ++y)
                    EXPECT_EQ(board.at({x, y}).code, before.at({x, y}).code) << c.name;
        }
    }
}

TEST(JunqiRefereeTest, ASideWithoutAMoveIsSeen) {
    // Only the flag and mines: nothing can move.
    JunqiReferee stuck = boardOf({{1, 0, 0, 1}, {0, 0, 0, 12}, {2, 0, 0, 12}, {2, 9, 1, 5}});
    // Camp 0 has just its flag and two mines, while camp 1's piece at (2, 9) stands free; the
    // answers must differ by side on one and the same board.
    EXPECT_FALSE(stuck.hasLegalMove(0));
    EXPECT_TRUE(stuck.hasLegalMove(1));
    // A movable piece shut in by its own mines and flag.
    JunqiReferee shut = boardOf({{0, 0, 0, 5}, {1, 0, 0, 1}, {0, 1, 0, 12}, {1, 1, 0, 12}});
    // From (0, 0) the roads lead to (1, 0) and (0, 1), both held by own pieces. The cell (1, 1) is
    // no way out either, since neither end of that diagonal is a camp.
    EXPECT_FALSE(shut.hasLegalMove(0));
    // A headquarters piece never counts.
    JunqiReferee hq = boardOf({{3, 0, 0, 10}});
    // The board is otherwise empty, so the headquarters rule alone must hold this piece, whose
    // rank could move elsewhere.
    EXPECT_FALSE(hq.hasLegalMove(0));
    JunqiReferee::Cell flag;
    EXPECT_TRUE(stuck.flagCell(0, &flag));
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(flag, (Cell{1, 0}));
    // Camp 1 has no flag on this board, so the call must answer false.
    EXPECT_FALSE(stuck.flagCell(1, &flag));
}

// Starts from a placement that passes and derives broken ones from it, for both sides. The checks
// ask only for some error text, not for a particular one, so the wording may change freely.
TEST(JunqiRefereeTest, PlacementsAreCheckedForEitherSide) {
    for (int camp : {0, 1}) {
        std::vector<JunqiReferee::Placed> good = JunqiReferee::defaultPlacement(camp);
        EXPECT_EQ(JunqiReferee::placementError(camp, good), "") << camp;
        EXPECT_NE(JunqiReferee::placementError(1 - camp, good), "") << "the other half";

        // Gives the index of the first piece with the code, or good.size() if there is none. The
        // results are used as indexes below, which relies on the default placement holding a flag,
        // a bomb and a mine.
        auto find = [&](int code) {
            for (size_t i = 0; i < good.size(); ++i)
                if (good[i].code == code) return i;
            return good.size();
        };
        // Trades only the cells of two pieces, on a copy. The set of pieces and the occupied cells
        // stay as they were, so the only thing left to object to is where a piece stands.
        auto swapCells = [&](size_t a, size_t b) {
            std::vector<JunqiReferee::Placed> p = good;
            std::swap(p[a].cell, p[b].cell);
            return p;
        };
        // Rows counted from the side's own back row.
        auto rowOf = [&](size_t i) { return camp == 0 ? good[i].cell.y : 11 - good[i].cell.y; };
        // Rows are the side's own: row 5, the front, is y 5 for camp 0 and y 6 for camp 1. Pieces
        // of notCode are passed over because two mines trading cells would leave the placement
        // legal.
        auto firstInRow = [&](int row, int notCode) {
            for (size_t i = 0; i < good.size(); ++i)
                if (rowOf(i) == row && good[i].code != notCode && good[i].code != 1) return i;
            return good.size();
        };
        size_t mine = find(12), bomb = find(11), flag = find(1);
        struct Case {
            const char* name;
            std::vector<JunqiReferee::Placed> pieces;
        };
        std::vector<Case> bad;
        bad.push_back({"a mine in row 2", swapCells(mine, firstInRow(2, 12))});
        bad.push_back({"a bomb in the front row", swapCells(bomb, firstInRow(5, 11))});
        bad.push_back({"the flag outside a headquarters", swapCells(flag, firstInRow(1, 12))});
        std::vector<JunqiReferee::Placed> p = good;
        p.pop_back();
        bad.push_back({"24 pieces", p});
        // p goes back to the good placement before each new case; without that the faults would
        // pile up and a later case could be refused for an earlier one's reason.
        p = good;
        p.push_back(p.back());
        bad.push_back({"26 pieces", p});
        p = good;
        // The count and the set of codes are still right here, so only the shared cell can give
        // this one away.
        p[0].cell = p[1].cell;
        bad.push_back({"two on one cell", p});
        p = good;
        // The two cells mirror each other, since 11 - 3 = 8, so each side gets a camp in its own
        // half.
        p[0].cell = camp == 0 ? Cell{2, 3} : Cell{2, 8};
        bad.push_back({"a piece in a camp", p});
        p = good;
        p[0].code = p[1].code == 10 ? 9 : 10;
        bad.push_back({"not the full set", p});
        p = good;
        p[0].code = 13;
        bad.push_back({"a code past 12", p});
        p = good;
        // Columns run from 0 to 4, so 7 is outside for both sides.
        p[0].cell = {7, 0};
        bad.push_back({"off the board", p});
        for (const Case& c : bad)
            EXPECT_NE(JunqiReferee::placementError(camp, c.pieces), "") << camp << ": " << c.name;
    }
}

}  // namespace
