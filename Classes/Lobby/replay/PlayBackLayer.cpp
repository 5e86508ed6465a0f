/*
 * Plays recorded games back as a chain of one-shot timers. userActionWait arms a timer, userAction
 * moves m_pCurrAction on by one action and performs it, and a finished move or notice arms the
 * timer again; once m_bPlaying is cleared the chain stops at its next link. Moves work on the
 * retained pieces in m_board, and rebuildPieces brings the board panel's children into line with
 * it. A jump runs the same handlers in a plain loop with m_bJumping set, so that moves take effect
 * at once. A record must be copied into m_record before initData, and initData must come before
 * refreshUI.
 */
#include "PlayBackLayer.h"

#include <cstdio>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "BaseGamePlat.h"
#include "Button.h"
#include "Chess.h"
#include "CommonDlg.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "ListView.h"
#include "Log.h"
#include "NumberLabel.h"
#include "PlayBack.h"
#include "PlayBackItem.h"
#include "ScreenKit.h"
#include "Slider.h"
#include "Sprite.h"
#include "SpriteBatchNode.h"
#include "StringUtil.h"
#include "Text.h"
#include "Utils.h"
#include "WidgetReader.h"

extern LangUtil* g_pLangUtil;

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/PlayBack.ExportJson";
const char* const kArrowFile = "Chess/chess_arrow.png";
const unsigned kArrowCapacity = 60;
// Pieces lie above the arrow batch, which joins the same panel at z 0. A moving piece is raised by
// kMovingRaise to 120 + 61 = 181 and so passes over the resting ones.
const int kPieceZ = 120;
const int kClearDialogZ = 260;
// Above the game screen's pop-ups (down to -129) and below the common
// dialog (-260): the controls first, then the widgets, then the view itself,
// which takes every other touch so that nothing under the full screen reacts.
const int kControlPriority = -139;
const int kWidgetPriority = -138;
const int kViewPriority = -137;
const int kMovingRaise = 61;
const int kArrowZ = 10;
const float kStepSeconds = 1.0f;
const float kPointSeconds = 0.05f;
const float kAlertSeconds = 0.5f;
const int kEngineer = 2;

// Compared with the action number stored in a record, so these values belong to the record format.
// showAlert also derives its picture from them: type 2 shows picture 1, type 4 picture 3.
enum Action { kMove = 0, kGameEnd = 1, kTimeOuts = 2, kRepeats = 3, kNotice = 4 };
// Compared with the number in a move's result text. 0 is missing here because moveChess returns on
// it before any outcome is looked at.
enum Outcome { kPlain = 1, kMoverWins = 2, kMoverTaken = 3, kBothTaken = 4 };
enum Sound { kSoundDraw = 400, kSoundLoss = 402, kSoundMove = 403, kSoundWin = 405,
             kSoundClick = 500 };

// Clockwise degrees of an arrow from one cell towards the next (rows grow upwards).
float arrowRotation(const MovePoint& from, const MovePoint& to) {
    // A diagonal gets the angle of its quadrant whatever its slope: dx 1, dy -1 gives 45, and so
    // does dx 3, dy -1. Two equal cells give 0.
    const int dx = to.x - from.x, dy = to.y - from.y;
    if (dx < 0) return dy < 0 ? 135 : dy > 0 ? 225 : 180;
    if (dx > 0) return dy < 0 ? 45 : dy > 0 ? 315 : 0;
    return dy < 0 ? 90 : dy > 0 ? 270 : 0;
}

void setNumber(engine::NumberLabel* label, const std::string& value) {
    if (label) label->setStringValue(value);
}

const int kBlue = 1;
const int kRed = 2;

// The recording player's colour. The writer only ever gives 1 or 2; any
// other camp a file holds is read as red, the side the board is drawn from
// for anything but blue, so the notices follow the board.
int ownColour(const PlayBackModel& record) {
    return record.camp == kBlue ? kBlue : kRed;
}

// The side named by the loss text of a result: half of it, rounded up, in a
// width where no result of a file can overflow.
int lossCamp(int result) {
    // Results 1 and 2 give 1, results 3 and 4 give 2.
    return static_cast<int>((static_cast<long long>(result) + 1) / 2);
}

}  // namespace

