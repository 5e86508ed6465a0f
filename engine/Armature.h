#pragma once

#include <memory>
#include <string>

#include "ArmatureAnimation.h"
#include "Node.h"

namespace engine {

struct BlendFunc {
    unsigned src = 1;
    unsigned dst = 0x0303;
};

// A skeletal animation on stage, made by name from the loaded descriptions.
// It advances its animation every frame while it is on stage. An armature
// whose description is missing is still made, with no movements.
class Armature : public Node {
public:
    static Armature* create(const std::string& name);

    const std::string& getName() const { return m_name; }
    ArmatureAnimation* getAnimation() { return &m_animation; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    explicit Armature(const std::string& name);

    std::string m_name;
    ArmatureAnimation m_animation;
    BlendFunc m_blend;
};

}  // namespace engine
