#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

#include "IGameServerEvent.h"

// The transport alone, as a benchmark's baseline: a link's listener that
// only counts the answers to the player-count request, and the loop that
// cycles until a condition holds.
namespace bench_support {

struct BareListener : IGameServerEvent {
    void onConnect(int, bool ok) override { connected = connected || ok; }
    void onScenePlayerNum(int, ScenePlayerNum counts) override {
        benchmark::DoNotOptimize(counts);
        ++answers;
    }
    std::atomic<bool> connected{false};
    int answers = 0;
};

// Runs cycle until done holds; false when the limit passes first.
template <class Done, class Cycle>
bool spin(Done done, Cycle cycle, std::chrono::seconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        cycle();
    }
    return true;
}

}  // namespace bench_support