PlayBackLayer::PlayBackLayer() : m_pStore(PlayBack::getInstance()) {}

PlayBackLayer::~PlayBackLayer() {
    // The board's references are counted by hand on raw pointers, so they have to be given back
    // here.
    clearBoard();
}

PlayBackLayer* PlayBackLayer::create() {
    return createInitialised(new PlayBackLayer());
}

engine::Point PlayBackLayer::cellCentre(int col, int row) {
    // Columns are 112 apart and rows 56, with 94 more between rows 5 and 6: row 5 lies at 5 * 56 +
    // 125 = 405, row 6 at 6 * 56 + 94 + 125 = 555. The integer division row / 6 adds that gap once
    // for rows 6 to 11.
    return engine::Point(static_cast<float>(col * 112 + 63),
                         static_cast<float>(row * 56 + (row / 6) * 94 + 125));
}

std::string PlayBackLayer::text(const std::string& key) {
    return langText(key);
}

std::string PlayBackLayer::numberedText(const char* pattern, int n) {
    char key[96];
    // The pattern must take exactly one int. A key longer than 95 characters is cut, not written
    // past the buffer.
    std::snprintf(key, sizeof key, pattern, n);
    return text(key);
}

template <class T>
T* PlayBackLayer::find(const char* name) const {
    return m_pRoot ? engine::findWidget<T>(m_pRoot, name) : nullptr;
}

void PlayBackLayer::bindButton(engine::Button*& button, const char* name,
                               void (PlayBackLayer::*handler)(engine::Ref*,
                                                              engine::TouchEventType)) {
    button = find<engine::Button>(name);
    if (button) button->addTouchEventListener(this, engine::touchEventSelector(handler));
}

bool PlayBackLayer::init() {
    if (!BaseView::init()) return false;
    m_pRoot = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (m_pRoot) getUILayer()->addWidget(m_pRoot);
    m_pRecord = find<engine::Widget>("m_pRecord");
    m_pPlayBack = find<engine::Widget>("m_pPlayBack");
    m_pChess = find<engine::Widget>("m_pChess");
    m_pGameTips = find<engine::Widget>("m_pGameTips");
    m_pListView = find<engine::ListView>("m_pListView");
    m_pSlider = find<engine::Slider>("m_pSlider");
    bindButton(m_pBtnClear, "m_pBtnClear", &PlayBackLayer::onClickClear);
    bindButton(m_pBtnOnBack, "m_pBtnOnBack", &PlayBackLayer::onClickBack);
    bindButton(m_pBtnUp, "m_pBtnUp", &PlayBackLayer::onClickUp);
    bindButton(m_pBtnNext, "m_pBtnNext", &PlayBackLayer::onClickNext);
    bindButton(m_pBtnPlay, "m_pBtnPlay", &PlayBackLayer::onClickPlay);
    bindButton(m_pBtnPause, "m_pBtnPause", &PlayBackLayer::onClickPause);
    bindButton(m_pClose, "m_pClose", &PlayBackLayer::onClickClose);
    m_pAltCurr = find<engine::NumberLabel>("m_pAltCurr");
    m_pAltTotal = find<engine::NumberLabel>("m_pAltTotal");
    m_altCurrTimeOut = find<engine::NumberLabel>("m_altCurrTimeOut");
    m_altTotalTimeOut = find<engine::NumberLabel>("m_altTotalTimeOut");
    m_altCurrSteps = find<engine::NumberLabel>("m_altCurrSteps");
    m_altAllowSteps = find<engine::NumberLabel>("m_altAllowSteps");
    m_altTotalSteps = find<engine::NumberLabel>("m_altTotalSteps");
    m_altTotalSteps_0 = find<engine::NumberLabel>("m_altTotalSteps_0");
    m_pLabResult = find<engine::Text>("m_pLabResult");
    for (int i = 0; i < 4; ++i)
        m_pTip[i] = find<engine::Widget>(("m_pTip" + std::to_string(i)).c_str());
    m_pSrcLight = find<engine::Widget>("m_pSrcLight");
    m_pDesLight = find<engine::Widget>("m_pDesLight");
    if (m_pSlider) {
        m_pSlider->setValueChangedTarget(this, engine::senderSelector(&PlayBackLayer::onSlider));
        m_pSlider->setTouchPriority(kControlPriority);
    }
    if (m_pListView) m_pListView->setTouchPriority(kControlPriority);
    setTouchPriority(kViewPriority);
    getUILayer()->setTouchPriority(kWidgetPriority);
    // The arrows are made here rather than on entering, so that a replay
    // started before the screen is on stage can draw them too.
    m_pArrows = engine::SpriteBatchNode::create(kArrowFile, kArrowCapacity);
    m_pArrows->setVisible(false);
    if (m_pChess) m_pChess->addChild(m_pArrows, 0);
    // Must follow the lookups above, because setItem fills m_pListView and does nothing while that
    // is null.
    addPlayBackItem();
    return true;
}

