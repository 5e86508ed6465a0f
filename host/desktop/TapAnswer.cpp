/*
 * Puts into words why a tap on the board achieved nothing, by comparing the screen before and
 * after it. A caller takes a snapshot with look, gives the tap to the screen and then passes that
 * snapshot to why, which takes the second one itself. If the two differ in a way that counts as an
 * effect, the answer is empty. Otherwise reason works through the earlier snapshot by game state,
 * asking the rules engine about swaps and moves, and as a last resort searches the running scene
 * for a layer covering the board. No state is kept between calls.
 */
#include "TapAnswer.h"

#include "CChessLogic.h"
#include "ChessBorad.h"
#include "Director.h"
#include "GameLayer.h"
#include "GameReport.h"
#include "Scene.h"
#include "StageReport.h"

namespace {

// Gives x first and then y, so x = 4, y = 0 reads "4 0".
std::string cellText(int x, int y) {
    return std::to_string(x) + " " + std::to_string(y);
}

bool sameCells(const BoardPicture& a, const BoardPicture& b) {
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y)
            if (a.cells[x][y] != b.cells[x][y]) return false;
    return true;
}

// Kept apart from sameCells because why needs the marks alone: a dropped selection with its marks
// still there means a move was sent.
bool sameMarks(const BoardPicture& a, const BoardPicture& b) {
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y)
            if (a.marks[x][y] != b.marks[x][y]) return false;
    return true;
}

// A layer on stage that takes touches before the board view and keeps them
// from it; null when none does.
const engine::Layer* coverOf(const engine::Node& node, const engine::Layer& board) {
    for (const engine::Node* child : node.getChildren()) {
        // An invisible node is skipped with everything below it, and so is the board itself, since
        // its own children do not cover it.
        if (!child->isVisible() || child == &board) continue;
        auto* layer = dynamic_cast<const engine::Layer*>(child);
        // The lower number gets the touch first. With the board at 0, a swallowing layer at -1
        // counts as a cover, while one at 0 does not.
        if (layer && layer->isTouchEnabled() && layer->isSwallowsTouches() &&
            layer->getTouchPriority() < board.getTouchPriority())
            return layer;
        // A child that is no cover itself may still hold one, so the search goes on below it,
        // depth first.
        if (const engine::Layer* found = coverOf(*child, board)) return found;
    }
    return nullptr;
}

// Needs a selected piece in before, as its source is the first cell of the swap. An empty answer
// means the rules allow the swap and the reason lies elsewhere.
std::string swapRefusal(const TapAnswer::Look& before, int x, int y) {
    switch (CChessLogic::swapVerdict(before.board.cells, before.source.x, before.source.y, x, y)) {
        case CChessLogic::SWAP_FLAG:
            return "no swap, the flag only changes places with the piece in the other headquarters";
        case CChessLogic::SWAP_MINE_ROW:
            return "no swap, a mine stays in rows 0 and 1";
        case CChessLogic::SWAP_BOMB_ROW:
            return "no swap, a bomb may not stand in row 5";
        case CChessLogic::SWAP_NOT_A_PAIR:
            return "no swap, those two pieces cannot change places";
        case CChessLogic::SWAP_ALLOWED:
            break;
    }
    return "";
}

// Why a tap that did nothing (or only put the selected piece down) did
// nothing, from the state the screen was in when it came.
std::string reason(const GameLayer& game, const TapAnswer::Look& before, int x, int y) {
    // x and y index the array directly, so the tapped cell must lie on the board.
    const tagChessItem& piece = before.board.cells[x][y];
    const int own = before.board.ownColour;
    const ChessPoint source = before.source;
    switch (before.state) {
        case 0:
            return before.result ? "the game is over" : "the game has not started";
        case 1:
            if (before.locked)
                return "your placement is sent; play begins when both sides have placed";
            // Tested before the camps, so a camp in the opponent's half is answered as foreign
            // ground.
            if (y >= kOwnHalfRows) return "not your piece: you arrange your own half, rows 0 to 5";
            if (CChessLogic::IsBarback(x, y)) return "a camp stays empty until play begins";
            if (before.selected) {
                std::string swap = swapRefusal(before, x, y);
                if (!swap.empty()) return swap;
            }
            break;
        case 2: {
            // The turn is read from the live game, because the snapshot does not hold it.
            if (!GameReport::ownTurn(game)) return "not your turn (the opponent is to move)";
            if (before.selected) {
                const std::string selected =
                    "your " + BoardText::pieceName(before.board.cells[source.x][source.y].code) +
                    " at " + cellText(source.x, source.y);
                // Reached only when the piece stayed selected: a tap that put it down on its own
                // cell already got an empty answer in why.
                if (source.x == x && source.y == y)
                    return selected + " is selected already: tap a cell it can reach";
                if (!CChessLogic().MoveChess(before.board.cells, source.x, source.y, x, y, true))
                    return selected + " cannot reach that cell";
            }
            // Comes before the colour test, so an empty cell is called empty whatever colour it
            // carries.
            if (piece.state == CELL_EMPTY) return "no piece there: tap one of yours";
            if (piece.color != own) return "not your piece";
            // From here on the piece is the player's own, so naming it gives away nothing about
            // the opponent's pieces.
            if (piece.code == CHESS_JUNQI || piece.code == CHESS_DILEI)
                return "your " + BoardText::pieceName(piece.code) + " cannot move";
            if (CChessLogic::IsHeadquarters(x, y))
                return "your " + BoardText::pieceName(piece.code) +
                       " stands in a headquarters and cannot move";
            break;
        }
        default:
            break;
    }
    // No rule explains the silence, so something on stage may have kept the tap from the board.
    // Without a board or a running scene only the general line is left.
    const ChessBorad* board = game.getChessBorad();
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (board && scene)
        if (const engine::Layer* cover = coverOf(*scene, *board))
            return classNameOf(*cover) + " in front of the board took the tap";
    return "the board took no notice of the tap";
}

}  // namespace

TapAnswer::Look TapAnswer::look(const GameLayer& game) {
    Look look;
    look.board = GameReport::picture(game);
    look.state = game.getGameState();
    look.locked = game.isPlacementLocked();
    look.selected = game.isSelected();
    look.source = game.getSource();
    // The picker, the tips and the result count only as present or absent, so a change inside one
    // of them is not noticed by why.
    look.picker = game.getChessSetting() != nullptr;
    look.tips = game.getChildByTag(GameLayer::kTagTips) != nullptr;
    // Held back a few seconds after the last move, then shown until closed.
    look.result = game.getChildByTag(GameLayer::kTagResult) != nullptr;
    return look;
}

std::string TapAnswer::why(const GameLayer& game, const Look& before, int x, int y) {
    const Look after = look(game);
    if (!sameCells(before.board, after.board) || after.state != before.state ||
        after.locked != before.locked || after.picker != before.picker ||
        after.tips != before.tips || after.result != before.result)
        return "";
    // A piece picked up, or another one instead.
    if (after.selected && (!before.selected || after.source != before.source)) return "";
    if (before.selected && !after.selected) {
        // A move sent: the screen keeps its marks until the server's answer.
        if (sameMarks(before.board, after.board)) return "";
        // The piece put down again where it stands.
        if (before.source.x == x && before.source.y == y) return "";
    } else if (!sameMarks(before.board, after.board)) {
        return "";
    }
    // Two cases arrive here: nothing changed, or the selected piece was put down and its marks
    // went too. With a piece selected at 0 5 and a tap on 4 0 out of its reach, the second case
    // leads through state 2 to "cannot reach that cell".
    return "cell " + cellText(x, y) + ": " + reason(game, before, x, y);
}
