/*
 * Builds a lobby screen from a layout file and keeps its two labels in step with the login state.
 * init looks the widgets up by name once; entering the layer and three game events then go through
 * showLoginState, which shows one label and hides the other. A finished touch on the quick start
 * button ends in OnQuickStart.
 */
#include "StartLobbyLayer.h"

#include "Button.h"
#include "GlobalValue.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Widget.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/StartLobbyLayer.ExportJson";

}  // namespace

ScenePreload StartLobbyLayer::getPreLoad() {
    return ScenePreload{{}, &StartLobbyLayer::preLoad};
}

engine::Layer* StartLobbyLayer::preLoad() {
    return create();
}

StartLobbyLayer* StartLobbyLayer::create() {
    return createInitialised(new StartLobbyLayer());
}

bool StartLobbyLayer::init() {
    if (!BaseLayer::init()) return false;
    engine::Widget* root = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (!root) return true;  // a lobby without its layout still lands the road
    getUILayer()->addWidget(root);
    m_pLabOnline = engine::findWidget<engine::Text>(root, "m_labOnline");
    m_pLabOffline = engine::findWidget<engine::Text>(root, "m_labOffline");
    if (auto* quick = engine::findWidget<engine::Button>(root, "m_btnQuickStart"))
        quick->addTouchEventListener(
            this, engine::touchEventSelector(&StartLobbyLayer::onQuickStartTouched));
    return true;
}

void StartLobbyLayer::onEnter() {
    BaseLayer::onEnter();
    showLoginState();
}

void StartLobbyLayer::onGameEvent(int arg, int eventId, void* data) {
    BaseLayer::onGameEvent(arg, eventId, data);
    if (eventId == 102 || eventId == 108 || eventId == 120) showLoginState();
}

void StartLobbyLayer::onQuickStartTouched(engine::Ref*, engine::TouchEventType type) {
    // Acts on the end of the touch alone, so the other phases of the same press start nothing.
    if (type == engine::TouchEventType::ENDED) OnQuickStart(nullptr);
}

void StartLobbyLayer::showLoginState() {
    bool online = g_lobby.getLoginState();
    // Both pointers stay null when the layout did not load, yet onEnter still comes here.
    if (m_pLabOnline) m_pLabOnline->setVisible(online);
    if (m_pLabOffline) m_pLabOffline->setVisible(!online);
}
