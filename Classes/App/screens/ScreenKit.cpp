/*
 * Wraps the sound, text, host and widget calls that screens share. The text table, the bridge, the
 * SDK and the widgets are tested for null at each call, so a notice raised early in start-up or a
 * layout without some widget leads to no action or an empty answer.
 */
#include "ScreenKit.h"

#include "BaseGamePlat.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "LangUtil.h"
#include "NumberLabel.h"
#include "Text.h"
#include "Utils.h"

namespace {

constexpr int kClickSound = 500;

}  // namespace

void playClickSound() {
    GameSoundEff::Instance()->playSoundEff(kClickSound);
}

std::string langText(const std::string& key) {
    return g_pLangUtil ? g_pLangUtil->getStr(key) : std::string();
}

void showNotice(const std::string& key) {
    if (g_pLangUtil) showNoticeText(g_pLangUtil->getStr(key));
}

void showNoticeText(const std::string& text) {
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->doAction(HostAction::Toast, text);
}

IGameManager* gameManager() {
    GameSDK* sdk = g_lobby.getGameSDK();
    return sdk ? sdk->getGameManager() : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setLabel(engine::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

void setLabel(engine::Text* label, int value) {
    setLabel(label, int2string(value));
}

void setWidgetText(engine::Widget* widget, const std::string& text) {
    // The cast of a null widget gives null too, so the result of a failed lookup may be passed in.
    if (auto* label = dynamic_cast<engine::Text*>(widget)) {
        label->setText(text);
    } else if (auto* number = dynamic_cast<engine::NumberLabel*>(widget)) {
        number->setStringValue(text);
    }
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
    // This reference keeps the node alive when its parent lets go; autorelease gives it back
    // later. Without the pair the node could be deleted inside its own callback.
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->autorelease();
}
