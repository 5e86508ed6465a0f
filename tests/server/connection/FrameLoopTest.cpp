/*
 * Exercises the receive loop without a socket: bytes are appended to the receiver's buffer under
 * the connection lock, and parse turns them into listener events. The recorded events, the outcome
 * of parse and the number of bytes left behind together describe what the loop did. Special
 * listeners keep messages, clear the buffer from inside a call or refuse further frames, to pin
 * down ownership and stopping. The last tests check how the protobuf runtime's own log lines are
 * passed on and limited.
 */
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Bodies.h"
#include "EmptyBodyProto.pb.h"
#include "FrameReceiver.h"
#include "GameItem.pb.h"
#include "MyMutex.h"
#include "Normal.pb.h"
#include "RecordingNetListener.h"
#include "RuntimeLog.h"
#include "TestEnv.h"
#include "TestFrame.h"

using testing_support::TestFrame;

namespace {

// The defaults make an ordinary frame, kind 0 with flags 2; callers add 4 to the flags to mark the
// body as gzip and use kind 3 for an error frame.
std::string frame(uint32_t cmd, const std::string& body, uint8_t kind = 0, uint8_t flags = 2) {
    TestFrame f;
    f.cmdId = cmd;
    f.kind = kind;
    f.flags = flags;
    f.body = body;
    return f.encode();
}

std::string badLength(uint32_t length) {
    TestFrame f;
    f.cmdId = 101;
    // An explicit length is written as it stands, so the header can claim a size that does not
    // match the 16 bytes produced.
    f.length = length;
    return f.encode();
}

std::string msg101(int code, const std::string& text) {
    // The recorder notes command, type name and serialized size, not the contents, so two texts of
    // equal length would give the same event.
    return "msg 101 tutorial.Ans_NormalReturn " + std::to_string(normalReturn(code, text).size());
}

// The receive side of a connection without a socket: bytes go straight into
// the buffer, as one read each, under the connection lock.
struct FrameLoopTest : ::testing::Test {
    // The receiver refers to the fixture's lock, which is therefore declared before it and
    // destroyed after it.
    FrameLoopTest() : receiver(lock) {
        receiver.registerMessage(101, new tutorial::Ans_NormalReturn);
        receiver.registerMessage(108, new tutorial::Ans_ItemList);  // no required field
        receiver.registerMessage(300, new tutorial::EmptyBody);
        receiver.registerMessage(199, nullptr);  // registered without a type
    }
    FrameReceiver::Outcome read(const std::string& bytes) {
        // Append and parse run under one hold of the lock, as one uninterrupted step.
        Lock held(lock);
        EXPECT_TRUE(receiver.buffer().append(bytes.data(), static_cast<int>(bytes.size())));
        return receiver.parse(&listener);
    }
    int held() {
        // Takes the lock itself, so callers need not hold it; read has already released its own
        // hold when it returns.
        Lock held(lock);
        return receiver.buffer().size();
    }
    MyMutex lock;
    FrameReceiver receiver;
    RecordingNetListener listener;
};

struct LoopCase {
    const char* name;
    std::vector<std::string> reads;
    std::vector<std::string> events;
    // The outcome of the last parse only; earlier reads of a row are not checked for theirs.
    FrameReceiver::Outcome last = FrameReceiver::Outcome::Drained;
    int heldAfter = 0;
};

TEST_F(FrameLoopTest, Table) {
    using O = FrameReceiver::Outcome;
    // The three building blocks: a has a body, b is a bare 16-byte header, and c has a two-byte
    // body whose length must be given because it ends in a zero byte.
    const std::string a = frame(101, normalReturn(7, "seven"));
    const std::string b = frame(108, "");
    const std::string c = frame(300, std::string("\x08\x00", 2));
    // A row that ends in BadLength still expects 0 bytes held: the good frame before it is
    // delivered, but the bad header and whatever follows, even a whole valid frame, are dropped. A
    // body that fails to decode costs only its own frame. 0x80000012 is 18 with the top bit set,
    // so it would look negative in a signed int.
    const LoopCase cases[] = {
        {"three frames in one read",
         {a + b + c},
         {msg101(7, "seven"), "msg 108 tutorial.Ans_ItemList 0", "msg 300 tutorial.EmptyBody 2"}},
        {"two frames and ten bytes of a third",
         {a + b + c.substr(0, 10)},
         {msg101(7, "seven"), "msg 108 tutorial.Ans_ItemList 0"},
         O::Drained,
         10},
        {"split after the header", {a.substr(0, 16), a.substr(16)}, {msg101(7, "seven")}},
        {"16-byte frame, no required field", {frame(108, "")}, {"msg 108 tutorial.Ans_ItemList 0"}},
        {"16-byte frame, required field missing", {frame(101, "")}, {"decode 101"}},
        {"gzip body",
         {TestFrame::gzipAnswer(101, normalReturn(-3, "zipped"))},
         {msg101(-3, "zipped")}},
        {"gzip flag on plain bytes", {frame(101, normalReturn(1, "x"), 0, 2 | 4)}, {"decode 101"}},
        {"gzip stream cut short",
         {frame(101, testing_support::gzip(normalReturn(1, "x")).substr(0, 12), 0, 2 | 4)},
         {"decode 101"}},
        {"kind 0 and kind 2 are ordinary",
         {frame(101, normalReturn(1, "k"), 0) + frame(101, normalReturn(1, "k"), 2)},
         {msg101(1, "k"), msg101(1, "k")}},
        {"error frame passes its raw body, whatever its flags",
         {frame(101, "not a message", 3, 4)},
         {"error 101 not a message"}},
        {"malformed body, then the loop goes on",
         {frame(101, "\xff\xff\xff") + c},
         {"decode 101", "msg 300 tutorial.EmptyBody 2"}},
        {"unknown command skipped", {frame(999, "zz") + c}, {"msg 300 tutorial.EmptyBody 2"}},
        {"registered without a type skipped", {frame(199, "zz")}, {}},
        {"length 15 after a good frame",
         {a + badLength(15) + c},
         {msg101(7, "seven")},
         O::BadLength},
        {"length over 61440", {badLength(61441)}, {}, O::BadLength},
        {"length with the top bit set", {badLength(0x80000012u) + "xx"}, {}, O::BadLength},
    };
    for (const LoopCase& row : cases) {
        // Each row gets its own lock, receiver and recorder, so bytes or events left by one row
        // cannot affect the next. The lock comes first because the receiver refers to it.
        MyMutex rowLock;
        FrameReceiver rx(rowLock);
        rx.registerMessage(101, new tutorial::Ans_NormalReturn);
        rx.registerMessage(108, new tutorial::Ans_ItemList);
        rx.registerMessage(300, new tutorial::EmptyBody);
        RecordingNetListener heard;
        FrameReceiver::Outcome outcome = O::Drained;
        for (const std::string& bytes : row.reads) {
            Lock held(rowLock);
            ASSERT_TRUE(rx.buffer().append(bytes.data(), static_cast<int>(bytes.size())))
                << row.name;
            // Overwritten on each read, so a row with two reads is judged by the second.
            outcome = rx.parse(&heard);
        }
        EXPECT_EQ(heard.events(), row.events) << row.name;
        EXPECT_EQ(outcome, row.last) << row.name;
        Lock held(rowLock);
        EXPECT_EQ(rx.buffer().size(), row.heldAfter) << row.name;
    }
}

TEST_F(FrameLoopTest, SplitAtEveryByteGivesTheSameFramesOnlyWhenWhole) {
    const std::string stream = frame(101, normalReturn(42, "forty-two")) + frame(108, "") +
                               frame(300, std::string("\x08\x00", 2));
    // The second frame has no body and so ends exactly 16 bytes later; these two ends decide how
    // many frames a first read can complete.
    const size_t firstEnd = frame(101, normalReturn(42, "forty-two")).size();
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        listener.clear();
        read(stream.substr(0, cut));
        size_t early = listener.events().size();
        // Before firstEnd nothing is whole, from firstEnd on one frame is, and from firstEnd + 16
        // on two are. Three are impossible because the cut always leaves at least one byte for the
        // second read.
        EXPECT_EQ(early, cut >= firstEnd ? (cut >= firstEnd + 16 ? 2u : 1u) : 0u) << cut;
        read(stream.substr(cut));
        EXPECT_EQ(listener.events(), (std::vector<std::string>{msg101(42, "forty-two"),
                                                               "msg 108 tutorial.Ans_ItemList 0",
                                                               "msg 300 tutorial.EmptyBody 2"}))
            << cut;
        // The same receiver serves all cuts, so a byte left here would shift every later round.
        EXPECT_EQ(held(), 0) << cut;
    }
}

