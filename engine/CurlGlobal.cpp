/*
 * Runs libcurl's global set-up through call_once, so simultaneous first callers wait and share one
 * result.
 */
#include "CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

bool curlGlobalInit() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
    return ok;
}

}  // namespace engine
