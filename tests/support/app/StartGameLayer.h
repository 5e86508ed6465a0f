#pragma once

#include "BaseLayer.h"
#include "SceneTypes.h"

// A stand-in game screen (layer 100) for the tests of the start-up road,
// which sit below the real game screen: built, it registers the game
// controller with the table and becomes the controller's screen; entering and
// leaving switch the controller on and off; having entered a table (event 106)
// keeps the frame tick scheduled; the back key leaves for the lobby.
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
