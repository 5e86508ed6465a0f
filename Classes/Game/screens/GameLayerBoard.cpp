// The touch side of the game screen on the board and the board changes the
// controller reports: the piece picker and placement swaps in the placement
// phase, the submitted placement, selection and moves in play.
#include "GameLayer.h"

#include <algorithm>
#include <iterator>

#include "CGameLogic.h"
#include "ChessBorad.h"
#include "ChessCoord.h"
#include "ChessLayout.h"
#include "Game.h"
#include "GameChessSetting.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "JunQi.pb.h"
#include "ScreenKit.h"

namespace {


// The content a square gets once its piece has left: CELL_EMPTY is the state that showChess and
// the placement taps test for.
tagChessItem emptyCell() {
    return tagChessItem{CHESS_COLOR_NONE, CHESS_NONE, CELL_EMPTY};
}

}  // namespace

// The full set of one side, as code to count. It is the start value for isPlacementComplete and
// refills m_remaining when the placement is cleared.
std::map<int, int> GameLayer::initChessDistribute() {
    std::map<int, int> pieces;
    for (int code = CHESS_JUNQI; code <= kChessCodeCount; ++code)
        pieces[code] = ChessLayout::piecesPerSide(code);
    return pieces;
}

// Counts the own half down from the full set, and each code must end at exactly zero. With three
// pieces due, two placed leave 1 and four leave -1, and both fail. A code outside the set is
// created at 0 by operator[], drops to -1 and fails too. Colour is not looked at here.
bool GameLayer::isPlacementComplete() const {
    std::map<int, int> left = initChessDistribute();
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kOwnHalfRows; ++y)
            if (m_board[x][y].code != CHESS_NONE) --left[m_board[x][y].code];
    return std::all_of(left.begin(), left.end(), [](const auto& entry) { return entry.second == 0; });
}

// Null when no picker is open or the child with that tag has another type.
GameChessSetting* GameLayer::getChessSetting() const {
    return dynamic_cast<GameChessSetting*>(getChildByTag(kTagChessSetting));
}

void GameLayer::updateChessBorad() {
    if (!m_pChessBorad) return;
    m_pChessBorad->setChess(m_board);
    m_pChessBorad->updateChessEntity();
}

void GameLayer::onBoardHit(engine::Node* board, ChessPoint* cell) {
    onHitChessBorad(board, cell);
}

// Resets the choice in both places that hold it, the fields here and the marks on the board view.
void GameLayer::deselect() {
    m_bSelected = false;
    m_srcX = m_srcY = m_dstX = m_dstY = kNoCell;
    if (m_pChessBorad) m_pChessBorad->clearChessState();
}

// Also serves to move an existing selection to another piece: the source is overwritten and the
// reachable squares are worked out again. The fields are set even without a board view.
void GameLayer::selectSource(unsigned char x, unsigned char y) {
    m_bSelected = true;
    m_srcX = x;
    m_srcY = y;
    std::vector<int> reachable;
    m_logic.getChessPath(m_board, x, y, reachable);
    if (!m_pChessBorad) return;
    m_pChessBorad->setPointChess(reachable);
    m_pChessBorad->setSelectChess(x, y, CHESS_STATE_SELECTED);
}

// The picker is added only if its setChess accepts the square; on false nothing is marked or
// shown.
void GameLayer::openChessSetting(unsigned char x, unsigned char y) {
    if (!m_pChessBorad) return;
    GameChessSetting* picker = GameChessSetting::create();
    if (!picker->setChess(x, y, m_pChessBorad->getChessPos(x, y), m_remaining, m_board,
                          g_lobby.getMyChessColor()))
        return;
    picker->regGameLayer(this);
    m_pChessBorad->setSelectChess(x, y, CHESS_STATE_LAST_MOVE);
    addChild(picker, kTagChessSetting, kTagChessSetting);
}

