/*
 * Runs the resource pack downloader against a local HTTP server and checks its events, its files
 * on disk and the number of requests the server saw. A test publishes a pack under the name the
 * downloader will ask for, calls request(), and then waitFinished() drains the main-thread queue,
 * which delivers the events to the recorder. The way a pack is served is chosen per name, so the
 * same path can answer whole, cut off, held at a gate or without end. The last tests steer the end
 * of a worker run and the creation of its thread through hooks.
 */
#include "GameResDown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "CThread.h"
#include "DownLoadFile.h"
#include "LoopbackHttpServer.h"
#include "MainThread.h"
#include "TestEnv.h"
#include "ZipBuilder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ZipEntry;

constexpr int kGame = 7;

// As the tests show, 400 is a failed download, 401 a finished one, 405 a pack already on disk, 403
// a finished unzip, 404 a failed one and 406 progress. A normal download gives 401 then 403, a
// present pack 405 then 403.
struct Event {
    int arg = -1;
    int id = 0;
    DownRes res;            // 403, 404, 405
    DownProgress progress;  // 406
    std::thread::id thread;
};

class Recorder : public IGameEvent {
public:
    // No lock guards the list: events arrive while the test thread drains the queue, and the first
    // test checks the thread id of each one.
    void onGameEvent(int arg, int id, void* data) override {
        Event event;
        event.arg = arg;
        event.id = id;
        event.thread = std::this_thread::get_id();
        // The type behind data depends on the id, so the cast may only happen for these ids. The
        // payload is copied, so nothing recorded points into the sender's memory.
        if (id == 403 || id == 404 || id == 405) event.res = *static_cast<DownRes*>(data);
        if (id == 406) event.progress = *static_cast<DownProgress*>(data);
        events.push_back(event);
    }

    // The events other than progress, as id and module ("" for 400 and 401).
    std::vector<std::pair<int, std::string>> outcomes() const {
        std::vector<std::pair<int, std::string>> out;
        for (const Event& e : events)
            if (e.id != 406) out.emplace_back(e.id, e.res.module);
        return out;
    }
    // Each request ends in exactly one of 400, 403 or 404.
    int finished() const {
        // 401 and 405 are left out because an unzip result still follows them; counting them would
        // end a wait too early.
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const Event& e) {
            return e.id == 400 || e.id == 403 || e.id == 404;
        }));
    }

    std::vector<Event> events;
};

// A file that can't be opened reads as an empty string, so a comparison with real content fails
// rather than throws.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    // With the error code a folder that doesn't exist gives an empty list instead of an exception,
    // so an empty result means either no folder or nothing in it.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename().string());
    // The order of a directory listing is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A pack with a sound file and enough incompressible data for several
