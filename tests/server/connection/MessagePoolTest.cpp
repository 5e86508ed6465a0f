#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameReceiver.h"
#include "GameItem.pb.h"
#include "MessagePool.h"
#include "MyMutex.h"
#include "Normal.pb.h"
#include "Rank.pb.h"
#include "RecordingNetListener.h"
#include "TestFrame.h"

using testing_support::TestFrame;

namespace {

std::string itemList(int items) {
    tutorial::Ans_ItemList list;
    for (int i = 0; i < items; ++i) {
        auto* item = list.add_list();
        item->set_itemid(i + 1);
        item->set_type(2);
        item->set_amount(3);
    }
    return list.SerializeAsString();
}

// Takes each message, reads it, and lets it go at once, as the pump does.
class ReadingListener : public RecordingNetListener {
public:
    void onGameserverMsg(MsgHead head, ReceivedMessage message) override {
        addresses.push_back(message.get());
        items.push_back(static_cast<const tutorial::Ans_ItemList&>(*message).list_size());
        RecordingNetListener::onGameserverMsg(head, std::move(message));
    }
    std::vector<const void*> addresses;
    std::vector<int> items;
};

// A spent message is parsed into again for the next frame of its command, and
// that frame's message is exactly what a new one would be.
TEST(MessagePoolTest, ASpentMessageIsReusedWithNothingLeftOfItsLastFrame) {
    MyMutex lock;
    FrameReceiver receiver(lock);
    receiver.registerMessage(108, new tutorial::Ans_ItemList);
    ReadingListener listener;
    for (const std::string& body : {itemList(5), itemList(0), itemList(2)}) {
        Lock held(lock);
        std::string wire = TestFrame::answer(108, body);
        ASSERT_TRUE(receiver.buffer().append(wire.data(), static_cast<int>(wire.size())));
        receiver.parse(&listener);
    }
    EXPECT_EQ(listener.items, (std::vector<int>{5, 0, 2}));
    EXPECT_EQ(listener.addresses[1], listener.addresses[0]) << "parsed into the spent one";
    EXPECT_EQ(listener.addresses[2], listener.addresses[0]);
}

// The frame loop tells the pool how much each message held: a plain body by
// its length, an inflated one by measure, so a gzip body that grew a message
// past a frame's worth does not keep it: the next frame's message is a new
// one, without the room for thousands of rows (its address may well be the
// same: the allocator is free to give it again).
TEST(MessagePoolTest, AMessageInflatedPastAFramesWorthIsNotKept) {
    auto ranking = [](int rows) {
        rank::Rsp_CoinRankList list;
        for (int i = 0; i < rows; ++i) {
            auto* row = list.add_msg();
            row->set_nickname("player " + std::to_string(i));
            row->set_picurl("");
            row->set_points(i);
            row->set_coin(i);
            row->set_up(0);
        }
        return list.SerializeAsString();
    };
    struct RoomListener : RecordingNetListener {
        void onGameserverMsg(MsgHead head, ReceivedMessage message) override {
            const auto& list = static_cast<const rank::Rsp_CoinRankList&>(*message);
            addresses.push_back(message.get());
            rows.push_back(list.msg_size());
            room.push_back(list.msg().Capacity());
            RecordingNetListener::onGameserverMsg(head, std::move(message));
        }
        std::vector<const void*> addresses;
        std::vector<int> rows;
        std::vector<int> room;
    };
    MyMutex lock;
    FrameReceiver receiver(lock);
    receiver.registerMessage(108, new rank::Rsp_CoinRankList);
    RoomListener listener;
    const std::string big = ranking(8000);
    ASSERT_GT(big.size(), MessagePool::kLargestKept);
    const std::vector<std::string> frames = {
        TestFrame::answer(108, ranking(3)), TestFrame::answer(108, ranking(4)),
        TestFrame::gzipAnswer(108, big), TestFrame::answer(108, ranking(1))};
    for (const std::string& wire : frames) {
        Lock held(lock);
        ASSERT_TRUE(receiver.buffer().append(wire.data(), static_cast<int>(wire.size())));
        receiver.parse(&listener);
    }
    ASSERT_EQ(listener.rows, (std::vector<int>{3, 4, 8000, 1}));
    EXPECT_EQ(listener.addresses[1], listener.addresses[0]) << "a plain body's message is kept";
    EXPECT_EQ(listener.addresses[2], listener.addresses[0]);
    EXPECT_LT(listener.room[3], 8000) << "the inflated one was let go";
}

TEST(MessagePoolTest, KeepsPerCommandAndWithinItsBounds) {
    auto pool = std::make_shared<MessagePool>();
    tutorial::Ans_NormalReturn prototype;

    ReceivedMessage first = pool->take(101, prototype);
    EXPECT_EQ(first->GetTypeName(), "tutorial.Ans_NormalReturn");
    const void* address = first.get();
    first.reset();
    EXPECT_EQ(pool->keptBytes(), MessagePool::kPerMessage);
    EXPECT_NE(pool->take(132, prototype).get(), address) << "another command keeps its own";
    ReceivedMessage again = pool->take(101, prototype);
    EXPECT_EQ(again.get(), address);
    again.reset();

    // A message that held more than a frame's worth is never kept.
    ReceivedMessage big = pool->take(101, prototype);
    static_cast<tutorial::Ans_NormalReturn&>(*big).set_retmsg(
        std::string(MessagePool::kLargestKept + 1, 'x'));
    const size_t before = pool->keptBytes();
    big.reset();
    EXPECT_EQ(pool->keptBytes(), before);

    // The total stays within the budget however many come back.
    std::vector<ReceivedMessage> many;
    for (size_t i = 0; i < 2 * MessagePool::kBudget / MessagePool::kPerMessage; ++i)
        many.push_back(pool->take(300, prototype));
    many.clear();
    EXPECT_LE(pool->keptBytes(), MessagePool::kBudget);
}

// Messages may outlive the connection that parsed them (they wait in the
// link's queue): the pool lives as long as any of them.
TEST(MessagePoolTest, MessagesOutliveTheirReceiver) {
    ReceivedMessage kept;
    {
        MyMutex lock;
        FrameReceiver receiver(lock);
        receiver.registerMessage(108, new tutorial::Ans_ItemList);
        struct Keeper : RecordingNetListener {
            ReceivedMessage* slot = nullptr;
            void onGameserverMsg(MsgHead, ReceivedMessage message) override {
                *slot = std::move(message);
            }
        } keeper;
        keeper.slot = &kept;
        Lock held(lock);
        std::string wire = TestFrame::answer(108, itemList(1));
        ASSERT_TRUE(receiver.buffer().append(wire.data(), static_cast<int>(wire.size())));
        receiver.parse(&keeper);
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(static_cast<const tutorial::Ans_ItemList&>(*kept).list_size(), 1);
    kept.reset();  // returns to a pool nobody else holds: freed with it
}

// A message made elsewhere travels the same way and is simply deleted.
TEST(MessagePoolTest, APlainMessageConvertsAndIsDeleted) {
    ReceivedMessage plain = std::make_unique<tutorial::Ans_NormalReturn>();
    EXPECT_TRUE(plain);
    plain.reset();
}

}  // namespace