void PlayBackLayer::onEnter() {
    BaseView::onEnter();
    // The list page, unless a replay was started before the screen entered.
    if (!m_actions) {
        setShown(m_pRecord, true);
        setShown(m_pPlayBack, false);
    }
}

bool PlayBackLayer::onTouchBegan(engine::Touch* touch) {
    // The base class's answer is dropped: the touch is claimed whatever it says.
    BaseView::onTouchBegan(touch);
    return true;
}

bool PlayBackLayer::isRecordPage() const {
    return m_pRecord && m_pRecord->isVisible();
}

// --- The record list ---

void PlayBackLayer::addPlayBackItem() {
    // This is the store's initData, not the one of this class; it has to run before setItem reads
    // the records.
    m_pStore->initData();
    setItem();
}

void PlayBackLayer::setItem() {
    if (!m_pListView) return;
    // All rows are made anew after a change, because playItem uses a row's index as the place in
    // records(). After one of three records is deleted, a row left with index 2 would be refused.
    m_pListView->removeAllItems();
    const std::vector<PlayBackModel>& records = m_pStore->records();
    for (size_t i = 0; i < records.size(); ++i) {
        PlayBackItem* item = PlayBackItem::create();
        item->setData(records[i]);
        item->setIndex(static_cast<int>(i));
        item->setPlayBackLayer(this);
        if (i == 0)
            item->setLight();
        else
            item->unSetLight();
        m_pListView->pushBackCustomItem(item);
    }
}

void PlayBackLayer::playItem(int index) {
    const std::vector<PlayBackModel>& records = m_pStore->records();
    // The sign is tested before the cast, since -1 as size_t would be a huge number. An empty
    // store refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
    // A copy, so that deleting or clearing records in the store does not change the record being
    // replayed.
    m_record = records[index];
    initData();
    refreshUI();
}

void PlayBackLayer::playAuto(std::string name) {
    const std::vector<PlayBackModel>& records = m_pStore->records();
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].filename != name) continue;
        playItem(static_cast<int>(i));
        // The null sender leaves out the click sound, as no button was pressed. When no name
        // matches, this is not reached and the page stays as it is.
        onClickPlay(nullptr, engine::TouchEventType::ENDED);
        return;
    }
}

// The path is taken by value, so it stays valid whatever becomes of the record or row it was read
// from.
void PlayBackLayer::delItem(std::string path) {
    m_pStore->clearData(path);
    setItem();
}

void PlayBackLayer::sureClear(engine::Node*) {
    m_pStore->clearData("");
    setItem();
}

// --- The board ---

void PlayBackLayer::setCell(int x, int y, Chess* chess) {
    // Retained before the old piece is released, so that putting a piece on the cell it already
    // holds cannot destroy it in between. Callers must pass a cell on the board.
    if (chess) chess->retain();
    if (m_board[x][y]) m_board[x][y]->release();
    m_board[x][y] = chess;
}

void PlayBackLayer::removePiece(int x, int y) {
    Chess* chess = m_board[x][y];
    if (!chess) return;
    // Forgotten here, so that no later callback works on a piece that has left the board.
    if (chess == m_pMoving) m_pMoving = nullptr;
    // Kept to the frame's end: it may be the target of the action running now.
    chess->retain();
    chess->autorelease();
    // During a jump the pieces have no parent yet, as rebuildPieces adds them after the loop.
    if (chess->getParent()) chess->removeFromParentAndCleanup(true);
    setCell(x, y, nullptr);
}

