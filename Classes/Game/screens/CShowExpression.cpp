/*
 * Plays a face over a seat by looking up the timing of its id, building an animation from
 * consecutively numbered cached frames and running it on that seat's sprite, which is then faded
 * out and hidden. The sprites are made once in init and have no picture until an animation gives
 * them one.
 */
#include "CShowExpression.h"

#include <string>
#include <vector>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Animate.h"
#include "Animation.h"
#include "PanelSupport.h"
#include "Sprite.h"
#include "SpriteFrameCache.h"

namespace {

const engine::Point kSeatAt[2] = {engine::Point(150, 130), engine::Point(400, 800)};

// Ids 3 to 23, indexed by id - 3; the even ids, which no face uses, and the
// ids outside the table play 2 frames of 0.3 s three times.
const int kFirstTimedId = 3;
// Ids 3 to 23 make 21 entries. All three tables must be filled to that length: a shorter list
// still compiles and leaves zeros at its end.
const int kTimedIds = 21;
const int kDefaultFrames = 2;
const float kDefaultDelay = 0.3f;
const int kDefaultLoops = 3;
const int kFrames[kTimedIds] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4};
const float kDelays[kTimedIds] = {0.2f, 0.3f, 0.1f, 0.3f, 0.2f, 0.3f, 0.2f, 0.3f, 0.2f, 0.3f, 0.1f,
                                  0.3f, 0.2f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.4f};
const int kLoops[kTimedIds] = {4, 3, 6, 3, 4, 3, 4, 3, 4, 3, 6, 3, 4, 3, 3, 3, 3, 3, 3, 3, 2};

}  // namespace

CShowExpression* CShowExpression::create() {
    return panel::created(new CShowExpression());
}

bool CShowExpression::init() {
    if (!engine::Node::init()) return false;
    for (engine::Sprite*& face : m_face) {
        face = engine::Sprite::create();
        face->setAnchorPoint(engine::Point(0.5f, 0.5f));
        face->setVisible(false);
        addChild(face);
    }
    return true;
}

engine::Sprite* CShowExpression::getFace(int viewSeat) const {
    return viewSeat == 0 || viewSeat == 1 ? m_face[viewSeat] : nullptr;
}

void CShowExpression::faceTiming(int faceId, int& frames, float& secondsPerFrame, int& loops) {
    // Id 5 gives index 2: 2 frames of 0.1 s, 6 loops, 1.2 s in all. Id 23 gives index 20: 4 frames
    // of 0.4 s, twice, 3.2 s. Id 1 falls below the table and gets the defaults, 1.8 s.
    const int index = faceId - kFirstTimedId;
    if (index < 0 || index >= kTimedIds) {
        frames = kDefaultFrames;
        secondsPerFrame = kDefaultDelay;
        loops = kDefaultLoops;
        return;
    }
    frames = kFrames[index];
    secondsPerFrame = kDelays[index];
    loops = kLoops[index];
}

engine::Animation* CShowExpression::loadAnim(int firstFrame, int frameCount,
                                             float secondsPerFrame, int loops) {
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < frameCount; ++i) {
        frames.push_back(engine::SpriteFrameCache::getInstance().spriteFrameByName(
            "chat" + std::to_string(firstFrame + i) + ".png"));
    }
    return engine::Animation::createWithSpriteFrames(frames, secondsPerFrame, loops);
}

void CShowExpression::StartShowExp(int viewSeat, int faceId) {
    engine::Sprite* face = getFace(viewSeat);
    // A face's frames start at its own id, so id 5 plays chat5 and chat6; the even numbers are
    // later frames of the odd ids, not faces to start from.
    if (!face || faceId < 1 || faceId > kMaxFaceId || faceId % 2 == 0) return;
    face->setVisible(true);
    face->setPosition(kSeatAt[viewSeat]);
    // The fade-out of the previous face leaves the sprite transparent, and no fade-in follows here
    // to bring it back.
    face->setOpacity(255);
    int frames = 0;
    float delay = 0;
    int loops = 0;
    faceTiming(faceId, frames, delay, loops);
    face->runAction(engine::Sequence::create(
        engine::Animate::create(loadAnim(faceId, frames, delay, loops)),
        engine::FadeOut::create(0.3f), engine::Hide::create()));
}
