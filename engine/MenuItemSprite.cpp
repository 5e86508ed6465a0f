/*
 * Holds up to three images as children and shows one according to the enabled and selected flags.
 * Every flag change goes through showImages(), so the picture follows the state. The target and
 * selector are stored at creation and used only by activate().
 */
#include "MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target,
                                       SEL_SenderHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_SenderHandler selector) {
    auto* item = new MenuItemSprite();
    item->m_target = target;
    item->m_selector = selector;
    item->addImage(normal);
    item->addImage(selected);
    item->addImage(disabled);
    item->m_normal = normal;
    item->m_selectedImage = selected;
    item->m_disabled = disabled;
    // The item takes the normal image's size, which Menu uses as its touch area; without that
    // image no size is set here.
    if (normal) item->setContentSize(normal->getContentSize());
    item->showImages();
    item->autorelease();
    return item;
}

void MenuItemSprite::addImage(Node* image) {
    if (!image || image->getParent()) return;
    // With anchor and position both zero, the images share the item's bottom-left corner and
    // overlap.
    image->setAnchorPoint(Point::ZERO);
    image->setPosition(Point::ZERO);
    addChild(image);
}

void MenuItemSprite::showImages() {
    // Disabled wins over selected, and a missing image falls back to the normal one: a disabled
    // item without a disabled image still shows its normal image.
    bool showSelected = m_enabled && m_selected && m_selectedImage;
    bool showDisabled = !m_enabled && m_disabled;
    if (m_normal) m_normal->setVisible(!showSelected && !showDisabled);
    if (m_selectedImage) m_selectedImage->setVisible(showSelected);
    if (m_disabled) m_disabled->setVisible(showDisabled);
}

void MenuItemSprite::setEnabled(bool enabled) {
    m_enabled = enabled;
    showImages();
}

void MenuItemSprite::selected() {
    m_selected = true;
    showImages();
}

void MenuItemSprite::unselected() {
    m_selected = false;
    showImages();
}

void MenuItemSprite::activate() {
    // The callback may free this item, so nothing here touches members after the call.
    if (m_enabled && m_target && m_selector) (m_target->*m_selector)(this);
}

}  // namespace engine
