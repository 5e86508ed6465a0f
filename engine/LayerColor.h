#pragma once

#include "Layer.h"

namespace engine {

// A layer filled with one colour at an opacity (the size of the window unless
// given).
class LayerColor : public Layer {
public:
    static LayerColor* create(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static LayerColor* create(uint8_t r, uint8_t g, uint8_t b, uint8_t a, float width,
                              float height);

protected:
    LayerColor() = default;
};

}  // namespace engine
