// The board as the terminal shows it: which letters stand for what, where
// the marks go, and that colour only decorates what the plain text says.
#include "BoardText.h"

#include <gtest/gtest.h>

#include <cctype>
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
    EXPECT_EQ(BoardText::pieceName(CHESS_SHIZHANG), "major general");
    EXPECT_EQ(BoardText::pieceName(CHESS_NONE), "piece");
    EXPECT_EQ(BoardText::pieceName(13), "piece");
}

// The legend as one text, each word between blanks, so "." is found only as
// a symbol of its own and not as the end of a sentence.
std::string legendWords() {
    std::string text = " ";
    for (const std::string& line : BoardText::legend()) text += line + " ";
    for (char& ch : text)
        if (ch == ',' || ch == ';' || ch == ':') ch = ' ';
    return text;
}

bool mentions(const std::string& words, const std::string& symbol) {
    return words.find(" " + symbol + " ") != std::string::npos ||
           words.find("(" + symbol + ")") != std::string::npos;
}

// Every cell a board can draw, game or replay: each side with every code
// (none and out of range too) face up and down, and every empty cell, under
// every mark; each piece symbol and each mark it shows is in the legend, a
// small-letter piece by its capitals and the rule for small letters.
TEST(BoardText, TheLegendNamesEverySymbolABoardCanShow) {
    const std::string words = legendWords();
    const CellMark marks[] = {CellMark::None, CellMark::Selected, CellMark::Reachable,
                              CellMark::LastMove};
    std::vector<tagChessItem> cells = {{0, 0, CELL_EMPTY}};
    for (unsigned char colour : {kRed, kBlue})
        for (unsigned char code = 0; code <= kChessCodeCount + 1; ++code)
            for (unsigned char state : {CELL_FACE_DOWN, CELL_FACE_UP})
                cells.push_back({colour, code, state});
    // A road cell and a camp in each half.
    const int spots[][2] = {{0, 0}, {1, 2}, {0, 11}, {2, 8}};
    for (int own : {CHESS_COLOR_RED, CHESS_COLOR_BLUE}) {
        for (CellMark mark : marks) {
            BoardPicture b;
            b.ownColour = own;
            for (const tagChessItem& cell : cells) {
                for (const auto& spot : spots) {
                    b.cells[spot[0]][spot[1]] = cell;
                    b.marks[spot[0]][spot[1]] = mark;
                    std::vector<std::string> lines = BoardText::render(b, false);
                    std::string text = cellText(lines, spot[0], spot[1]);
                    std::string piece = text.substr(1, 2);
                    if (piece[0] == ' ') piece.erase(0, 1);
                    SCOPED_TRACE("cell \"" + text + "\"");
                    if (std::islower(static_cast<unsigned char>(piece[0]))) {
                        std::string capitals = piece;
                        for (char& ch : capitals)
                            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                        EXPECT_TRUE(mentions(words, capitals));
                        EXPECT_NE(words.find(" small letters "), std::string::npos);
                    } else {
                        EXPECT_TRUE(mentions(words, piece));
                    }
                    if (mark != CellMark::None) {
                        EXPECT_TRUE(mentions(words, std::string(1, text[0]) + ".." + text[3]));
                    }
                }
            }
        }
    }
}

}  // namespace
