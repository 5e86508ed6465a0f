#include "RecommondServer.h"

#include <vector>

#include "IWeb.h"
#include "ListBounds.h"
#include "Log.h"
#include "WebJson.h"
#include "WebQuery.h"

void RecommondServer::reqRecommondServer(int gameId) {
    std::string address = m_webBase + "?gameId=" + std::to_string(gameId);
    engine::log("recommond url :%s", maskAddressForLog(address).c_str());
    sendWebGet(this, address, &RecommondServer::onRecommondBack);
}

void RecommondServer::onRecommondBack(engine::HttpClient*, engine::HttpResponse* response) {
    if (!m_pWeb) return;
    std::string body;
    Json::Value root;
    if (!readAnswerBody(response, "", &body) || !parseWebAnswer(body, "recommended servers", &root)) {
        m_pWeb->onRecommondServer(false, {});
        return;
    }
    engine::log("%s", body.c_str());
    int ret = -1;
    engine::jsonGet(root, "ret", &ret);
    if (ret != 1) {
        m_pWeb->onRecommondServer(false, {});
        return;
    }
    const Json::Value& data = jsonElements(root, "data");
    bool fits = withinBound(data.size(), ListBounds::kRecommendScenes, "recommended scenes");
    for (const Json::Value& entry : data) {
        if (!fits) break;
        fits = withinBound(jsonElements(entry, "serverlist").size(), ListBounds::kRecommendServers,
                           "recommended servers of a scene");
    }
    if (!fits) {
        m_pWeb->onRecommondServer(false, {});
        return;
    }
    std::vector<SenceServer> scenes;
    for (const Json::Value& entry : data) {
        SenceServer scene;
        engine::jsonGet(entry, "senceid", &scene.senceid);
        for (const Json::Value& server : jsonElements(entry, "serverlist")) {
            // A server without a numeric id names no server at all.
            int id = 0;
            if (engine::jsonGet(server, "serverid", &id)) scene.serverids.push_back(id);
        }
        scenes.push_back(std::move(scene));
    }
    m_pWeb->onRecommondServer(true, std::move(scenes));
}
