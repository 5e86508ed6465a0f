/*
 * Gives the pop-ups null-tolerant setters for widgets, the click sound and access to the game
 * manager.
 */
#include "PopupHelpers.h"

#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "Text.h"
#include "Utils.h"

namespace {

constexpr int kClickSound = 500;

}  // namespace

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setLabel(engine::Text* label, const std::string& text) {
    if (label) label->setText(text);
}

void setLabel(engine::Text* label, int value) {
    setLabel(label, int2string(value));
}

void playClickSound() {
    GameSoundEff::Instance()->playSoundEff(kClickSound);
}

IGameManager* gameManager() {
    GameSDK* sdk = g_lobby.getGameSDK();
    // The manager is looked up on each call, so callers must test for null every time rather than
    // once.
    return sdk ? sdk->getGameManager() : nullptr;
}
