#include "HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    if (m_dropTarget) m_dropTarget();
}

void HttpRequest::release() {
    if (--m_references == 0) delete this;
}

void HttpRequest::setCallback(Callback callback, std::function<void()> dropTarget) {
    // The new target is already held; only then is the old one let go, in case
    // both are the same object.
    std::function<void()> old = std::move(m_dropTarget);
    m_callback = std::move(callback);
    m_dropTarget = std::move(dropTarget);
    if (old) old();
}

void HttpRequest::complete(HttpClient* client, HttpResponse* response) const {
    if (m_callback) m_callback(client, response);
}

}  // namespace engine
