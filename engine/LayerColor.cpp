/*
 * Builds colour-filled layers: the shorter create passes the window size to the longer one, which
 * does the setup.
 */
#include "LayerColor.h"

#include "Director.h"

namespace engine {

LayerColor* LayerColor::create(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Size win = Director::getInstance().getWinSize();
    return create(r, g, b, a, win.width, win.height);
}

LayerColor* LayerColor::create(uint8_t r, uint8_t g, uint8_t b, uint8_t a, float width,
                               float height) {
    auto* layer = new LayerColor();
    layer->init();
    // Must follow init, which sets the window size and would overwrite this one.
    layer->setContentSize(Size(width, height));
    layer->setColor(Color3B(r, g, b));
    layer->setOpacity(a);
    layer->autorelease();
    return layer;
}

}  // namespace engine
