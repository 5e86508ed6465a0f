#pragma once

namespace engine {

// What every libcurl transfer of the program shares (the HTTP client, the
// resource-pack downloader).

// libcurl's global set-up, done once for the whole process and never undone:
// a clean-up per transfer would race with transfers on other threads.
// Any thread. Answers whether the one set-up succeeded.
bool curlGlobalInit();

// Sets the options common to all transfers on an easy handle (a CURL*):
// redirects followed (at most 10), http and https only, so no redirect leads
// to a local file; no signals, as transfers run on worker threads; 30 s to
// connect; given up after a minute in which no byte arrived.
void applyCurlDefaults(void* easy);

}  // namespace engine