void PlayBackLayer::clearBoard() {
    // This gives up the board's references alone; the old nodes stay in the panel until
    // rebuildPieces takes them out.
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y) setCell(x, y, nullptr);
    m_pMoving = nullptr;
}

Chess* PlayBackLayer::getChessAt(int x, int y) const {
    if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight) return nullptr;
    return m_board[x][y];
}

ChessModel PlayBackLayer::getShownChess(int x, int y) const {
    if (const Chess* chess = getChessAt(x, y)) return chess->getData();
    ChessModel empty;
    empty.row = y;
    empty.col = x;
    return empty;
}

void PlayBackLayer::initData() {
    // m_pCurrAction may still point into the previous record's list, and setChessGoal reads it.
    // m_actions keeps that list alive until it is replaced below, and m_pCurrAction is reset right
    // after that.
    setChessGoal(false);
    if (m_pArrows) m_pArrows->setVisible(false);
    clearBoard();
    int codes[PlayBack::kBoardFields] = {};
    // The store let no record in without a whole board; an empty one stays empty.
    if (PlayBack::decodeBoard(m_record.chessBoard, codes)) {
        for (int i = 0; i < PlayBack::kBoardFields; ++i) {
            if (codes[i] == 0) continue;
            ChessModel model;
            // Colour comes from the place in the list, the first 30 fields being blue; the code
            // gives the id.
            model.color = i < 30 ? kBlue : kRed;
            model.id = codes[i];
            // The recording side ends up in rows 0 to 5. Field 8 goes to row 1, column 1 for a
            // blue recorder and to row 10, column 3 for a red one, which is the same board turned
            // by 180 degrees.
            if (ownColour(m_record) == kBlue) {
                model.row = i / 5;
                model.col = 4 - i % 5;
            } else {
                model.row = 11 - i / 5;
                model.col = i % 5;
            }
            Chess* chess = Chess::create();
            chess->setData(model);
            chess->setPos(cellCentre(model.col, model.row));
            setCell(model.col, model.row, chess);
        }
    }
    setShown(m_pRecord, false);
    setShown(m_pPlayBack, true);
    m_actions = m_record.actions;
    // The head is a sentinel that is not performed itself. m_pCurrAction stands for the last
    // action performed, so userAction begins with the head's successor.
    m_pCurrAction = m_actions ? m_actions->head() : nullptr;
    m_nStep = 0;
    m_bPlaying = false;
    m_bEnded = false;
}

void PlayBackLayer::refreshUI() {
    refreshStep(0);
    rebuildPieces();
}

void PlayBackLayer::rebuildPieces() {
    if (!m_pChess) return;
    std::vector<engine::Node*> old;
    // Collected first and removed afterwards, because removing a child changes the container being
    // walked. The cast spares the panel's other children, such as the arrows.
    for (engine::Node* child : m_pChess->getChildren())
        if (dynamic_cast<Chess*>(child)) old.push_back(child);
    for (engine::Node* child : old) m_pChess->removeChild(child, true);
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y)
            if (m_board[x][y]) m_pChess->addChild(m_board[x][y], kPieceZ);
}

void PlayBackLayer::refreshStep(int n) {
    const int maxStep = m_record.maxStep;
    // Steps out of range leave the display alone, as when the previous button at step 0 asks for
    // -1 or the next button at the last step asks for maxStep + 1.
    if (n < 0 || n > maxStep) return;
    setNumber(m_pAltCurr, std::to_string(n));
    setNumber(m_pAltTotal, std::to_string(maxStep));
    if (maxStep > 0 && m_pSlider) {
        // The slider tells its target of every change, also this one.
        m_bSettingSlider = true;
        // Whole percents do not lead back to the same step: with 150 steps, step 50 gives 33, and
        // onSlider would turn 33 into step 49. Without the flag around this call, showing step 50
        // would jump back to 49.
        m_pSlider->setPercent(static_cast<float>(n * 100 / maxStep));
        m_bSettingSlider = false;
    }
}

// --- Stepping ---

void PlayBackLayer::startPlay() {
    setShown(m_pBtnPause, true);
    setShown(m_pBtnPlay, false);
    m_bPlaying = true;
    m_bEnded = false;
    userActionWait();
}

