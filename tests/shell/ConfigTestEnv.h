#pragma once

#include <string>
#include <vector>

#include "FileUtils.h"
#include "GameConfig.h"
#include "TestEnv.h"

namespace shell_testing {

// A temporary folder that is the engine's only search path while the object
// lives; the previous search paths come back afterwards.
class ScopedAssets {
public:
    ScopedAssets() : m_previous(engine::FileUtils::getInstance().getSearchPaths()) {
        engine::FileUtils::getInstance().setSearchPaths({m_dir.path()});
    }
    ~ScopedAssets() { engine::FileUtils::getInstance().setSearchPaths(m_previous); }
    void write(const std::string& name, const std::string& text) const { m_dir.write(name, text); }
    const std::string& path() const { return m_dir.path(); }

private:
    testing_support::TempDir m_dir;
    std::vector<std::string> m_previous;
};

// Makes g_pGameConfig point at a configuration for the life of the object.
class ScopedGlobalConfig {
public:
    explicit ScopedGlobalConfig(GameConfig* config) : m_previous(g_pGameConfig) {
        g_pGameConfig = config;
    }
    ~ScopedGlobalConfig() { g_pGameConfig = m_previous; }

private:
    GameConfig* m_previous;
};

inline int parse(GameConfig& config, const std::string& text) {
    return config.parseGameConfig(text.data(), text.size());
}

}  // namespace shell_testing
