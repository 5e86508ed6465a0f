/*
 * Shows the board through a fixed set of piece items, turns touches into cells and plays moves and
 * swaps. Callers change the cells in m_board first; the items go on showing the old ones until
 * updateChessEntity copies them over. An item keeps its cell for good: a move only slides it
 * across the screen, until a refresh puts it back. A move runs from actionMove through repeated
 * scheMoveChess calls to endMove, and a refresh or a second move cuts it short but still runs that
 * end.
 */
#include "ChessBorad.h"

#include <cstring>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Armature.h"
#include "ArmatureAnimation.h"
#include "ChessCoord.h"
#include "ChessEntity.h"
#include "ChessLayout.h"
#include "ChessSideColors.h"
#include "Director.h"
#include "GameSoundEff.h"
#include "Log.h"
#include "Sprite.h"
#include "Touch.h"

namespace {

const int kTouchPriority = -112;
const float kStepSeconds = 0.05f;
const float kSwapSeconds = 0.2f;
const int kAnimationZ = 300;

enum BoardSound {
    kSoundDraw = 400,
    kSoundLoss = 402,
    kSoundMove = 403,
    kSoundWin = 405,
};

int itemIndex(int x, int y) {
    return x * kBoardHeight + y;
}

}  // namespace

ChessBorad* ChessBorad::create() {
    auto* board = new ChessBorad();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

ChessBorad::~ChessBorad() = default;

bool ChessBorad::init() {
    if (!Layer::init()) return false;
    m_visibleSize = engine::Director::getInstance().getVisibleSize();
    std::memset(m_board, 0, sizeof m_board);
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            ChessEntity* item = ChessEntity::create();
            item->setVisible(false);
            addChild(item);
            m_items[itemIndex(x, y)] = item;
        }
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ChessBorad::setTarget(engine::Ref* target, SEL_ChessHit hit, engine::SEL_CallFunc moveDone) {
    m_pTarget = target;
    m_hit = hit;
    m_moveDone = moveDone;
}

// Columns are 112 apart and rows 56. The own half is measured from the bottom, the other from the
// top: with a visible height of 960, row 5 is at 126 + 56 * 5 = 406, row 6 at 960 - 56 * 6 - 126 +
// 57 = 555 and row 11 at 835. SwitchTouchPos works the same geometry backwards with offsets of its
// own, so the two must change together.
engine::Point ChessBorad::getChessPos(int x, int y) const {
    const float rowPitch = (m_corner.y - m_origin.y) / 5;
    const float px = m_origin.x + (m_corner.x - m_origin.x) * 0.25f * x;
    if (y < kOwnHalfRows) return engine::Point(px, m_origin.y + rowPitch * y);
    return engine::Point(px, m_visibleSize.height - rowPitch * (kBoardHeight - y) - m_origin.y + 47 + 10);
}

// Goes by the cell an item carries, not by where it is drawn. Items carry kNoChessPoint until the
// first updateChessEntity, so before that no board cell finds one.
ChessEntity* ChessBorad::getChessByMark(int x, int y) const {
    for (ChessEntity* item : m_items) {
        MyPoint p = item->getMyPoint();
        if (p.x == x && p.y == y) return item;
    }
    return nullptr;
}

void ChessBorad::updateChessEntity() {
    // Stopping the items' actions stops a running move's steps too; its end effects still
    // run, once the items are drawn, so the refresh does not wipe the marks the move leaves.
    const bool interrupted = m_bMoving;
    if (interrupted) {
        // Cleared before endMove runs, so that a done callback which refreshes the board again
        // does not end the same move twice.
        m_bMoving = false;
        m_moveQueue.clear();
    }
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            ChessEntity* item = m_items[itemIndex(x, y)];
            item->setValue(m_board[x][y]);
            item->stopAllActions();
            item->setPosition(getChessPos(x, y));
            item->setVisible(true);
            item->setMyPoint(ChessPoint{static_cast<unsigned char>(x), static_cast<unsigned char>(y)});
        }
    }
    if (interrupted) endMove();
}

void ChessBorad::initChess(int type, tagChessItem board[kBoardWidth][kBoardHeight]) {
    ChessLayout::fill(type, m_nPlacementNum, chessSideColors().mine, chessSideColors().other,
                      m_board);
    if (board) std::memcpy(board, m_board, sizeof m_board);
}

void ChessBorad::setChess(const tagChessItem board[kBoardWidth][kBoardHeight]) {
    // An array parameter is really a pointer, so the size has to come from the member; sizeof
    // board would cover a few bytes only.
    std::memcpy(m_board, board, sizeof m_board);
}

void ChessBorad::cleanChess() {
    std::memset(m_board, 0, sizeof m_board);
}

