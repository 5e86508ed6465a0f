#pragma once

#include <string>

#include "Layer.h"

namespace engine {
class Action;
class Text;
class Touch;
}  // namespace engine

// The modal waiting overlay the base screen shows. While it is on stage it
// takes every touch first (priority -5000) and swallows it, so nothing below
// reacts; 15 s after it entered it calls its target once (the base screen,
// which then removes it). Removed earlier, it never calls back.
//
// Threads: main thread only.
class LoadingLayer : public engine::Layer {
public:
    static LoadingLayer* create();

    void setTarget(engine::Ref* target, engine::SEL_SenderHandler selector);
    // Shown on the label when there is one; the overlay made by create has none.
    void setString(const std::string& text);
    // The frames prefix + "%02d" + ".png" for 0 to count-1 from the frame
    // cache, delay seconds each; repeat below 0 for ever, else repeat times.
    engine::Action* loadAnim(const char* prefix, int count, float delay, int repeat);

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    // The time-out.
    void onCanle(float dt);

    bool isTimedOut() const { return m_bTimedOut; }

private:
    LoadingLayer() = default;
    void initLoading();

    int m_nTouchPriority = -5000;
    engine::Text* m_pLabel = nullptr;  // never made by create
    engine::Ref* m_pTarget = nullptr;  // not owned; the screen that shows the overlay
    engine::SEL_SenderHandler m_pSelector = nullptr;
    bool m_bTimedOut = false;
};
