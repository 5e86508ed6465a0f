#pragma once

#include <string>

#include "CustomWebBase.h"
#include "Ref.h"

// The activity-list service. Ends in IWeb::onActiveConfig with the list, or
// IWeb::onActiveConfigFailed.
//
// Threads: main thread only.
class ActiveConfig : public engine::Ref, public CustomWebBase {
public:
    ActiveConfig() = default;

    void reqConfig(int gameId, std::string channel, int version, int userId);
    void onConfigBack(engine::HttpClient* client, engine::HttpResponse* response);
};