// Keeps every message it is handed, as the server link's queue does.
class KeepingListener : public RecordingNetListener {
public:
    void onGameserverMsg(MsgHead, ReceivedMessage message) override {
        // The raw pointer is noted before the move; it stays valid because owned takes over the
        // message itself.
        kept.push_back(message.get());
        owned.push_back(std::move(message));
    }
    std::vector<const google::protobuf::MessageLite*> kept;
    // Holding both messages alive at once is what makes the address comparison meaningful: a freed
    // message could have had its address reused.
    std::vector<ReceivedMessage> owned;
};

// The fixture has already registered a type for 101, so this second registration must change
// nothing about how 101 is decoded.
TEST_F(FrameLoopTest, EachFrameGetsItsOwnMessageOfTheFirstRegisteredType) {
    receiver.registerMessage(101, new tutorial::EmptyBody);  // freed, not used
    KeepingListener keeping;
    {
        // The lock covers append and parse only; the messages are examined after it is released,
        // since the listener owns them by then.
        Lock held(lock);
        std::string bytes = frame(101, normalReturn(1, "one")) + frame(101, normalReturn(2, "two"));
        ASSERT_TRUE(receiver.buffer().append(bytes.data(), static_cast<int>(bytes.size())));
        receiver.parse(&keeping);
    }
    ASSERT_EQ(keeping.kept.size(), 2u);
    ASSERT_NE(keeping.kept[0], keeping.kept[1]);
    // The cast yields null for any other type, so it would expose the second registration having
    // replaced the first.
    auto* first = dynamic_cast<const tutorial::Ans_NormalReturn*>(keeping.kept[0]);
    auto* second = dynamic_cast<const tutorial::Ans_NormalReturn*>(keeping.kept[1]);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->retmsg(), "one") << "still intact after the next frame";
    EXPECT_EQ(second->retmsg(), "two");
    Lock held(lock);
    // Read under the lock, like the buffer. An unset text shows that parsing filled a new object
    // and not the registered one.
    auto* proto = static_cast<const tutorial::Ans_NormalReturn*>(receiver.prototype(101));
    EXPECT_FALSE(proto->has_retmsg()) << "the prototype is never parsed into";
}

