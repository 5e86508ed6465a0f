#include "HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "CurlSetup.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "Log.h"
#include "MainThread.h"

namespace engine {
namespace {

// One transfer. The request pointer only travels with it: the worker never
// touches the request; the reference it stands for is dropped on the main
// thread after the completion.
struct Transfer {
    HttpRequest* request = nullptr;
    std::string url;
    TransferLimits limits;
    std::vector<char> body;  // never longer than limits.maxBodyBytes
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

// Answering less than it was given makes libcurl end the transfer with an
// error; nothing may be thrown through libcurl.
size_t appendBody(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<Transfer*>(context);
    size_t n = size * count;
    if (n > transfer->limits.maxBodyBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;
    }
    try {
        transfer->body.insert(transfer->body.end(), data, data + n);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return n;
}

// Shared only so that the completion can sit in a copyable function.
struct Completion {
    HttpRequest* request;  // the reference taken by send()
    bool succeeded;
    long code;
    std::vector<char> body;
    std::string error;
};

}  // namespace

struct HttpClient::Worker {
    explicit Worker(HttpClient* owner) : client(owner) {
        if (curlGlobalInit()) multi = curl_multi_init();
        if (!multi) {
            log("http client: libcurl could not be set up");
            return;
        }
        thread = std::thread([this] { run(); });
    }

    ~Worker() {
        if (!multi) return;
        {
            std::lock_guard<std::mutex> guard(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        // Transfers cut off by the end of the process complete no more. Their
        // requests are not released: their targets may be gone by now.
        for (auto& entry : active) {
            curl_multi_remove_handle(multi, entry.first);
            curl_easy_cleanup(entry.first);
        }
        curl_multi_cleanup(multi);
    }

    void post(std::unique_ptr<Transfer> transfer, bool succeeded, long code, std::string error) {
        auto done = std::make_shared<Completion>();
        done->request = transfer->request;
        done->succeeded = succeeded;
        done->code = code;
        done->body = std::move(transfer->body);
        done->error = std::move(error);
        HttpClient* owner = client;
        // A completion left unrun when the process ends keeps its reference,
        // for the same reason as in ~Worker.
        postToMainThread([owner, done = std::move(done)] {
            {
                HttpResponse response(done->request, done->succeeded, done->code,
                                      std::move(done->body), std::move(done->error));
                done->request->complete(owner, &response);
            }
            done->request->release();
        });
    }

    void add(std::unique_ptr<Transfer> transfer) {
        if (!multi) {
            post(std::move(transfer), false, 0, "the HTTP client is not available");
            return;
        }
        {
            std::lock_guard<std::mutex> guard(mutex);
            pending.push_back(std::move(transfer));
        }
        curl_multi_wakeup(multi);
    }

    void run() {
        for (;;) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            {
                std::lock_guard<std::mutex> guard(mutex);
                if (stopping) return;
                fresh.swap(pending);
            }
            for (auto& transfer : fresh) start(std::move(transfer));
            int running = 0;
            curl_multi_perform(multi, &running);
            finishEnded();
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void start(std::unique_ptr<Transfer> transfer) {
        CURL* easy = curl_easy_init();
        if (!easy) {
            post(std::move(transfer), false, 0, "cannot create a transfer");
            return;
        }
        curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
        applyCurlDefaults(easy);
        applyTransferLimits(easy, transfer->limits);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            post(std::move(transfer), false, 0, "cannot start the transfer");
            return;
        }
        active[easy] = std::move(transfer);
    }

    void finishEnded() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            CURLcode result = message->data.result;
            auto found = active.find(easy);
            if (found == active.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            active.erase(found);

            long code = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);

            std::string error;
            if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                error = bodyTooLargeText(transfer->limits);
            } else if (result != CURLE_OK) {
                error = transfer->error[0] ? transfer->error : curl_easy_strerror(result);
            } else if (code < 200 || code > 299) {
                error = "HTTP status " + std::to_string(code);
            }
            // A transfer cut off by a limit leaves nothing behind.
            if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED ||
                result == CURLE_OPERATION_TIMEDOUT)
                std::vector<char>().swap(transfer->body);
            bool succeeded = error.empty();
            post(std::move(transfer), succeeded, code, std::move(error));
        }
    }

    HttpClient* client;
    CURLM* multi = nullptr;
    std::thread thread;

    std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> pending;  // guarded by mutex
    bool stopping = false;                          // guarded by mutex

    std::map<CURL*, std::unique_ptr<Transfer>> active;  // worker thread only
};

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient() : m_worker(new Worker(this)) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest* request, const std::string& /*key*/) {
    if (!request) return;
    request->retain();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->url = request->getUrl();
    transfer->limits = request->getLimits();
    m_worker->add(std::move(transfer));
}

}  // namespace engine
