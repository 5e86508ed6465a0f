// Any body, with any status, as the answer of each HTTP web service (the
// recommended servers, the configuration document, the profile change, the
// activities, the switches, the web and cheap items, the login verify) and as
// a head picture: each service's completion reads it and reports to the
// completion interface. No crash, no read outside the body, a list within its
// bound, and a head picture only ever stored in the day's head folder under a
// plain name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AccountLogin.h"
#include "ActiveConfig.h"
#include "FileUtils.h"
#include "FuzzSupport.h"
#include "HttpGetImg.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "IWeb.h"
#include "ListBounds.h"
#include "ModifyUserInfo.h"
#include "RecommondServer.h"
#include "ReqCheapItemCfg.h"
#include "ReqGameConfig.h"
#include "ReqWebItemCfg.h"
#include "SwitchInfo.h"
#include "Utils.h"

namespace {

using fuzzing::require;

std::string g_folder;

class CheckingWeb : public IWeb {
public:
    void onRecommondServer(bool, std::vector<SenceServer> scenes) override {
        require(scenes.size() <= static_cast<size_t>(ListBounds::kRecommendScenes), "scenes");
        for (const SenceServer& s : scenes)
            require(s.serverids.size() <= static_cast<size_t>(ListBounds::kRecommendServers),
                    "servers");
    }
    void onActiveConfig(ActiveConfigList list) override {
        require(list.size() <= static_cast<size_t>(ListBounds::kActivities), "activities");
    }
    void onGetPicRet(int, int, std::string path) override {
        const std::string folder =
            engine::FileUtils::getInstance().getWritablePath() + "Head/" + getData() + "/";
        require(path.compare(0, folder.size(), folder) == 0, "a picture outside its folder");
        const std::string name = path.substr(folder.size());
        require(!name.empty() && name.find('/') == std::string::npos && name != "." &&
                    name.find("..") == std::string::npos,
                "a picture name that is not plain");
    }
};

template <class Service>
Service* service(IWeb* web) {
    auto* s = new Service();
    s->setWebCallBack(web);
    s->setWebBase("http://127.0.0.1:9/", "key");
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    g_folder = fuzzing::scratchFolder("web");
    engine::FileUtils::getInstance().setWritablePath(g_folder);
    return 0;
}

// A byte for the service, a byte for the outcome (status 200, 404 or no
// answer), a chunk for the address asked (the picture's name comes from it),
// the rest for the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CheckingWeb web;
    static RecommondServer* recommend = service<RecommondServer>(&web);
    static ReqGameConfig* config = service<ReqGameConfig>(&web);
    static ModifyUserInfo* modify = service<ModifyUserInfo>(&web);
    static ActiveConfig* activities = service<ActiveConfig>(&web);
    static SwitchInfo* switches = service<SwitchInfo>(&web);
    static ReqWebItemCfg* webItems = service<ReqWebItemCfg>(&web);
    static ReqCheapItemCfg* cheapItems = service<ReqCheapItemCfg>(&web);
    static AccountLogin* verify = new AccountLogin();
    static HttpGetImg* pictures = [] {
        HttpGetImg* p = HttpGetImg::instance();
        p->setWebCallBack(&web);
        return p;
    }();

    fuzzing::Input in(data, size);
    const uint8_t which = in.byte();
    const uint8_t outcome = in.byte();
    const std::string address = in.chunk();
    const std::string body = in.rest();

    auto* request = new engine::HttpRequest();
    request->setUrl(address);
    request->setTag("7");
    const long status = outcome % 3 == 0 ? 200 : outcome % 3 == 1 ? 404 : 0;
    engine::HttpResponse response(request, status == 200, status,
                                  std::vector<char>(body.begin(), body.end()),
                                  status == 200 ? "" : "failed");
    request->release();
    switch (which % 9) {
        case 0:
            recommend->onRecommondBack(nullptr, &response);
            break;
        case 1:
            config->onServerBack(nullptr, &response);
            break;
        case 2:
            modify->onModifyBack(nullptr, &response);
            break;
        case 3:
            activities->onConfigBack(nullptr, &response);
            break;
        case 4:
            switches->onCallBack(nullptr, &response);
            switches->getSwitchByKey("highPay");
            break;
        case 5:
            webItems->onCallBack(nullptr, &response);
            break;
        case 6:
            cheapItems->onCallBack(nullptr, &response);
            break;
        case 7:
            verify->parseLoginMsg(body);
            break;
        default:
            pictures->onHttpRequestRptImg(nullptr, &response);
            fuzzing::emptyFolder(g_folder);
            break;
    }
    return 0;
}
