/*
 * Gives pop-ups their common behaviour: loading a layout, claiming touches and closing on a tap
 * outside the background. A derived pop-up normally goes through initPopup, which sets the touch
 * rules, loads the layout and then looks up the background in it. That background decides in
 * onTouchBegan whether a tap closes the pop-up or goes on to its widgets. The free functions add
 * an opening bounce to any node.
 */
#include "PopupLayer.h"

#include "ActionInterval.h"
#include "Log.h"
#include "Touch.h"
#include "Widget.h"
#include "WidgetReader.h"

bool PopupLayer::init() {
    if (!engine::WidgetLayer::init()) return false;
    setPopupTouch(-128, true);
    return true;
}

void PopupLayer::onEnter() {
    engine::WidgetLayer::onEnter();
    setTouchEnabled(true);
}

void PopupLayer::onExit() {
    setTouchEnabled(false);
    engine::WidgetLayer::onExit();
}

void PopupLayer::setPopupTouch(int priority, bool swallows) {
    setTouchPriority(priority);
    setSwallowsTouches(swallows);
}

bool PopupLayer::initPopup(const std::string& layoutFile, int priority, bool swallows,
                           const std::string& background) {
    // The qualified call runs this class's own init, so a derived init can call initPopup without
    // calling itself again.
    if (!PopupLayer::init()) return false;
    setPopupTouch(priority, swallows);
    // A missing layout is only logged and the result is still true; the pop-up then has no widgets
    // from it.
    loadLayout(layoutFile);
    if (!background.empty()) setBackground(widget(background));
    return true;
}

engine::Widget* PopupLayer::loadLayout(const std::string& file) {
    engine::Widget* root = engine::WidgetReader::widgetFromFile(file);
    if (!root) {
        engine::log("popup layout missing: %s", file.c_str());
        return nullptr;
    }
    // The old layout is removed only after the new one has loaded, so a failed load keeps what was
    // there.
    if (m_pRoot) m_pRoot->removeFromParentAndCleanup(true);
    m_pRoot = root;
    addWidget(root);
    return root;
}

engine::Widget* PopupLayer::widget(const std::string& name) const {
    return m_pRoot ? engine::findWidget<engine::Widget>(m_pRoot, name) : nullptr;
}

bool PopupLayer::isInsideBackground(const engine::Point& worldPoint) const {
    if (!m_pBackground) return false;
    const engine::Node* parent = m_pBackground->getParent();
    engine::Point p = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    const engine::Size& size = m_pBackground->getContentSize();
    const engine::Point& at = m_pBackground->getPosition();
    const engine::Point& anchor = m_pBackground->getAnchorPoint();
    // Position and anchor give the lower left corner in the parent's space. At (400, 240) with
    // anchor 0.5 and size 600 by 300, the box runs from 100 to 700 and from 90 to 390, edges
    // included.
    float left = at.x - anchor.x * size.width;
    float bottom = at.y - anchor.y * size.height;
    return p.x >= left && p.x <= left + size.width && p.y >= bottom && p.y <= bottom + size.height;
}

bool PopupLayer::onTouchBegan(engine::Touch* touch) {
    if (m_pBackground && !isInsideBackground(touch->getLocation())) {
        retain();  // the close may free the pop-up
        onTouchOutside();
        release();
        return true;
    }
    bool taken = engine::WidgetLayer::onTouchBegan(touch);
    // A swallowing pop-up claims the touch even where no widget took it, which keeps it from the
    // layers below.
    return taken || isSwallowsTouches();
}

void PopupLayer::onTouchOutside() {
    removeFromParentAndCleanup(true);
}

void runPopupBounce(engine::Node* popup, engine::Node* backdrop, float startScale) {
    if (!popup) return;
    if (backdrop) backdrop->setScale(startScale);
    // The steps overshoot less and less over 0.55 seconds and end at exactly 1.0. The backdrop
    // keeps startScale throughout.
    popup->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.15f, 1.05f), engine::ScaleTo::create(0.1f, 0.97f),
        engine::ScaleTo::create(0.1f, 1.02f), engine::ScaleTo::create(0.1f, 0.99f),
        engine::ScaleTo::create(0.1f, 1.0f)));
}

void runPopupBounce(engine::Node* popup, int backdropTag, float startScale) {
    if (!popup) return;
    runPopupBounce(popup, engine::Widget::seekByTag(popup, backdropTag), startScale);
}