// progress reports.
std::string soundPack(const std::string& marker = "move") {
    // The fixed seed yields the same bytes on each call, so packs with equal markers hold equal
    // data.
    std::mt19937 random(42);
    std::string noise(200 * 1024, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    ZipEntry big{"noise.bin", noise};
    // Stored without compression, the entry keeps the pack above 200 KiB, which the 64 KiB limit
    // and the progress checks depend on.
    big.stored = true;
    return testing_support::zipBytes({{"sound/chess_move.mp3", marker}, big});
}

enum class Serve { Whole, Missing, Cut, Gated, Endless, Trickle };

class GameResDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Emptied before the recorder is registered, so tasks left in the queue by earlier work
        // can't show up among this test's events.
        engine::drainMainThreadQueue();
        auto& server = m_server.server();
        server.Get(R"(/packs/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            serve(req.matches[1], res);
        });
        server.Get(R"(/moved/(.+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect("/packs/" + std::string(req.matches[1]));
        });
        m_server.start();
        GameResDown::instance()->addListener(&m_recorder);
    }

    void TearDown() override {
        // A handler waiting at the gate or trickling a body ends only once the gate is open, so
        // this comes before stopping the server.
        openGate();
        // The handlers use the mutex, the gate and the pack map, which are declared after the
        // server and so destroyed before it. Stopping here ends the handlers while those members
        // still exist.
        m_server.stop();
        // Unregistered before the last drain, so late events no longer reach a recorder that is
        // about to be destroyed.
        GameResDown::instance()->removeListener(&m_recorder);
        engine::drainMainThreadQueue();
    }

    // Publishing a name again replaces its body and manner, which lets a test change the answer
    // between two requests.
    void publish(const std::string& name, const std::string& body, Serve how = Serve::Whole) {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_packs[name] = {body, how};
    }

    // Runs on a server thread. The lock covers the lookup and the setup of the answer; the
    // providers set here run after this method has returned and released it.
    void serve(const std::string& name, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto found = m_packs.find(name);
        if (found == m_packs.end() || found->second.second == Serve::Missing) {
            res.status = 404;
            res.set_content("<html>no such pack</html>", "text/html");
            return;
        }
        // Copied, because the transfer outlives the lock and the entry may be replaced meanwhile.
        std::string body = found->second.first;
        Serve how = found->second.second;
        // Waiting gives the mutex up, so the test can still publish packs and open the gate.
        if (how == Serve::Gated) m_gate.wait(lock, [this] { return m_gateOpen; });
        if (how == Serve::Endless) {
            res.set_chunked_content_provider(
                "application/zip", [](size_t, httplib::DataSink& sink) {
                    static const std::string chunk(16 * 1024, 'z');
                    return sink.write(chunk.data(), chunk.size());  // false once the client is gone
                });
            return;
        }
        if (how == Serve::Trickle) {
            // Two bytes every 200 ms until the test ends.
            res.set_chunked_content_provider(
                "application/zip", [this](size_t, httplib::DataSink& sink) {
                    // Taking the mutex here is possible because serve() has already let go of it.
                    // The wait doubles as the pause between two pieces and ends at once when the
                    // gate opens.
                    std::unique_lock<std::mutex> lock(m_mutex);
                    if (m_gate.wait_for(lock, std::chrono::milliseconds(200),
                                        [this] { return m_gateOpen; }))
                        return false;
                    return sink.write("PK", 2);
                });
            return;
        }
        // The announced length stays the full size even for a cut body, so the client can tell
        // that half of it is missing.
        size_t limit = how == Serve::Cut ? body.size() / 2 : body.size();
        // Sent in pieces, so the client sees the transfer advance.
        res.set_content_provider(
            body.size(), "application/zip",
            [body, limit](size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset >= limit) return false;  // drops the connection
                // The check above guarantees offset < limit, so the unsigned difference can't wrap
                // around. A pack of a little over 200 KiB goes out in at least 13 pieces.
                size_t n = std::min({length, size_t(16 * 1024), limit - offset});
                sink.write(body.data() + offset, n);
                return true;
            });
    }

    // The flag is set under the mutex so that a waiting handler can't miss the change between its
    // check and its sleep. It never closes again within a test.
    void openGate() {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_gateOpen = true;
        m_gate.notify_all();
    }

    std::string name(int version, const std::string& module = "sound") {
        return GameResDown::instance()->getFileName(kGame, version, module, "default");
    }
    // The path ends with a separator; the tests append file names to it directly.
    std::string folder() { return GameResDown::instance()->getResPath(kGame); }

    void request(int version, const std::string& module = "sound",
                 const std::string& base = "/packs/",
                 const engine::TransferLimits& limits = engine::TransferLimits::forPacks()) {
        GameResDown::instance()->downResFile(m_server.url(base), kGame, version, module, "default",
                                             limits);
    }

    // Drains the main-thread queue until that many requests have finished.
    bool waitFinished(int count) {
        // The count covers all events since the recorder was last cleared, so a second request
        // without a clear waits for 2. Draining inside the condition is what makes events arrive
        // at all.
        return testing_support::waitFor(
            [&] {
                engine::drainMainThreadQueue();
                return m_recorder.finished() >= count;
            },
            10000);
    }

    // Tests that list the resource folder count on it being empty at the start.
    testing_support::ScopedWritablePath m_writable;
    testing_support::LogCapture m_log;
    testing_support::LoopbackHttpServer m_server;
    Recorder m_recorder;

    std::mutex m_mutex;
    std::map<std::string, std::pair<std::string, Serve>> m_packs;
    std::condition_variable m_gate;
    bool m_gateOpen = false;
};

using Outcomes = std::vector<std::pair<int, std::string>>;

