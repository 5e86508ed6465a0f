/*
 * Runs a small state machine over the current movement: play arms it, and update fires the start
 * event, advances the clock and reports the end of a pass. Callbacks run in the middle of update
 * and may call back into play or stop, so both bump a generation counter that update compares
 * after the start event.
 */
#include "ArmatureAnimation.h"

#include <cmath>

#include "Armature.h"
#include "Log.h"

namespace engine {

void ArmatureAnimation::play(const std::string& name, int, int loop) {
    const MovementData* movement = m_data.movement(name);
    if (!movement) {
        log("armature: movement not found: %s", name.c_str());
        return;
    }
    // A failed lookup returns before this point, so the movement already playing goes on
    // undisturbed.
    ++m_generation;
    m_current = movement->name;
    m_duration = movement->duration;
    m_loop = loop < 0 ? movement->loop : loop > 0;
    m_playing = true;
    m_complete = false;
    m_startPending = true;
    m_elapsed = 0;
}

void ArmatureAnimation::playByIndex(int index, int durationTo, int loop) {
    if (index < 0 || index >= static_cast<int>(m_data.movements.size())) {
        log("armature: movement index out of range: %d", index);
        return;
    }
    play(m_data.movements[static_cast<size_t>(index)].name, durationTo, loop);
}

void ArmatureAnimation::stop() {
    ++m_generation;
    m_playing = false;
    m_startPending = false;
}

int ArmatureAnimation::getMovementCount() const {
    return static_cast<int>(m_data.movements.size());
}

void ArmatureAnimation::setMovementEventCallFunc(Ref* target, SEL_MovementEventCallFunc selector) {
    m_target = target;
    m_selector = selector;
}

void ArmatureAnimation::fire(MovementEventType type, const std::string& name) {
    if (m_target && m_selector) (m_target->*m_selector)(m_armature, type, name);
}

void ArmatureAnimation::update(float dt) {
    if (!m_playing) return;
    // A callback that plays another movement (or stops) ends this update.
    unsigned long generation = m_generation;
    // Copied because a callback that calls play rewrites m_current while fire still holds a
    // reference to the name.
    std::string name = m_current;
    if (m_startPending) {
        m_startPending = false;
        fire(MovementEventType::START, name);
        if (m_generation != generation) return;
    }
    m_elapsed += static_cast<double>(dt) * m_speedScale;
    // The tolerance absorbs rounding in summed frame times: 0.999995 counts as having reached a
    // duration of 1.
    if (m_elapsed + 1e-5 < m_duration) return;
    // With a duration of 1 and 2.3 elapsed, one event fires and 0.3 carries over; a zero duration
    // resets to 0, since fmod by zero gives NaN.
    if (m_loop) {
        // One loop-complete a frame at most, whatever the frame's length.
        m_elapsed = m_duration > 0 ? std::fmod(m_elapsed, static_cast<double>(m_duration)) : 0;
        fire(MovementEventType::LOOP_COMPLETE, name);
    } else {
        // Set before the event, so the callback sees the finished state and a play it makes is not
        // overwritten afterwards.
        m_playing = false;
        m_complete = true;
        fire(MovementEventType::COMPLETE, name);
    }
}

}  // namespace engine
