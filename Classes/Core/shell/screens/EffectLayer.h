#pragma once

#include "Layer.h"

namespace engine {
class Action;
}

// Frame animations from numbered pictures. The client uses only the static
// loadAnim; an instance, when it leaves the stage, removes its children with
// clean-up first.
class EffectLayer : public engine::Layer {
public:
    static EffectLayer* create();

    // For i = 1 to count: from the frame cache (fromCache) the frame named by
    // the pattern formatted with i, skipping frames that are not there; else
    // the picture of the pattern formatted with i and count, as one whole
    // frame, skipping pictures that cannot be loaded. delay seconds a frame;
    // repeat below 0 for ever, else repeat times. Null for a null pattern, or
    // one with a conversion other than an integer's (the pattern is a printf
    // format: %d / %i with flags and width, and %%).
    static engine::Action* loadAnim(const char* pattern, int count, float delay, int repeat,
                                    bool fromCache);

    void onExit() override;

private:
    EffectLayer() = default;
};
