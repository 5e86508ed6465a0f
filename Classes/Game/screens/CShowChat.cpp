/*
 * Keeps one hidden bubble sprite for each seat and, for a text, fills that seat's bubble with a
 * new label and runs a timed sequence that ends by hiding it. The sprites are made once in init
 * and reused.
 */
#include "CShowChat.h"

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Label.h"
#include "PanelSupport.h"
#include "Sprite.h"

namespace {

const char* const kBubbleFile = "Game/chat/game_chat_popo.png";
const engine::Point kSeatAt[2] = {engine::Point(150, 130), engine::Point(400, 860)};
const engine::Point kLabelAt[2] = {engine::Point(7, -5), engine::Point(7, -25)};

}  // namespace

CShowChat* CShowChat::create() {
    return panel::created(new CShowChat());
}

bool CShowChat::init() {
    if (!engine::Node::init()) return false;
    for (engine::Sprite*& bubble : m_bubble) {
        bubble = engine::Sprite::create(kBubbleFile);
        // Without the picture the bubble still carries its text.
        if (!bubble) bubble = engine::Sprite::create();
        bubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The scale covers the label as well, being a child: its 156 by 130 box comes out at about
        // 203 by 169.
        bubble->setScale(1.3f);
        bubble->setVisible(false);
        addChild(bubble);
    }
    return true;
}

engine::Sprite* CShowChat::getBubble(int viewSeat) const {
    return viewSeat == 0 || viewSeat == 1 ? m_bubble[viewSeat] : nullptr;
}

void CShowChat::StartShowChat(int viewSeat, std::string text) {
    engine::Sprite* bubble = getBubble(viewSeat);
    // Besides ignoring other seats, this keeps viewSeat within the two-entry position tables used
    // below.
    if (!bubble) return;
    bubble->setVisible(true);
    bubble->setPosition(kSeatAt[viewSeat]);
    // Takes away the label of the previous text, which would otherwise show under the new one.
    bubble->removeAllChildrenWithCleanup(true);
    bubble->setOpacity(255);
    engine::Label* label =
        engine::Label::create(text, "", 18, engine::Size(156, 130), engine::TextHAlignment::CENTER,
                              engine::TextVAlignment::CENTER);
    label->setColor(engine::Color3B(0, 0, 0));
    label->setAnchorPoint(engine::Point::ZERO);
    label->setPosition(kLabelAt[viewSeat]);
    bubble->addChild(label, 0, kLabelTag);
    if (viewSeat == 1) {
        bubble->setFlipX(true);
        bubble->setFlipY(true);
    }
    // The whole run lasts 0.3 + 2.0 + 0.3 = 2.6 s.
    bubble->runAction(engine::Sequence::create(engine::FadeIn::create(0.3f),
                                               engine::DelayTime::create(2.0f),
                                               engine::FadeOut::create(0.3f),
                                               engine::Hide::create()));
}
