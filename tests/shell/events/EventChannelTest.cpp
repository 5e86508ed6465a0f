/*
 * Checks how GameEventProducer delivers events to its listeners: the order, the data word, and
 * what happens when a listener changes the list or fires again in the middle of a firing.
 * Recorders write each call into a journal, and the tests compare the journal with the expected
 * order. An optional action lets a recorder act on the producer from inside its own call. The last
 * test checks that the convenience forms of fireEvent pass through the one virtual form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameEventProducer.h"
#include "IGameEvent.h"

namespace {

struct Call {
    std::string who;
    int arg;
    int eventId;
    void* data;
    // The data is compared by address, so a listener must receive the very pointer that was fired,
    // not a copy of what it points to.
    bool operator==(const Call& o) const {
        return who == o.who && arg == o.arg && eventId == o.eventId && data == o.data;
    }
};

// Records each call into a shared journal and may act on the producer while
// being called.
class Recorder final : public IGameEvent {
public:
    // The journal is borrowed and must outlive the recorder; several recorders share one, which is
    // what makes their relative order visible.
    Recorder(std::string name, std::vector<Call>* journal)
        : m_name(std::move(name)), m_journal(journal) {}
    void onGameEvent(int arg, int eventId, void* data) override {
        // The call is noted before the action runs, so a nested firing appears in the journal
        // after the call that caused it.
        m_journal->push_back({m_name, arg, eventId, data});
        // Recorders without an action are the normal case, and calling an empty std::function
        // would throw.
        if (action) action();
    }
    std::function<void()> action;

private:
    std::string m_name;
    std::vector<Call>* m_journal;
};

using Names = std::vector<std::string>;

// Who was called, in order; empties the journal.
Names takeNames(std::vector<Call>& journal) {
    Names names;
    for (const auto& c : journal) names.push_back(c.who);
    journal.clear();
    return names;
}

class EventChannelTest : public ::testing::Test {
protected:
    Recorder& make(const std::string& name) {
        // Each recorder has its own allocation, so references returned earlier, and pointers held
        // by the producer, stay valid when the vector grows.
        m_recorders.push_back(std::make_unique<Recorder>(name, &journal));
        return *m_recorders.back();
    }
    Names whoWasCalled() { return takeNames(journal); }

    GameEventProducer producer;
    std::vector<Call> journal;

private:
    std::vector<std::unique_ptr<Recorder>> m_recorders;
};

TEST_F(EventChannelTest, CallsInRegistrationOrderWithArguments) {
    Recorder& a = make("a");
    Recorder& b = make("b");
    Recorder& c = make("c");
    // Registered as b, a, c although created as a, b, c, so an order by creation or name would
    // fail.
    producer.addListener(&b);
    producer.addListener(&a);
    producer.addListener(&c);
    int payload = 0;
    EXPECT_EQ(producer.fireEvent(3, 208, &payload), 0);
    EXPECT_EQ(journal,
              (std::vector<Call>{
                  {"b", 3, 208, &payload}, {"a", 3, 208, &payload}, {"c", 3, 208, &payload}}));
}

TEST_F(EventChannelTest, DataWordOfEachForm) {
    Recorder& a = make("a");
    producer.addListener(&a);
    EXPECT_EQ(producer.fireEvent(1, 2), 0);
    EXPECT_EQ(producer.fireEvent(1, 2, 7), 0);
    EXPECT_EQ(producer.fireEvent(1, 2, -1), 0);
    EXPECT_EQ(producer.fireEvent(1, 2, true), 0);
    EXPECT_EQ(producer.fireEvent(1, 2, false), 0);
    ASSERT_EQ(journal.size(), 5u);
    EXPECT_EQ(journal[0].data, nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t>(journal[1].data), 7);
    // Narrowed to int first: only the low part of the word is compared, so the test does not
    // depend on how -1 fills a wider pointer.
    EXPECT_EQ(static_cast<int>(reinterpret_cast<intptr_t>(journal[2].data)), -1);
    EXPECT_EQ(reinterpret_cast<intptr_t>(journal[3].data), 1);
    // A false arrives as a null pointer, so a listener cannot tell it from an event fired without
    // data.
    EXPECT_EQ(journal[4].data, nullptr);
}

TEST_F(EventChannelTest, DuplicateAddIsIgnoredAndOneRemoveTakesItOut) {
    Recorder& a = make("a");
    Recorder& b = make("b");
    producer.addListener(&a);
    producer.addListener(&b);
    // The second add neither doubles the call nor moves a behind b, and the single remove below is
    // enough to take a out.
    producer.addListener(&a);
    producer.fireEvent(0, 1);
    EXPECT_EQ(whoWasCalled(), (Names{"a", "b"}));
    EXPECT_EQ(producer.removeListener(&a), 0);
    producer.fireEvent(0, 1);
    EXPECT_EQ(whoWasCalled(), (Names{"b"}));
}

TEST_F(EventChannelTest, RemoveKeepsOrderAndIgnoresStrangers) {
    Recorder& a = make("a");
    Recorder& b = make("b");
    Recorder& c = make("c");
    Recorder& stranger = make("x");
    producer.addListener(&a);
    producer.addListener(&b);
    producer.addListener(&c);
    // Removing a listener that was never added, or a null pointer, answers 0 like a real removal
    // and leaves the list alone.
    EXPECT_EQ(producer.removeListener(&stranger), 0);
    EXPECT_EQ(producer.removeListener(nullptr), 0);
    producer.removeListener(&b);
    // Adding b again counts as a new registration, so it goes to the end: a, c, b.
    producer.addListener(&b);
    producer.fireEvent(0, 1);
    EXPECT_EQ(whoWasCalled(), (Names{"a", "c", "b"}));
}

TEST_F(EventChannelTest, NoListenersAnswersZero) {
    EXPECT_EQ(producer.fireEvent(0, 1, 5), 0);
}

// A change of the list by a listener during a firing. Each row: what the
// listener "b" (second of a, b, c) does while called, who is called in that
// firing and who in the next one.
struct DuringFiring {
    const char* name;
    // At the start a, b and c are registered; d is not, and serves as the newcomer.
    std::function<void(GameEventProducer&, Recorder& a, Recorder& b, Recorder& c, Recorder& d)> act;
    Names firstFiring;
    Names nextFiring;
};

TEST_F(EventChannelTest, ListChangedWhileFiring) {
    const std::vector<DuringFiring> rows = {
        {"adds a new listener",
         [](auto& p, auto&, auto&, auto&, auto& d) { p.addListener(&d); },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"removes itself",
         [](auto& p, auto&, auto& b, auto&, auto&) { p.removeListener(&b); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"removes a later one",
         [](auto& p, auto&, auto&, auto& c, auto&) { p.removeListener(&c); },
         {"a", "b"},
         {"a", "b"}},
        {"removes an earlier one",
         [](auto& p, auto& a, auto&, auto&, auto&) { p.removeListener(&a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"removes everyone",
         [](auto& p, auto& a, auto& b, auto& c, auto&) {
             // By now a has been called and b is being called, so only c is still ahead, and it
             // must be skipped: a, b now and nobody next time.
             p.removeListener(&a);
             p.removeListener(&b);
             p.removeListener(&c);
         },
         {"a", "b"},
         {}},
        {"removes itself and adds itself back",
         [](auto& p, auto&, auto& b, auto&, auto&) {
             // The new registration of b waits for the next firing, where b comes last. In the
             // current one b is not called twice and c is not lost.
             p.removeListener(&b);
             p.addListener(&b);
         },
         {"a", "b", "c"},
         {"a", "c", "b"}},
        {"adds then removes a new one",
         [](auto& p, auto&, auto&, auto&, auto& d) {
             p.addListener(&d);
             p.removeListener(&d);
         },
         {"a", "b", "c"},
         {"a", "b", "c"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GameEventProducer p;
        std::vector<Call> calls;
        Recorder a("a", &calls), b("b", &calls), c("c", &calls), d("d", &calls);
        p.addListener(&a);
        p.addListener(&b);
        p.addListener(&c);
        bool once = true;
        // The change is made in the first firing only; the second then shows the list it left
        // behind.
        b.action = [&] {
            if (once) row.act(p, a, b, c, d);
            once = false;
        };
        p.fireEvent(0, 1);
        EXPECT_EQ(takeNames(calls), row.firstFiring);
        p.fireEvent(0, 1);
        EXPECT_EQ(takeNames(calls), row.nextFiring);
    }
}

TEST_F(EventChannelTest, NestedFiringWithRemoval) {
    Recorder& a = make("a");
    Recorder& b = make("b");
    Recorder& c = make("c");
    producer.addListener(&a);
    producer.addListener(&b);
    producer.addListener(&c);
    int depth = 0;
    a.action = [&] {
        // True only for the first call of a. The inner firing calls a again with depth at 1, which
        // would otherwise recurse without end.
        if (depth++ == 0) {
            producer.fireEvent(0, 2);  // inner firing: a (no recursion), b, c
            producer.removeListener(&b);
        }
    };
    producer.fireEvent(0, 1);
    // The outer firing calls a, the inner one a, b, c, and after the removal of b the outer one
    // goes on with c alone. A removal made inside a call thus still affects the firing around it.
    EXPECT_EQ(whoWasCalled(), (Names{"a", "a", "b", "c", "c"}));
    // Any value but 0 keeps the action of a idle, so this firing just shows that b is gone.
    depth = 1;
    producer.fireEvent(0, 1);
    EXPECT_EQ(whoWasCalled(), (Names{"a", "c"}));
}

// Overriding the void* form changes what the other three forms deliver.
class TaggingProducer : public GameEventProducer {
public:
    // Counts, then lets the base class deliver. Overriding one form hides the others of the same
    // name, and the using declaration below brings them back.
    int fireEvent(int arg, int eventId, void* data) override {
        ++seen;
        return GameEventProducer::fireEvent(arg, eventId, data);
    }
    using GameEventProducer::fireEvent;
    int seen = 0;
};

TEST(EventChannelDispatchTest, ConvenienceFormsGoThroughTheVoidForm) {
    TaggingProducer p;
    // Called through the interface, so the forms must reach the override by virtual dispatch. One
    // call of each of three forms gives 3.
    IGameEventProducer& base = p;
    base.fireEvent(0, 1);
    base.fireEvent(0, 1, 5);
    base.fireEvent(0, 1, true);
    EXPECT_EQ(p.seen, 3);
}

}  // namespace
