// Defaults, presence, Clear and merging of the item, reward, task and activity messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Achieve.pb.h"
#include "DailyAtt.pb.h"
#include "First7DayGiving.pb.h"
#include "Goods.pb.h"
#include "ItemRewardWire.h"
#include "PayAward.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "WinFare.pb.h"

namespace {

using google::protobuf::MessageLite;
using item_reward_test::bytes;
using item_reward_test::hex;

struct DefaultRow {
    const char* what;
    const MessageLite* prototype;
    int32_t expected;
    const char* receivedWithout;  // a complete body that lacks the field
    std::function<int32_t(const MessageLite&)> get;
    std::function<bool(const MessageLite&)> has;
    std::function<void(MessageLite&, int32_t)> set;
};

template <class T>
DefaultRow row(const char* what, int32_t expected, const char* receivedWithout,
               int32_t (T::*get)() const, bool (T::*has)() const, void (T::*set)(int32_t)) {
    return {what,
            &T::default_instance(),
            expected,
            receivedWithout,
            [get](const MessageLite& m) { return (static_cast<const T&>(m).*get)(); },
            [has](const MessageLite& m) { return (static_cast<const T&>(m).*has)(); },
            [set](MessageLite& m, int32_t v) { (static_cast<T&>(m).*set)(v); }};
}

TEST(ItemRewardDefaults, EveryNonZeroDefaultIsReadWhileAbsentAndComesBackOnClear) {
    const std::vector<DefaultRow> table = {
        row<tutorial::Rsp_AchieveCompleted>("completion status", 1, "08 01 10 02",
                                            &tutorial::Rsp_AchieveCompleted::status,
                                            &tutorial::Rsp_AchieveCompleted::has_status,
                                            &tutorial::Rsp_AchieveCompleted::set_status),
        row<tutorial::Req_AchieveList>(
            "list request user", -1, "", &tutorial::Req_AchieveList::userid,
            &tutorial::Req_AchieveList::has_userid, &tutorial::Req_AchieveList::set_userid),
        row<tutorial::Rsp_AchieveList>(
            "list answer user", -1, "0a 0a 08 01 10 02 18 03 20 04 28 05",
            &tutorial::Rsp_AchieveList::userid, &tutorial::Rsp_AchieveList::has_userid,
            &tutorial::Rsp_AchieveList::set_userid),
        row<tutorial::Req_GetTimelimitGoods>("goods ticket", -1, "08 03",
                                             &tutorial::Req_GetTimelimitGoods::ticket,
                                             &tutorial::Req_GetTimelimitGoods::has_ticket,
                                             &tutorial::Req_GetTimelimitGoods::set_ticket),
        row<tutorial::Req_ApllyForFare>("fare application item", -1, "08 01 12 01 6b 18 02",
                                        &tutorial::Req_ApllyForFare::itemid,
                                        &tutorial::Req_ApllyForFare::has_itemid,
                                        &tutorial::Req_ApllyForFare::set_itemid),
    };
    for (const auto& r : table) {
        SCOPED_TRACE(r.what);
        std::unique_ptr<MessageLite> m(r.prototype->New());
        EXPECT_EQ(r.get(*m), r.expected);
        EXPECT_FALSE(r.has(*m));

        ASSERT_TRUE(m->ParseFromString(bytes(r.receivedWithout)));
        EXPECT_EQ(r.get(*m), r.expected);
        EXPECT_FALSE(r.has(*m));

        r.set(*m, 7);
        EXPECT_EQ(r.get(*m), 7);
        m->Clear();
        EXPECT_EQ(r.get(*m), r.expected);
        EXPECT_FALSE(r.has(*m));
        EXPECT_EQ(m->SerializePartialAsString(), "");

        // Set to its own default, the field is present and goes on the wire.
        r.set(*m, r.expected);
        EXPECT_TRUE(r.has(*m));
        EXPECT_NE(m->SerializePartialAsString(), "");
    }
}

TEST(ItemRewardDefaults, AbsentOptionalFieldsReadZeroAndAreNotPresent) {
    tutorial::Req_DoDailyAtt signIn;
    ASSERT_TRUE(signIn.ParseFromString(bytes("08 01")));
    EXPECT_EQ(signIn.gameid(), 1);
    EXPECT_FALSE(signIn.has_day());
    EXPECT_EQ(signIn.day(), 0);

    tutorial::Ans_DoDailyAtt granted;
    ASSERT_TRUE(granted.ParseFromString(bytes("10 64 18 05")));
    EXPECT_EQ(granted.fare(), 0);
    EXPECT_EQ(granted.givinggold(), 0);
    EXPECT_FALSE(granted.has_fare());

    proto::Rsp_DoPrayMammon prayer;
    ASSERT_TRUE(prayer.ParseFromString(bytes("08 00")));
    EXPECT_FALSE(prayer.has_curnum());
    EXPECT_EQ(prayer.curnum(), 0);

    proto::Rsp_GetMyPayAwardMsg paid;
    ASSERT_TRUE(paid.ParseFromString(""));
    EXPECT_FALSE(paid.has_paysum());
    EXPECT_EQ(paid.paysum(), 0.0f);
    EXPECT_EQ(paid.payaward_size(), 0);
    ASSERT_TRUE(paid.ParseFromString(bytes("0d 00 00 c0 40")));
    EXPECT_EQ(paid.paysum(), 6.0f);

    act::QueryMsg days;
    ASSERT_TRUE(days.ParseFromString(""));
    EXPECT_FALSE(days.has_disabled());
    EXPECT_FALSE(days.disabled());
}

TEST(ItemRewardDefaults, AnAbsentSubMessageReadsAsItsDefault) {
    proto::Rsp_GetMyPublicTaskRewardMsg reward;
    EXPECT_FALSE(reward.has_box());
    EXPECT_EQ(reward.box().goodstype(), 0);
    EXPECT_EQ(reward.box().goodsnum(), 0);

    ASSERT_TRUE(reward.ParsePartialFromString(bytes("08 01")));
    EXPECT_FALSE(reward.has_box());
    EXPECT_EQ(reward.box().goodsnum(), 0);

    ASSERT_TRUE(reward.ParseFromString(bytes("08 01 12 04 08 02 10 03")));
    EXPECT_TRUE(reward.has_box());
    EXPECT_EQ(reward.box().goodsnum(), 3);
    reward.Clear();
    EXPECT_FALSE(reward.has_box());
    EXPECT_EQ(reward.box().goodsnum(), 0);
    EXPECT_EQ(reward.SerializePartialAsString(), "");

    proto::MyNewTaskkList task;
    EXPECT_FALSE(task.has_mytask());
    EXPECT_EQ(task.mytask().type(), 0);
    EXPECT_EQ(task.mytask().num(), 0);
}

TEST(ItemRewardDefaults, MergeAppendsListsMergesSubMessagesAndCopiesPresentFields) {
    tutorial::Rsp_AchieveList target;
    ASSERT_TRUE(target.ParseFromString(bytes("0a 0a 08 01 10 02 18 03 20 04 28 05 10 05")));
    tutorial::Rsp_AchieveList source;
    ASSERT_TRUE(source.ParseFromString(bytes("1a 0a 08 02 10 09 18 01 20 01 28 64")));
    target.MergeFrom(source);
    EXPECT_EQ(target.rows_size(), 1);
    EXPECT_EQ(target.dailyrows_size(), 1);
    EXPECT_EQ(target.userid(), 5);  // absent in the source, so kept

    tutorial::Rsp_AchieveList copy;
    copy.CopyFrom(source);
    EXPECT_FALSE(copy.has_userid());
    EXPECT_EQ(copy.userid(), -1);
    EXPECT_EQ(hex(copy.SerializePartialAsString()), hex(source.SerializePartialAsString()));

    proto::Rsp_GetMyPublicTaskRewardMsg box;
    box.mutable_box()->set_goodstype(2);
    proto::Rsp_GetMyPublicTaskRewardMsg more;
    more.set_index(1);
    more.mutable_box()->set_goodsnum(3);
    box.MergeFrom(more);
    EXPECT_TRUE(box.IsInitialized());
    EXPECT_EQ(hex(box.SerializePartialAsString()), "08 01 12 04 08 02 10 03");
}

}  // namespace
