/*
 * Runs the HTTP client against a loopback server and checks what each request reports. A transfer
 * ends away from the test's thread and its completion waits in the main-thread queue, so a test
 * must drain that queue before it reads an outcome. The slow and trickling handlers block on a
 * mutex, condition variable and flags shared with the tests, which decide when those answers may
 * go on.
 */
#include "HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "HttpRequest.h"
#include "HttpResponse.h"
#include "LoopbackHttpServer.h"
#include "MainThread.h"
#include "TestEnv.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::TransferLimits;

// Filled by the completion, which runs while the test's own thread drains the queue, so reading it
// there needs no lock. The code stays -1 if no answer was reported.
struct Outcome {
    bool done = false;
    bool succeeded = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    HttpRequest* request = nullptr;
    std::thread::id thread;
};

// Drains the main-thread queue on the test's thread until the condition holds.
bool drainUntil(const std::function<bool()>& condition) {
    return testing_support::waitFor([&] {
        // Draining comes before the check, so a completion that is already queued counts in the
        // same round.
        engine::drainMainThreadQueue();
        return condition();
    });
}

// A completion target with its own count, standing in for an engine object.
struct Target {
    // The 1 stands for the test's own share. The methods only count and free nothing, so the
    // target can live on the stack.
    int references = 1;
    int referencesDuringCompletion = 0;
    Outcome outcome;
    void retain() { ++references; }
    void release() { --references; }
    void onDone(HttpClient*, HttpResponse* response) {
        // Read inside the completion, to show that the request still holds its reference at that
        // moment.
        referencesDuringCompletion = references;
        outcome.done = true;
        outcome.succeeded = response && response->isSucceed();
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = m_server.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello body", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Promises 1000 bytes, sends 100 and drops the connection.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The first call, at offset 0, sends 100 bytes. The next
                                         // comes with offset 100 and gives up, so 900 announced
                                         // bytes never arrive.
                                         if (offset > 0) return false;
                                         sink.write(std::string(100, 'c').data(), 100);
                                         return true;
                                     });
        });
        s.Get("/redirect",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_slowMutex);
            m_slowCalled = true;
            // The same condition variable serves the test waiting for the call and the handlers
            // waiting for release, so everyone is woken and each checks its own flag.
            m_slowCv.notify_all();
            m_slowCv.wait(lock, [this] { return m_slowReleased; });
            res.set_content("late", "text/plain");
        });
        s.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider(
                "application/zip", [](size_t, httplib::DataSink& sink) {
                    // At 64 KiB a piece, 64 pieces make exactly 4 MiB, and the next one passes the
                    // standard cap.
                    static const std::string chunk(64 * 1024, 'e');
                    return sink.write(chunk.data(), chunk.size());  // false once the client is gone
                });
        });
        // Announces its length up front, while the chunked handler does not. Between them they
        // cover a body refused by its stated length and one refused by counting.
        s.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 's'), "text/plain");
        });
        s.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The provider runs after this handler has returned, so it shares ownership of the
            // body. A body of 5000 goes out as five pieces of 1000, and the call at offset 5000
            // ends it.
            auto body = std::make_shared<std::string>(std::stoul(req.matches[1]), 'c');
            res.set_chunked_content_provider(
                "text/plain", [body](size_t offset, httplib::DataSink& sink) {
                    if (offset >= body->size()) {
                        sink.done();
                        return true;
                    }
                    size_t n = std::min<size_t>(1000, body->size() - offset);
                    return sink.write(body->data() + offset, n);
                });
        });
        // Two bytes every 200 ms, for ever: never slow enough for libcurl's
        // stall detection, so only the overall time limit ends it.
        s.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::unique_lock<std::mutex> lock(m_slowMutex);
                // Waits up to 200 ms for the release. If the release comes, the answer ends; if
                // the time runs out, two more bytes are sent.
                if (m_slowCv.wait_for(lock, std::chrono::milliseconds(200),
                                      [this] { return m_slowReleased; }))
                    return false;
                return sink.write("tt", 2);
            });
        });
        m_server.start();
    }

    void TearDown() override {
        // Must come before the stop: a handler still waiting for its release could otherwise hold
        // up the server's shutdown.
        releaseSlow();
        m_server.stop();
    }

    void releaseSlow() {
        std::lock_guard<std::mutex> guard(m_slowMutex);
        m_slowReleased = true;
        m_slowCv.notify_all();
    }

    // Sends a GET the usual way (create, send, release) and keeps its outcome.
    std::shared_ptr<Outcome> get(const std::string& url, const std::string& tag = "",
                                 const TransferLimits& limits = TransferLimits::forRequests()) {
        // Shared with the callback, so a completion that runs after the test has given up waiting
        // still writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setLimits(limits);
        request->setTag(tag);
        request->setResponseCallback([outcome](HttpClient*, HttpResponse* response) {
            outcome->done = true;
            outcome->thread = std::this_thread::get_id();
            // A failure here only leaves the callback. The done flag is already set, so the
            // waiting test goes on instead of running into its time limit.
            ASSERT_NE(response, nullptr);
            outcome->succeeded = response->isSucceed();
            outcome->code = response->getResponseCode();
            const auto& data = response->getResponseData();
            outcome->body.assign(data.begin(), data.end());
            outcome->error = response->getErrorBuffer();
            outcome->request = response->getHttpRequest();
            outcome->tag = response->getHttpRequest()->getTag();
        });
        HttpClient::getInstance()->send(request, "unused key");
        // Gives up the creator's reference. The client holds the request until its completion has
        // run.
        request->release();
        return outcome;
    }

    testing_support::LoopbackHttpServer m_server;
    std::mutex m_slowMutex;
    std::condition_variable m_slowCv;
    bool m_slowCalled = false;
    bool m_slowReleased = false;
};

