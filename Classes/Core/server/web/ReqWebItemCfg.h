#pragma once

#include <string>

#include "CustomWebBase.h"
#include "Ref.h"

// The web-shop item service: the one goods item offered in a pay scene. Every
// answer ends in exactly one IWeb::onReqWebItemInfoRet: 1 with the item, or -1
// with whatever of the record could be read.
//
// Threads: main thread only.
class ReqWebItemCfg : public engine::Ref, public CustomWebBase {
public:
    ReqWebItemCfg() = default;

    // commonData: the query text the host supplies for web items.
    void reqWebItemInfo(int paySceneId, std::string commonData, int extra);
    void onCallBack(engine::HttpClient* client, engine::HttpResponse* response);
};
