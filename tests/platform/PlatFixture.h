#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "GamePlatAndroid.h"
#include "InProcessHost.h"
#include "MainThread.h"
#include "PlatEvents.h"
#include "TestEnv.h"

// A bridge on an in-process host, a listener of its events and a fresh
// settings store; frame() is what the frame tick does for the bridge.
class PlatFixture : public ::testing::Test {
protected:
    PlatFixture() : plat(std::make_unique<GamePlatAndroid>(&host)) {
        engine::setMainThread();
        plat->addListener(&events);
    }
    ~PlatFixture() override {
        if (plat) plat->removeListener(&events);
    }

    void frame() {
        engine::drainMainThreadQueue();
        plat->onGamePlatUpdate();
    }
    // Frames until nothing more arrives (at most limit frames); answers how
    // many events fired.
    size_t frames(int limit = 50) {
        size_t before = events.events.size();
        for (int i = 0; i < limit; ++i) frame();
        return events.events.size() - before;
    }

    testing_support::ScopedWritablePath writable;
    InProcessHost host;
    std::unique_ptr<GamePlatAndroid> plat;
    PlatEvents events;
};
