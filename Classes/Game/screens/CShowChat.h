#pragma once

#include <string>

#include "Node.h"

namespace engine {
class Sprite;
}

// The speech bubbles over the two seats (a child of the game screen, z 140):
// a received text fades in over the sender's seat, stays 2.0 s and fades out.
// A new bubble does not cancel the one still running on that seat.
//
// Threads: main thread only.
class CShowChat : public engine::Node {
public:
    static constexpr int kLabelTag = 123;

    static CShowChat* create();
    bool init() override;

    // View seat 0 (the player) or 1; any other seat is ignored.
    void StartShowChat(int viewSeat, std::string text);

    engine::Sprite* getBubble(int viewSeat) const;

protected:
    CShowChat() = default;

private:
    engine::Sprite* m_bubble[2] = {nullptr, nullptr};  // children
};