TEST_F(GameResDownTest, DownloadsAndUnzipsAPackReportingOnTheMainThread) {
    std::string pack = soundPack();
    publish(name(3), pack);
    EXPECT_FALSE(GameResDown::instance()->isFileExist(kGame, 3, "sound", "default"));
    request(3);
    ASSERT_TRUE(waitFinished(1));

    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{401, ""}, {403, "sound"}}));
    const Event& unzipped = m_recorder.events.back();
    EXPECT_EQ(unzipped.res.gameid, kGame);
    EXPECT_EQ(unzipped.res.version, 3);
    EXPECT_EQ(unzipped.res.variant, "default");
    EXPECT_EQ(unzipped.res.url, m_server.url("/packs/"));

    int progress = 0;
    double last = 0;
    for (const Event& e : m_recorder.events) {
        EXPECT_EQ(e.arg, 0);
        EXPECT_EQ(e.thread, std::this_thread::get_id());
        if (e.id != 406) continue;
        ++progress;
        // Progress names the final file, although the data first goes to a ".tmp" file.
        EXPECT_EQ(e.progress.path, folder() + name(3));
        EXPECT_GE(e.progress.now, last);
        last = e.progress.now;
        // A report may come before the length is known; the total is compared only when it is
        // positive.
        if (e.progress.total > 0) {
            EXPECT_EQ(e.progress.total, static_cast<double>(pack.size()));
        }
    }
    EXPECT_GE(progress, 2);
    EXPECT_EQ(last, static_cast<double>(pack.size()));

    EXPECT_EQ(readFile(folder() + "sound/chess_move.mp3"), "move");
    // After the unzip the pack itself stays beside its contents, since its presence is what
    // isFileExist reports.
    EXPECT_EQ(readFile(folder() + name(3)), pack);
    EXPECT_FALSE(fs::exists(folder() + name(3) + ".tmp"));
    EXPECT_TRUE(GameResDown::instance()->isFileExist(kGame, 3, "sound", "default"));
}

TEST_F(GameResDownTest, FollowsARedirectToThePack) {
    publish(name(3), soundPack());
    request(3, "sound", "/moved/");
    ASSERT_TRUE(waitFinished(1));
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{401, ""}, {403, "sound"}}));
    EXPECT_EQ(readFile(folder() + "sound/chess_move.mp3"), "move");
}

TEST_F(GameResDownTest, AFailedDownloadLeavesNoFileBehind) {
    const std::vector<std::pair<std::string, Serve>> failures = {
        {"error status", Serve::Missing},
        {"cut-off body", Serve::Cut},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.first);
        m_recorder.events.clear();
        publish(name(3), soundPack(), failure.second);
        request(3);
        ASSERT_TRUE(waitFinished(1));
        // A failed download ends at 400 with no unzip result behind it.
        EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{400, ""}}));
        EXPECT_TRUE(namesIn(folder()).empty());
        EXPECT_FALSE(GameResDown::instance()->isFileExist(kGame, 3, "sound", "default"));
    }

    m_recorder.events.clear();
    // Started only to get a port and stopped again, so the address is valid but nobody answers
    // there.
    testing_support::LoopbackHttpServer closed;
    closed.start();
    std::string dead = closed.url("/packs/");
    closed.stop();
    // Called directly because request() would build the address from the running server.
    GameResDown::instance()->downResFile(dead, kGame, 3, "sound", "default");
    ASSERT_TRUE(waitFinished(1));
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{400, ""}}));
    EXPECT_TRUE(namesIn(folder()).empty());
}

// An endless or trickled body is cut off at the request's limits; the pack
// fails and nothing stays on disk.
TEST_F(GameResDownTest, ADownloadPastItsLimitsFailsAndLeavesNothing) {
    EXPECT_EQ(DownRes().limits.maxBodyBytes, 256u * 1024 * 1024);
    EXPECT_EQ(DownRes().limits.timeLimitMillis, 10 * 60 * 1000);
    engine::TransferLimits small;
    // 64 x 1024 = 65536 bytes, the number expected in the log, and less than a third of the pack.
    small.maxBodyBytes = 64 * 1024;
    engine::TransferLimits quick = engine::TransferLimits::forPacks();
    // Two bytes every 200 ms make about 10 bytes in this second, so the size cap is never near and
    // only the time limit can end the transfer.
    quick.timeLimitMillis = 1000;
    struct Row {
        const char* name;
        Serve how;
        engine::TransferLimits limits;
        const char* logged;
    };
    const std::vector<Row> rows = {
        {"endless body", Serve::Endless, small, "larger than its limit of 65536 bytes"},
        {"announced length past the cap", Serve::Whole, small, "larger than its limit of 65536"},
        {"trickled body", Serve::Trickle, quick, "timed out"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_recorder.events.clear();
        publish(name(3), soundPack(), row.how);
        request(3, "sound", "/packs/", row.limits);
        ASSERT_TRUE(waitFinished(1));
        EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{400, ""}}));
        EXPECT_TRUE(namesIn(folder()).empty());
        EXPECT_TRUE(m_log.contains(row.logged));
    }
}