void PlayBackLayer::userActionWait() {
    // Moves and notices call this when they finish, so this test is where a pause takes hold.
    if (!m_bPlaying) return;
    // Marks the cells of the action just performed, not of the coming one.
    setChessGoal(true);
    scheduleOnce(engine::scheduleSelector(&PlayBackLayer::onUserActionTimer), kStepSeconds);
}

void PlayBackLayer::onUserActionTimer(float) {
    // pausePlay does not unschedule the timer, so one armed before the pause still fires and has
    // to be ignored here.
    if (m_bPlaying) userAction();
}

void PlayBackLayer::userAction() {
    const MoveNode* next = m_pCurrAction ? m_pCurrAction->next : nullptr;
    // At the end of the list m_pCurrAction stays put, and updateChessBoard ends its loop on that
    // sign.
    if (!next) return;
    // Moved on before the action is performed, because moveChess, showAlert and gameEnd read their
    // data from m_pCurrAction.
    m_pCurrAction = next;
    switch (next->action) {
        case kMove:
            m_nStep = next->step;
            moveChess();
            break;
        case kGameEnd:
            toast("STR_PLAYBACK_PLAY_END");
            gameEnd();
            playEnd();
            break;
        case kTimeOuts:
        case kRepeats:
        case kNotice:
            showAlert(next->action);
            break;
        default:
            // Not recorded by any server: automatic stepping ends here, a
            // jump passes over it.
            break;
    }
}

void PlayBackLayer::pausePlay() {
    // A move under way is not cut short: its animation runs out and its outcome is applied, then
    // userActionWait stops the chain.
    m_bPlaying = false;
    setShown(m_pBtnPlay, true);
    setShown(m_pBtnPause, false);
}

void PlayBackLayer::playEnd() {
    setChessGoal(false);
    if (m_pArrows) m_pArrows->setVisible(false);
    m_bPlaying = false;
    // Unlike a pause, this flag makes onMovePoint and applyMoveResult abandon a move that is still
    // being animated.
    m_bEnded = true;
    setShown(m_pBtnPlay, true);
    setShown(m_pBtnPause, false);
}

// --- A move ---

void PlayBackLayer::moveChess() {
    const MoveNode* a = m_pCurrAction;
    if (string2int(a->result) == 0) return;
    const MovePoint from{a->startX, a->startY}, to{a->endX, a->endY};
    // The store lets no move off the board in; a record made otherwise is
    // treated as a move without its piece.
    const bool endOnBoard = to.x >= 0 && to.x < kBoardWidth && to.y >= 0 && to.y < kBoardHeight;
    // getChessAt checks the start cell itself; the end cell is checked above because
    // applyMoveResult indexes m_board with it directly.
    Chess* piece = endOnBoard ? getChessAt(from.x, from.y) : nullptr;
    if (!piece) {
        engine::log("move chess error: no piece at %d,%d", from.x, from.y);
        if (!m_bJumping) {
            refreshStep(m_nStep);
            userActionWait();
        }
        return;
    }
    m_pMoving = piece;
    m_moveFrom = from;
    m_moveTo = to;
    m_bRaised = false;
    std::vector<MovePoint> path;
    // In a jump the path stays empty, which makes playMove apply the outcome before it returns.
    // The loop in updateChessBoard depends on that.
    if (!m_bJumping) {
        // The engineer's path depends on which cells are taken, so it needs a snapshot of the
        // board; other pieces need just the two cells.
        if (piece->getData().id == kEngineer) {
            PlayBackPath::Occupied occupied = {};
            for (int x = 0; x < kBoardWidth; ++x)
                for (int y = 0; y < kBoardHeight; ++y) occupied[x][y] = m_board[x][y] != nullptr;
            path = PlayBackPath::searchPath(occupied, from, to);
        } else {
            path = PlayBackPath::getPath(from, to);
        }
    }
    playMove(path);
}

