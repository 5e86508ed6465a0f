// The game server's fault mode: its list of rates, and what each fault does
// to a client of the tests' own: answers still whole and in order through
// splits, merges, delays and stalls; an error frame before an answer; a
// dropped connection; a refused login; the same seed drawing the same faults.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "EmptyBodyProto.pb.h"
#include "Normal.pb.h"
#include "FaultInjector.h"
#include "LocalClient.h"
#include "LocalServer.h"
#include "ShippedServerFixture.h"

namespace {

using localserver::FaultInjector;
using testing_support::LocalClient;
using testing_support::TestFrame;

TEST(FaultList, ReadsRatesByNameAndRefusesWhatItCannotMean) {
    FaultInjector::Options options;
    std::string error;
    ASSERT_TRUE(FaultInjector::parse("drop=0.01,split=0.5,refuse-login=1", &options, &error)) << error;
    EXPECT_DOUBLE_EQ(options.drop, 0.01);
    EXPECT_DOUBLE_EQ(options.split, 0.5);
    // 1 is still a rate, while 1.5 and -0.1 are refused below.
    EXPECT_DOUBLE_EQ(options.refuseLogin, 1);
    EXPECT_DOUBLE_EQ(options.stall, 0);
    EXPECT_TRUE(options.on());
    EXPECT_FALSE(FaultInjector::Options().on());
    // Two of these look right piece by piece: in "split=0.6,merge=0.6" both rates lie within 0 to
    // 1 but add up to 1.2, and "drop=0.1," ends in a comma with no entry after it. The empty list
    // is refused too, which is why start() does not parse one.
    for (const char* bad : {"", "drop", "drop=", "drop=x", "drop=1.5", "drop=-0.1", "lose=0.1",
                            "drop=0.1,drop=0.2", "split=0.6,merge=0.6", "drop=0.1,"}) {
        FaultInjector::Options ignored;
        EXPECT_FALSE(FaultInjector::parse(bad, &ignored, &error)) << bad;
    }
}

// Runs one server at a time and keeps its log, which the tests search for the faults that were
// drawn. start() may be called again within a test: it replaces the server and empties the log, so
// lines wanted from the earlier run must be copied first.
class FaultModeTest : public ::testing::Test {
protected:
    // faults: the list of rates, empty for none.
    void start(const std::string& faults, unsigned seed = 1, int stallMillis = 30000) {
        // The old server goes before the lines are cleared, so nothing it logs on the way out
        // lands in the new run. It also goes before the lock is taken, because its log callback
        // locks the same mutex.
        m_server.reset();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.clear();
        }
        localserver::LocalServer::Options options;
        options.dataFolder = testing_support::shippedServerData();
        std::string error;
        if (!faults.empty()) {
            ASSERT_TRUE(FaultInjector::parse(faults, &options.faults, &error)) << error;
        }
        // Set after the parse, which fills this same struct, so the arguments have the last word.
        options.faults.seed = seed;
        options.faults.stallMillis = stallMillis;
        options.log = [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        };
        m_server = std::make_unique<localserver::LocalServer>();
        ASSERT_TRUE(m_server->start(options, &error)) << error;
    }
    int port() const { return m_server->gamePort(); }
    std::vector<std::string> faultLines() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> found;
        // rfind from position 0 matches at the start of the line alone, so a line that mentions a
        // fault further on is left out.
        for (const std::string& line : m_lines)
            if (line.rfind("fault: ", 0) == 0) found.push_back(line);
        return found;
    }
    // Matches anywhere in a line, so a caller can leave out what comes before, as ": split (frame
    // 105)" does.
    bool logged(const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Heartbeats with the extras 1..n, sent at once; the extras of their
    // answers, in the order they came.
    static std::vector<int> heartbeats(LocalClient& client, int n) {
        tutorial::EmptyBody beat;
        beat.set_option(0);
        for (int i = 1; i <= n; ++i) client.send(105, beat, i);
        std::vector<int> extras;
        TestFrame frame;
        // Ends after n answers or at the first failed receive, so a lost answer shows as a shorter
        // list for the caller to compare. Error frames do not count towards n.
        while (static_cast<int>(extras.size()) < n && client.receive(&frame)) {
            if (frame.kind == TestFrame::kKindError) continue;  // one the fault mode adds
            EXPECT_EQ(frame.cmdId, 105u);
            EXPECT_EQ(frame.kind, 0);
            extras.push_back(frame.extra);
        }
        return extras;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_lines;  // guarded by m_mutex while a server runs
    // Declared last and so destroyed first, while the mutex and the lines its log callback uses
    // still exist.
    std::unique_ptr<localserver::LocalServer> m_server;
};

TEST_F(FaultModeTest, SplitMergedDelayedAndStalledAnswersComeWholeAndInOrder) {
    struct Case {
        const char* faults;
        const char* seen;
    };
    // A rate of 1 makes the fault certain. In the last case a stall at 0.05 comes to about 3 in 60
    // answers, so the fixed seed matters there: another one could draw none and fail the log
    // check.
    const Case cases[] = {
        {"split=1", ": split (frame 105)"},
        {"merge=1", ": merge (frame 105)"},
        {"delay=0.2", ": delay (frame 105)"},
        {"split=0.3,merge=0.3,delay=0.05,stall=0.05", ": stall (frame 105)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faults);
        // Stalls last 100 ms here instead of the default 30000, so the test need not sit through
        // long ones.
        start(c.faults, 7, 100);
        LocalClient client(port());
        ASSERT_TRUE(client.connected());
        std::vector<int> expected;
        for (int i = 1; i <= 60; ++i) expected.push_back(i);
        EXPECT_EQ(heartbeats(client, 60), expected);
        EXPECT_TRUE(logged(c.seen));
        // Still one connection that goes on: a login on it is answered.
        EXPECT_EQ(client.login(10001, "host-login-key"), 0);
    }
}

TEST_F(FaultModeTest, AnErrorFrameGoesBeforeTheAnswer) {
    start("error=1");
    LocalClient client(port());
    tutorial::EmptyBody beat;
    beat.set_option(0);
    client.send(105, beat, 4);
    TestFrame first, second;
    ASSERT_TRUE(client.receive(&first));
    ASSERT_TRUE(client.receive(&second));
    // Both frames carry command 105 and the request's extra, 4, so the kind is what tells the
    // error from the answer.
    EXPECT_EQ(first.kind, TestFrame::kKindError);
    EXPECT_EQ(first.cmdId, 105u);
    EXPECT_EQ(first.extra, 4);
    tutorial::ErrorMes error;
    ASSERT_TRUE(error.ParseFromString(first.body));
    EXPECT_EQ(error.errorcode(), 99);
    EXPECT_EQ(second.kind, 0);
    EXPECT_EQ(second.cmdId, 105u);
    EXPECT_EQ(second.extra, 4);
}

TEST_F(FaultModeTest, ADropClosesTheConnectionAndARefusalRefusesTheLogin) {
    start("drop=1");
    LocalClient dropped(port());
    tutorial::EmptyBody beat;
    beat.set_option(0);
    dropped.send(105, beat);
    EXPECT_TRUE(dropped.waitClosed());
    EXPECT_TRUE(logged(": drop (frame 105)"));

    // This replaces the server that dropped the connection, so port() must be asked again, and the
    // log searched below holds the new server's lines.
    start("refuse-login=1");
    LocalClient refused(port());
    EXPECT_EQ(refused.login(10001, "host-login-key"), 1);
    EXPECT_TRUE(logged("login 10001 refused on purpose (fault mode)"));
    // The same user and key log in with 0 in the split and merge test; here the answer is 1 and
    // the server must count nobody as logged in.
    EXPECT_EQ(m_server->loggedIn(), 0);
}

TEST_F(FaultModeTest, TheSameSeedDrawsTheSameFaults) {
    std::vector<std::vector<std::string>> runs;
    // Seed 5 runs twice and must repeat itself; seed 6 must differ, which shows that the seed
    // really reaches the draw.
    for (unsigned seed : {5u, 5u, 6u}) {
        start("split=0.3,merge=0.1,error=0.3", seed);
        LocalClient client(port());
        // One at a time: the server writes the same frames in the same order.
        for (int i = 0; i < 30; ++i) EXPECT_EQ(heartbeats(client, 1).size(), 1u);
        runs.push_back(faultLines());
    }
    // Without this, two runs that drew no fault at all would pass as equal.
    EXPECT_FALSE(runs[0].empty());
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]);
}

TEST_F(FaultModeTest, OffByDefault) {
    // The empty list leaves the rates at their defaults, though start() still sets a seed and a
    // stall length; neither may switch the faults on.
    start("");
    LocalClient client(port());
    EXPECT_EQ(heartbeats(client, 20).size(), 20u);
    EXPECT_TRUE(faultLines().empty());
    EXPECT_FALSE(logged("fault mode"));
}

}  // namespace
