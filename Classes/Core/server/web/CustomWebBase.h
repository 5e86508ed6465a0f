#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "CurlSetup.h"
#include "HttpClient.h"
#include "HttpRequest.h"

class IWeb;

namespace engine {
class HttpResponse;
}

// Starts a GET of the address on the shared HTTP client whose completion is
// target->*operation; the request holds a reference on the target until the
// completion has run (create, send, drop the creator's reference). A body
// above the limits' size or a transfer longer than their time fails.
template <class Target>
void startWebGet(Target* target, const std::string& address,
                 void (Target::*operation)(engine::HttpClient*, engine::HttpResponse*),
                 const std::string& key, const std::string& tag,
                 const engine::TransferLimits& limits) {
    auto* request = new engine::HttpRequest();
    request->setUrl(address);
    request->setTag(tag);
    request->setLimits(limits);
    request->setResponseCallback(target, operation);
    engine::HttpClient::getInstance()->send(request, key);
    request->release();
}

// The body of a response that arrived whole (2xx, transfer complete, within
// its limits). Otherwise false, after logging "<prefix>error buffer: <reason>"
// unless the response is absent.
bool readAnswerBody(const engine::HttpResponse* response, const char* logPrefix, std::string* body);

// The service address, client key and completion interface every web request
// object holds (the second base of each; the first is engine::Ref, so that a
// request under way can hold the object). An object is made with new, holding
// its maker's reference, and let go with release(): a request still under way
// keeps it until its completion has run. Without a completion interface an
// answer is read no further and reported to no one.
//
// Threads: main thread only.
class CustomWebBase {
public:
    void setWebCallBack(IWeb* web) { m_pWeb = web; }
    void setWebBase(std::string base, std::string key);
    std::string getWebBase() const { return m_webBase; }
    std::string getGameWebKey() const { return m_gameWebKey; }
    // The bounds of this object's requests: the HTTP client's own unless set.
    void setTransferLimits(const engine::TransferLimits& limits) { m_limits = limits; }

protected:
    CustomWebBase() = default;
    ~CustomWebBase() = default;

    template <class Target>
    void sendWebGet(Target* target, const std::string& address,
                    void (Target::*operation)(engine::HttpClient*, engine::HttpResponse*)) {
        startWebGet(target, address, operation, m_gameWebKey, std::string(), m_limits);
    }

    IWeb* m_pWeb = nullptr;  // the game manager, which outlives every request object
    std::string m_webBase;
    std::string m_gameWebKey;
    engine::TransferLimits m_limits = engine::TransferLimits::forRequests();
};

// The maker's reference on a web request object, let go when the pointer goes
// (a request still under way keeps the object until its completion has run).
struct WebObjectRelease {
    template <class T>
    void operator()(T* object) const {
        object->release();
    }
};
template <class T>
using WebObjectPtr = std::unique_ptr<T, WebObjectRelease>;
