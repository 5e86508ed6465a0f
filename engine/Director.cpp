#include "Director.h"

#include <algorithm>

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
#include "WidgetReader.h"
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
    m_pending.push_back(Change{kind, scene});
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

void Director::applyChange(const Change& change, std::vector<Scene*>* left) {
    switch (change.kind) {
        case ChangeKind::None:
            return;
        case ChangeKind::Pop:
            if (m_stack.empty()) return;
            left->push_back(m_stack.back());
            m_stack.pop_back();
            return;
        case ChangeKind::Push:
            m_stack.push_back(change.scene);
            return;
        case ChangeKind::Replace:
            break;
    }

    Scene* scene = change.scene;  // the pending reference moves onto the stack
    if (m_stack.empty()) {
        m_stack.push_back(scene);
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
        m_stack.push_back(transition);
        return;
    }
    auto* finished = dynamic_cast<TransitionScene*>(old);
    if (finished && finished->isFinished() && finished->getInScene() == scene) {
        // The new scene has been on stage since the transition began.
        finished->detachInScene();
        m_stack.push_back(scene);
        left->push_back(finished);
        return;
    }
    left->push_back(old);
    m_stack.push_back(scene);
}

void Director::applyPendingChanges() {
    if (m_pending.empty()) return;
    std::vector<Change> changes;
    changes.swap(m_pending);
    Scene* before = getRunningScene();
    std::vector<Scene*> left;  // each holds the reference its stack entry had
    for (const Change& change : changes) applyChange(change, &left);

    Scene* after = getRunningScene();
    // The old scene exits before the new one enters. One that is still on the
    // stack (covered by a push) only exits; one that left it also ends; one a
    // transition took over stays on stage.
    if (before && before != after && before->isRunning() &&
        std::find(m_stack.begin(), m_stack.end(), before) != m_stack.end())
        before->onExit();
    for (Scene* scene : left) endScene(scene);
    if (after && !after->isRunning()) after->onEnter();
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
    applyPendingChanges();
    drainMainThreadQueue();
    ActionManager::getInstance().update(dt);
    Scheduler::getInstance().update(dt);
    if (Scene* running = getRunningScene()) running->visit();
    AutoreleasePool::getInstance().clear();
}

void Director::reset() {
    std::vector<Change> pending;
    pending.swap(m_pending);
    for (const Change& change : pending)
        if (change.scene) change.scene->release();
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
    WidgetReader::clearCache();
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
