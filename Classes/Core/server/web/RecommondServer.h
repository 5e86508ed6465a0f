#pragma once

#include "CustomWebBase.h"
#include "Ref.h"

// The recommended-server service: which game servers to use for each scene.
// Ends in IWeb::onRecommondServer, with false and no scenes on any failure.
//
// Threads: main thread only.
class RecommondServer : public engine::Ref, public CustomWebBase {
public:
    RecommondServer() = default;

    void reqRecommondServer(int gameId);
    void onRecommondBack(engine::HttpClient* client, engine::HttpResponse* response);
};
