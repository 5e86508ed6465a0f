/*
 * Holds the libcurl set-up that transfers share: the one-time global initialisation, the common
 * handle options and the limits of a single transfer.
 */
#include "CurlSetup.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

bool curlGlobalInit() {
    static std::once_flag once;
    static bool ok = false;
    // A failed set-up is remembered and not tried again.
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_ALL) == CURLE_OK; });
    return ok;
}

void applyCurlDefaults(void* handle) {
    CURL* easy = static_cast<CURL*>(handle);
    // curl_easy_setopt is variadic and reads such options as long, hence the L suffixes.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 60L);
}

void applyTransferLimits(void* handle, const TransferLimits& limits) {
    CURL* easy = static_cast<CURL*>(handle);
    // A limit of -5 or 0 becomes 30000 ms; passed on as 0, it would mean no timeout to libcurl.
    long millis =
        limits.timeLimitMillis > 0 ? limits.timeLimitMillis : TransferLimits().timeLimitMillis;
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis);
    // The cast matters because this option reads a curl_off_t from the variadic arguments.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
}

std::string bodyTooLargeText(const TransferLimits& limits) {
    return "the body is larger than its limit of " + std::to_string(limits.maxBodyBytes) + " bytes";
}

}  // namespace engine