// A connect that empties the buffer while the loop is inside a listener call:
// the loop stops and reads nothing more of the old bytes.
class ClearingListener : public RecordingNetListener {
public:
    // Both are borrowed, so the listener must not outlive the lock and the receiver.
    ClearingListener(MyMutex& lock, FrameReceiver& rx) : m_lock(lock), m_rx(rx) {}
    void onGameserverMsg(MsgHead head, ReceivedMessage message) override {
        RecordingNetListener::onGameserverMsg(head, std::move(message));
        // The caller of parse already holds this lock, so this works only if its holder may take
        // it again or parse lets go of it around the call.
        Lock held(m_lock);
        m_rx.clear();
    }

private:
    MyMutex& m_lock;
    FrameReceiver& m_rx;
};

TEST_F(FrameLoopTest, ClearDuringAListenerCallStopsTheLoop) {
    ClearingListener clearing(lock, receiver);
    std::string bytes = frame(101, normalReturn(1, "a")) + frame(101, normalReturn(2, "b"));
    // Held to the end of the test, since the buffer size is read once more after parse.
    Lock held(lock);
    ASSERT_TRUE(receiver.buffer().append(bytes.data(), static_cast<int>(bytes.size())));
    receiver.parse(&clearing);
    // Both frames were whole in the buffer, so a loop that carried on from its old position would
    // deliver the second one too.
    EXPECT_EQ(clearing.events(), std::vector<std::string>{msg101(1, "a")});
    EXPECT_EQ(receiver.buffer().size(), 0);
}