// Reads the cell as two bytes, x then y, so the pointer must lead to such a pair. The tap then
// passes through a fixed order: off the board, own half during placement, any state but play, and
// last selecting or moving.
void GameLayer::onHitChessBorad(engine::Node*, void* cell) {
    if (!cell) return;
    const auto* bytes = static_cast<const unsigned char*>(cell);
    const unsigned char x = bytes[0];
    const unsigned char y = bytes[1];
    CGameLogic* logic = g_game.getLogic();
    bool ownTurn = false;
    if (m_nGameState == 2 && logic) {
        // A negative own seat never counts as being on turn, even if m_nTurnSeat holds the same
        // value.
        const int ownSeat = logic->getMePlayerInfo().SeatID;
        ownTurn = ownSeat >= 0 && logic->m_nTurnSeat == ownSeat;
    }
    if (x >= kBoardWidth || y >= kBoardHeight) {
        if (m_pChessBorad) m_pChessBorad->clearChessState();
        return;
    }
    const int ownColor = g_lobby.getMyChessColor();
    // Once the placement is locked this branch is skipped, and a tap in state 1 ends in the
    // deselect below.
    if (y < kOwnHalfRows && !CChessLogic::IsBarback(x, y) && !m_bPlacementLocked &&
        m_nGameState == 1) {
        const tagChessItem& hit = m_board[x][y];
        if (hit.state == CELL_EMPTY) {
            openChessSetting(x, y);
        } else if (hit.code == CHESS_NONE) {
            deselect();
        } else if (!m_bSelected) {
            m_srcX = x;
            m_srcY = y;
            if (m_pChessBorad) m_pChessBorad->setSelectChess(x, y, CHESS_STATE_SELECTED);
            m_bSelected = true;
        } else {
            // Second tap of a swap. Both colours are compared before swapChess runs, since hit
            // refers into the board being changed. The view is tested last, so the swap takes
            // place in m_board even without one.
            m_dstX = x;
            m_dstY = y;
            if (m_pChessBorad) m_pChessBorad->clearChessState();
            if (m_board[m_srcX][m_srcY].color == ownColor && hit.color == ownColor &&
                m_logic.swapChess(m_board, m_srcX, m_srcY, m_dstX, m_dstY, true) && m_pChessBorad) {
                m_pChessBorad->setChess(m_board);
                m_pChessBorad->actionSwapPos(ChessPoint{m_srcX, m_srcY}, ChessPoint{m_dstX, m_dstY},
                                             ACTION_TYPE_SWAP);
            }
            m_bSelected = false;
        }
        return;
    }
    if (m_nGameState != 2) {
        deselect();
        return;
    }
    const bool movable = m_logic.AbleMove(ownColor, m_board, x, y);
    if (!m_bSelected) {
        if (ownTurn && movable) selectSource(x, y);
        return;
    }
    // With a piece already chosen, tapping another movable one changes the selection instead of
    // trying a move.
    if (movable) {
        selectSource(x, y);
        return;
    }
    // The turn is tested first, so MoveChess is not run out of turn. A refused move drops the
    // selection.
    if (!ownTurn || !m_logic.MoveChess(m_board, m_srcX, m_srcY, x, y, true)) {
        deselect();
        return;
    }
    m_dstX = x;
    m_dstY = y;
    m_bSelected = false;
    std::vector<ChessPoint> path = m_logic.getPath();
    // The last path entry is left out; the target travels as its own argument. The test is needed
    // because pop_back on an empty vector is undefined.
    if (!path.empty()) path.pop_back();
    if (logic)
        logic->sendGameAction(m_board[m_srcX][m_srcY], ChessPoint{m_srcX, m_srcY},
                              ChessPoint{m_dstX, m_dstY}, path);
}

void GameLayer::onGameChessSettingCallBack(int x, int y, int code, int colour) {
    if (m_pChessBorad) m_pChessBorad->clearChessState();
    // Checked before the count and the board are touched, so a bad square changes neither.
    if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return;
    if (colour == g_lobby.getMyChessColor()) m_remaining[code] -= 1;
    m_board[x][y] = tagChessItem{static_cast<unsigned char>(colour), static_cast<unsigned char>(code),
                                 CELL_FACE_UP};
    updateChessBorad();
}

