/*
 * Builds one layout that serves three questions and sends the chosen answer to the game screen.
 * setType picks the visible text and, for the opponent's offer, starts a one-second tick. The
 * button handlers end in answer, while updateTime can end the dialog without a touch. Both routes
 * reach the screen through the pointer from regGameLayer; while that is null the dialog still
 * closes but sends nothing.
 */
#include "PeaceAndLoss.h"

#include "GameLayer.h"
#include "PanelSupport.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/PeaceAndLoss.ExportJson";
const int kTouchPriority = -126;

}  // namespace

PeaceAndLoss* PeaceAndLoss::create() {
    return panel::created(new PeaceAndLoss());
}

bool PeaceAndLoss::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    setBackground(widget("m_layBG"));
    m_labMyReqPeace = widget("m_labMyReqPeace");
    m_labLoss = widget("m_labLoss");
    m_labOtherReqPeace = widget("m_labOtherReqPeace");
    m_AtlTime = widget("m_AtlTime");
    panel::bindButtons<PeaceAndLoss>(getRoot(), this,
                                     {{"m_btnPeaceCertain", &PeaceAndLoss::onClickPeaceCertain},
                                      {"m_btnPeaceCancel", &PeaceAndLoss::onClickPeaceCancel},
                                      {"m_btnLossCertain", &PeaceAndLoss::onClickLossCertain},
                                      {"m_btnLossCancel", &PeaceAndLoss::onClickLossCancel},
                                      {"m_btnAgree", &PeaceAndLoss::onClickAgree},
                                      {"m_btnRefuse", &PeaceAndLoss::onClickRefuse}});
    return true;
}

void PeaceAndLoss::setType(int type) {
    // Stopped first, so that a dialog switched away from type 2 does not keep counting, and one
    // set to type 2 again starts from a full 5 seconds.
    unschedule(engine::scheduleSelector(&PeaceAndLoss::updateTime));
    m_nSeconds = kAnswerSeconds;
    setTimeType(m_nSeconds);
    m_nType = type;
    panel::setVisible(m_labMyReqPeace, type == 0);
    panel::setVisible(m_labLoss, type == 1);
    panel::setVisible(m_labOtherReqPeace, type == 2);
    if (type == 2) schedule(engine::scheduleSelector(&PeaceAndLoss::updateTime), 1.0f);
}

void PeaceAndLoss::setTimeType(int seconds) {
    if (!m_AtlTime) return;
    m_AtlTime->setVisible(seconds >= 1);
    if (seconds >= 1) panel::setWidgetText(m_AtlTime, std::to_string(seconds));
}

// The label starts at 5 and shows 4, 3, 2, 1 on the next ticks. The fifth tick reaches 0 and sends
// the same value 1 as the refuse button, then returns early because the dialog has already left
// its parent.
void PeaceAndLoss::updateTime(float) {
    --m_nSeconds;
    if (m_nSeconds <= 0) {
        unschedule(engine::scheduleSelector(&PeaceAndLoss::updateTime));
        if (m_nType == 2) {
            if (m_pGameLayer) m_pGameLayer->agreePeace(1);
            panel::removeSelf(this);
            return;
        }
    }
    setTimeType(m_nSeconds);
}

void PeaceAndLoss::answer(engine::TouchEventType type, void (GameLayer::*send)(int), int value) {
    if (type != engine::TouchEventType::ENDED) return;
    panel::clickSound();
    // The tick stops before the call on the screen, so a time-out cannot send a second answer
    // after the player's own. The removal comes last and is deferred, which lets this handler
    // finish on a live object.
    unschedule(engine::scheduleSelector(&PeaceAndLoss::updateTime));
    if (m_pGameLayer && send) (m_pGameLayer->*send)(value);
    panel::removeSelf(this);
}

void PeaceAndLoss::onClickPeaceCertain(engine::Ref*, engine::TouchEventType type) {
    answer(type, &GameLayer::sendConfirmPeace, 0);
}

void PeaceAndLoss::onClickPeaceCancel(engine::Ref*, engine::TouchEventType type) {
    answer(type, nullptr, 0);
}

void PeaceAndLoss::onClickLossCertain(engine::Ref*, engine::TouchEventType type) {
    answer(type, &GameLayer::reqPeaceOrLoss, 1);
}

void PeaceAndLoss::onClickLossCancel(engine::Ref*, engine::TouchEventType type) {
    answer(type, nullptr, 0);
}

// For agreePeace 0 accepts and 1 refuses, the reverse of a usual truth value.
void PeaceAndLoss::onClickAgree(engine::Ref*, engine::TouchEventType type) {
    answer(type, &GameLayer::agreePeace, 0);
}

void PeaceAndLoss::onClickRefuse(engine::Ref*, engine::TouchEventType type) {
    answer(type, &GameLayer::agreePeace, 1);
}
