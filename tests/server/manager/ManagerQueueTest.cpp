/*
 * Tests the message type that carries one event and its payload, and the queue that takes messages
 * from other threads to the main one. A message is built by a factory for its kind, moved into the
 * queue, and read back through its data word. The queue also has a separate lane for connection
 * results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ManagerMessage.h"

namespace {

// Counts its own destructions, so a test sees each payload freed as what it is.
struct Tracked {
    // Objects alive now: copies and moves add one too, so a moved-from object still counts until
    // it is destroyed.
    static std::atomic<int> alive;
    std::vector<std::string> rows{"a", "b"};
    Tracked() { ++alive; }
    Tracked(const Tracked& o) : rows(o.rows) { ++alive; }
    Tracked(Tracked&& o) noexcept : rows(std::move(o.rows)) { ++alive; }
    ~Tracked() { --alive; }
};
std::atomic<int> Tracked::alive{0};

TEST(ManagerMessageTest, EachKindHandsItsDataWord) {
    auto i = ManagerMessage::ofInt(102, 4, -101011);
    EXPECT_EQ(i.kind, 0);
    // The number travels inside the pointer-sized word itself, so it is cast back through intptr_t
    // and not dereferenced; a negative value has to survive this.
    EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(i.dataWord())), -101011);
    auto b = ManagerMessage::ofBool(208, 0, true);
    EXPECT_EQ(b.kind, 1);
    EXPECT_EQ(reinterpret_cast<intptr_t>(b.dataWord()), 1);
    auto t = ManagerMessage::ofText(204, 0, "name taken");
    EXPECT_EQ(t.kind, 2);
    EXPECT_STREQ(static_cast<const char*>(t.dataWord()), "name taken");
    auto n = ManagerMessage::none(108, 7);
    EXPECT_EQ(n.kind, -1);
    EXPECT_EQ(n.arg, 7);
    EXPECT_EQ(n.dataWord(), nullptr);
}

TEST(ManagerMessageTest, RecordsAreFreedAsTheirOwnType) {
    {
        auto r = ManagerMessage::ofRecord(210, 0, Tracked{});
        // The temporary is already gone at this point, so the one left is the message's own
        // payload.
        EXPECT_EQ(Tracked::alive.load(), 1);
        EXPECT_EQ(static_cast<Tracked*>(r.dataWord())->rows.size(), 2u);
        ManagerQueue q;
        q.push(std::move(r));
        EXPECT_EQ(Tracked::alive.load(), 1);
    }
    EXPECT_EQ(Tracked::alive.load(), 0) << "a queue that goes frees what it still holds";
}

TEST(ManagerQueueTest, FirstInFirstOutAndEmptyTakes) {
    ManagerQueue q;
    ManagerMessage m;
    EXPECT_FALSE(q.take(m));
    q.push(ManagerMessage::none(209, 0));
    q.push(ManagerMessage::none(212, 0));
    ASSERT_TRUE(q.take(m));
    EXPECT_EQ(m.eventId, 209);
    ASSERT_TRUE(q.take(m));
    EXPECT_EQ(m.eventId, 212);
    EXPECT_FALSE(q.take(m));

    ManagerQueue::ConnectResult c;
    EXPECT_FALSE(q.takeConnect(c));
    q.pushConnect(3, false);
    ASSERT_TRUE(q.takeConnect(c));
    EXPECT_EQ(c.serverId, 3);
    EXPECT_FALSE(c.ok);
}

// Producers on other threads while the main thread takes: nothing lost,
// each producer's order kept.
TEST(ManagerQueueTest, ProducersOnOtherThreadsLoseNothing) {
    ManagerQueue q;
    constexpr int kPerThread = 2000;
    std::vector<std::thread> producers;
    for (int t = 0; t < 3; ++t)
        producers.emplace_back([&q, t] {
            // The event id carries the producer's number and arg its running count, which lets the
            // consumer check order for each producer separately.
            for (int i = 0; i < kPerThread; ++i) q.push(ManagerMessage::ofInt(t, i, i));
        });
    std::vector<int> next(3, 0);
    int taken = 0;
    while (taken < 3 * kPerThread) {
        ManagerMessage m;
        // An empty queue answers false without waiting, so the loop yields and tries again until
        // all 6000 messages are in.
        if (!q.take(m)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(m.arg, next[m.eventId]);
        ++next[m.eventId];
        ++taken;
    }
    for (auto& p : producers) p.join();
}

}  // namespace
