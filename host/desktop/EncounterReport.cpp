/*
 * Compares the game screen with what was seen on the previous call and returns a text line for
 * each encounter and each newly shown piece. It keeps the last game pointer, move count and shown
 * flags, and must run after every frame, since only the latest move can be read back.
 */
#include "EncounterReport.h"

#include "BoardText.h"
#include "ChessSideColors.h"

namespace {

std::string at(ChessPoint cell) {
    return std::to_string(cell.x) + " " + std::to_string(cell.y);
}

std::string yours(const tagChessItem& piece) {
    return "your " + BoardText::pieceName(piece.code);
}

std::string theirs(const tagChessItem& piece) {
    return "their " + BoardText::pieceName(piece.code);
}

}  // namespace

// The outcome is read from the local side's view, whoever moved: CHESS_ACTION_OWN_STANDS means the
// local piece survives, as mover in the first switch and as target in the second. An own engineer
// taking a mine on 2 7 gives "encounter: your engineer took their mine at 2 7". Other outcomes
// give an empty string, which update drops.
std::string EncounterReport::describe(const GameLayer::ShownMove& move, int ownColour) {
    const std::string to = at(move.to);
    const std::string prefix = "encounter: ";
    if (move.mover.color == ownColour) {
        switch (move.outcome) {
            case CHESS_ACTION_OWN_STANDS:
                return prefix + yours(move.mover) + " took " + theirs(move.target) + " at " + to;
            case CHESS_ACTION_OTHER_STANDS:
                return prefix + yours(move.mover) + " was taken by " + theirs(move.target) +
                       " at " + to;
            case CHESS_ACTION_BOTH_REMOVED:
                return prefix + yours(move.mover) + " and " + theirs(move.target) + " at " + to +
                       " were both removed";
            default:
                return "";
        }
    }
    const std::string from = " from " + at(move.from);
    switch (move.outcome) {
        case CHESS_ACTION_OWN_STANDS:
            return prefix + yours(move.target) + " at " + to + " took " + theirs(move.mover) + from;
        case CHESS_ACTION_OTHER_STANDS:
            return prefix + theirs(move.mover) + from + " took " + yours(move.target) + " at " + to;
        case CHESS_ACTION_BOTH_REMOVED:
            return prefix + theirs(move.mover) + from + " and " + yours(move.target) + " at " + to +
                   " were both removed";
        default:
            return "";
    }
}

std::vector<std::string> EncounterReport::update(const GameLayer* game) {
    std::vector<std::string> lines;
    // False on the first call for a game, including after a spell without one. That call only
    // records the current state, so moves and pieces already on show are not reported as new.
    const bool news = game && game == m_game;
    m_game = game;
    if (!game) return lines;
    const int own = chessSideColors().mine;
    if (game->getMovesShown() != m_moves) {
        m_moves = game->getMovesShown();
        // The screen is handed at most one move a frame, and this runs after every frame.
        std::string line = describe(game->getLastMove(), own);
        if (news && !line.empty()) lines.push_back(line);
    }
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const bool shown = game->isPieceShown(x, y);
            if (shown == m_shown[x][y]) continue;
            // Recorded before the news test, so the flags stay in step even when nothing is
            // printed. A cell that stops being shown is noted silently and can be reported again
            // later.
            m_shown[x][y] = shown;
            if (!news || !shown) continue;
            const tagChessItem& piece = game->getBoard()[x][y];
            const std::string name = BoardText::pieceName(piece.code);
            const std::string cell =
                at(ChessPoint{static_cast<unsigned char>(x), static_cast<unsigned char>(y)});
            // The colour picks the wording, for example "flag: your flag at 1 0 is shown to the
            // opponent" or "flag: their flag is shown at 1 11".
            lines.push_back(piece.color == own ? name + ": your " + name + " at " + cell +
                                                     " is shown to the opponent"
                                               : name + ": their " + name + " is shown at " + cell);
        }
    }
    return lines;
}
