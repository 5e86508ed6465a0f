#include "Director.h"

#include "ActionManager.h"
#include "ArmatureDataManager.h"
#include "AutoreleasePool.h"
#include "KeypadDispatcher.h"
#include "Log.h"
#include "MainThread.h"
#include "Scene.h"
#include "Scheduler.h"
#include "SpriteFrameCache.h"
#include "TextureCache.h"
#include "TouchDispatcher.h"
#include "TransitionScene.h"
#include "View.h"

namespace engine {

Director& Director::getInstance() {
    // Never destroyed: the global client state schedules itself at library
    // load, and nodes may still be alive when the process ends.
    static Director* director = new Director();
    return *director;
}

void Director::setOpenGLView(std::unique_ptr<View> view) {
    m_view = std::move(view);
}

Size Director::getWinSize() const {
    if (m_view) {
        Size size = m_view->getVisibleSize();
        if (size != Size::ZERO) return size;
    }
    return Size(kDesignWidth, kDesignHeight);
}

Scene* Director::getRunningScene() const {
    return m_stack.empty() ? nullptr : m_stack.back();
}

void Director::request(ChangeKind kind, Scene* scene) {
    if (scene) scene->retain();
    if (m_pending.scene) m_pending.scene->release();
    m_pending = Change{kind, scene};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    request(ChangeKind::Replace, scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("director: replace with a null scene ignored");
        return;
    }
    request(ChangeKind::Replace, scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    request(ChangeKind::Push, scene);
}

void Director::popScene() {
    request(ChangeKind::Pop, nullptr);
}

void Director::endScene(Scene* scene) {
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::enterOnTop(Scene* scene) {
    m_stack.push_back(scene);
    if (!scene->isRunning()) scene->onEnter();
}

void Director::applyPendingChange() {
    Change change = m_pending;
    m_pending = Change{};
    switch (change.kind) {
        case ChangeKind::None:
            return;
        case ChangeKind::Pop: {
            if (m_stack.empty()) return;
            Scene* top = m_stack.back();
            m_stack.pop_back();
            endScene(top);
            if (!m_stack.empty() && !m_stack.back()->isRunning()) m_stack.back()->onEnter();
            return;
        }
        case ChangeKind::Push: {
            if (!m_stack.empty() && m_stack.back()->isRunning()) m_stack.back()->onExit();
            enterOnTop(change.scene);
            return;
        }
        case ChangeKind::Replace:
            break;
    }

    Scene* scene = change.scene;  // the pending reference moves onto the stack
    if (m_stack.empty()) {
        enterOnTop(scene);
        return;
    }
    Scene* old = m_stack.back();
    if (old == scene) {
        scene->release();
        return;
    }
    m_stack.pop_back();
    if (auto* transition = dynamic_cast<TransitionScene*>(scene)) {
        // The old scene stays on stage until the transition has run.
        transition->adoptOutScene(old);
        enterOnTop(transition);
        return;
    }
    auto* finished = dynamic_cast<TransitionScene*>(old);
    if (finished && finished->isFinished() && finished->getInScene() == scene) {
        // The new scene has been on stage since the transition began.
        finished->detachInScene();
        m_stack.push_back(scene);
        endScene(finished);
        return;
    }
    endScene(old);
    enterOnTop(scene);
}

void Director::transitionFinished(TransitionScene* transition) {
    // A change asked for meanwhile wins; it ends the transition and its scene.
    if (hasPendingSceneChange() || getRunningScene() != transition) return;
    request(ChangeKind::Replace, transition->getInScene());
}

void Director::stepFrame(float dt) {
    if (!m_animating) return;
    if (!m_mainThreadMarked) {
        setMainThread();
        m_mainThreadMarked = true;
    }
    ++m_totalFrames;
    applyPendingChange();
    drainMainThreadQueue();
    ActionManager::getInstance().update(dt);
    Scheduler::getInstance().update(dt);
    if (Scene* running = getRunningScene()) running->visit();
    AutoreleasePool::getInstance().clear();
}

void Director::reset() {
    if (m_pending.scene) m_pending.scene->release();
    m_pending = Change{};
    while (!m_stack.empty()) {
        Scene* top = m_stack.back();
        m_stack.pop_back();
        endScene(top);
    }
    ActionManager::getInstance().removeAllActions();
    TouchDispatcher::getInstance().removeAllDelegates();
    KeypadDispatcher::getInstance().removeAllDelegates();
    TextureCache::getInstance().removeAllTextures();
    SpriteFrameCache::getInstance().removeSpriteFrames();
    ArmatureDataManager::getInstance().removeAll();
    AutoreleasePool::getInstance().clear();
    m_animating = true;
}

Scheduler* Director::getScheduler() const {
    return &Scheduler::getInstance();
}

ActionManager* Director::getActionManager() const {
    return &ActionManager::getInstance();
}

TouchDispatcher* Director::getTouchDispatcher() const {
    return &TouchDispatcher::getInstance();
}

KeypadDispatcher* Director::getKeypadDispatcher() const {
    return &KeypadDispatcher::getInstance();
}

}  // namespace engine
