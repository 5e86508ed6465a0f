#pragma once

#include "Node.h"

namespace engine {

// The root of a screen's tree, as big as the window. The director runs one
// scene at a time.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
