/*
 * Shows one tip at a time over the game and takes it away after a delay. setType() cancels the
 * previous timer, shows the widget for the chosen kind and starts a new timer. The result tip ends
 * in callBack(), which tells the registered GameLayer before the tip goes; the other timed kinds
 * end in scheDeleteSelf(). A touch outside takes the callback path at once, and without
 * setCallBack() that path does nothing.
 */
#include "GameTips.h"

#include <string>

#include "GameLayer.h"
#include "ScreenKit.h"
#include "Widget.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameTips.ExportJson";
// The lower number is asked first, so the tip gets a touch before the result panel at -127.
const int kTouchPriority = -129;
const float kShortSeconds = 2.0f;
const float kRepeatSeconds = 3.0f;
const float kResultSeconds = 5.0f;

}  // namespace

GameTips* GameTips::create() {
    return createInitialised(new GameTips());
}

bool GameTips::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, false);
    loadLayout(kLayoutFile);
    setBackground(widget("m_sptBG"));
    m_sptGameStart = widget("m_sptGameStart");
    m_sptChaoshiTips = widget("m_sptChaoshiTips");
    m_sptChongfuTips = widget("m_sptChongfuTips");
    m_atlAreadyChaoshi = widget("m_atlAreadyChaoshi");
    m_atlFinalChaoshi = widget("m_atlFinalChaoshi");
    m_atlAreadyChongfu = widget("m_atlAreadyChongfu");
    m_atlFinalChongfu = widget("m_atlFinalChongfu");
    m_pResultJump = widget("m_pResultJump");
    m_pEnemyFinishPlacement = widget("m_pEnemyFinishPlacement");
    m_pWaitPlacement = widget("m_pWaitPlacement");
    return true;
}

void GameTips::setType(eGameTips tip, int a, int b) {
    stopAllActions();
    // An old timer would act on the new tip: with a start tip's 2 s removal left running, a
    // repeated-move tip shown 1 s later would vanish after 1 s instead of 3.
    unschedule(engine::scheduleSelector(&GameTips::scheDeleteSelf));
    unschedule(engine::scheduleSelector(&GameTips::scheCallBack));
    m_type = tip;
    setShown(m_sptGameStart, tip == GAME_TIPS_START);
    setShown(m_sptChaoshiTips, tip == GAME_TIPS_TIME_OUT);
    setShown(m_sptChongfuTips, tip == GAME_TIPS_REPEATED_MOVE);
    setShown(m_pResultJump, tip == GAME_TIPS_RESULT);
    setShown(m_pWaitPlacement, tip == GAME_TIPS_PLACEMENT_ACCEPTED);
    setShown(m_pEnemyFinishPlacement, tip == GAME_TIPS_OTHER_PLACED);
    switch (tip) {
        case GAME_TIPS_TIME_OUT:
            setWidgetText(m_atlAreadyChaoshi, std::to_string(a));
            setWidgetText(m_atlFinalChaoshi, std::to_string(b));
            scheduleOnce(engine::scheduleSelector(&GameTips::scheDeleteSelf), kShortSeconds);
            break;
        case GAME_TIPS_REPEATED_MOVE:
            setWidgetText(m_atlAreadyChongfu, std::to_string(a));
            setWidgetText(m_atlFinalChongfu, std::to_string(b));
            scheduleOnce(engine::scheduleSelector(&GameTips::scheDeleteSelf), kRepeatSeconds);
            break;
        case GAME_TIPS_RESULT:
            scheduleOnce(engine::scheduleSelector(&GameTips::scheCallBack), kResultSeconds);
            break;
        case GAME_TIPS_START:
        case GAME_TIPS_PLACEMENT_ACCEPTED:
        case GAME_TIPS_OTHER_PLACED:
            scheduleOnce(engine::scheduleSelector(&GameTips::scheDeleteSelf), kShortSeconds);
            break;
        // Another kind gets no timer, so it stays until something else removes it.
        default:
            break;
    }
}

void GameTips::setCallBack(GameLayer* target, Callback callback) {
    m_pTarget = target;
    m_callback = callback;
}

void GameTips::scheCallBack(float) {
    setVisible(true);
    callBack();
}

// Reached from the result timer or from a touch outside. The tip passes itself to the callback, so
// it is removed only afterwards; without a target and a callback it stays.
void GameTips::callBack() {
    if (!m_pTarget || !m_callback) return;
    (m_pTarget->*m_callback)(this);
    removeSelf(this);
}

void GameTips::onTouchOutside() {
    // The result tip shows the result panel under the finger: this touch
    // skips the tip and must not go on to the panel's buttons as well.
    if (m_pTarget && m_callback) setSwallowsTouches(true);
    callBack();
}

void GameTips::scheDeleteSelf(float) {
    removeSelf(this);
}
