#pragma once

#include <string>

#include "WidgetLayer.h"

namespace engine {
class Widget;
}  // namespace engine

// What the lobby's cards share (the room cards and the daily reward's day
// cards): a widget tree of their own, touches taken at the card's own
// priority without swallowing (the list or pop-up under them still hears
// them), only while on stage, a box that counts for the finger only while it
// is visible with all its parents, and a target called with the card.
//
// Threads: main thread only.
class LobbyCard : public engine::WidgetLayer {
public:
    void onEnter() override;
    void onExit() override;

    // Called with the card when it is tapped.
    void setTarget(engine::Ref* target, engine::SEL_SenderHandler callback);

protected:
    LobbyCard() = default;

    // Loads the card's tree; false (logged) when the file is missing.
    bool initCard(const std::string& layoutFile, int touchPriority);
    engine::Widget* getCardRoot() const { return m_pRoot; }
    // The point (world space) is on the box, which is shown.
    static bool isOnBox(const engine::Widget* box, const engine::Point& worldPoint);
    // The target's callback; the card outlives it even if the callback
    // removes it.
    void callTarget();

private:
    engine::Widget* m_pRoot = nullptr;  // a child
    engine::Ref* m_pTarget = nullptr;   // the card's owner: the lobby or the reward pop-up
    engine::SEL_SenderHandler m_pCallback = nullptr;
};