void ChessBorad::setPlacement(const std::vector<tagChessItem>& cells,
                              const std::vector<ChessPoint>& points,
                              tagChessItem board[kBoardWidth][kBoardHeight]) {
    // The shorter list sets the count, points off the board are skipped, and for a point given
    // twice the later cell wins. Cells not named keep what they held.
    for (size_t i = 0; i < cells.size() && i < points.size(); ++i) {
        if (!ChessCoord::isOnBoard(points[i].x, points[i].y)) continue;
        m_board[points[i].x][points[i].y] = cells[i];
    }
    if (board) std::memcpy(board, m_board, sizeof m_board);
}

void ChessBorad::setSelectChess(int x, int y, int state) {
    if (ChessEntity* item = getChessByMark(x, y)) item->setState(state);
}

void ChessBorad::clearChessState() {
    for (ChessEntity* item : m_items) item->setState(CHESS_STATE_NORMAL);
}

void ChessBorad::setPointChess(const std::vector<int>& cells) {
    clearChessState();
    for (int v : cells) {
        ChessPoint p = ChessCoord::unpack(v);
        engine::log("%d, %d", p.x, p.y);
        if (ChessEntity* item = getChessByMark(p.x, p.y)) item->setState(CHESS_STATE_REACHABLE);
    }
}

void ChessBorad::actionSwapPos(ChessPoint a, ChessPoint b, int type) {
    if (type != ACTION_TYPE_SWAP) return;
    ChessEntity* first = getChessByMark(a.x, a.y);
    ChessEntity* second = getChessByMark(b.x, b.y);
    if (!first || !second) return;
    first->runAction(engine::MoveTo::create(kSwapSeconds, getChessPos(b.x, b.y)));
    // Both slides take the same time, so one callback, on the second item, serves for the pair.
    second->runAction(engine::Sequence::create(
        engine::MoveTo::create(kSwapSeconds, getChessPos(a.x, a.y)),
        engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&ChessBorad::onSwapArrived))));
}

void ChessBorad::onSwapArrived() {
    // The refresh sends both items back to their own cells with the values of m_board, so the swap
    // stays visible only if m_board holds the exchanged cells by now.
    updateChessEntity();
}

void ChessBorad::showItemArrowDirection(ChessPoint a, ChessPoint b) {
    const int dx = b.x - a.x;
    const int dy = b.y - a.y;
    int state;
    // Only the signs of the differences count, and rows grow up the screen: (2, 3) to (2, 4) gives
    // dx 0 and dy 1, an up arrow. Equal cells leave the item as it was.
    if (dy == 0 && dx > 0)
        state = CHESS_STATE_ARROW_RIGHT;
    else if (dy == 0 && dx < 0)
        state = CHESS_STATE_ARROW_LEFT;
    else if (dx == 0 && dy > 0)
        state = CHESS_STATE_ARROW_UP;
    else if (dx == 0 && dy < 0)
        state = CHESS_STATE_ARROW_DOWN;
    else if (dx > 0 && dy > 0)
        state = CHESS_STATE_ARROW_UP_RIGHT;
    else if (dx > 0 && dy < 0)
        state = CHESS_STATE_ARROW_DOWN_RIGHT;
    else if (dx < 0 && dy > 0)
        state = CHESS_STATE_ARROW_UP_LEFT;
    else if (dx < 0 && dy < 0)
        state = CHESS_STATE_ARROW_DOWN_LEFT;
    else
        return;
    setSelectChess(a.x, a.y, state);
}

tagChessItem ChessBorad::shownAt(ChessPoint cell) const {
    // The travelling item still carries its start cell, so a lookup by the target would find the
    // item it is moving onto.
    const ChessEntity* item = m_bMoving && cell == m_moveTarget ? m_movingItem
                                                                : getChessByMark(cell.x, cell.y);
    // setValue leaves the old value in an item it blanks, so the hidden background, not
    // shownValue, tells that the cell is empty.
    if (!item || !item->background()->isVisible()) return tagChessItem{0, 0, 0};
    return item->shownValue();
}

void ChessBorad::actionMove(ChessPoint from, ChessPoint to, const std::vector<ChessPoint>& path,
                            int outcome) {
    if (m_bMoving) {
        // The running move ends first. Its done callback may redraw the board from one that
        // already holds this move, emptying the start cell: the mover keeps the look it has
        // now while it travels.
        const tagChessItem mover = shownAt(from);
        const ChessPoint start = m_moveStart;
        const ChessPoint target = m_moveTarget;
        finishMove();
        // Its marks go, as they would have before this move had it ended in time.
        setSelectChess(start.x, start.y, CHESS_STATE_NORMAL);
        setSelectChess(target.x, target.y, CHESS_STATE_NORMAL);
        ChessEntity* item = getChessByMark(from.x, from.y);
        if (item && shownAt(from) != mover) item->setValue(mover);
    }
    m_moveStart = from;
    m_moveTarget = to;
    m_moveOutcome = outcome;
    // Null when no item carries the start cell; scheMoveChess then goes straight to the end
    // effects.
    m_movingItem = getChessByMark(from.x, from.y);
    // Stored backwards so that the next cell comes off the end: a path A, B, C becomes C, B, A,
    // and A is popped first.
    m_moveQueue.assign(path.rbegin(), path.rend());
    if (!path.empty()) showItemArrowDirection(from, path.front());
    m_bMoving = true;
    scheMoveChess();
}

