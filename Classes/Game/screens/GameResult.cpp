/*
 * Fills and runs the panel that closes a game. setResultInfo() derives win, peace or loss from its
 * arguments, sets texts, pictures and colours, and starts a once-a-second countdown. playResult()
 * adds the win animation unless the loss picture is visible, so it has to come after
 * setResultInfo(). setPlayerReady() hides the countdown without stopping it, because leave() hands
 * the seconds left to the screen. Close, change table and ready go through leave(), which removes
 * the panel; replay leaves it open.
 */
#include "GameResult.h"

#include <algorithm>
#include <climits>

#include "Armature.h"
#include "ArmatureDataManager.h"
#include "Button.h"
#include "ChessTypes.h"
#include "GameLayer.h"
#include "GlobalValue.h"
#include "LangUtil.h"
#include "PanelSupport.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameResult.ExportJson";
const char* const kWinArmatureFile = "Animation/junqi_win01.ExportJson";
const char* const kWinArmature = "junqi win01";
const char* const kWinMovement = "Win";
// Below the peace and surrender dialog, above the board; only its buttons
// take touches, so the tip above it is still reached while it waits hidden.
const int kTouchPriority = -127;
const int kPeaceReason = 1;
const int kWinArmatureTag = 1270;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kCyan(0, 255, 255);
const engine::Color3B kRed(255, 0, 0);

std::string colourKey(int colour) {
    return colour == CHESS_COLOR_RED ? "STR_GAME_COLOR_RED" : "STR_GAME_COLOR_BLUE";
}

std::string coinText(int coins) {
    return g_pLangUtil ? g_pLangUtil->getStr("STR_GAME_RESULT_YXD", "%d", coins) : std::string();
}

void setColour(engine::Node* node, const engine::Color3B& colour) {
    if (node) node->setColor(colour);
}

}  // namespace

GameResult* GameResult::create() {
    return panel::created(new GameResult());
}

GameResult::~GameResult() {
    // The children, among them the armature whose callback target is this panel, are removed while
    // the GameResult part of the object still exists; the base destructors run after it is gone.
    removeAllChildrenWithCleanup(true);
}

bool GameResult::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, false);
    loadLayout(kLayoutFile);
    m_sptWin = widget("m_sptWin");
    m_sptEqual = widget("m_sptEqual");
    m_sptLoss = widget("m_sptLoss");
    m_sptMyInfoBg = widget("m_sptMyInfoBg");
    m_sptEnemyInfoBg = widget("m_sptEnemyInfoBg");
    m_ablTime = widget("m_ablTime");
    m_labMyNickName = widget("m_labMyNickName");
    m_labEnemyNickName = widget("m_labEnemyNickName");
    m_labMyResult = widget("m_labMyResult");
    m_labEnemyResult = widget("m_labEnemyResult");
    m_labReason = widget("m_labReason");
    panel::bindButtons<GameResult>(getRoot(), this,
                                   {{"m_btnClose", &GameResult::onClickClose},
                                    {"m_btnChangeTable", &GameResult::onClickChangeTable},
                                    {"m_btnReady", &GameResult::onClickReady},
                                    {"m_pBtnPlayBack", &GameResult::onClickPlayBack}});
    m_btnReady = widget("m_btnReady");
    return true;
}

void GameResult::setResultInfo(int isWin, int reason, int coins, std::string names[2]) {
    panel::setWidgetText(m_labMyNickName, names[0]);
    panel::setWidgetText(m_labEnemyNickName, names[1]);
    // Taken wide: the change comes from the server and -INT_MIN does not fit.
    const long long change = coins;
    // A change of -50 shows 50, with a minus for the own side and a plus for the other. INT_MIN
    // becomes 2147483648 when negated and is cut to 2147483647.
    const int shown = static_cast<int>(change > 0 ? change : std::min<long long>(-change, INT_MAX));
    const std::string amount = coinText(shown);
    panel::setWidgetText(m_labMyResult, (change > 0 ? "+" : "-") + amount);
    panel::setWidgetText(m_labEnemyResult, (change > 0 ? "-" : "+") + amount);

    m_nSeconds = kCountdownSeconds;
    m_bOwnReady = false;
    // Stopped before it is started again, so that a second result gets a full first second instead
    // of the rest of a running one.
    unschedule(engine::scheduleSelector(&GameResult::scheUpdateTime));
    setTimeType(m_nSeconds);
    schedule(engine::scheduleSelector(&GameResult::scheUpdateTime), 1.0f);

    const std::string reasonKey = "STR_GAME_RESULT_REASON_" + std::to_string(reason);
    const int own = g_lobby.getMyChessColor();
    const int other = own == CHESS_COLOR_RED ? CHESS_COLOR_BLUE : CHESS_COLOR_RED;
    const bool won = isWin != 0;
    // Reason 1 means peace only when isWin is 0; with isWin set, the same reason counts as a win
    // and goes into the reason sentence.
    const bool peace = !won && reason == kPeaceReason;
    const bool lost = !won && !peace;
    // The win picture stays hidden in all three cases: it only marks the place where playResult()
    // puts the animation.
    panel::setVisible(m_sptWin, false);
    panel::setVisible(m_sptEqual, peace);
    panel::setVisible(m_sptLoss, lost);
    panel::setVisible(m_sptMyInfoBg, !lost);
    panel::setVisible(m_sptEnemyInfoBg, lost);
    const engine::Color3B& ownColour = lost ? kRed : kWhite;
    const engine::Color3B& otherColour = lost ? kWhite : kCyan;
    setColour(m_labMyNickName, ownColour);
    setColour(m_labMyResult, ownColour);
    setColour(m_labEnemyNickName, otherColour);
    setColour(m_labEnemyResult, otherColour);
    if (peace) {
        panel::setWidgetText(m_labReason, panel::text("STR_GAME_RESULT_PEACE"));
    } else {
        // The sentence names the loser first. If the own side is red and lost, it joins the texts
        // for red, the reason, blue and the win.
        const int loser = won ? other : own;
        const int winner = won ? own : other;
        panel::setWidgetText(m_labReason, panel::text(colourKey(loser)) + panel::text(reasonKey) +
                                              panel::text(colourKey(winner)) +
                                              panel::text("STR_GAME_RESULT_WIN"));
    }
}

