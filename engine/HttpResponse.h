#pragma once

#include <string>
#include <vector>

namespace engine {

class HttpRequest;

// The outcome of one HttpRequest, handed to its completion on the main thread
// and valid only during that call. It holds a reference on its request.
//
// Success means the transfer finished and the server answered with a 2xx
// status; anything else (no connection, a cut-off body, a 404, a body past
// the request's size limit, a transfer past its time limit) is a failure with
// an error text. The body of an error status is kept; a transfer cut off by a
// limit leaves no body.
class HttpResponse {
public:
    HttpResponse(HttpRequest* request, bool succeeded, long responseCode, std::vector<char> body,
                 std::string errorText);
    ~HttpResponse();
    HttpResponse(const HttpResponse&) = delete;
    HttpResponse& operator=(const HttpResponse&) = delete;

    HttpRequest* getHttpRequest() const { return m_request; }
    bool isSucceed() const { return m_succeeded; }
    // The HTTP status, 0 when no answer arrived.
    long getResponseCode() const { return m_responseCode; }
    const std::vector<char>& getResponseData() const { return m_body; }
    const std::string& getErrorBuffer() const { return m_errorText; }

private:
    HttpRequest* m_request;  // holds one reference
    bool m_succeeded;
    long m_responseCode;
    std::vector<char> m_body;
    std::string m_errorText;
};

}  // namespace engine