void PlayBackLayer::playMove(const std::vector<MovePoint>& path) {
    // The animation runs on the piece's button, not on this view, so stopping the view's own
    // actions does not end it.
    engine::Node* mover = m_pMoving->getButton();
    if (path.empty() || !mover) {
        applyMoveResult();
        return;
    }
    setArrow(path);
    m_pMoving->setZOrder(m_pMoving->getZOrder() + kMovingRaise);
    m_bRaised = true;
    std::vector<engine::Action*> steps;
    // Each point takes 0.05 s and is followed by a check for Back. A path of four points applies
    // its outcome after 4 * 0.05 + 0.05 = 0.25 s.
    for (const MovePoint& p : path) {
        steps.push_back(engine::MoveTo::create(kPointSeconds, cellCentre(p.x, p.y)));
        steps.push_back(engine::CallFunc::create(this, engine::callfuncSelector(&PlayBackLayer::onMovePoint)));
    }
    steps.push_back(engine::DelayTime::create(kPointSeconds));
    steps.push_back(engine::CallFunc::create(this, engine::callfuncSelector(&PlayBackLayer::applyMoveResult)));
    mover->runAction(engine::Sequence::createWithVector(steps));
}

void PlayBackLayer::onMovePoint() {
    // Back was pressed while the piece was under way: it stays where it is.
    if (m_bEnded && m_pMoving && m_pMoving->getButton()) {
        m_pMoving->getButton()->stopAllActions();
        m_pMoving = nullptr;
    }
}

void PlayBackLayer::applyMoveResult() {
    Chess* piece = m_pMoving;
    // The piece is gone if the board was cleared meanwhile. After playEnd the outcome is dropped
    // too, except in a jump, where the loop may pass an end action and still has moves to apply.
    if (!piece || (m_bEnded && !m_bJumping)) {
        m_pMoving = nullptr;
        return;
    }
    if (m_bRaised) piece->setZOrder(piece->getZOrder() - kMovingRaise);
    m_bRaised = false;
    const MovePoint from = m_moveFrom, to = m_moveTo;
    const int outcome = string2int(m_pCurrAction->result);
    switch (outcome) {
        case kPlain:
        case kMoverWins: {
            Chess* target = m_board[to.x][to.y];
            piece->setPos(outcome == kMoverWins && target ? target->getPos()
                                                          : cellCentre(to.x, to.y));
            // The beaten piece must leave the panel as well; setCell alone would release it from
            // the board but leave its node on screen.
            if (target && target != piece) removePiece(to.x, to.y);
            // The new cell takes its reference before the old one gives its up, so the board holds
            // the piece throughout.
            setCell(to.x, to.y, piece);
            setCell(from.x, from.y, nullptr);
            break;
        }
        case kMoverTaken:
            removePiece(from.x, from.y);
            break;
        case kBothTaken:
            removePiece(from.x, from.y);
            removePiece(to.x, to.y);
            break;
        default:
            engine::log("move chess error");
            break;
    }
    m_pMoving = nullptr;
    // A jump goes on with its own loop; a timer armed here would start a second chain of steps.
    if (m_bJumping) return;
    GameSoundEff* sound = GameSoundEff::Instance();
    // Win and loss are meant from the mover's side, whichever colour recorded the game. The move
    // sound is played in addition to them.
    if (outcome == kMoverWins) sound->playSoundEff(kSoundWin);
    if (outcome == kMoverTaken) sound->playSoundEff(kSoundLoss);
    if (outcome == kBothTaken) sound->playSoundEff(kSoundDraw);
    sound->playSoundEff(kSoundMove);
    setChessGoal(false);
    refreshStep(m_nStep);
    userActionWait();
}

void PlayBackLayer::setArrow(const std::vector<MovePoint>& path) {
    if (!m_pArrows) return;
    m_pArrows->removeAllChildren();
    float rotation = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        engine::Sprite* arrow = m_pArrows->getTexture()
                                    ? engine::Sprite::createWithTexture(m_pArrows->getTexture())
                                    : engine::Sprite::create();
        // The last point has no successor, so its arrow keeps the previous direction. For (0,0),
        // (0,1), (1,1) the angles are 270, 0 and 0.
        if (i + 1 < path.size()) rotation = arrowRotation(path[i], path[i + 1]);
        arrow->setPosition(cellCentre(path[i].x, path[i].y));
        arrow->setRotation(rotation);
        m_pArrows->addChild(arrow, kArrowZ, static_cast<int>(i));
    }
    m_pArrows->setVisible(!path.empty());
}

