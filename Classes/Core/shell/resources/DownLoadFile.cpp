/*
 * Downloads a URL to a file with libcurl, blocking the caller until the transfer ends, and reports
 * the outcome as an event. downLoadFile stores the target in m_path, which dlFile and
 * onProgressbar read, so it has to stay unchanged during a transfer. dlFile writes a temporary
 * file through saveFile and renames it to the target only after everything else has succeeded.
 * Meanwhile libcurl calls onTransferInfo, which leads through onPercent to event 406 and to the
 * abort check.
 */
#include "DownLoadFile.h"

#include <curl/curl.h>

#include <cstdio>

#include "CurlSetup.h"
#include "Log.h"

namespace {

// libcurl reports progress as 64-bit counts; the downloader takes doubles.
int onTransferInfo(void* client, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                   curl_off_t ulnow) {
    return onPercent(client, static_cast<double>(dltotal), static_cast<double>(dlnow),
                     static_cast<double>(ultotal), static_cast<double>(ulnow));
}

}  // namespace

size_t saveFile(void* data, size_t size, size_t count, void* context) {
    auto* sink = static_cast<DownSink*>(context);
    size_t n = size * count;
    // written never exceeds limit, so the subtraction cannot wrap: with a limit of 100 and 90
    // written, a chunk of 16 is over the 10 left. Returning 0 for it makes libcurl end the
    // transfer.
    if (n > sink->limit - sink->written) {
        sink->overLimit = true;
        return 0;
    }
    size_t written = std::fwrite(data, 1, n, sink->file);
    sink->written += written;
    return written;
}

int onPercent(void*, double dltotal, double dlnow, double, double) {
    DownLoadFile* downloader = DownLoadFile::instance();
    downloader->onProgressbar(dltotal, dlnow);
    // A non-zero answer makes libcurl abort the transfer.
    return downloader->isAborted() ? 1 : 0;
}

DownLoadFile* DownLoadFile::instance() {
    static DownLoadFile instance;
    return &instance;
}

void DownLoadFile::downLoadFile(std::string url, std::string path,
                                const engine::TransferLimits& limits) {
    m_path = path;
    if (dlFile(url, limits)) {
        fireEvent(0, 401);
        return;
    }
    // Failure removes the target as well as the temporary file, so an earlier file at path is not
    // kept after a failed download.
    std::remove(getDownFileTempName(path).c_str());
    std::remove(path.c_str());
    fireEvent(0, 400);
}

bool DownLoadFile::dlFile(std::string url, const engine::TransferLimits& limits) {
    // Set up once for the process; a global clean-up per transfer would pull
    // libcurl away from the engine's HTTP client running beside it.
    if (!engine::curlGlobalInit()) {
        engine::log("init libcurl failed.");
        return false;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        engine::log("get a easy handle failed.");
        return false;
    }
    std::string temporary = getDownFileTempName(m_path);
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        engine::log("cannot open %s", temporary.c_str());
        curl_easy_cleanup(easy);
        return false;
    }

    DownSink sink;
    sink.file = file;
    sink.limit = limits.maxBodyBytes;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    engine::applyCurlDefaults(easy);
    engine::applyTransferLimits(easy, limits);
    // An error page is not a pack.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &saveFile);
    // Checked because saveFile treats this pointer as a DownSink; left unset, it would be
    // libcurl's default, stdout.
    bool ok = curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink) == CURLE_OK;
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &onTransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);

    if (ok) {
        CURLcode code = curl_easy_perform(easy);
        ok = code == CURLE_OK;
        if (!ok) {
            std::string reason = error[0] ? error : curl_easy_strerror(code);
            // A refusal by saveFile arrives here as a plain write error, so the flag is needed to
            // name the size limit as the cause.
            if (sink.overLimit || code == CURLE_FILESIZE_EXCEEDED)
                reason = engine::bodyTooLargeText(limits);
            engine::log("download of %s failed: %s", url.c_str(), reason.c_str());
        }
    }
    curl_easy_cleanup(easy);
    // Closing flushes the last bytes; a failure there is a failed download.
    if (std::fclose(file) != 0) ok = false;
    if (ok && std::rename(temporary.c_str(), m_path.c_str()) != 0) ok = false;
    return ok;
}

std::string DownLoadFile::getDownFileTempName(std::string path) {
    return path + ".tmp";
}

void DownLoadFile::onProgressbar(double total, double now) {
    DownProgress progress;
    progress.path = m_path;
    progress.total = total;
    progress.now = now;
    // progress is a local, so the pointer is good only until this method returns.
    fireEvent(0, 406, static_cast<void*>(&progress));
}
