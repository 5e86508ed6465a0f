#pragma once

#include "Layer.h"

namespace engine {
class Layout;
class NumberLabel;
class Widget;
}  // namespace engine

// The move clock of the game screen: a whole-second countdown on three number
// labels, arrows turned towards the side that must act (0 the player, 180 the
// opponent), and in the last five seconds of the player's own time (kinds 0
// and 2) a host alert each second and, from 5, the last-seconds look with a
// blinking overlay. At zero the expiry target is called once. It never sends
// anything: the server enforces the time limits.
//
// Kinds: 0 the player's turn, 1 the opponent's, 2 the placement phase, any
// other value off (it still counts down and calls back, showing nothing).
//
// Threads: main thread only.
class GameClock : public engine::Layer {
public:
    static GameClock* create();
    bool init() override;

    // Not retained: the screen that owns the clock.
    void setTarget(engine::Ref* target, engine::SEL_CallFuncN callback);
    // Starts over; a replaced countdown never calls back. More than a day
    // counts as a day.
    void setTimer(int kind, int seconds);
    void setTimeType(int seconds);
    // Every arrow turned to rotation; only the panel with that number shown.
    void refreshUI(float rotation, int panel);

    // What the screen, the tests and the desktop host read.
    float getRemaining() const { return m_fRemaining; }
    bool isBlinking() const { return m_bBlink; }
    bool isAlerting() const { return m_bAlert; }
    engine::Widget* getArrow(int i) const { return inRange(i) ? m_pArrow[i] : nullptr; }
    engine::NumberLabel* getNumber(int i) const { return inRange(i) ? m_pNumber[i] : nullptr; }
    engine::Widget* getPanel(int i) const { return inRange(i) ? m_pPanel[i] : nullptr; }

private:
    static constexpr int kParts = 3;
    static bool inRange(int i) { return i >= 0 && i < kParts; }

    GameClock() = default;
    void tick(float dt);
    void blink(float dt);
    void showPanels(bool first, bool second, bool third);

    // Inside the widget tree, a child of the clock.
    engine::Widget* m_pArrow[kParts] = {};
    engine::NumberLabel* m_pNumber[kParts] = {};
    engine::Widget* m_pPanel[kParts] = {};
    engine::Ref* m_pTarget = nullptr;  // not owned
    engine::SEL_CallFuncN m_callback = nullptr;
    float m_fRemaining = 60.0f;
    bool m_bBlink = false;
    bool m_bAlert = false;
    // Counts setTimer calls, so an expiry callback that restarts the clock
    // keeps the new countdown's look.
    unsigned m_generation = 0;
};
