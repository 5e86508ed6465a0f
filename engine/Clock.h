#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Milliseconds since 1970 from the wall clock, or from the clock a test put in
// its place. Every time helper and debounce reads this.
int64_t nowMillis();

// Replaces the clock (tests drive time by hand); an empty function restores the
// wall clock.
void setMillisClock(std::function<int64_t()> clock);

}  // namespace engine
