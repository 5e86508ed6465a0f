#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "AudioEngine.h"
#include "Director.h"
#include "FileUtils.h"
#include "InputSimulator.h"
#include "Scene.h"
#include "TestEnv.h"

namespace engine_test {

// A fresh engine for each test: no scenes, no registrations, empty caches, a
// temporary folder first in the search paths for the files a test writes.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance().reset();
        engine::InputSimulator::reset();
        engine::AudioEngine::clearRecordedCalls();
        m_savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({m_assets.path()});
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::InputSimulator::reset();
        engine::FileUtils::getInstance().setSearchPaths(m_savedPaths);
    }

    static engine::Director& director() { return engine::Director::getInstance(); }
    void step(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) director().stepFrame(dt);
    }
    // Runs a fresh scene and lets it enter.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director().runWithScene(scene);
        step();
        return scene;
    }
    // The first bytes of a PNG file of that size (enough for its header).
    static std::string png(uint32_t w, uint32_t h) {
        std::string b("\x89PNG\r\n\x1a\n", 8);
        b += std::string("\0\0\0\x0dIHDR", 8);
        for (uint32_t v : {w, h})
            for (int shift = 24; shift >= 0; shift -= 8)
                b += static_cast<char>((v >> shift) & 0xff);
        b += std::string("\x08\x06\0\0\0", 5);
        return b;
    }
    void writeAsset(const std::string& name, const std::string& contents) {
        m_assets.write(name, contents);
    }

    testing_support::TempDir m_assets;

private:
    std::vector<std::string> m_savedPaths;
};

}  // namespace engine_test
