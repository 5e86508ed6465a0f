#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "HostCallbacks.h"
#include "PlatFixture.h"

namespace {

class ThreadedCallbacksTest : public PlatFixture {
protected:
    testing_support::LogCapture quiet;  // thousands of callback lines
};

// Host threads send at once; the main thread sees every event, one per frame,
// each thread's in its order.
TEST_F(ThreadedCallbacksTest, EventsFromSeveralHostThreadsArriveInOrderOnePerFrame) {
    constexpr int kThreads = 6;
    constexpr int kEach = 200;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (!go) std::this_thread::yield();
            for (int n = 0; n < kEach; ++n) {
                std::string text = std::to_string(t) + ":" + std::to_string(n);
                if (n % 2)
                    HostCallbacks::event(103, &text);
                else
                    HostCallbacks::payBack(0, &text);
            }
        });
    }
    while (ready < kThreads) std::this_thread::yield();
    go = true;
    // The main thread pumps while the host threads send.
    const size_t total = kThreads * kEach;
    bool onePerFrame = true;
    EXPECT_TRUE(testing_support::waitFor(
        [&] {
            size_t before = events.events.size();
            frame();
            onePerFrame = onePerFrame && events.events.size() - before <= 1;
            return events.events.size() == total;
        },
        60000));
    for (std::thread& t : threads) t.join();
    EXPECT_TRUE(onePerFrame);
    ASSERT_EQ(events.events.size(), total);

    std::map<int, int> next;
    for (const PlatEvents::Event& e : events.events) {
        size_t colon = e.text.find(':');
        ASSERT_NE(colon, std::string::npos) << e.text;
        int t = std::stoi(e.text.substr(0, colon));
        int n = std::stoi(e.text.substr(colon + 1));
        EXPECT_EQ(n, next[t]) << "thread " << t;
        EXPECT_EQ(e.id, n % 2 ? 2103 : 303);
        next[t] = n + 1;
    }
    frame();
    EXPECT_EQ(events.events.size(), total);
}

// Logins, payments and events from many host threads at once while the main
// thread runs frames and reads the records they change: each callback
// arrives exactly once.
TEST_F(ThreadedCallbacksTest, MixedCallbacksFromManyHostThreadsEachArriveOnce) {
    constexpr int kThreads = 12;
    constexpr int kEach = 60;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int n = 0; n < kEach; ++n) {
                const std::string id = std::to_string(1000 * (t + 1) + n);
                std::string text;
                switch (n % 3) {
                case 0:
                    text = "{\"userId\":\"" + id + "\"}";
                    HostCallbacks::loginBack(1, &text);
                    break;
                case 1:
                    text = "{\"goodsid\":\"" + id + "\",\"goodscount\":1}";
                    HostCallbacks::payBack(1, &text);
                    break;
                default:
                    text = id;
                    HostCallbacks::event(103, &text);
                    break;
                }
            }
        });
    }
    go = true;
    const size_t total = kThreads * kEach;
    EXPECT_TRUE(testing_support::waitFor(
        [&] {
            frame();
            plat->getPlatUserInfo();
            return events.events.size() >= total;
        },
        60000));
    for (std::thread& t : threads) t.join();
    frame();
    ASSERT_EQ(events.events.size(), total);
    std::map<int, int> seen;
    for (const PlatEvents::Event& e : events.events) {
        if (e.id == 301) ++seen[e.user.userId];
        else if (e.id == 304) ++seen[e.pay.goodsid];
        else if (e.id == 2103) ++seen[std::stoi(e.text)];
        else ADD_FAILURE() << "unexpected event " << e.id;
    }
    for (int t = 0; t < kThreads; ++t)
        for (int n = 0; n < kEach; ++n) EXPECT_EQ(seen[1000 * (t + 1) + n], 1) << t << ":" << n;
}

// The records host callbacks change are read on the main thread meanwhile.
TEST_F(ThreadedCallbacksTest, HostUpdatesAndMainThreadReadsDoNotRace) {
    ItemInfo goods;
    goods.preprice = 6.0f;
    goods.coin = 60000;
    plat->setItemInfo(1, goods);
    host.setAnswer(25, "0");
    std::atomic<bool> stop{false};
    std::thread hostThread([&] {
        std::string bills = R"({"codeMoneyArr":[[6,6]]})";
        std::string coins = R"({"platCoin":3})";
        std::string head = R"({"data":"http://h"})";
        std::string login = R"({"userId":"5","nickName":"n"})";
        while (!stop) {
            HostCallbacks::event(106, &bills);
            HostCallbacks::event(107, &coins);
            HostCallbacks::event(116, &coins);
            HostCallbacks::event(108, &head);
            HostCallbacks::loginBack(1, &login);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(plat->getGoodsItems().size(), 1u);
        plat->getUsableBills();
        plat->getItemInfo(1);
        plat->getPlatUserInfo();
        UserInfo user;
        user.gameInfo.Coin = i;
        plat->setUserInfo(user);
        frame();
    }
    stop = true;
    hostThread.join();
}

// The bridge goes away while host threads call back: each callback finds the
// bridge whole or finds none.
TEST_F(ThreadedCallbacksTest, ABridgeDestroyedDuringCallbacksIsNeverUsedAfterwards) {
    std::atomic<bool> stop{false};
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&] {
            std::string text = R"({"userId":"1"})";
            while (!stop) {
                HostCallbacks::event(103, &text);
                HostCallbacks::loginBack(1, &text);
                ++calls;
            }
        });
    }
    while (calls < 100) std::this_thread::yield();
    plat->removeListener(&events);
    plat.reset();
    int after = calls;
    while (calls < after + 100) std::this_thread::yield();
    stop = true;
    for (std::thread& t : threads) t.join();
}

}  // namespace