void GameResult::scheUpdateTime(float) {
    --m_nSeconds;
    // Stops at 0, so leave() does not pass a negative number; closing after five ticks passes 15.
    if (m_nSeconds <= 0) unschedule(engine::scheduleSelector(&GameResult::scheUpdateTime));
    if (!m_bOwnReady) setTimeType(m_nSeconds);
}

void GameResult::setTimeType(int seconds) {
    if (!m_ablTime) return;
    m_ablTime->setVisible(seconds > 0);
    if (seconds > 0) panel::setWidgetText(m_ablTime, std::to_string(seconds));
}

void GameResult::playResult() {
    if (m_sptLoss && m_sptLoss->isVisible()) return;
    panel::setVisible(m_sptWin, false);
    // The screen may ask twice (the panel's own delay and the tip's); one
    // animation is enough.
    if (getChildByTag(kWinArmatureTag)) return;
    engine::ArmatureDataManager::getInstance().addArmatureFileInfo(kWinArmatureFile);
    engine::Armature* armature = engine::Armature::create(kWinArmature);
    if (!armature) return;
    engine::Point at;
    // The picture's position is relative to its parent, while the armature becomes a child of the
    // panel, so the parent's offset is added: (20, 30) in a parent at (100, 50) gives (120, 80).
    if (m_sptWin) {
        at = m_sptWin->getPosition();
        if (engine::Node* parent = m_sptWin->getParent()) at = at + parent->getPosition();
    }
    armature->setPosition(at);
    armature->getAnimation()->setMovementEventCallFunc(
        this, engine::movementEventSelector(&GameResult::aniCallBack));
    addChild(armature, 0, kWinArmatureTag);
    armature->getAnimation()->play(kWinMovement);
}

void GameResult::aniCallBack(engine::Armature*, engine::MovementEventType, const std::string&) {}

// Reacts to the own seat, 0, becoming ready and ignores the rest. setTimeType(0) hides the number
// but leaves m_nSeconds alone.
void GameResult::setPlayerReady(int viewSeat, bool ready) {
    if (viewSeat != 0 || !ready) return;
    m_bOwnReady = true;
    setBtnEnable(m_btnReady, false);
    setTimeType(0);
}

void GameResult::setBtnEnable(engine::Ref* object, bool enable) {
    auto* button = dynamic_cast<engine::Button*>(object);
    if (!button) return;
    button->setTouchEnabled(enable);
    button->setBright(enable);
}

// The screen is told before the panel is removed, because the members cannot be relied on after
// the removal. Without a registered screen the panel just closes.
void GameResult::leave(engine::TouchEventType type, void (GameLayer::*next)(int)) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    if (m_pGameLayer) (m_pGameLayer->*next)(m_nSeconds);
    panel::removeSelf(this);
}

void GameResult::onClickClose(engine::Ref*, engine::TouchEventType type) {
    leave(type, &GameLayer::onResultClickClose);
}

void GameResult::onClickChangeTable(engine::Ref*, engine::TouchEventType type) {
    leave(type, &GameLayer::onResultClickChangeTable);
}

void GameResult::onClickReady(engine::Ref*, engine::TouchEventType type) {
    leave(type, &GameLayer::onResultClickReady);
}

void GameResult::onClickPlayBack(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    // Takes the screen from the parent instead of m_pGameLayer, and does not go through leave(),
    // so the panel stays.
    if (auto* screen = dynamic_cast<GameLayer*>(getParent())) screen->playCurrGameOfChess();
}
