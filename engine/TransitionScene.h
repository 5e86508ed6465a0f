#pragma once

#include "Scene.h"

namespace engine {

// The 26 ways one scene can give way to another. Headless, a kind only
// names the effect; what is kept is its duration and timing.
enum class TransitionKind {
    MoveInL,
    MoveInR,
    MoveInT,
    MoveInB,
    JumpZoom,
    ProgressRadialCCW,
    ProgressRadialCW,
    ProgressHorizontal,
    ProgressVertical,
    ProgressInOut,
    ProgressOutIn,
    CrossFade,
    FadeTR,
    FadeBL,
    FadeUp,
    FadeDown,
    TurnOffTiles,
    SplitRows,
    SplitCols,
    Fade,
    ShrinkGrow,
    RotoZoom,
    SlideInL,
    SlideInR,
    SlideInT,
    SlideInB,
};

// A scene that carries the change from the running scene to a new one.
//
// Given to Director::replaceScene. On the frame the replace takes effect the
// new scene enters (its onEnter runs) while the old one stays on stage; once
// the duration has passed the old scene exits (onExit, clean-up) and on the
// next frame the new scene is the running scene. A replace asked for while a
// transition runs ends it: both its scenes exit.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(TransitionKind kind, float duration, Scene* scene);
    ~TransitionScene() override;

    TransitionKind getKind() const { return m_kind; }
    float getDuration() const { return m_duration; }
    Scene* getInScene() const { return m_in; }
    Scene* getOutScene() const { return m_out; }
    bool isFinished() const { return m_finished; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;
    void update(float dt) override;

private:
    friend class Director;
    TransitionScene(TransitionKind kind, float duration, Scene* scene);
    // Takes over the director's reference to the scene being left.
    void adoptOutScene(Scene* out) { m_out = out; }
    // Hands the new scene over to the director (which already holds it).
    void detachInScene();
    void finishOutScene();

    TransitionKind m_kind;
    float m_duration;
    double m_elapsed = 0;
    bool m_finished = false;
    Scene* m_in;             // retained
    Scene* m_out = nullptr;  // retained
};

}  // namespace engine
