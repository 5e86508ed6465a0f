#pragma once

#include <string>
#include <vector>

#include "WebRecords.h"

// The completion interface of every web request object and of the
// head-picture downloader; the game manager is its one implementation. Every
// operation has an empty default body.
//
// Threads: called on the main thread only, from HTTP completions.
class IWeb {
public:
    virtual void onModifyRet(int /*ret*/, std::string /*text*/) {}
    virtual void onGameConfigFailed() {}
    virtual void onGameConfig(std::string /*document*/) {}
    virtual void onRecommondServer(bool /*ok*/, std::vector<SenceServer> /*scenes*/) {}
    virtual void onActiveConfigFailed() {}
    virtual void onActiveConfig(ActiveConfigList /*list*/) {}
    virtual void onReqSwitchRet(int /*ret*/, Switch /*sw*/) {}
    virtual void onGetPicRet(int /*ret*/, int /*userId*/, std::string /*path*/) {}
    virtual void onReqWebItemInfoRet(int /*ret*/, WebItem /*item*/) {}
    virtual void onReqCheapGiftRet(int /*ret*/, CheapItem /*item*/) {}

protected:
    ~IWeb() = default;
};
