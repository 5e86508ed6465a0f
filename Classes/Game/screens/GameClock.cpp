#include "GameClock.h"

#include <algorithm>
#include <cstdio>

#include "BaseGamePlat.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "NumberLabel.h"
#include "ScreenKit.h"
#include "Widget.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameTime.ExportJson";
const int kKindOwnTurn = 0;
const int kKindOtherTurn = 1;
const int kKindPlacement = 2;
const int kLastSeconds = 5;
const float kTickSeconds = 1.0f;
const float kBlinkSeconds = 0.5f;
// A day: far beyond any turn, and small enough that the float countdown still
// counts single seconds and converts back to int.
const int kMostSeconds = 24 * 60 * 60;

}  // namespace

GameClock* GameClock::create() {
    return createInitialised(new GameClock());
}

bool GameClock::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(false);
    engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (!root) {
        engine::log("clock layout missing: %s", kLayoutFile);
        return true;
    }
    addChild(root);
    for (int i = 0; i < kParts; ++i) {
        const std::string n = std::to_string(i);
        m_pArrow[i] = engine::findWidget<engine::Widget>(root, "m_pSptForward" + n);
        m_pNumber[i] = engine::findWidget<engine::NumberLabel>(root, "m_pAtl" + n);
        m_pPanel[i] = engine::findWidget<engine::Widget>(root, "m_pPanel" + n);
    }
    showPanels(false, false, false);
    return true;
}

void GameClock::setTarget(engine::Ref* target, engine::SEL_CallFuncN callback) {
    m_pTarget = target;
    m_callback = callback;
}

void GameClock::showPanels(bool first, bool second, bool third) {
    const bool shown[kParts] = {first, second, third};
    for (int i = 0; i < kParts; ++i)
        if (m_pPanel[i]) m_pPanel[i]->setVisible(shown[i]);
}

void GameClock::refreshUI(float rotation, int panel) {
    for (engine::Widget* arrow : m_pArrow)
        if (arrow) arrow->setRotation(rotation);
    showPanels(panel == 0, panel == 1, panel == 2);
}

void GameClock::setTimer(int kind, int seconds) {
    ++m_generation;
    unschedule(engine::scheduleSelector(&GameClock::blink));
    unschedule(engine::scheduleSelector(&GameClock::tick));
    schedule(engine::scheduleSelector(&GameClock::tick), kTickSeconds);
    m_fRemaining = static_cast<float>(std::min(seconds, kMostSeconds));
    m_bBlink = false;
    m_bAlert = false;
    float rotation = 0;
    if (kind == kKindOtherTurn) {
        rotation = 180;
    } else if (kind == kKindOwnTurn || kind == kKindPlacement) {
        m_bBlink = true;
        m_bAlert = true;
    }
    refreshUI(rotation, 0);
    setTimeType(static_cast<int>(m_fRemaining));
}

void GameClock::tick(float) {
    m_fRemaining -= 1;
    if (m_fRemaining <= 0) {
        unschedule(engine::scheduleSelector(&GameClock::tick));
        const unsigned generation = m_generation;
        if (m_pTarget && m_callback) (m_pTarget->*m_callback)(this);
        if (generation != m_generation) return;
    }
    setTimeType(static_cast<int>(m_fRemaining));
}

void GameClock::setTimeType(int seconds) {
    if (seconds < 1) {
        unschedule(engine::scheduleSelector(&GameClock::blink));
        showPanels(false, false, false);
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%02d", seconds);
    for (engine::NumberLabel* number : m_pNumber)
        if (number) number->setStringValue(text);
    if (seconds == kLastSeconds && m_bBlink) {
        showPanels(false, true, false);
        schedule(engine::scheduleSelector(&GameClock::blink), kBlinkSeconds);
    }
    if (seconds <= kLastSeconds && m_bAlert) {
        if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->doAction(HostAction::ClockWarning, "");
    }
}

void GameClock::blink(float) {
    if (m_pPanel[2]) m_pPanel[2]->setVisible(!m_pPanel[2]->isVisible());
}
