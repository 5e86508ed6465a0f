#pragma once

#include <string>
#include <vector>

#include "ISceneAdapter.h"
#include "Ref.h"

// Loads one screen's pictures asynchronously and, when the last has arrived,
// asks its adapter to make the change it was given. The engine's texture cache
// keeps the loader alive while loads are under way.
//
// Threads: main thread only; the completions come on the main thread.
class LoadImages : public engine::Ref {
public:
    static LoadImages* create();

    // The adapter is not owned (the scene switcher, which lives for ever).
    void registAdapter(ISceneAdapter* adapter) { m_pAdapter = adapter; }
    // Without a configuration nothing happens (logged). Without pictures the
    // adapter switches at once.
    void onLoadImg(SceneChange change, const std::vector<std::string>& pictures);
    // One picture has arrived (the texture, or null when it could not be
    // loaded: missing art does not stop the switch).
    void onLoadBack(engine::Ref* texture);

    int getPending() const { return m_nPending; }

private:
    LoadImages() = default;

    int m_nPending = 0;
    SceneChange m_change;
    ISceneAdapter* m_pAdapter = nullptr;
};
