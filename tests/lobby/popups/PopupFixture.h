#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "IGameEvent.h"
#include "InputSimulator.h"
#include "Node.h"
#include "PayDlg.h"
#include "Text.h"
#include "Widget.h"

namespace popup_testing {

// Hands every event of the manager and the bridge on, after the screens have
// had it, the way the lobby forwards them to its open pop-ups.
class Forwarder : public IGameEvent {
public:
    void onGameEvent(int arg, int eventId, void* data) override {
        if (to) to(arg, eventId, data);
    }
    std::function<void(int, int, void*)> to;
};

// The client logged in and in the lobby; pop-ups are opened on the running
// screen with their lobby tag, as the lobby does.
class PopupFixture : public app_testing::AppFixture {
protected:
    void TearDown() override {
        if (m_forwarding) {
            if (sdk()) sdk()->removeListener(&forwarder);
            if (plat()) plat()->removeListener(&forwarder);
        }
        engine::InputSimulator::reset();
        AppFixture::TearDown();
    }

    // Adds the pop-up to the running screen with the tag as tag and z order,
    // and lets it enter.
    template <class T>
    T* open(T* popup, int tag) {
        if (!popup || !runningScreen()) return nullptr;
        runningScreen()->addChild(popup, tag, tag);
        step();
        return popup;
    }
    bool isOpen(int tag) const {
        return runningScreen() && runningScreen()->getChildByTag(tag) != nullptr;
    }

    // After the screens have seen them (the lobby forwards from its own handler).
    void forwardEvents(std::function<void(int, int, void*)> to) {
        forwarder.to = std::move(to);
        if (!m_forwarding) {
            sdk()->addListener(&forwarder);
            plat()->addListener(&forwarder);
            m_forwarding = true;
        }
    }

    // A tap on the centre of the node.
    static void tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        engine::InputSimulator::touchAt(
            node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
    static engine::Widget* find(const engine::Node* root, const std::string& name) {
        return engine::Widget::seekByName(root, name);
    }
    static std::string text(const engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(find(root, name));
        return label ? label->getStringValue() : "<no label " + name + ">";
    }
    static bool shown(const engine::Node* root, const std::string& name) {
        engine::Widget* widget = find(root, name);
        return widget && widget->isVisible();
    }

    // The host answers every purchase with an order of its own (event 2105),
    // which the base screen shows in the payment dialog.
    void hostProposesOrders() {
        HostConfig host = m_host.config();
        host.payResult = "order";
        m_host.setConfig(host);
        PayDlg::installHooks();
    }

    // The toasts (host action 4) so far.
    std::vector<std::string> toasts() { return actions(4); }

    Forwarder forwarder;

private:
    bool m_forwarding = false;
};

}  // namespace popup_testing
