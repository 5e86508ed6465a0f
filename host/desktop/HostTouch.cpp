#include "HostTouch.h"

#include "BoardText.h"
#include "ChatCombineLayer.h"
#include "Director.h"
#include "EditBox.h"
#include "GameLayer.h"
#include "GameReport.h"
#include "InputSimulator.h"
#include "Menu.h"
#include "Scene.h"
#include "TapAnswer.h"

namespace HostTouch {

bool tapCell(int x, int y, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    float px = 0, py = 0;
    if (!game || !GameReport::cellPoint(*game, x, y, &px, &py)) {
        *why = "no board on stage";
        return false;
    }
    const TapAnswer::Look before = TapAnswer::look(*game);
    engine::InputSimulator::touchAt(engine::Point(px, py));
    // A screen that left the stage with the tap has nothing more to say.
    why->clear();
    if (GameReport::gameOnStage() == game) *why = TapAnswer::why(*game, before, x, y);
    return true;
}

bool pickPiece(int code, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    if (!game || GameReport::pickerOffers(*game).empty()) {
        *why = "no piece picker open (tap an empty cell of your half during placement)";
        return false;
    }
    for (const GameReport::Offer& offer : GameReport::pickerOffers(*game)) {
        if (offer.code != code) continue;
        engine::InputSimulator::touchAt(engine::Point(offer.x, offer.y));
        return true;
    }
    *why = "the picker does not offer " + BoardText::pieceLetters(code);
    return false;
}

namespace {

engine::EditBox* shownEditBox(const engine::Node* root) {
    for (engine::Node* child : root->getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* box = dynamic_cast<engine::EditBox*>(child)) return box;
        if (engine::EditBox* found = shownEditBox(child)) return found;
    }
    return nullptr;
}

}  // namespace

bool say(const std::string& text, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    engine::EditBox* box = game ? shownEditBox(game) : nullptr;
    if (!box) {
        *why = "no chat panel open (tap m_btnSetting, then m_btnChat)";
        return false;
    }
    // A finger on the field, then the keyboard: the box keeps its own limit.
    const engine::Size& size = box->getContentSize();
    engine::InputSimulator::touchAt(box->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    box->setText(text);
    if (!engine::InputSimulator::touchWidget("m_btnSend")) {
        *why = "the chat panel has no send button";
        return false;
    }
    return true;
}

bool face(int n, std::string* why) {
    GameLayer* game = GameReport::gameOnStage();
    const ChatCombineLayer* chat = nullptr;
    if (game)
        for (engine::Node* child : game->getChildren())
            if ((chat = dynamic_cast<const ChatCombineLayer*>(child))) break;
    if (!chat || chat->getMode() != ChatCombineLayer::kModeFaces) {
        *why = "no faces open (tap m_btnSetting, then m_btnChat, then m_btnFace)";
        return false;
    }
    const std::vector<engine::Menu*>& menus = chat->getFaceMenus();
    if (n < 1 || n > static_cast<int>(menus.size()) || menus[n - 1]->getChildren().empty()) {
        *why = "the chat panel has no face " + std::to_string(n);
        return false;
    }
    const engine::Menu* menu = menus[n - 1];
    const engine::Rect box = menu->getChildren().front()->getBoundingBox();
    engine::InputSimulator::touchAt(menu->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)));
    return true;
}

}  // namespace HostTouch
