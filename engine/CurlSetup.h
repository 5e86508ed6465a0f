#pragma once

#include <cstddef>
#include <string>

namespace engine {

// What every libcurl transfer of the program shares (the HTTP client, the
// resource-pack downloader).

// libcurl's global set-up, done once for the whole process and never undone:
// a clean-up per transfer would race with transfers on other threads.
// Any thread. Answers whether the one set-up succeeded.
bool curlGlobalInit();

// The bounds of one transfer. A body that would pass maxBodyBytes, or a
// transfer still under way after timeLimitMillis (connecting included), is a
// failed transfer, and what was received of it is dropped. A time limit of 0
// or less is taken as the default one: no transfer runs unbounded.
struct TransferLimits {
    size_t maxBodyBytes = 4u * 1024 * 1024;
    long timeLimitMillis = 30 * 1000;

    // Requests of the HTTP client: answers, pages, pictures.
    static TransferLimits forRequests() { return TransferLimits(); }
    // Resource packs.
    static TransferLimits forPacks() { return TransferLimits{256u * 1024 * 1024, 10 * 60 * 1000}; }
};

// Sets the options common to all transfers on an easy handle (a CURL*):
// redirects followed (at most 10), http and https only, so no redirect leads
// to a local file; no signals, as transfers run on worker threads; 30 s to
// connect; given up after a minute in which no byte arrived.
void applyCurlDefaults(void* easy);

// Sets the overall time limit, and refuses at once a body whose announced
// length passes the cap (the writer still counts what actually arrives).
void applyTransferLimits(void* easy, const TransferLimits& limits);

// The failure text of a body that passed its cap.
std::string bodyTooLargeText(const TransferLimits& limits);

}  // namespace engine