TEST_F(HttpClientTest, ReportsEachKindOfAnswer) {
    struct Case {
        std::string path;
        bool succeeded;
        long code;
        std::string body;
    };
    // Success takes both a complete transfer and a good status. A 404 fails but keeps its code and
    // body, and the cut answer fails despite its code 200, with the 100 bytes that did arrive.
    const std::vector<Case> cases = {
        {"/hello", true, 200, "hello body"},
        {"/missing", false, 404, "nope"},
        {"/redirect", true, 200, "hello body"},
        {"/cut", false, 200, std::string(100, 'c')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto outcome = get(m_server.url(c.path), "tag of " + c.path);
        ASSERT_TRUE(drainUntil([&] { return outcome->done; }));
        EXPECT_EQ(outcome->succeeded, c.succeeded);
        EXPECT_EQ(outcome->code, c.code);
        EXPECT_EQ(outcome->body, c.body);
        // The error text is empty exactly when the request succeeded, so a 404 carries one too.
        EXPECT_EQ(outcome->error.empty(), c.succeeded) << outcome->error;
        EXPECT_EQ(outcome->tag, "tag of " + c.path);
    }
}

TEST_F(HttpClientTest, FailsWithoutAServerAndForRedirectsToOtherProtocols) {
    // Starting and stopping a server yields an address on which nothing listens any more.
    testing_support::LoopbackHttpServer closed;
    closed.start();
    std::string deadUrl = closed.url("/hello");
    closed.stop();

    // Even a request that can't be started, such as one with an empty address, must report through
    // the queue like the others, with an error text and no body.
    for (const std::string& url : {deadUrl, m_server.url("/to-file"), std::string("")}) {
        SCOPED_TRACE(url);
        auto outcome = get(url);
        ASSERT_TRUE(drainUntil([&] { return outcome->done; }));
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_FALSE(outcome->error.empty());
        EXPECT_TRUE(outcome->body.empty());
    }
}

TEST_F(HttpClientTest, CompletesOnTheDrainingThreadNeverInsideSend) {
    auto outcome = get(m_server.url("/hello"));
    // Give the transfer every chance to finish before the queue is drained.
    ASSERT_TRUE(testing_support::waitFor([&] { return m_server.hits("/hello") == 1; }));
    // The hit only shows that the server got the request, so the answer has a little more time to
    // come back. The outcome must still be untouched, since nothing has drained the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(outcome->done);
    ASSERT_TRUE(drainUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, KeepsTheTargetAliveUntilItsCompletionHasRun) {
    Target target;
    auto* request = new HttpRequest();
    request->setUrl(m_server.url("/hello"));
    request->setResponseCallback(&target, &Target::onDone);
    // The count goes from 1 to 2 when the request takes the target, stays at 2 after the creator's
    // release because the client holds the request, and returns to 1 after the completion.
    EXPECT_EQ(target.references, 2);
    HttpClient::getInstance()->send(request);
    request->release();  // the creator lets go at once
    EXPECT_EQ(target.references, 2);

    ASSERT_TRUE(drainUntil([&] { return target.outcome.done; }));
    EXPECT_TRUE(target.outcome.succeeded);
    EXPECT_EQ(target.referencesDuringCompletion, 2);
    // The request went with its completion and let the target go.
    EXPECT_EQ(target.references, 1);
}

TEST_F(HttpClientTest, ASlowTransferDoesNotHoldBackOthers) {
    auto slow = get(m_server.url("/slow"));
    {
        // Waits until the handler is really blocked, so that the second request overlaps the
        // first. The block ends the lock before releaseSlow takes the same mutex.
        std::unique_lock<std::mutex> lock(m_slowMutex);
        ASSERT_TRUE(
            m_slowCv.wait_for(lock, std::chrono::seconds(10), [this] { return m_slowCalled; }));
    }
    auto fast = get(m_server.url("/hello"));
    ASSERT_TRUE(drainUntil([&] { return fast->done; }));
    EXPECT_FALSE(slow->done);
    releaseSlow();
    ASSERT_TRUE(drainUntil([&] { return slow->done; }));
    EXPECT_EQ(slow->body, "late");
}

// A body past its cap ends the transfer as a failure, whether its length was
// announced or not, and no part of it is handed on.
TEST_F(HttpClientTest, ABodyPastItsCapFailsAndLeavesNothing) {
    struct Case {
        std::string path;
        size_t cap;
        bool succeeded;
        size_t bodySize;
    };
    const size_t standard = TransferLimits::forRequests().maxBodyBytes;
    // The cap is inclusive: 5000 bytes pass a cap of 5000 and fail one of 4999, with or without an
    // announced length. The endless body can only end by the cap.
    const std::vector<Case> cases = {
        {"/endless", standard, false, 0},    {"/sized/5000", 4999, false, 0},
        {"/sized/5000", 5000, true, 5000},   {"/chunked/5000", 4999, false, 0},
        {"/chunked/5000", 5000, true, 5000},
    };
    EXPECT_EQ(standard, 4u * 1024 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " within " + std::to_string(c.cap));
        TransferLimits limits;
        limits.maxBodyBytes = c.cap;
        auto outcome = get(m_server.url(c.path), "", limits);
        ASSERT_TRUE(drainUntil([&] { return outcome->done; }));
        EXPECT_EQ(outcome->succeeded, c.succeeded);
        EXPECT_EQ(outcome->body.size(), c.bodySize);
        if (!c.succeeded) {
            EXPECT_EQ(outcome->error,
                      "the body is larger than its limit of " + std::to_string(c.cap) + " bytes");
        }
    }
}

TEST_F(HttpClientTest, ATrickledBodyEndsAtTheTimeLimit) {
    TransferLimits limits;
    // About ten bytes arrive within this second. They must be dropped, not handed on as a partial
    // body. The wait below gets a limit of its own, far longer than the transfer's.
    limits.timeLimitMillis = 1000;
    auto outcome = get(m_server.url("/trickle"), "", limits);
    ASSERT_TRUE(testing_support::waitFor(
        [&] {
            engine::drainMainThreadQueue();
            return outcome->done;
        },
        60000));
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_NE(outcome->error.find("timed out"), std::string::npos) << outcome->error;
    EXPECT_TRUE(outcome->body.empty());
}

}  // namespace
