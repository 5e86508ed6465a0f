/*
 * Builds an armature node whose movements are copied from the description found under its name,
 * then feeds frame time to its animation between onEnter and onExit.
 */
#include "Armature.h"

#include "Log.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature(name);
    armature->autorelease();
    return armature;
}

Armature::Armature(const std::string& name) : m_name(name), m_animation(this) {
    setAnchorPoint(Point(0.5f, 0.5f));
    const ArmatureData* data = ArmatureDataManager::getInstance().getArmatureData(name);
    if (data)
        m_animation.setData(*data);
    else
        log("armature: no description for %s", name.c_str());
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float dt) {
    // The animation's callback may remove this armature from its parent.
    retain();
    m_animation.update(dt);
    // This can drop the last reference and destroy the armature, so no member may be touched after
    // it.
    release();
}

}  // namespace engine