void PlayBackLayer::setChessGoal(bool show) {
    const MoveNode* a = m_pCurrAction;
    // The sentinel and actions without cells mark nothing.
    const bool onBoard = a && a->startX >= 0 && a->endX >= 0;
    setShown(m_pSrcLight, show && onBoard);
    setShown(m_pDesLight, show && onBoard);
    if (!show || !onBoard) return;
    if (m_pSrcLight) m_pSrcLight->setPosition(cellCentre(a->startX, a->startY));
    if (m_pDesLight) m_pDesLight->setPosition(cellCentre(a->endX, a->endY));
}

// --- Notices and the end ---

void PlayBackLayer::showPicture(int picture) {
    // A number outside 0 to 3 hides all four.
    for (int i = 0; i < 4; ++i) setShown(m_pTip[i], i == picture);
}

void PlayBackLayer::showTips() {
    if (!m_pGameTips) return;
    m_pGameTips->setVisible(true);
    // An earlier fade may have left the panel transparent, and its remaining actions would hide
    // the new notice too early, so both are reset before the new sequence starts.
    m_pGameTips->setOpacity(255);
    m_pGameTips->stopAllActions();
    m_pGameTips->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                                    engine::FadeOut::create(1.0f),
                                                    engine::Hide::create()));
}

void PlayBackLayer::showAlert(int type) {
    if (m_bJumping) return;
    showPicture(type - 1);
    bool panel = type == kNotice;
    if (type == kTimeOuts || type == kRepeats) {
        std::vector<std::string> fields;
        StringUtil::split(m_pCurrAction->result, "|", fields);
        // The first field names the side, 0 for red and anything else for blue. With timeouts
        // "1|2|5" a blue recorder sees 2 and 5 in the panel; for a red one the panel is not
        // opened.
        const bool ownSide =
            !fields.empty() && ownColour(m_record) == (string2int(fields[0]) == 0 ? kRed : kBlue);
        if (ownSide && type == kTimeOuts && fields.size() >= 3) {
            setNumber(m_altCurrTimeOut, fields[1]);
            setNumber(m_altTotalTimeOut, fields[2]);
            panel = true;
        } else if (ownSide && type == kRepeats && fields.size() >= 4) {
            setNumber(m_altCurrSteps, fields[1]);
            setNumber(m_altAllowSteps, fields[2]);
            setNumber(m_altTotalSteps, fields[3]);
            setNumber(m_altTotalSteps_0, fields[3]);
            panel = true;
        }
    }
    if (panel) showTips();
    // Armed even without a panel, as stepping would otherwise stop here. The next action follows
    // after 0.5 s plus the usual 1 s.
    scheduleOnce(engine::scheduleSelector(&PlayBackLayer::onAlertDone), kAlertSeconds);
}

void PlayBackLayer::onAlertDone(float) {
    userActionWait();
}

void PlayBackLayer::gameEnd() {
    const int v = string2int(m_pCurrAction->result);
    const int w = m_record.result;
    std::string result;
    // With v = 1 the reason stands alone, with v = 0 the win text does. Other values join three
    // texts: v = 3 and w = 3 give WIN_CAMP_3, LOSS_CAMP_2 and REASON_3.
    if (v == 1)
        result = numberedText("STR_GAME_END_REASON_%d", 1);
    else if (v == 0)
        result = numberedText("STR_PLAYBACK_WIN_CAMP_%d", w);
    else
        result = numberedText("STR_PLAYBACK_WIN_CAMP_%d", w) +
                 numberedText("STR_PLAYBACK_LOSS_CAMP_%d", lossCamp(w)) +
                 numberedText("STR_GAME_END_REASON_%d", v);
    if (m_pLabResult) m_pLabResult->setText(result);
    showPicture(0);
    showTips();
}

void PlayBackLayer::toast(const std::string& key) {
    showNotice(key);
}

// --- Jumps ---

