#pragma once

#include <memory>
#include <string>

namespace engine {

class HttpRequest;

// The shared asynchronous HTTP GET client on libcurl.
//
// send() hands a request to one worker thread, which runs every transfer under
// way at once (redirects followed, http and https only, each transfer within
// its request's size and time limits). When a transfer ends
// its completion is posted to the main thread (postToMainThread), so it runs
// when the main thread next drains that queue, never inside send(). The
// completion gets this client and a response; the request, and its completion
// target, stay alive until the completion has run. Transfers still under way
// when the process ends are dropped without a completion.
//
// Threads: getInstance() and send() on the main thread; completions run on
// the main thread. The worker sees only its own copy of the address, and the
// queue between the two is guarded by one mutex of the client.
class HttpClient {
public:
    static HttpClient* getInstance();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of the request's address. The key is accepted for the
    // callers' sake and not used. A request the client cannot start still
    // completes, as a failure.
    void send(HttpRequest* request, const std::string& key = std::string());

private:
    HttpClient();
    ~HttpClient();

    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace engine
