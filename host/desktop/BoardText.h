#pragma once

#include <string>
#include <vector>

#include "ChessTypes.h"

// What the board view shows on a cell besides its piece.
enum class CellMark { None, Selected, Reachable, LastMove };

// A board as the player sees it: the cells (the local player's half in rows
// 0 to 5), what the board view marks on each, and the local side's colour.
struct BoardPicture {
    tagChessItem cells[kBoardWidth][kBoardHeight] = {};
    CellMark marks[kBoardWidth][kBoardHeight] = {};
    int ownColour = CHESS_COLOR_RED;
};

// Draws a board as lines of text, the opponent's half on top, as a player
// holds the phone. Every cell is four characters: a two-letter piece, own
// pieces in capitals ("EN"), the opponent's known ones in small letters
// ("fl"), a face-down or unnamed opponent piece "##", an own piece without
// its rank "??" (the face-down board between games), an empty road " .", an
// empty camp "()". Around it "[..]" is the selection, ">..<" a cell the
// selected piece can reach and "{..}" the last move. Rows are numbered on the
// left and columns on top, as the "cell X Y" command counts them. With colour
// the pieces also take their side's colour (red or blue) and the marks a
// background, for a terminal; without it the text says everything.
class BoardText {
public:
    static std::vector<std::string> render(const BoardPicture& board, bool colour);
    // The lines that explain every letter, symbol and mark a board shows.
    static std::vector<std::string> legend();
    // The legend after a board's lines, plain and as shown.
    static void appendLegend(std::vector<std::string>* plain, std::vector<std::string>* shown);
    // The two letters of a piece code ("EN"); "??" for a code out of range.
    static std::string pieceLetters(int code);
    // The name of a piece code ("major general"); "piece" for none or a code
    // out of range (an opponent's piece whose rank is not known).
    static std::string pieceName(int code);
    // The code of two letters or a decimal code ("en", "EN", "2"); 0 for none.
    static int codeOf(const std::string& word);
};
