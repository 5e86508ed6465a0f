#pragma once

#include <string>

#include "ArmatureDataManager.h"
#include "Ref.h"

namespace engine {

class Armature;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

using SEL_MovementEventCallFunc = void (Ref::*)(Armature*, MovementEventType, const std::string&);

template <class T>
SEL_MovementEventCallFunc movementEventSelector(void (T::*f)(Armature*, MovementEventType,
                                                             const std::string&)) {
    return static_cast<SEL_MovementEventCallFunc>(f);
}

// Plays an armature's movements. Playing a movement restarts the clock; on
// the armature's next frame the start event fires, and when one pass has
// taken the movement's duration (divided by the speed scale) a looping
// movement fires loop-complete and goes on, any other fires complete and
// stops. A movement that does not exist is logged and plays nothing. The
// callback target is not retained; it is normally the armature's parent.
class ArmatureAnimation {
public:
    explicit ArmatureAnimation(Armature* armature) : m_armature(armature) {}

    // A copy: the manager's descriptions may be dropped while the armature lives.
    void setData(const ArmatureData& data) { m_data = data; }
    // loop: -1 the movement's own setting, 0 no, above 0 yes. The time to
    // blend from the last movement plays no part here.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playByIndex(int index, int durationTo = -1, int loop = -1);
    void stop();
    void setSpeedScale(float scale) { m_speedScale = scale; }
    float getSpeedScale() const { return m_speedScale; }
    void setMovementEventCallFunc(Ref* target, SEL_MovementEventCallFunc selector);

    const std::string& getCurrentMovementID() const { return m_current; }
    bool isPlaying() const { return m_playing; }
    bool isComplete() const { return m_complete; }
    int getMovementCount() const;

    void update(float dt);

private:
    void fire(MovementEventType type, const std::string& name);

    Armature* m_armature;  // not owned; the armature owns this
    ArmatureData m_data;
    std::string m_current;
    float m_duration = 0;
    bool m_loop = false;
    bool m_playing = false;
    bool m_complete = false;
    bool m_startPending = false;
    double m_elapsed = 0;
    float m_speedScale = 1;
    unsigned long m_generation = 0;
    Ref* m_target = nullptr;  // not owned
    SEL_MovementEventCallFunc m_selector = nullptr;
};

}  // namespace engine