void ChessBorad::scheMoveChess() {
    // Each call plays one cell and its action calls back here: a path of three cells takes three
    // steps, 0.15 s, and the fourth call finds the queue empty and ends the move.
    if (!m_moveQueue.empty() && m_movingItem) {
        ChessPoint cell = m_moveQueue.back();
        m_moveQueue.pop_back();
        // The cell being entered points to the one after it; the last cell gets no arrow.
        if (!m_moveQueue.empty()) showItemArrowDirection(cell, m_moveQueue.back());
        GameSoundEff::Instance()->playSoundEff(kSoundMove);
        m_movingItem->runAction(engine::Sequence::create(
            engine::MoveTo::create(kStepSeconds, getChessPos(cell.x, cell.y)),
            engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&ChessBorad::scheMoveChess))));
        return;
    }
    m_bMoving = false;
    m_moveQueue.clear();
    endMove();
}

void ChessBorad::finishMove() {
    m_bMoving = false;
    m_moveQueue.clear();
    if (m_movingItem) {
        // Drops the pending scheMoveChess callback along with the slide, so the cut-off move
        // cannot go on after its end effects.
        m_movingItem->stopAllActions();
        m_movingItem->setPosition(getChessPos(m_moveTarget.x, m_moveTarget.y));
    }
    endMove();
}

void ChessBorad::endMove() {
    // Comes before the marks because a refresh in the callback hides the frames through setValue;
    // marks set earlier would be lost.
    if (m_pTarget && m_moveDone) (m_pTarget->*m_moveDone)();
    setSelectChess(m_moveStart.x, m_moveStart.y, CHESS_STATE_LAST_MOVE);
    setSelectChess(m_moveTarget.x, m_moveTarget.y, CHESS_STATE_LAST_MOVE);
    int sound;
    int sequence;
    switch (m_moveOutcome) {
    case CHESS_ACTION_OTHER_STANDS:
        sound = kSoundLoss;
        sequence = 0;
        break;
    case CHESS_ACTION_BOTH_REMOVED:
        sound = kSoundDraw;
        sequence = 1;
        break;
    case CHESS_ACTION_OWN_STANDS:
        sound = kSoundWin;
        sequence = 0;
        break;
    default:
        return;
    }
    engine::Armature* animation = engine::Armature::create("ChessAction");
    animation->setPosition(getChessPos(m_moveTarget.x, m_moveTarget.y));
    animation->getAnimation()->playByIndex(1);
    GameSoundEff::Instance()->playSoundEff(sound);
    animation->getAnimation()->playByIndex(sequence);
    addChild(animation, kAnimationZ);
}

ChessPoint ChessBorad::SwitchTouchPos(const engine::Point& p) const {
    const engine::Point& a = m_origin;
    const engine::Point& b = m_corner;
    const float h = m_visibleSize.height;
    // The touch area reaches a little past the outer cells: x from 29 to 551, y from 102.5 to
    // 429.5 in the lower half and from h - 419.5 to h - 92.5 in the upper.
    const bool columns = p.x >= a.x - 37 && p.x <= b.x + 37;
    const bool lower = columns && p.y >= a.y - 23.5f && p.y <= b.y + 23.5f;
    const bool upper = columns && p.y <= h - a.y + 23.5f + 10 && p.y >= h - b.y - 23.5f + 10;
    if (!lower && !upper) return kNoChessPoint;
    // The cast drops the fraction, so the offset puts the cut about midway between columns: p.x =
    // 178, the middle of column 1, gives (178 - 6.8) / 112 = 1.53 and so 1.
    int x = static_cast<int>((p.x + 59.2f - a.x) / (b.x - a.x) * 4);
    int y;
    // Upper rows are counted down from 12 because that half hangs from the top: with h = 960, p.y
    // = 835 gives 12 - 29.89 / 56 = 11.47, row 11. Near the upper limit the subtracted part turns
    // negative, which is how row 12 comes out.
    if (p.y < 0.5f * h)
        y = static_cast<int>((p.y + 26.857143f - a.y) / (b.y - a.y) * 5);
    else
        y = static_cast<int>(12 - (h - p.y - a.y + 20.888889f + 10) / (b.y - a.y) * 5);
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    engine::log("(cbXPos, cbYPos) = (%d, %d)", x, y);
    return ChessPoint{static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
}

bool ChessBorad::onTouchBegan(engine::Touch*) {
    return true;
}

void ChessBorad::onTouchEnded(engine::Touch* touch) {
    // Where the touch ends counts, not where it began. The cell is a local, so the pointer is good
    // only during the call; a touch outside is reported too, as kNoChessPoint.
    ChessPoint cell = SwitchTouchPos(touch->getLocation());
    if (m_pTarget && m_hit) (m_pTarget->*m_hit)(this, &cell);
}