// A pack that does not unzip is not kept: kept, it would count as present and
// never be fetched again.
TEST_F(GameResDownTest, APackThatDoesNotUnzipIsFetchedAgainOnTheNextRequest) {
    publish(name(3), "<html>a captive portal</html>");
    request(3);
    ASSERT_TRUE(waitFinished(1));
    // The download itself succeeds, hence 401; the page only turns out not to be a pack when it is
    // unzipped.
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{401, ""}, {404, "sound"}}));
    EXPECT_TRUE(namesIn(folder()).empty());
    EXPECT_FALSE(GameResDown::instance()->isFileExist(kGame, 3, "sound", "default"));

    publish(name(3), soundPack());
    request(3);
    ASSERT_TRUE(waitFinished(2));
    // Two hits prove that the second request went to the server again instead of using a leftover
    // file.
    EXPECT_EQ(m_server.hits("/packs/" + name(3)), 2);
    EXPECT_EQ(readFile(folder() + "sound/chess_move.mp3"), "move");
    EXPECT_TRUE(GameResDown::instance()->isFileExist(kGame, 3, "sound", "default"));
}

TEST_F(GameResDownTest, APackWithEntriesOutsideItsFolderIsRefusedWhole) {
    // Each pack starts with a good entry, so an unzip that stopped only at the bad one would leave
    // the sound file behind.
    const std::vector<std::vector<ZipEntry>> hostile = {
        {{"sound/chess_move.mp3", "move"}, {"../escaped.txt", "x"}},
        {{"sound/chess_move.mp3", "move"}, {"/abs", "x"}},
        {{"sound/chess_move.mp3", "move"}, {"sound/../../escaped.txt", "x"}},
    };
    // The events aren't cleared between rounds, so the number to wait for grows by one each time.
    int done = 0;
    for (const auto& entries : hostile) {
        publish(name(3), testing_support::zipBytes(entries));
        request(3);
        ASSERT_TRUE(waitFinished(++done));
        EXPECT_EQ(m_recorder.outcomes().back(), (std::pair<int, std::string>{404, "sound"}));
        EXPECT_TRUE(namesIn(folder()).empty());
        // Looks one level further out, where a file written outside the resource folder could
        // appear.
        EXPECT_EQ(namesIn(m_writable.path()), (std::vector<std::string>{"V7"}));
    }
}

TEST_F(GameResDownTest, APresentPackIsUnzippedWithoutADownload) {
    fs::create_directories(folder());
    // The temporary stream is closed at the end of this statement, so the pack is complete on disk
    // before the request.
    std::ofstream(folder() + name(3), std::ios::binary) << soundPack("present");
    request(3);
    ASSERT_TRUE(waitFinished(1));
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{405, "sound"}, {403, "sound"}}));
    EXPECT_EQ(readFile(folder() + "sound/chess_move.mp3"), "present");
    EXPECT_EQ(m_server.hits("/packs/" + name(3)), 0);

    // A present pack that is damaged is unzipped, fails and goes.
    std::ofstream(folder() + name(4), std::ios::binary) << "truncated";
    request(4);
    ASSERT_TRUE(waitFinished(2));
    EXPECT_EQ(m_recorder.outcomes().back(), (std::pair<int, std::string>{404, "sound"}));
    EXPECT_FALSE(fs::exists(folder() + name(4)));
}

TEST_F(GameResDownTest, OlderPacksOfTheModuleGoBeforeTheDownload) {
    fs::create_directories(folder());
    for (const std::string& file :
         {name(1), name(2), name(3) + ".tmp", name(1, "music"), std::string("keep.txt")})
        std::ofstream(folder() + file) << "old";
    publish(name(3), soundPack());
    request(3);
    ASSERT_TRUE(waitFinished(1));
    // Versions 1 and 2 and the leftover ".tmp" of "sound" are gone; the pack of another module and
    // the unrelated file stay. The last two names come out of the new pack.
    EXPECT_EQ(namesIn(folder()), (std::vector<std::string>{name(1, "music"), name(3), "keep.txt",
                                                           "noise.bin", "sound"}));
}

