#pragma once

#include "Node.h"

namespace engine {
class Animation;
class Sprite;
}  // namespace engine

// The face animations over the two seats (a child of the game screen, z 141):
// a received face plays its frames "chat<n>.png" with the timing of its id,
// then fades out in 0.3 s. A new face does not cancel the one still running
// on that seat.
//
// Threads: main thread only.
class CShowExpression : public engine::Node {
public:
    static constexpr int kMaxFaceId = 23;

    static CShowExpression* create();
    bool init() override;

    // View seat 0 or 1; only the odd ids 1 to 23 play.
    void StartShowExp(int viewSeat, int faceId);
    // Frames "chat<firstFrame>.png" onwards from the sprite-frame cache (the
    // missing ones left out); loops below 0 play for ever.
    static engine::Animation* loadAnim(int firstFrame, int frameCount, float secondsPerFrame,
                                       int loops);
    // The timing of a face id: frames, seconds per frame, loops.
    static void faceTiming(int faceId, int& frames, float& secondsPerFrame, int& loops);

    engine::Sprite* getFace(int viewSeat) const;

protected:
    CShowExpression() = default;

private:
    engine::Sprite* m_face[2] = {nullptr, nullptr};  // children
};
