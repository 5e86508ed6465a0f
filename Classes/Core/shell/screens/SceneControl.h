#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ISceneAdapter.h"
#include "SceneTypes.h"

namespace engine {
class Scene;
}
class LoadImages;

// The one place where full screens are switched. Screens are registered by
// layer id; a change request records its layer as current, has the screen's
// pictures loaded, and when the last has arrived replaces the running scene
// through the director (which makes the change on the next frame), wrapped in
// one of 26 transitions of 0.3 s. A newer accepted request voids an older one
// still loading: its switch finds another current layer and is ignored.
//
// Threads: main thread only.
class SceneControl : public ISceneAdapter {
public:
    // The one instance, made on first use and never destroyed.
    static SceneControl* instance();

    SceneControl(const SceneControl&) = delete;
    SceneControl& operator=(const SceneControl&) = delete;

    // Stores or overwrites the layer's entry.
    void registScene(int layerId, ScenePreload preload);
    // Ignored when the layer is already current (with screens switched to
    // before), or, with debounce, within 500 ms of the last change that
    // passed this check.
    void changeScene(SceneChange change, bool debounce);
    // Back to the previous layer of the store (at most once per 400 ms).
    void popScene(SceneType type, SceneAction action);

    void switchScene(SceneChange change) override;
    void runScene(int layerId);
    void pushScene(int layerId);
    void replaceScene(int layerId, SceneAction action);
    void replaceScene(engine::Scene* scene, SceneAction action);
    void popScene();
    // A new scene holding the layer's screen, or null.
    engine::Scene* getScene(int layerId);
    // The scene wrapped in the transition, the scene itself for no transition,
    // or null for no scene.
    engine::Scene* getTransition(engine::Scene* scene, SceneAction action);

    void addLayerToStore(int layerId);
    void delLayerFromStore(int layerId);
    void delLastLayerFromStore();

    int getCurrentLayer() const { return m_nCurrentLayer; }
    const std::vector<int>& getSceneStore() const { return m_sceneStores; }
    float getTransitionTime() const { return m_fTransitionTime; }

    // Tests only: forgets every registration, the store, the current layer,
    // the loaders and both time stamps.
    void resetForTest();

private:
    SceneControl() = default;
    ~SceneControl() override = default;

    std::map<int, ScenePreload> m_registry;
    float m_fTransitionTime = 0.3f;
    std::vector<int> m_sceneStores;
    int m_nCurrentLayer = -1;
    std::map<int, LoadImages*> m_loaders;  // retained
    // One stamp each for the process: the last change that passed the
    // debounce check, and the last accepted pop.
    int64_t m_lastChangeTime = 0;
    int64_t m_lastPopTime = 0;
};
