/*
 * Runs an incoming scene, and an outgoing one if adopted, inside a wrapper scene until the
 * duration has passed. update adds up the time, then retires the outgoing scene and tells the
 * director. Both pointers are checked for null because either scene can be let go before the
 * wrapper itself.
 */
#include "TransitionScene.h"

#include "Director.h"

namespace engine {

TransitionScene* TransitionScene::create(TransitionKind kind, float duration, Scene* scene) {
    if (!scene) return nullptr;
    auto* transition = new TransitionScene(kind, duration, scene);
    transition->init();
    transition->autorelease();
    return transition;
}

TransitionScene::TransitionScene(TransitionKind kind, float duration, Scene* scene)
    : m_kind(kind), m_duration(duration < 0 ? 0 : duration), m_in(scene) {
    m_in->retain();
}

TransitionScene::~TransitionScene() {
    if (m_in) m_in->release();
    if (m_out) m_out->release();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (m_in && !m_in->isRunning()) m_in->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    unscheduleUpdate();
    if (m_out && m_out->isRunning()) m_out->onExit();
    if (m_in && m_in->isRunning()) m_in->onExit();
    Scene::onExit();
}

void TransitionScene::cleanup() {
    if (m_out) m_out->cleanup();
    if (m_in) m_in->cleanup();
    Scene::cleanup();
}

void TransitionScene::visit() {
    if (!isVisible()) return;
    if (m_out) m_out->visit();
    if (m_in) m_in->visit();
    Scene::visit();
}

void TransitionScene::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    // The small tolerance absorbs rounding in the summed steps, so the end does not slip by a
    // frame. A zero duration finishes on the first update.
    if (m_elapsed + 1e-5 < m_duration) return;
    m_finished = true;
    unscheduleUpdate();
    finishOutScene();
    Director::getInstance().transitionFinished(this);
}

void TransitionScene::finishOutScene() {
    if (!m_out) return;
    Scene* out = m_out;
    // Cleared first, so exit or clean-up code that reaches back into this transition finds no
    // outgoing scene and cannot retire it twice.
    m_out = nullptr;
    if (out->isRunning()) out->onExit();
    out->cleanup();
    out->release();
}

void TransitionScene::detachInScene() {
    if (!m_in) return;
    m_in->release();
    m_in = nullptr;
}

}  // namespace engine