// The first pack's download is held at the server while the others queue up;
// the present pack in the middle must not end the run early.
TEST_F(GameResDownTest, QueuedPacksAreHandledInOrder) {
    publish(name(1, "first"), soundPack("first"), Serve::Gated);
    publish(name(1, "third"), soundPack("third"));
    fs::create_directories(folder());
    std::ofstream(folder() + name(1, "second"), std::ios::binary) << soundPack("second");

    request(1, "first");
    // Seeing the hit means the worker is inside the first download, so the next two requests
    // really do queue behind it.
    ASSERT_TRUE(
        testing_support::waitFor([&] { return m_server.hits("/packs/" + name(1, "first")) == 1; }));
    request(1, "second");
    request(1, "third");
    openGate();
    ASSERT_TRUE(waitFinished(3));
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{401, ""},
                                               {403, "first"},
                                               {405, "second"},
                                               {403, "second"},
                                               {401, ""},
                                               {403, "third"}}));
    // All three packs write the same file, so its content shows which one was unzipped last.
    EXPECT_EQ(readFile(folder() + "sound/chess_move.mp3"), "third");
}

// Shared between the test and the run being held: the first arms the hook, the second reports that
// the run has reached it, the third lets it go on.
std::atomic<bool> g_holdEnding{false};
std::atomic<bool> g_ending{false};
std::atomic<bool> g_requested{false};

// Holds the first ending run, after it gave up the busy flag, until the test
// has made its next request, and a little beyond.
void holdEndingRun() {
    // The exchange disarms the hook as it reads it, so exactly one run is held and the later ones
    // pass straight through.
    if (!g_holdEnding.exchange(false)) return;
    g_ending = true;
    testing_support::waitFor([] { return g_requested.load(); }, 10000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(GameResDownTest, APackRequestedWhileTheWorkerEndsStillRuns) {
    fs::create_directories(folder());
    std::ofstream(folder() + name(1, "a"), std::ios::binary) << soundPack("a");
    std::ofstream(folder() + name(1, "b"), std::ios::binary) << soundPack("b");
    g_ending = false;
    g_requested = false;
    g_holdEnding = true;
    GameResDown::setRunEndHookForTest(&holdEndingRun);

    request(1, "a");
    ASSERT_TRUE(testing_support::waitFor([] { return g_ending.load(); }));
    // Set just before the request, so the 20 ms the hook still sleeps give the request time to
    // land while the first run is ending.
    g_requested = true;
    request(1, "b");
    ASSERT_TRUE(waitFinished(2));
    GameResDown::setRunEndHookForTest(nullptr);
    // Had the ending run and the new request each left the work to the other, "b" would stay
    // queued and the wait above would time out.
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{405, "a"}, {403, "a"}, {405, "b"}, {403, "b"}}));
}

// Has the signature of pthread_create and returns the error it gives when resources run short. The
// start routine is never called.
int failCreate(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*) {
    return EAGAIN;
}

TEST_F(GameResDownTest, APackQueuedWhenNoThreadStartsGoesWithTheNextRequest) {
    fs::create_directories(folder());
    std::ofstream(folder() + name(1, "a"), std::ios::binary) << soundPack("a");
    std::ofstream(folder() + name(1, "b"), std::ios::binary) << soundPack("b");

    CThread::setCreateFunctionForTest(&failCreate);
    request(1, "a");
    // Restored before the second request, which needs a real thread.
    CThread::setCreateFunctionForTest(nullptr);
    // Zero tasks show that the failed start posted no event for "a", neither success nor failure;
    // the pack just stays queued.
    EXPECT_EQ(engine::drainMainThreadQueue(), 0);
    EXPECT_TRUE(m_log.contains("could not be started"));

    request(1, "b");
    ASSERT_TRUE(waitFinished(2));
    // The second request starts the worker, which takes "a" from the queue first and then "b".
    EXPECT_EQ(m_recorder.outcomes(), (Outcomes{{405, "a"}, {403, "a"}, {405, "b"}, {403, "b"}}));
}

}  // namespace
