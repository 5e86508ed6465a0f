#pragma once

namespace engine {

// A receiver of the back key.
class KeypadDelegate {
public:
    virtual void keyBackClicked() {}

protected:
    virtual ~KeypadDelegate() = default;
};

}  // namespace engine
