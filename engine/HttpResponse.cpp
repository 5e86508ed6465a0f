/*
 * Carries a finished transfer's result: the constructor moves the body and error text in and
 * retains the request, and the destructor gives that one reference back.
 */
#include "HttpResponse.h"

#include "HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool succeeded, long responseCode,
                           std::vector<char> body, std::string errorText)
    : m_request(request),
      m_succeeded(succeeded),
      m_responseCode(responseCode),
      m_body(std::move(body)),
      m_errorText(std::move(errorText)) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() {
    if (m_request) m_request->release();
}

}  // namespace engine
