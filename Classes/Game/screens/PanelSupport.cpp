/*
 * Wires and updates the widgets of the game screen's panels and passes short notices to the host.
 * Nothing is stored here: a notice given by key is first turned into text through the global text
 * table and then sent as a toast. Null roots, widgets and nodes are tolerated, so a panel can pass
 * on a failed lookup unchecked.
 */
#include "PanelSupport.h"

#include "BaseGamePlat.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "LangUtil.h"
#include "NumberLabel.h"
#include "Text.h"

namespace panel {

void clickSound() {
    GameSoundEff::Instance()->playSoundEff(500);
}

std::string text(const std::string& key) {
    return g_pLangUtil ? g_pLangUtil->getStr(key) : std::string();
}

void noticeKey(const std::string& key) {
    noticeText(text(key));
}

void noticeText(const std::string& message) {
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->doAction(HostAction::Toast, message);
}

void setWidgetText(engine::Widget* widget, const std::string& value) {
    if (auto* label = dynamic_cast<engine::Text*>(widget)) {
        label->setText(value);
    } else if (auto* number = dynamic_cast<engine::NumberLabel*>(widget)) {
        number->setStringValue(value);
    }
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

engine::Widget* bindButton(const engine::Node* root, const std::string& name, engine::Ref* target,
                           engine::SEL_TouchEvent handler) {
    engine::Widget* button = root ? engine::findWidget<engine::Widget>(root, name) : nullptr;
    if (button) {
        button->setTouchEnabled(true);
        button->addTouchEventListener(target, handler);
    }
    return button;
}

void removeSelf(engine::Node* node) {
    if (!node || !node->getParent()) return;
    // This extra reference keeps the node alive while the parent drops its own, and autorelease
    // gives it back later. A second call in the same frame finds no parent and returns above.
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->autorelease();
}

}  // namespace panel
