#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "HeartBeat.h"
#include "ISvrNetEvent.h"

namespace {

// Records on which cycle the heartbeat asked for a request or reported a loss.
class CycleListener : public ISvrNetEvent {
public:
    void onGameserverMsg(MsgHead, ReceivedMessage) override {}
    void onDecodeError(MsgHead) override {}
    void onNetConnect(bool) override {}
    void onError(MsgHead, const char*, int) override {}
    void onHeartReq() override {
        requests.push_back(cycle);
        if (onRequest) onRequest();
    }
    void onNetClose() override { losses.push_back(cycle); }

    int cycle = 0;
    std::vector<int> requests;
    std::vector<int> losses;
    std::function<void()> onRequest;
};

// The heartbeat as the server link starts it on a successful connect.
struct HeartBeatTest : ::testing::Test {
    HeartBeatTest() : beat(&listener) {
        beat.resetTimeOutCount();
        beat.setVisible(true);
    }
    void runCycles(int count, bool answersHeld = false) {
        for (int i = 0; i < count; ++i) {
            ++listener.cycle;
            beat.onLoop(answersHeld);
        }
    }
    CycleListener listener;
    HeartBeat beat;
};

TEST_F(HeartBeatTest, SilentServerIsLostOnTheCycleOfTheFifthRequest) {
    runCycles(400);
    EXPECT_EQ(listener.requests, (std::vector<int>{2, 54, 106, 158, 210}));
    EXPECT_EQ(listener.losses, std::vector<int>{210});
    EXPECT_FALSE(beat.isActive()) << "a heartbeat that reported stays quiet";
}

TEST_F(HeartBeatTest, AnsweredRequestsNeverLoseTheConnection) {
    listener.onRequest = [&] { beat.onRecvAlive(); };
    runCycles(52 * 30);
    EXPECT_EQ(listener.requests.size(), 30u);
    EXPECT_TRUE(listener.losses.empty());
    EXPECT_GE(beat.remaining(), 4);
}

TEST_F(HeartBeatTest, AnAnswerBeforeTheFifthRequestStartsTheCountOver) {
    runCycles(200);  // four requests unanswered
    ASSERT_EQ(listener.requests.size(), 4u);
    EXPECT_EQ(beat.remaining(), 1);
    beat.onRecvAlive();
    EXPECT_EQ(beat.remaining(), 5);
    runCycles(208);  // the next four requests, still short of a loss
    EXPECT_TRUE(listener.losses.empty());
    runCycles(52);
    EXPECT_EQ(listener.losses, std::vector<int>{418}) << "fifth request after the answer";
}

TEST_F(HeartBeatTest, AnswerWhileFullChangesNothing) {
    beat.onRecvAlive();
    EXPECT_EQ(beat.remaining(), 5);
    runCycles(2);
    EXPECT_EQ(listener.requests, std::vector<int>{2});
}

TEST_F(HeartBeatTest, PausedHeartbeatNeitherSendsNorReportsALoss) {
    runCycles(200);
    beat.setVisible(false);
    runCycles(1000);
    EXPECT_EQ(listener.requests.size(), 4u);
    EXPECT_TRUE(listener.losses.empty());
    // Resumed after a reconnect: reset, and the first request comes two cycles on.
    beat.resetTimeOutCount();
    beat.setVisible(true);
    listener.requests.clear();
    int resumedAt = listener.cycle;
    runCycles(2);
    EXPECT_EQ(listener.requests, std::vector<int>{resumedAt + 2});
}

// While the link holds back reading (its receive queue is full) the answers
// may be waiting unread: requests keep going out on their cadence, but none
// counts as unanswered until the link reads again.
TEST_F(HeartBeatTest, RequestsOnHeldCyclesAreNotCountedAsUnanswered) {
    runCycles(150);  // three unanswered requests
    ASSERT_EQ(beat.remaining(), 2);
    runCycles(52 * 20, true);
    EXPECT_EQ(listener.requests.size(), 23u) << "the cadence goes on";
    EXPECT_TRUE(listener.losses.empty());
    EXPECT_EQ(beat.remaining(), 2);
    // Reading again, and still no answer: the two requests left lose it.
    listener.requests.clear();
    runCycles(52 * 2);
    EXPECT_EQ(listener.requests.size(), 2u);
    EXPECT_EQ(listener.losses, std::vector<int>{listener.requests.back()});
}

TEST(HeartBeatStart, NewHeartbeatWaitsFiftyTwoCyclesBeforeItsFirstRequest) {
    CycleListener listener;
    HeartBeat beat(&listener);
    for (listener.cycle = 1; listener.cycle <= 52; ++listener.cycle) beat.onLoop();
    EXPECT_EQ(listener.requests, std::vector<int>{52});
}

}  // namespace
