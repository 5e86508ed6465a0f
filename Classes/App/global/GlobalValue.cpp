#include "GlobalValue.h"

#include "BaseGamePlat.h"
#include "GameInfoSave.h"
#include "GameSDK.h"
#include "SceneControl.h"
#include "Scheduler.h"
#include "SharedSoundMap.h"

namespace {

// The game screen's layer id: while it is current the tick is never stopped.
constexpr int kGameLayer = 100;

}  // namespace

GlobalValue g_lobby;

GlobalValue::GlobalValue() {
    setUpdateGameSDK(true);
}

GlobalValue::~GlobalValue() {
    engine::Scheduler::getInstance().unschedule(engine::scheduleSelector(&GlobalValue::updateGameSDK),
                                                this);
}

void GlobalValue::updateGameSDK(float) {
    // Game::initGame sets both before the first frame of a launched client; a
    // frame stepped before that (a host that never launched) pumps nothing.
    if (m_pGamePlat) m_pGamePlat->onGamePlatUpdate();
    if (m_pGameSDK) m_pGameSDK->onGameSDKUpdate();
}

void GlobalValue::setUpdateGameSDK(bool on) {
    auto& scheduler = engine::Scheduler::getInstance();
    auto tick = engine::scheduleSelector(&GlobalValue::updateGameSDK);
    if (on) {
        scheduler.schedule(tick, this, 0.0f, false);
        return;
    }
    if (SceneControl::instance()->getCurrentLayer() == kGameLayer) return;
    scheduler.unschedule(tick, this);
}

bool GlobalValue::isNewUser(NEW_TYPE type) {
    if (type > 0) return false;
    int userId = m_pGameSDK ? m_pGameSDK->getGameManager()->getUserId() : 0;
    std::string key = "new_state_" + std::to_string(static_cast<int>(type)) + "_" +
                      std::to_string(userId);
    if (GameInfoSave::instance()->getStringForKey(key.c_str(), "") == "1") return false;
    GameInfoSave::instance()->setStringForKey(key.c_str(), "1");
    return true;
}

std::map<int, std::string> GlobalValue::getSoundMap() const {
    return sharedSoundMap();
}

void GlobalValue::setSoundMap(std::map<int, std::string> soundMap) {
    sharedSoundMap() = std::move(soundMap);
}
