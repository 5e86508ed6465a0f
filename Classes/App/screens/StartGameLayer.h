#pragma once

#include "BaseLayer.h"
#include "SceneTypes.h"

// The smallest game screen (layer 100): what the start-up road needs of it.
// Built, it registers the game controller with the table and becomes the
// controller's screen; entering and leaving switch the controller on and
// off; having entered a table (event 106) keeps the frame tick scheduled; the
// back key leaves for the lobby. The game screens replace it.
//
// Threads: main thread only.
class StartGameLayer : public BaseLayer {
public:
    static ScenePreload getPreLoad();
    static engine::Layer* preLoad();
    static StartGameLayer* create();

    ~StartGameLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBack() override;
    void onGameEvent(int arg, int eventId, void* data) override;

private:
    StartGameLayer() = default;
};
