/*
 * Turns a board into text lines of fixed-width cells, and typed piece words back into piece codes.
 * Drawing goes from the highest row down: each cell gets two characters for its piece, a mark on
 * either side and, for a terminal, escape sequences around them. The letter and name tables are
 * both indexed by piece code, so the board, the legend and the parsing of typed words agree on
 * every piece. Nothing is kept between calls.
 */
#include "BoardText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "CChessLogic.h"

namespace {

// Index: piece code 1 to 12.
const char* const kLetters[kChessCodeCount + 1] = {"..", "FL", "EN", "LT", "CP", "MJ", "CO",
                                                    "BG", "MG", "GN", "FM", "BM", "MN"};
const char* const kNames[kChessCodeCount + 1] = {
    "",        "flag",     "engineer",       "lieutenant", "captain",       "major", "colonel",
    "brigadier", "major general", "general", "field marshal", "bomb",  "mine"};

const char* const kReset = "\033[0m";

std::string pieceText(const tagChessItem& cell, int ownColour, int x, int y) {
    // The state is tested first, so the colour and code of an empty cell play no part.
    if (cell.state == CELL_EMPTY) return CChessLogic::IsBarback(x, y) ? "()" : " .";
    const bool own = cell.color == ownColour;
    // A code above kChessCodeCount would index past the letter table, so it is drawn like a piece
    // without a known rank.
    if (cell.code == CHESS_NONE || cell.code > kChessCodeCount) return own ? "??" : "##";
    std::string letters = kLetters[cell.code];
    // An opponent's "EN" becomes "en". The cast to unsigned char is needed because tolower is
    // undefined for negative char values.
    if (!own)
        for (char& ch : letters) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return letters;
}

struct MarkLook {
    char open;
    char close;
    const char* background;  // ANSI, with colour
};

MarkLook lookOf(CellMark mark) {
    switch (mark) {
        case CellMark::Selected: return {'[', ']', "\033[7m"};
        case CellMark::Reachable: return {'>', '<', "\033[42m"};
        case CellMark::LastMove: return {'{', '}', "\033[43m"};
        case CellMark::None: break;
    }
    return {' ', ' ', ""};
}

const char* colourOf(const tagChessItem& cell) {
    if (cell.state == CELL_EMPTY) return "";
    if (cell.color == CHESS_COLOR_RED) return "\033[1;31m";
    if (cell.color == CHESS_COLOR_BLUE) return "\033[1;34m";
    return "";
}

}  // namespace

std::vector<std::string> BoardText::render(const BoardPicture& board, bool colour) {
    std::vector<std::string> lines;
    lines.push_back("      0   1   2   3   4");
    // Counting down puts row 0, the local player's edge, on the last line.
    for (int y = kBoardHeight - 1; y >= 0; --y) {
        if (y == kOwnHalfRows - 1) lines.push_back("     ---------------------");
        char number[8];
        // Five characters for a one-digit row, so with the opening mark a piece starts in column
        // 6, under its digit in the heading.
        std::snprintf(number, sizeof number, "%3d  ", y);
        std::string line = number;
        for (int x = 0; x < kBoardWidth; ++x) {
            const tagChessItem& cell = board.cells[x][y];
            MarkLook look = lookOf(board.marks[x][y]);
            std::string piece = pieceText(cell, board.ownColour, x, y);
            if (!colour) {
                line += look.open + piece + look.close;
                continue;
            }
            // The reset after the piece also ends the mark's background, so the background is set
            // again for the closing mark. The last reset keeps it from running into the next cell.
            line += std::string(look.background) + look.open + colourOf(cell) + piece + kReset +
                    look.background + look.close + kReset;
        }
        // No trailing blanks: a line ends where its last cell does.
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> BoardText::legend() {
    std::string pieces = "pieces:";
    for (int code = 1; code <= kChessCodeCount; ++code)
        pieces += std::string(" ") + kLetters[code] + " " + kNames[code] + (code < kChessCodeCount ? "," : "");
    return {pieces,
            "legend: yours in capitals (EN), the opponent's in small letters once known (en), "
            "## an opponent's piece not known, ?? one of yours face down (the board between games), "
            ". an empty cell, () an empty camp; [..] the selected piece, >..< a cell it can reach, "
            "{..} the two cells of the last move"};
}

void BoardText::appendLegend(std::vector<std::string>* plain, std::vector<std::string>* shown) {
    for (const std::string& line : legend()) {
        plain->push_back(line);
        shown->push_back(line);
    }
}

std::string BoardText::pieceName(int code) {
    // The range test comes before the table is read; code 0 gives "piece", not the empty name
    // stored at index 0.
    return code >= 1 && code <= kChessCodeCount ? kNames[code] : "piece";
}

std::string BoardText::pieceLetters(int code) {
    return code >= 1 && code <= kChessCodeCount ? kLetters[code] : "??";
}

int BoardText::codeOf(const std::string& word) {
    if (word.empty() || word.size() > 2) return 0;
    if (std::isdigit(static_cast<unsigned char>(word[0]))) {
        char* end = nullptr;
        // The whole word must be a number: "12" gives 12, while "1x" stops at the x and gives 0,
        // as do "0" and "13".
        long v = std::strtol(word.c_str(), &end, 10);
        return *end == '\0' && v >= 1 && v <= kChessCodeCount ? static_cast<int>(v) : 0;
    }
    std::string upper = word;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Starts at 1, so typing ".." does not match the placeholder at index 0.
    for (int code = 1; code <= kChessCodeCount; ++code)
        if (upper == kLetters[code]) return code;
    return 0;
}