void GameLayer::onFinishPlacement(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (m_bPlacementLocked) return;
    if (!isPlacementComplete()) {
        notice("STR_PLACEMENT_NOT_FINISHED");
        return;
    }
    CGameLogic* logic = g_game.getLogic();
    const int ownColor = g_lobby.getMyChessColor();
    JunQi::ChessInfo pieces[kPiecesPerSide];
    int count = 0;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            const tagChessItem& cell = m_board[x][y];
            if (cell.color != ownColor || cell.code == CHESS_NONE) continue;
            // A complete own half holds exactly 25; nothing else is own-coloured.
            if (count == kPiecesPerSide) return;
            JunQi::ChessInfo& piece = pieces[count++];
            // Ids and states are sent one lower than they are held here: a piece with code 1 goes
            // out as id 0.
            piece.set_chessid(cell.code - 1);
            piece.set_camp(logic ? logic->m_nMyCamp : 0);
            piece.set_srcx(x);
            piece.set_srcy(y);
            piece.set_status(cell.state - 1);
        }
    }
    // isPlacementComplete ignores colour, so pieces of another colour could still leave the count
    // short. Nothing is locked or sent then.
    if (count != kPiecesPerSide) return;
    // From here a further tap stops at the lock test, so the same placement is not submitted
    // twice.
    m_bPlacementLocked = true;
    if (logic) logic->sendPlacement(pieces);
}

void GameLayer::onClearPlacement(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (m_bPlacementLocked) return;
    if (m_pChessBorad) m_pChessBorad->initChess(CHESS_TYPE_PLACING, m_board);
    updateChessBorad();
    // The picker is given these counts, so they must be refilled along with clearing the board, or
    // the removed pieces would still count as used.
    m_remaining = initChessDistribute();
}

void GameLayer::setPlacement(std::vector<tagChessItem> pieces, std::vector<ChessPoint> cells) {
    // An open picker has to go first: its callback writes into m_board without looking at the
    // lock.
    removeChildByTag(kTagChessSetting);
    m_bPlacementLocked = true;
    // The placement phase is over for this player: nothing is submitted later.
    unschedule(engine::scheduleSelector(&GameLayer::placementTimeEnd));
    if (m_pChessBorad) m_pChessBorad->setPlacement(pieces, cells, m_board);
    updateChessBorad();
    setBottomBtnType(2);
}

void GameLayer::setUserAction(ChessPoint from, ChessPoint to, ChessAction action, tagChessItem piece,
                              std::vector<ChessPoint> path) {
    if (m_pChessBorad) m_pChessBorad->clearChessState();
    // Relies on the enum order: the actions from MOVE to BOTH_REMOVED change the board. Others
    // only clear the marks and refresh the step display.
    const bool moved = action >= CHESS_ACTION_MOVE && action <= CHESS_ACTION_BOTH_REMOVED;
    if (moved && ChessCoord::isOnBoard(from.x, from.y) && ChessCoord::isOnBoard(to.x, to.y)) {
        // Must come before the two writes below, because it keeps what both squares held before
        // the move.
        m_lastMove = ShownMove{from, to, action, m_board[from.x][from.y], m_board[to.x][to.y]};
        ++m_nMovesShown;
        m_board[from.x][from.y] = emptyCell();
        // The caller passes what the target holds after the move; it is stored as given, whatever
        // the action was.
        m_board[to.x][to.y] = piece;
        if (m_pChessBorad) m_pChessBorad->actionMove(from, to, path, action);
        m_nTotalSteps = addCapped(m_nTotalSteps, 1);
    }
    showTotalSteps();
}

void GameLayer::showChess(int x, int y, int code) {
    // Only the code of an occupied square is replaced; its colour and state stay as they are.
    if (!ChessCoord::isOnBoard(x, y) || m_board[x][y].state == CELL_EMPTY) return;
    m_board[x][y].code = static_cast<unsigned char>(code);
    m_bPieceShown[x][y] = true;
    updateChessBorad();
}
