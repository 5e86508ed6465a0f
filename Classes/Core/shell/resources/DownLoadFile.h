#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CurlSetup.h"
#include "GameEventProducer.h"

// The record of event 406: how far the transfer into the target file is.
struct DownProgress {
    std::string path;  // the target file
    double total = 0;  // bytes expected, 0 while unknown
    double now = 0;    // bytes received
};

// Downloads one address into a file with libcurl. The bytes go to the target
// path followed by ".tmp", which is renamed to the target only when the whole
// transfer succeeded; any failure (no connection, an HTTP error status, a
// cut-off body, a file that cannot be written, a body past the size limit, a
// transfer past the time limit) removes both files and fires 400. Success
// fires 401; progress fires 406 with a DownProgress.
//
// Threads: downLoadFile() and the libcurl callbacks run on the download
// thread, and the events reach the listeners on that thread. The one listener,
// GameResDown, adds itself when it is created, before the first download.
// setAborted() may be called from any thread.
class DownLoadFile : public GameEventProducer {
public:
    static DownLoadFile* instance();

    DownLoadFile(const DownLoadFile&) = delete;
    DownLoadFile& operator=(const DownLoadFile&) = delete;

    // Returns when the transfer has ended, after firing 400 or 401. The limits
    // default to those of resource packs (256 MiB, 10 minutes).
    void downLoadFile(std::string url, std::string path,
                      const engine::TransferLimits& limits = engine::TransferLimits::forPacks());
    // The transfer itself into the target path; true on success.
    bool dlFile(std::string url,
                const engine::TransferLimits& limits = engine::TransferLimits::forPacks());
    std::string getDownFileTempName(std::string path);
    void onProgressbar(double total, double now);

    // While set, a transfer under way is cut off at its next progress report
    // (the downloader sets it when it is stopped, so stopping never waits for
    // a slow server).
    void setAborted(bool aborted) { m_aborted = aborted; }
    bool isAborted() const { return m_aborted; }

private:
    DownLoadFile() = default;
    ~DownLoadFile() = default;

    std::string m_path;  // target of the transfer under way; download thread only
    std::atomic<bool> m_aborted{false};
};

// The open target file of a transfer and how much it may still take.
struct DownSink {
    FILE* file = nullptr;
    uint64_t written = 0;
    uint64_t limit = 0;
    bool overLimit = false;
};

// libcurl's write callback: writes the received bytes to the sink's file and
// answers how many it wrote; bytes that would pass the sink's limit are not
// written, and the answer 0 ends the transfer.
size_t saveFile(void* data, size_t size, size_t count, void* sink);
// libcurl's progress callback: reports to the downloader; answers 0 so the
// transfer goes on, unless the downloader was aborted.
int onPercent(void*, double dltotal, double dlnow, double ultotal, double ulnow);