// Takes `room` frames, then no more until given room again, as the server
// link does with a full queue; notes the parsed size of each body.
class FillingListener : public RecordingNetListener {
public:
    void onGameserverMsgOfSize(MsgHead head, ReceivedMessage message,
                               std::size_t bodyBytes) override {
        // Error frames use up room as well but come through onError, so they add no entry here.
        sizes.push_back(bodyBytes);
        --room;
        onGameserverMsg(head, std::move(message));
    }
    void onError(MsgHead head, const char* body, int bodyLength) override {
        --room;
        RecordingNetListener::onError(head, body, bodyLength);
    }
    // The loop has to ask before each frame; asking only once at the start would deliver all four
    // frames with room for two.
    bool readyForFrames() override { return room > 0; }
    int room = 0;
    std::vector<std::size_t> sizes;
};

TEST_F(FrameLoopTest, AListenerThatTakesNoMoreLeavesTheRestInOrder) {
    FillingListener filling;
    const std::string one = frame(101, normalReturn(1, "one"));
    // A run of one repeated letter compresses well, so the inflated size differs clearly from the
    // size on the wire.
    const std::string big = std::string(3000, 'g');
    const std::string inflating = TestFrame::gzipAnswer(101, normalReturn(2, big));
    const std::string error = frame(100, errorMes(3, "e"), TestFrame::kKindError);
    const std::string rest = frame(101, normalReturn(4, "four"));
    const std::string bytes = one + inflating + error + rest;
    Lock held(lock);
    ASSERT_TRUE(receiver.buffer().append(bytes.data(), static_cast<int>(bytes.size())));
    // The plain frame and the gzip frame use up the room of 2, which leaves the error frame and
    // the last frame unread.
    filling.room = 2;
    receiver.parse(&filling);
    EXPECT_EQ(filling.events(), (std::vector<std::string>{msg101(1, "one"), msg101(2, big)}));
    EXPECT_EQ(receiver.buffer().size(), static_cast<int>(error.size() + rest.size()))
        << "the frames not taken wait in the buffer";
    EXPECT_EQ(filling.sizes, (std::vector<std::size_t>{normalReturn(1, "one").size(),
                                                       normalReturn(2, big).size()}))
        << "a gzip body counts as inflated";

    // No bytes are added before this parse: the frames come out of what the buffer kept, and room
    // drops from 5 to 3.
    filling.room = 5;
    receiver.parse(&filling);
    EXPECT_EQ(filling.events(),
              (std::vector<std::string>{msg101(1, "one"), msg101(2, big),
                                        "error 100 " + errorMes(3, "e"), msg101(4, "four")}));
    EXPECT_EQ(receiver.buffer().size(), 0);
}

// The runtime's complaint about a body without its required fields goes to
// the engine's log, one line per bad frame, never more.
TEST_F(FrameLoopTest, RuntimeComplaintsGoToTheEngineLogOncePerFrame) {
    testing_support::LogCapture log;
    // Two bad frames surround a good one, so two runtime lines are expected and the good frame
    // must add none.
    read(frame(101, "") + frame(101, normalReturn(1, "ok")) + frame(101, ""));
    EXPECT_EQ(listener.events(),
              (std::vector<std::string>{"decode 101", msg101(1, "ok"), "decode 101"}));
    std::vector<std::string> runtime;
    for (const std::string& line : log.lines())
        if (line.rfind("protocol runtime: ", 0) == 0) runtime.push_back(line);
    ASSERT_EQ(runtime.size(), 2u);
    EXPECT_NE(runtime[0].find("missing required fields"), std::string::npos) << runtime[0];
}

TEST(RuntimeLogTest, AFrameScopeLetsOneLineThrough) {
    // Sends the protobuf runtime's log output to the engine's log, where the capture can see it.
    RuntimeLog::install();
    testing_support::LogCapture log;
    {
        // The limit lasts as long as this object: "second" is swallowed inside the block, and once
        // the block ends "outside" is let through again.
        RuntimeLog::FrameScope scope;
        GOOGLE_LOG(ERROR) << "first";
        GOOGLE_LOG(ERROR) << "second";
    }
    GOOGLE_LOG(WARNING) << "outside";
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"protocol runtime: first", "protocol runtime: outside"}));
}

}  // namespace
