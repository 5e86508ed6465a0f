#pragma once

#include <functional>
#include <string>

#include "CurlSetup.h"

namespace engine {

class HttpClient;
class HttpResponse;

// One HTTP GET request for the shared HttpClient: the address, the completion
// and a tag text the caller reads back in its completion.
//
// Reference counted: `new HttpRequest` starts with one reference, owned by the
// creator; release() drops one and deletes the request at zero. send() takes a
// reference of its own until the completion has run, so the usual pattern is
// create, set up, send, release.
//
// The completion target given with an object is kept alive the same way: the
// request takes a reference on it (its retain()) and drops it (release()) when
// the request goes, so the target outlives the transfer and its completion.
//
// Threads: main thread only, counting included; the client's worker thread
// never touches a request.
class HttpRequest {
public:
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    HttpRequest() = default;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void retain() { ++m_references; }
    void release();
    int getReferenceCount() const { return m_references; }

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }

    // The bounds of this request's transfer (by default 4 MiB of body and
    // 30 s in all); passing either fails the request.
    void setLimits(const TransferLimits& limits) { m_limits = limits; }
    const TransferLimits& getLimits() const { return m_limits; }
    void setMaxBodyBytes(size_t bytes) { m_limits.maxBodyBytes = bytes; }
    void setTimeLimitMillis(long millis) { m_limits.timeLimitMillis = millis; }

    // The completion as an object and its operation. The target needs
    // retain() and release(), as every reference-counted engine object has.
    template <class Target>
    void setResponseCallback(Target* target,
                             void (Target::*operation)(HttpClient*, HttpResponse*)) {
        if (!target) {
            setResponseCallback(Callback());
            return;
        }
        target->retain();
        setCallback(
            [target, operation](HttpClient* c, HttpResponse* r) { (target->*operation)(c, r); },
            [target] { target->release(); });
    }
    // The completion as a plain function; nothing is kept alive for it.
    void setResponseCallback(Callback callback) { setCallback(std::move(callback), nullptr); }

    // Runs the completion, if any (the client does this on the main thread).
    void complete(HttpClient* client, HttpResponse* response) const;

private:
    ~HttpRequest();
    void setCallback(Callback callback, std::function<void()> dropTarget);

    int m_references = 1;
    std::string m_url;
    std::string m_tag;
    TransferLimits m_limits = TransferLimits::forRequests();
    Callback m_callback;
    std::function<void()> m_dropTarget;  // releases the target of m_callback
};

}  // namespace engine
