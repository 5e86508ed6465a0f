#pragma once

#include <string>
#include <vector>

#include "CustomWebBase.h"
#include "Ref.h"
#include "WebRecords.h"

// The cheap-item offer service. Ends in IWeb::onReqCheapGiftRet: 1 with the
// last offer of the answer, or -1. Every offer of every answer is also kept,
// in order, and the list is never emptied.
//
// Threads: main thread only.
class ReqCheapItemCfg : public engine::Ref, public CustomWebBase {
public:
    ReqCheapItemCfg() = default;

    // commonData: the query text the host supplies for web items.
    void reqCheapItemInfo(std::string commonData);
    void onCallBack(engine::HttpClient* client, engine::HttpResponse* response);

    std::vector<CheapItem> getCheapItemInfo() const { return m_items; }

private:
    std::vector<CheapItem> m_items;
};
