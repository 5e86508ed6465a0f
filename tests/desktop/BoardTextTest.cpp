// The board as the terminal shows it: which letters stand for what, where
// the marks go, and that colour only decorates what the plain text says.
#include "BoardText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned char kRed = CHESS_COLOR_RED;
const unsigned char kBlue = CHESS_COLOR_BLUE;

BoardPicture sample() {
    BoardPicture b;
    b.ownColour = kRed;
    b.cells[0][0] = {kRed, CHESS_GONGBING, CELL_FACE_UP};      // own engineer, selected
    b.cells[1][0] = {kRed, CHESS_JUNQI, CELL_FACE_UP};         // own flag in a headquarters
    b.cells[0][1] = {kRed, CHESS_DILEI, CELL_FACE_UP};
    b.cells[4][6] = {kBlue, CHESS_NONE, CELL_FACE_DOWN};       // opponent, unknown
    b.cells[3][11] = {kBlue, CHESS_JUNQI, CELL_FACE_UP};       // opponent's flag, shown
    b.cells[2][5] = {kBlue, CHESS_SILING, CELL_FACE_UP};       // last move ended here
    b.marks[0][0] = CellMark::Selected;
    b.marks[1][1] = CellMark::Reachable;                       // an empty road cell
    b.marks[1][2] = CellMark::Reachable;                       // an empty camp
    b.marks[2][5] = CellMark::LastMove;
    b.marks[2][4] = CellMark::LastMove;
    return b;
}

// The four characters of a cell: the header, rows 11 to 6, the line between
// the halves, rows 5 to 0; five characters of row number before the cells.
std::string cellText(const std::vector<std::string>& lines, int x, int y) {
    std::string line = lines[y >= kOwnHalfRows ? 12 - y : 13 - y];
    line.resize(5 + 4 * kBoardWidth, ' ');
    return line.substr(5 + 4 * x, 4);
}

std::string stripColour(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\033') {
            while (i < text.size() && text[i] != 'm') ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

TEST(BoardText, DrawsTheOpponentHalfOnTopWithPiecesAndMarks) {
    std::vector<std::string> lines = BoardText::render(sample(), false);
    const std::vector<std::string> expected = {
        "      0   1   2   3   4",
        " 11    .   .   .  fl   .",
        " 10    .   .   .   .   .",
        "  9    .  ()   .  ()   .",
        "  8    .   .  ()   .   .",
        "  7    .  ()   .  ()   .",
        "  6    .   .   .   .  ##",
        "     ---------------------",
        "  5    .   . {fm}  .   .",
        "  4    .  () { .} ()   .",
        "  3    .   .  ()   .   .",
        "  2    . >()<  .  ()   .",
        "  1   MN > .<  .   .   .",
        "  0  [EN] FL   .   .   .",
    };
    EXPECT_EQ(lines, expected);
    const struct {
        int x;
        int y;
        const char* text;
    } cells[] = {
        {3, 11, " fl "}, {4, 6, " ## "}, {1, 9, " () "}, {2, 5, "{fm}"}, {2, 4, "{ .}"},
        {1, 1, "> .<"}, {1, 2, ">()<"}, {0, 1, " MN "}, {0, 0, "[EN]"}, {1, 0, " FL "},
        {4, 0, "  . "},
    };
    for (const auto& c : cells) EXPECT_EQ(cellText(lines, c.x, c.y), c.text) << c.x << " " << c.y;
    for (const std::string& line : lines) EXPECT_NE(line.back(), ' ') << line;
}

TEST(BoardText, ColourOnlyDecoratesThePlainText) {
    BoardPicture b = sample();
    std::vector<std::string> plain = BoardText::render(b, false);
    std::vector<std::string> coloured = BoardText::render(b, true);
    ASSERT_EQ(plain.size(), coloured.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(plain[i].find('\033'), std::string::npos) << plain[i];
        std::string stripped = stripColour(coloured[i]);
        while (!stripped.empty() && stripped.back() == ' ') stripped.pop_back();
        EXPECT_EQ(stripped, plain[i]);
    }
    // Red and blue pieces take their side's colour, whoever owns them.
    EXPECT_NE(coloured[13].find("\033[1;31mEN"), std::string::npos) << coloured[13];
    EXPECT_NE(coloured[6].find("\033[1;34m##"), std::string::npos) << coloured[6];
}

TEST(BoardText, TheSidesSwapWithTheOwnColour) {
    BoardPicture b;
    b.ownColour = kBlue;
    b.cells[2][2] = {kBlue, CHESS_ZHADAN, CELL_FACE_UP};
    b.cells[2][9] = {kRed, CHESS_NONE, CELL_FACE_UP};  // placement: opponent's pieces face up, no rank
    b.cells[2][8] = {kRed, CHESS_ZHADAN, CELL_FACE_UP};
    std::vector<std::string> lines = BoardText::render(b, false);
    EXPECT_EQ(cellText(lines, 2, 2), " BM ");
    EXPECT_EQ(cellText(lines, 2, 9), " ## ");
    EXPECT_EQ(cellText(lines, 2, 8), " bm ");
}

TEST(BoardText, PieceNamesReadBothWays) {
    const struct {
        const char* word;
        int code;
    } cases[] = {{"FL", 1},  {"en", 2}, {"Mg", 8}, {"FM", 10}, {"MN", 12}, {"2", 2}, {"12", 12},
                 {"0", 0},   {"13", 0}, {"", 0},   {"X", 0},   {"FLAG", 0}, {"1x", 0}, {"??", 0}};
    for (const auto& c : cases) EXPECT_EQ(BoardText::codeOf(c.word), c.code) << c.word;
    for (int code = 1; code <= kChessCodeCount; ++code)
        EXPECT_EQ(BoardText::codeOf(BoardText::pieceLetters(code)), code);
    EXPECT_EQ(BoardText::pieceLetters(0), "??");
    EXPECT_EQ(BoardText::pieceLetters(13), "??");
    for (int code = 1; code <= kChessCodeCount; ++code)
        EXPECT_NE(BoardText::legend().find(BoardText::pieceLetters(code) + " "), std::string::npos);
}

}  // namespace
