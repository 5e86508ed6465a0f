/*
 * Checks which cells a piece can reach, and by what path, on small boards drawn as text. Each
 * picture is parsed into a board, the mover's cell and the set of cells it should reach. The table
 * test holds that set against getChessPath, MoveChess and the breadth-first reference model, so
 * the rules engine and the model must agree with the drawing. The path tests read getPath after a
 * successful MoveChess and pin the exact cells and the order of results. The rules read the side
 * colours from global state, so each test sets them through ScopedOwnColor before asking for
 * moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CChessLogic.h"
#include "ChessCoord.h"
#include "OwnColor.h"
#include "ReferenceRules.h"

namespace {

const int kOwn = CHESS_COLOR_RED;
const int kOther = CHESS_COLOR_BLUE;

// A board as a picture, row 11 first, one character per cell; upper case marks a cell the
// moving piece reaches:
//   E, P  the moving piece: an engineer, a regiment commander
//   . *   an empty cell
//   o     an own company commander
//   x X   an opponent's piece of unknown rank
//   k K   an opponent's piece whose code is shown (a brigade commander)
struct Picture {
    // Indexed column first, then row, so board[3][1] is the cell at x 3, y 1.
    tagChessItem board[kBoardWidth][kBoardHeight];
    // Keeps this value when the picture holds no E or P, which lets the table test reject such a
    // picture.
    ChessPoint mover = kNoChessPoint;
    std::set<int> reached;  // packed cells
};

// Needs one string per board row and one character per column. Characters without a case of their
// own leave the zeroed cell as it is, which is how both . and * become empty cells.
Picture parse(const std::vector<std::string>& rows) {
    Picture p;
    std::memset(p.board, 0, sizeof p.board);
    EXPECT_EQ(rows.size(), static_cast<size_t>(kBoardHeight));
    for (int y = 0; y < kBoardHeight; ++y) {
        // The picture is drawn from the top down while y grows upwards, so the index is flipped: y
        // 1 reads rows[10] and y 11 reads rows[0].
        const std::string& row = rows[kBoardHeight - 1 - y];
        EXPECT_EQ(row.size(), static_cast<size_t>(kBoardWidth)) << row;
        for (int x = 0; x < kBoardWidth; ++x) {
            tagChessItem& cell = p.board[x][y];
            const char c = row[x];
            switch (c) {
                case 'E':
                case 'P':
                    cell = {kOwn,
                            static_cast<unsigned char>(c == 'E' ? CHESS_GONGBING : CHESS_TUANZHANG),
                            CELL_FACE_UP};
                    p.mover = {static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
                    break;
                case 'o':
                    cell = {kOwn, CHESS_LIANZHANG, CELL_FACE_UP};
                    break;
                case 'x':
                case 'X':
                    // Unknown rank means code CHESS_NONE. The rules treat such a piece differently
                    // from one with a code: a straight railway run may end on it.
                    cell = {kOther, CHESS_NONE, CELL_FACE_DOWN};
                    break;
                case 'k':
                case 'K':
                    cell = {kOther, CHESS_LVZHANG, CELL_FACE_UP};
                    break;
                default:
                    break;
            }
            // Kept apart from the switch because a mark is independent of the contents: * marks an
            // empty cell, while X and K also put down a piece.
            if (c == '*' || c == 'X' || c == 'K') {
                // The packed form holds x in the high hex digit and y in the low one, so (3, 1)
                // becomes 0x31.
                p.reached.insert(ChessCoord::pack(x, y));
            }
        }
    }
    return p;
}

std::string cellText(int packed) {
    const ChessPoint c = ChessCoord::unpack(packed);
    return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
}

// The set is ordered by packed value, so cells are listed by column and then by row, which makes
// the found and expected lines of a failure easy to compare.
std::string cellsText(const std::set<int>& cells) {
    std::string text;
    for (int v : cells) {
        text += cellText(v) + " ";
    }
    return text;
}

struct MoveCase {
    const char* what;
    std::vector<std::string> rows;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter,
// so it must stay in the namespace of MoveCase.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.what;
}

// Marks combine single steps and railway runs. In the first picture the engineer at (0, 1) steps
// to (0, 0) and diagonally into the camp at (1, 2); the other marks are railway cells. The last
// two pictures show the junction rule. From (1, 1) the shown piece at (3, 1) can be taken the long
// way round through the junction (0, 1), but with an own piece on (0, 1) only the straight run is
// left, and that may not end on it.
const MoveCase kMoveCases[] = {
    {"engineer on a junction, empty board",
     {".....", "*****", "*...*", "*...*", "*...*", "*****", "*****", "*...*", "*...*", "**..*",
      "E****", "*...."}},
    {"engineer on a middle junction reaches no cell off the railway beyond its steps",
     {".....", "*****", "*...*", "*...*", "*...*", "*****", "E****", "**..*", "*...*", "*...*",
      "*****", "....."}},
    {"other piece on a junction runs straight only",
     {".....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "**...",
      "P****", "*...."}},
    {"a run stops before an own piece",
     {".....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "**...",
      "P*o..", "*...."}},
    {"a run ends on an opponent's piece of unknown rank",
     {".....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "**...",
      "P*X..", "*...."}},
    {"a run never ends on an opponent's piece whose code is shown",
     {".....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "**...",
      "P*k..", "*...."}},
    {"a shown piece next to the mover can be attacked",
     {".....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "**...",
      "PK...", "*...."}},
    {"no crossing between the halves in column 1",
     {".....", ".....", ".....", ".....", ".....", ".....", "*P***", ".*...", ".....", ".....",
      ".....", "....."}},
    {"no crossing between the halves in column 3",
     {".....", ".....", ".....", ".....", "...*.", "***P*", ".....", ".....", ".....", ".....",
      ".....", "....."}},
    {"column 2 crosses between the halves",
     {".....", ".....", ".....", ".....", ".....", "..*..", "**P**", ".***.", ".....", ".....",
      ".....", "....."}},
    {"column 0 crosses between the halves",
     {".....", "*....", "*....", "*....", "*....", "*....", "P****", "**...", "*....", "*....",
      "*....", "....."}},
    {"a camp reaches all eight neighbours",
     {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".***.", ".*P*.", ".***.",
      ".....", "....."}},
    {"a camp that holds a piece is never a target",
     {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".*X*.", ".KP*.", ".x*o.",
      ".....", "....."}},
    {"an opponent's piece in a camp beside a railway cell",
     {".....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "*....", "Px...",
      "*....", "....."}},
    {"engineer between an own piece and an unknown piece on a junction",
     {".....", ".....", ".....", ".....", ".....", ".....", "X....", "**...", "E*...", "o*...",
      ".....", "....."}},
    {"engineer turns at the junction its first step enters",
     {".....", "*****", "*...*", "*...*", "*...*", "*****", "*****", "*...*", "*...*", "**..*",
      "*Eo**", ".*..."}},
    {"engineer reaches a shown piece after a junction",
     {".....", "*****", "*...*", "*...*", "*...*", "*****", "*****", "*...*", "*...*", "**..*",
      "*E*K*", ".*..."}},
    {"engineer cannot reach a shown piece along its first run",
     {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".*...",
      "oE*k.", ".*..."}},
};

class MoveTableTest : public ::testing::TestWithParam<MoveCase> {
protected:
    // Declared before rules, so the colours are set before the rules object is built and put back
    // after it is destroyed.
    ScopedOwnColor colors{kOwn, kOther};
    CChessLogic rules;
};

// Asks three sources the same question for one picture: the list from getChessPath, a yes or no
// from MoveChess for each target, and the reference model.
TEST_P(MoveTableTest, ReachableCellsAndLegalTargetsAreTheExpectedSet) {
    const Picture p = parse(GetParam().rows);
    ASSERT_NE(p.mover, kNoChessPoint);
    std::vector<int> out;
    ASSERT_TRUE(rules.getChessPath(p.board, p.mover.x, p.mover.y, out));
    // The list can name a cell twice, once as a step and once as a railway cell, so it is compared
    // as a set. The order is tested separately below.
    const std::set<int> found(out.begin(), out.end());
    EXPECT_EQ(found, p.reached) << "found:    " << cellsText(found)
                                << "\nexpected: " << cellsText(p.reached);

    // The model takes the own colour as an argument instead of reading the global state, so it has
    // to be given the colour that the fixture set.
    const reference::Reach ref = reference::reach(p.board, {p.mover.x, p.mover.y}, kOwn);
    // Covers the whole board, not just the marked cells, so a move that is wrongly allowed fails
    // too. The mover's own cell is included and is expected to be refused.
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const int packed = ChessCoord::pack(x, y);
            const bool expected = p.reached.count(packed) > 0;
            EXPECT_EQ(rules.MoveChess(p.board, p.mover.x, p.mover.y, x, y, true), expected)
                << "MoveChess to " << cellText(packed);
            EXPECT_EQ(ref.reaches({x, y}), expected) << "reference to " << cellText(packed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, MoveTableTest, ::testing::ValuesIn(kMoveCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique. "column 2 crosses between the
                             // halves" becomes "column_2_crosses_between_the_halves", so two
                             // descriptions must differ in more than punctuation.
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     // The cast is needed because isalnum is undefined for a
                                     // negative char value.
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

struct PathCase {
    const char* what;
    std::vector<std::string> rows;
    ChessPoint target;
    // Leaves out the start cell and ends with the target, so a single step has a path of length
    // one.
    std::vector<ChessPoint> path;
};

// An empty board but for one row.
std::vector<std::string> emptyWith(const char* row, int y) {
    std::vector<std::string> rows(kBoardHeight, ".....");
    rows[kBoardHeight - 1 - y] = row;
    return rows;
}

// Where two routes are equally long, the expected one depends on the search order. From (1, 5) to
// (1, 6) the mountain bars the direct step, and the ways through column 0 and column 2 both take
// three cells; right is tried before left, so column 2 wins. The shown piece at (3, 1) is two
// cells away in a straight line, yet the expected path has fourteen, because it must pass a
// junction first.
const PathCase kPathCases[] = {
    {"engineer along row 1 rather than any detour",
     emptyWith("E....", 1),
     {4, 1},
     {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
    {"engineer straight through a junction",
     emptyWith("E....", 3),
     {0, 6},
     {{0, 4}, {0, 5}, {0, 6}}},
    {"engineer turns once rather than round the board",
     emptyWith("..E..", 1),
     {4, 3},
     {{3, 1}, {4, 1}, {4, 2}, {4, 3}}},
    {"engineer attacks an unknown piece on a junction",
     {".....", ".....", ".....", ".....", ".....", ".....", "x....", ".....", "E....", "o....",
      ".....", "....."},
     {0, 5},
     {{0, 4}, {0, 5}}},
    {"engineer turns at the junction its first step enters",
     emptyWith(".Eo..", 1),
     {0, 5},
     {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
    // Of two shortest paths an engineer takes the one that turns first in the order up, down,
    // right, left.
    {"engineer goes round the mountain", emptyWith(".E...", 5), {1, 6}, {{2, 5}, {2, 6}, {1, 6}}},
    {"engineer on a junction goes up first", emptyWith("E....", 5), {2, 6}, {{0, 6}, {1, 6}, {2, 6}}},
    {"engineer reaches a shown piece the long way",
     emptyWith(".E.k.", 1),
     {3, 1},
     {{0, 1},
      {0, 2},
      {0, 3},
      {0, 4},
      {0, 5},
      {1, 5},
      {2, 5},
      {3, 5},
      {4, 5},
      {4, 4},
      {4, 3},
      {4, 2},
      {4, 1},
      {3, 1}}},
    {"other piece straight up column 0",
     emptyWith("P....", 1),
     {0, 10},
     {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}}},
    {"one step diagonally into a camp", emptyWith("P....", 1), {1, 2}, {{1, 2}}},
};

// One rules object serves all the cases, so a path left over from an earlier move would show up as
// a mismatch.
TEST(MovePathTest, LegalMovesKeepTheExpectedPath) {
    ScopedOwnColor colors(kOwn, kOther);
    CChessLogic rules;
    for (const PathCase& c : kPathCases) {
        SCOPED_TRACE(c.what);
        const Picture p = parse(c.rows);
        // Must come before getPath, which gives the path of this move. A refused move ends the
        // whole test here, and the trace names the case.
        ASSERT_TRUE(rules.MoveChess(p.board, p.mover.x, p.mover.y, c.target.x, c.target.y, true));
        std::string got;
        for (const ChessPoint& cell : rules.getPath()) {
            got += cellText(ChessCoord::pack(cell)) + " ";
        }
        EXPECT_TRUE(rules.getPath() == c.path) << "path: " << got;
    }
}

// Pins the layout of the list: first the single steps, then the railway cells in ascending packed
// order. A cell that is both appears in both parts.
TEST(MovePathTest, EngineerOnAJunctionListsSearchCellsSortedAfterTheSteps) {
    ScopedOwnColor colors(kOwn, kOther);
    CChessLogic rules;
    // The search walks up before left, so it finds (4, 2) before (3, 1).
    Picture p = parse({".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....",
                       "....o", ".....", "..o.E", "....."});
    std::vector<int> out;
    ASSERT_TRUE(rules.getChessPath(p.board, 4, 1, out));
    // The first four values are the steps from (4, 1). Own pieces on (2, 1) and (4, 3) stop the
    // railway after one cell each way, so the search adds just 0x31 and 0x42, sorted although it
    // met them the other way round.
    const std::vector<int> expected = {0x40, 0x31, 0x32, 0x42, 0x31, 0x42};
    EXPECT_EQ(out, expected);

    // On an open board the search meets many cells more than once: each is listed once.
    p = parse(emptyWith("....E", 1));
    ASSERT_TRUE(rules.getChessPath(p.board, 4, 1, out));
    const std::vector<int> steps = {0x40, 0x31, 0x32, 0x42};
    // Guards the comparison below, which reads as many elements from out as there are steps.
    ASSERT_GT(out.size(), steps.size());
    EXPECT_TRUE(std::equal(steps.begin(), steps.end(), out.begin()));
    // Looks for a neighbouring pair that does not strictly increase. Finding none proves that this
    // part is both sorted and free of duplicates.
    EXPECT_TRUE(std::adjacent_find(out.begin() + steps.size(), out.end(),
                                   [](int a, int b) { return a >= b; }) == out.end());
}

TEST(MovePathTest, PiecesThatMayNotMoveReachNothing) {
    ScopedOwnColor colors(kOwn, kOther);
    CChessLogic rules;
    tagChessItem board[kBoardWidth][kBoardHeight];
    std::memset(board, 0, sizeof board);
    // This piece and the engineer below stand in the two headquarters of the own half, which no
    // piece may leave.
    board[1][0] = {kOwn, CHESS_SILING, CELL_FACE_UP};
    board[3][0] = {kOwn, CHESS_GONGBING, CELL_FACE_UP};
    board[0][1] = {kOwn, CHESS_DILEI, CELL_FACE_UP};
    board[0][5] = {kOther, CHESS_SILING, CELL_FACE_UP};
    board[4][5] = {kOther, CHESS_NONE, CELL_FACE_DOWN};
    // In order: two pieces in headquarters, a landmine, two opponent pieces, an empty cell, and
    // one cell beyond each edge of the board.
    const ChessPoint cells[] = {{1, 0}, {3, 0}, {0, 1}, {0, 5}, {4, 5}, {2, 2}, {5, 0}, {0, 12}};
    for (const ChessPoint& c : cells) {
        // Filled beforehand, so the check for an empty list proves that a refusal also clears old
        // results.
        std::vector<int> out = {1, 2, 3};
        EXPECT_FALSE(rules.getChessPath(board, c.x, c.y, out)) << cellText(ChessCoord::pack(c));
        EXPECT_TRUE(out.empty());
    }
    // A landmine is never moved, even where a step would be open.
    EXPECT_FALSE(rules.MoveChess(board, 0, 1, 0, 2, true));
}

TEST(MovePathTest, AnEngineerNeverReachesItsOwnCell) {
    ScopedOwnColor colors(kOwn, kOther);
    CChessLogic rules;
    // A cell whose state says empty under a piece: the railway search must still not lead
    // the engineer round the board back onto its own cell.
    Picture p = parse(emptyWith("...E.", 1));
    // Only the state changes. Colour and code stay, so the piece can still be moved while its cell
    // looks free to the search.
    p.board[3][1].state = CELL_EMPTY;
    std::vector<int> out;
    ASSERT_TRUE(rules.getChessPath(p.board, 3, 1, out));
    EXPECT_EQ(std::count(out.begin(), out.end(), 0x31), 0);
    EXPECT_FALSE(rules.MoveChess(p.board, 3, 1, 3, 1, true));
}

TEST(MovePathTest, RulesFollowTheOwnColourOfTheGlobalState) {
    // Built before any colours are set and then used under both settings, so the answers can only
    // be right if the colours are read on each call.
    CChessLogic rules;
    const Picture p = parse(emptyWith("P*k..", 1));  // P red, k blue
    std::vector<int> out;
    {
        // Swaps the sides for this block only: the red piece at (0, 1) can no longer be moved, and
        // the blue one at (2, 1) can.
        ScopedOwnColor colors(CHESS_COLOR_BLUE, CHESS_COLOR_RED);
        EXPECT_FALSE(rules.getChessPath(p.board, 0, 1, out));
        EXPECT_TRUE(rules.getChessPath(p.board, 2, 1, out));
        // The red piece is now an opponent's piece whose code is shown: no run ends on it.
        const std::set<int> found(out.begin(), out.end());
        EXPECT_EQ(found.count(0x11), 1u);
        EXPECT_EQ(found.count(0x01), 0u);
    }
    // The block's guard has already restored the earlier colours, so the usual ones must be set
    // again before red may move.
    ScopedOwnColor colors(kOwn, kOther);
    EXPECT_TRUE(rules.getChessPath(p.board, 0, 1, out));
}

}  // namespace
