#include "EditBox.h"

#include "Scale9Sprite.h"
#include "Touch.h"
#include "Utf8.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new EditBox();
    box->init();
    box->setSize(size);
    if (background) {
        background->setPreferredSize(size);
        background->setAnchorPoint(Point::ZERO);
        background->setPosition(Point::ZERO);
        box->addChild(background);
        box->m_background = background;
    }
    box->autorelease();
    return box;
}

void EditBox::setText(const std::string& text) {
    m_text = m_maxLength > 0 ? Utf8::prefix(text, static_cast<size_t>(m_maxLength)) : text;
}

void EditBox::setMaxLength(int length) {
    m_maxLength = length < 0 ? 0 : length;
    setText(m_text);
}

bool EditBox::onTouchBegan(Touch* touch) {
    return acceptsTouchAt(touch->getLocation());
}

void EditBox::onTouchEnded(Touch* touch) {
    if (hitTest(touch->getLocation())) m_editing = true;
}

}  // namespace engine
