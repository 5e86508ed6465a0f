#pragma once

#include "BaseLayer.h"
#include "SceneTypes.h"
#include "Widget.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

// The smallest lobby (layer 0) that ends the start-up road: it shows whether
// the player is logged in and offers quick start. The lobby screens replace
// it; until then it is what the start-up lands on.
//
// Threads: main thread only.
class StartLobbyLayer : public BaseLayer {
public:
    static ScenePreload getPreLoad();
    static engine::Layer* preLoad();
    static StartLobbyLayer* create();

    bool init() override;
    void onEnter() override;
    void onKeyBack() override {}
    void onGameEvent(int arg, int eventId, void* data) override;

    void onQuickStartTouched(engine::Ref* sender, engine::TouchEventType type);

private:
    StartLobbyLayer() = default;
    void showLoginState();

    // In the UI layer's tree: one of the two is shown.
    engine::Text* m_pLabOnline = nullptr;
    engine::Text* m_pLabOffline = nullptr;
};
