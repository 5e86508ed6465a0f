#pragma once

#include <string>

#include "CustomWebBase.h"
#include "Ref.h"

// The server configuration document, fetched from the whole address the game
// manager composes. Ends in IWeb::onGameConfig with the document's text, or
// IWeb::onGameConfigFailed.
//
// Threads: main thread only.
class ReqGameConfig : public engine::Ref, public CustomWebBase {
public:
    ReqGameConfig() = default;

    void reqGameConfig(std::string url);
    void onServerBack(engine::HttpClient* client, engine::HttpResponse* response);
};
