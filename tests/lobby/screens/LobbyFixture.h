#pragma once

#include <string>
#include <vector>

#include "AppFixture.h"
#include "ClientScreens.h"
#include "IGameServerEvent.h"
#include "InputSimulator.h"
#include "LoadingScene.h"
#include "Lobby.h"
#include "Widget.h"

namespace lobby_testing {

// The client launched to the lobby with the client's own screens, logged in
// with 5000 coins, and what the tests of the lobby's screens touch and read.
class LobbyFixture : public app_testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::InputSimulator::reset();
        installClientScreens();
        Lobby::resetLayoutTipsForTest();
        g_lobby.setActiveList({});
        launchToLobby();
        step();
        lobby = dynamic_cast<Lobby*>(runningScreen());
        ASSERT_NE(lobby, nullptr) << "layer 0 is the lobby";
        m_host.clearCalls();
    }

    void TearDown() override {
        AppFixture::TearDown();
        // The other tests of this program land on the stand-in lobby.
        LoadingScene::setScreens({}, {});
        engine::InputSimulator::reset();
    }

    // What the game server tells the manager, as its answer handlers do.
    IGameServerEvent& server() {
        return *dynamic_cast<IGameServerEvent*>(sdk()->getGameManager());
    }

    // The first widget of that name on the stage, or null.
    engine::Widget* widget(const std::string& name, const engine::Node* below = nullptr) const {
        const engine::Node* root = below ? below : engine::Director::getInstance().getRunningScene();
        return root ? engine::Widget::seekByName(root, name) : nullptr;
    }
    template <class T>
    T* widgetAs(const std::string& name, const engine::Node* below = nullptr) const {
        return dynamic_cast<T*>(widget(name, below));
    }
    bool shown(const std::string& name, const engine::Node* below = nullptr) const {
        engine::Widget* w = widget(name, below);
        return w && w->isVisibleInTree();
    }

    // A tap on the named widget, then a frame.
    bool tap(const std::string& name) {
        bool tapped = engine::InputSimulator::touchWidget(name);
        step();
        return tapped;
    }
    // The back key past the process-wide debounce, then a frame.
    void back() {
        advanceMillis(500);
        engine::InputSimulator::pressBack();
        step();
    }

    static TableConfig room(int scene, int lower, int upper) {
        TableConfig r;
        r.scenetype = scene;
        r.goldlower = lower;
        r.goldup = upper;
        r.flag = 1;
        return r;
    }

    std::vector<std::string> toasts() { return actions(4); }

    Lobby* lobby = nullptr;
};

}  // namespace lobby_testing
