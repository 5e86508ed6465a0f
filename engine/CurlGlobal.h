#pragma once

namespace engine {

// libcurl's global set-up, done once for the whole process and never undone:
// every transfer (the HTTP client, the resource-pack downloader) calls this
// first. Global clean-up is left out on purpose; doing it per transfer would
// race with transfers still running on other threads.
//
// Threads: any thread. Answers whether the one set-up succeeded.
bool curlGlobalInit();

}  // namespace engine