void PlayBackLayer::updateChessBoard() {
    const int target = m_nJumpStep;
    if (target > m_record.maxStep) {
        engine::log("error steps is beyond");
        return;
    }
    // Already there (the slider tells of the touch's end at the point where
    // it began): neither a rebuild nor a resumed stepping.
    if (target == m_nStep) {
        m_nJumpStep = 0;
        return;
    }
    // A step or notice timer still pending would otherwise go on beside the chain that startPlay
    // begins below.
    unscheduleAllSelectors();
    stopAllActions();
    // Must come before initData, which clears m_pMoving and with it the way to the button being
    // animated.
    if (m_pMoving && m_pMoving->getButton()) m_pMoving->getButton()->stopAllActions();
    // A notice belongs to the moment left behind; stopping its fade alone
    // would leave it on screen for good.
    if (m_pGameTips) {
        m_pGameTips->stopAllActions();
        m_pGameTips->setVisible(false);
    }
    m_bJumping = true;
    initData();
    while (m_nStep < target) {
        const MoveNode* before = m_pCurrAction;
        userAction();
        // The list may end before the target step is reached; without this test the loop would not
        // finish.
        if (m_pCurrAction == before) break;
    }
    m_bJumping = false;
    m_bEnded = false;
    m_nJumpStep = 0;
    rebuildPieces();
    // A jump resumes playing, also when the slider was moved during a pause.
    startPlay();
}

void PlayBackLayer::jumpTo(int target) {
    m_nJumpStep = target;
    refreshStep(target);
    updateChessBoard();
}

// --- Buttons ---

void PlayBackLayer::onSlider(engine::Ref*) {
    if (m_bSettingSlider || !m_actions || !m_pSlider) return;
    const int target = static_cast<int>(m_pSlider->getPercent()) * m_record.maxStep / 100;
    engine::log("m_jumpStep = %d", target);
    jumpTo(target);
}

void PlayBackLayer::onClickPlay(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    if (sender) GameSoundEff::Instance()->playSoundEff(kSoundClick);
    if (!m_actions) return;
    const int maxStep = m_record.maxStep;
    // At the last step play starts over. In a record without moves step 0 is also the last, so
    // there m_bEnded has to tell a finished replay from a fresh one.
    if ((m_nStep != 0 && m_nStep == maxStep) || (maxStep == 0 && m_bEnded)) {
        initData();
        refreshUI();
    }
    startPlay();
}

void PlayBackLayer::onClickPause(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    pausePlay();
}

void PlayBackLayer::onClickUp(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // At step 0 this asks for -1: the loop in updateChessBoard performs nothing, and the replay
    // starts again from the opening board.
    if (m_bPlaying) jumpTo(m_nStep - 1);
}

void PlayBackLayer::onClickNext(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    if (m_bPlaying) jumpTo(m_nStep + 1);
}

void PlayBackLayer::onClickBack(engine::Ref* sender, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    // Handed over before the sound is played, because onClickClose plays it too.
    if (!m_bBackToList) {
        onClickClose(sender, type);
        return;
    }
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // Clears m_bPlaying before the timers are unscheduled, so that a move still finishing cannot
    // arm a new one.
    playEnd();
    engine::log("all action end");
    unscheduleAllSelectors();
    setShown(m_pPlayBack, false);
    setShown(m_pRecord, true);
}

void PlayBackLayer::onClickClose(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // Has to stay last: the parent may hold the final reference, and then this object is gone when
    // the call returns.
    removeFromParentAndCleanup(true);
}

void PlayBackLayer::onClickClear(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    GameSoundEff::Instance()->playSoundEff(kSoundClick);
    // With no records there is nothing to confirm, so the dialog is left out.
    if (m_pStore->records().empty()) {
        sureClear(nullptr);
        return;
    }
    CommonDlg* dialog = CommonDlg::create();
    if (!dialog) return;
    dialog->setMessage(text("STR_PLAY_BACK_CLEAR"));
    dialog->setTarget(this, engine::callfuncNSelector(&PlayBackLayer::sureClear), nullptr);
    addChild(dialog, kClearDialogZ);
}

void PlayBackLayer::keyBackClicked() {
    // The null sender is harmless here, since neither handler reads it.
    if (isRecordPage())
        onClickClose(nullptr, engine::TouchEventType::ENDED);
    else
        onClickBack(nullptr, engine::TouchEventType::ENDED);
}
