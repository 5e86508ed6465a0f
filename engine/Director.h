#pragma once

#include <memory>
#include <vector>

#include "Geometry.h"

namespace engine {

class ActionManager;
class KeypadDispatcher;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionScene;
class View;

// Runs the scenes and the frame loop.
//
// The host (or a test) calls stepFrame(dt) once a frame. A frame, in order:
//   1. a scene change asked for since the last frame takes effect;
//   2. the main-thread queue is drained (work other threads posted);
//   3. actions advance;
//   4. per-frame updates, then timers, run (the scheduler);
//   5. the running scene's tree is visited;
//   6. the autorelease pool is cleared.
// So runWithScene, replaceScene, pushScene and popScene never change scenes
// inside the call: the old scene's onExit runs on the next frame, outside any
// event firing. The changes asked for in one frame are made in order on the
// stack (two pushes keep both scenes, a push then a pop keeps the running
// scene), and only the scene on top at the end enters: one replaced or
// covered meanwhile never does.
//
// stopAnimation holds the whole loop (no timers, no actions, no queue) until
// startAnimation. The design size is 576 x 960 unless a view sets another.
//
// Threads: main thread only (the first stepFrame marks the main thread).
class Director {
public:
    static constexpr float kDesignWidth = 576;
    static constexpr float kDesignHeight = 960;

    static Director& getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // The view, owned once set; null until the host sets one.
    View* getOpenGLView() const { return m_view.get(); }
    void setOpenGLView(std::unique_ptr<View> view);
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Point getVisibleOrigin() const { return Point::ZERO; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    void runWithScene(Scene* scene);
    // A TransitionScene wrapping the new scene makes a timed change.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    // The scene on top of the stack (a transition while one runs).
    Scene* getRunningScene() const;
    size_t getSceneCount() const { return m_stack.size(); }
    bool hasPendingSceneChange() const { return !m_pending.empty(); }

    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    void stepFrame(float dt);
    unsigned long getTotalFrames() const { return m_totalFrames; }

    // Ends every scene (exit and clean-up), drops the pending change, every
    // touch and back-key registration, every action, the cached pictures,
    // frames and animations, and clears the pool; the loop runs again.
    // Timers of objects that are not nodes stay. For tests and shut-down.
    void reset();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const;
    KeypadDispatcher* getKeypadDispatcher() const;

private:
    friend class TransitionScene;
    Director() = default;

    enum class ChangeKind { None, Replace, Push, Pop };
    struct Change {
        ChangeKind kind = ChangeKind::None;
        Scene* scene = nullptr;  // retained
    };

    void request(ChangeKind kind, Scene* scene);
    void applyPendingChanges();
    // Makes one change on the stack; scenes taken off it go to left.
    void applyChange(const Change& change, std::vector<Scene*>* left);
    void transitionFinished(TransitionScene* transition);
    static void endScene(Scene* scene);

    std::unique_ptr<View> m_view;
    bool m_displayStats = false;
    double m_animationInterval = 1.0 / 60;
    std::vector<Scene*> m_stack;    // retained; the back is running
    std::vector<Change> m_pending;  // in the order asked for
    bool m_animating = true;
    bool m_mainThreadMarked = false;
    unsigned long m_totalFrames = 0;
};

}  // namespace engine
