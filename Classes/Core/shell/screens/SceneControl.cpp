#include "SceneControl.h"

#include <algorithm>
#include <cstdlib>

#include "Director.h"
#include "Layer.h"
#include "LoadImages.h"
#include "Log.h"
#include "Scene.h"
#include "TransitionScene.h"
#include "Utils.h"

namespace {

using engine::TransitionKind;

// Transition ids 1 to 26 in order.
const TransitionKind kTransitions[] = {
    TransitionKind::MoveInL,          TransitionKind::MoveInR,
    TransitionKind::MoveInT,          TransitionKind::MoveInB,
    TransitionKind::JumpZoom,         TransitionKind::ProgressRadialCCW,
    TransitionKind::ProgressRadialCW, TransitionKind::ProgressHorizontal,
    TransitionKind::ProgressVertical, TransitionKind::ProgressInOut,
    TransitionKind::ProgressOutIn,    TransitionKind::CrossFade,
    TransitionKind::FadeTR,           TransitionKind::FadeBL,
    TransitionKind::FadeUp,           TransitionKind::FadeDown,
    TransitionKind::TurnOffTiles,     TransitionKind::SplitRows,
    TransitionKind::SplitCols,        TransitionKind::Fade,
    TransitionKind::ShrinkGrow,       TransitionKind::RotoZoom,
    TransitionKind::SlideInL,         TransitionKind::SlideInR,
    TransitionKind::SlideInT,         TransitionKind::SlideInB,
};
constexpr int kTransitionCount = sizeof(kTransitions) / sizeof(kTransitions[0]);
static_assert(kTransitionCount == 26, "one kind per transition id");

constexpr int64_t kChangeDebounceMs = 500;
constexpr int64_t kPopDebounceMs = 400;

}  // namespace

SceneControl* SceneControl::instance() {
    static SceneControl* control = new SceneControl();
    return control;
}

void SceneControl::registScene(int layerId, ScenePreload preload) {
    m_registry[layerId] = std::move(preload);
}

void SceneControl::changeScene(SceneChange change, bool debounce) {
    engine::log("%s enter layerid:%d", "changeScene", change.layerId);
    if (!m_sceneStores.empty() && change.layerId == m_nCurrentLayer) return;

    int64_t now = getCurrentTime();
    if (debounce && std::llabs(now - m_lastChangeTime) <= kChangeDebounceMs) return;
    m_lastChangeTime = now;

    auto entry = m_registry.find(change.layerId);
    if (entry == m_registry.end()) return;

    m_nCurrentLayer = change.layerId;
    addLayerToStore(change.layerId);

    LoadImages*& loader = m_loaders[change.layerId];
    if (!loader) {
        loader = LoadImages::create();
        loader->retain();
        loader->registAdapter(this);
    }
    loader->onLoadImg(change, entry->second.pictures);
}

void SceneControl::switchScene(SceneChange change) {
    engine::log("%s enter layerid:%d", "switchScene", change.layerId);
    if (change.layerId != m_nCurrentLayer) return;
    switch (change.type) {
        case SCENE_RUN:
            runScene(change.layerId);
            break;
        case SCENE_REPLACE:
            replaceScene(change.layerId, change.action);
            break;
        case SCENE_PUSH:
            pushScene(change.layerId);
            break;
        case SCENE_POP:
            popScene();
            break;
    }
}

void SceneControl::runScene(int layerId) {
    addLayerToStore(layerId);
    if (engine::Scene* scene = getScene(layerId))
        engine::Director::getInstance().runWithScene(scene);
}

void SceneControl::pushScene(int layerId) {
    addLayerToStore(layerId);
    if (engine::Scene* scene = getScene(layerId)) engine::Director::getInstance().pushScene(scene);
}

void SceneControl::replaceScene(int layerId, SceneAction action) {
    addLayerToStore(layerId);
    replaceScene(getScene(layerId), action);
}

void SceneControl::replaceScene(engine::Scene* scene, SceneAction action) {
    if (!scene) {
        engine::log("replace scene error : the pScene is null");
        return;
    }
    engine::log("%s enter", "replaceScene");
    engine::Director::getInstance().replaceScene(getTransition(scene, action));
}

void SceneControl::popScene() {
    delLastLayerFromStore();
    engine::Director::getInstance().popScene();
}

engine::Scene* SceneControl::getScene(int layerId) {
    auto entry = m_registry.find(layerId);
    engine::Layer* layer =
        entry != m_registry.end() && entry->second.create ? entry->second.create() : nullptr;
    if (!layer || layerId != m_nCurrentLayer) {
        engine::log("push scene error : the pLayer is null");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    engine::log("%s enter layer:%d  currentlayer:%d", "getScene", layerId, m_nCurrentLayer);
    return scene;
}

engine::Scene* SceneControl::getTransition(engine::Scene* scene, SceneAction action) {
    if (!scene) {
        engine::log("get transition error : the pScene is null");
        return nullptr;
    }
    int id = static_cast<int>(action);
    if (id < 1 || id > kTransitionCount) return scene;
    return engine::TransitionScene::create(kTransitions[id - 1], m_fTransitionTime, scene);
}

void SceneControl::addLayerToStore(int layerId) {
    delLayerFromStore(layerId);
    m_sceneStores.push_back(layerId);
}

void SceneControl::delLayerFromStore(int layerId) {
    m_sceneStores.erase(std::remove(m_sceneStores.begin(), m_sceneStores.end(), layerId),
                        m_sceneStores.end());
}

void SceneControl::delLastLayerFromStore() {
    if (!m_sceneStores.empty()) delLayerFromStore(m_sceneStores.back());
}

void SceneControl::popScene(SceneType type, SceneAction action) {
    int64_t now = getCurrentTime();
    if (std::llabs(now - m_lastPopTime) <= kPopDebounceMs) {
        engine::log("curTime-m_preTime <= 400 curTime:%lld, preTime:%lld",
                    static_cast<long long>(now), static_cast<long long>(m_lastPopTime));
        return;
    }
    m_lastPopTime = now;
    delLastLayerFromStore();
    if (!m_sceneStores.empty())
        changeScene(SceneChange{type, m_sceneStores.back(), action}, true);
    else
        engine::log("m_scenceStores.size() <= 0");
}

void SceneControl::resetForTest() {
    m_registry.clear();
    m_sceneStores.clear();
    m_nCurrentLayer = -1;
    for (auto& entry : m_loaders) entry.second->release();
    m_loaders.clear();
    m_lastChangeTime = 0;
    m_lastPopTime = 0;
}
