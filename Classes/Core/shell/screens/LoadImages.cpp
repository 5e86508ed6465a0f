/*
 * Queues a screen's pictures with the texture cache and counts the completions down to the scene
 * switch.
 */
#include "LoadImages.h"

#include <cstdio>

#include "GameConfig.h"
#include "Log.h"
#include "TextureCache.h"

LoadImages* LoadImages::create() {
    auto* loader = new LoadImages();
    loader->autorelease();
    return loader;
}

void LoadImages::onLoadImg(SceneChange change, const std::vector<std::string>& pictures) {
    if (!g_pGameConfig) {
        engine::log("error:the game config is null");
        return;
    }
    char tag[64];
    std::snprintf(tag, sizeof(tag), "com.velkora.v%d", g_pGameConfig->getGameID());
    m_change = change;
    // Set before the first load is queued, because onLoadBack() counts down from it. Three
    // pictures need three completions; an empty list would never bring one, hence the direct
    // switch below.
    m_nPending = static_cast<int>(pictures.size());
    if (pictures.empty()) {
        if (m_pAdapter) m_pAdapter->switchScene(m_change);
        return;
    }
    for (const std::string& picture : pictures) {
        engine::log("%s", picture.c_str());
        engine::TextureCache::getInstance().addImageAsync(
            picture, this, engine::senderSelector(&LoadImages::onLoadBack), tag);
    }
}

void LoadImages::onLoadBack(engine::Ref*) {
    --m_nPending;
    if (m_nPending == 0 && m_pAdapter) m_pAdapter->switchScene(m_change);
}
