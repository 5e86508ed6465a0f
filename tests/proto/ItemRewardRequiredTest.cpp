// Required fields of the item, reward, task and activity messages: checked at every depth by
// the complete parse, never by the partial parse or by writing.
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Achieve.pb.h"
#include "ContinueWin.pb.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "First7DayGiving.pb.h"
#include "GamblingPartyTask.pb.h"
#include "GameItem.pb.h"
#include "Gift.pb.h"
#include "Goods.pb.h"
#include "ItemRewardWire.h"
#include "MoneyTreeFruit.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_FinishTask.pb.h"
#include "Rsp_FirstPay.pb.h"
#include "Rsp_GetMyTask.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

namespace {

using google::protobuf::MessageLite;
using item_reward_test::bytes;
using item_reward_test::hex;
using item_reward_test::withoutField;

struct Complete {
    const MessageLite* prototype;
    const char* wire;  // every field present once
    std::vector<int> required;
};

template <class T>
const MessageLite* type() {
    return &T::default_instance();
}

// Drops each field of a complete message in turn: the message stays complete exactly when
// the field dropped is not required.
TEST(ItemRewardRequired, DroppingAFieldFailsTheCompleteParseExactlyWhenItIsRequired) {
    google::protobuf::LogSilencer quiet;  // each expected parse failure logs a line
    const std::vector<Complete> table = {
        {type<tutorial::Rsp_AchieveCompleted>(), "08 01 10 02 18 00", {1, 2}},
        {type<tutorial::AchieveRow>(), "08 01 10 02 18 03 20 04 28 05 30 06", {1, 2, 3, 4, 5}},
        {type<tutorial::Rsp_GetAchieveAward>(), "08 0c 10 64 18 05 20 01", {1, 2, 3, 4}},
        {type<tutorial::Ans_GetDailyAttStatus>(),
         "08 01 10 01 18 02 20 03 28 04 30 01 38 00",
         {2, 3, 4, 5, 6, 7}},
        {type<tutorial::Ans_DoDailyAtt>(), "08 01 10 02 18 03 20 04 28 05", {2, 3}},
        {type<proto::Ans_DailyGiving>(), "08 01 10 02 18 03 20 04 28 05", {1, 2}},
        {type<proto::Rsp_SendMyContinueWinPlaySettleMsg>(), "08 03 10 01", {1, 2}},
        {type<act::GetMsg>(), "08 01 10 02 18 03 20 04 28 05", {1, 2}},
        {type<act::RowMsg>(), "08 01 10 02 18 03 20 04 28 05 30 06", {1, 2, 3}},
        {type<act::QueryMsg>(), "0a 06 08 01 10 64 18 00 10 01", {}},
        {type<act::UserGivingJedisMsg>(), "08 01 10 02 18 01 20 01", {3, 4}},
        {type<tutorial::Ans_GamblingPartyTask>(),
         "08 01 10 02 1a 01 61 22 01 62 28 05 30 06 38 07",
         {1, 2, 3, 4}},
        {type<tutorial::Ans_GamblingPartyTaskResult>(), "08 01 10 02 1a 02 08 09", {1, 2}},
        {type<tutorial::GPTResultInfo>(), "08 01 10 02 18 03 20 04", {1}},
        {type<tutorial::GoodsInfo>(), "08 01 10 02 18 03 22 01 61", {1, 2, 3}},
        {type<tutorial::Ans_UseItem>(), "08 01 12 06 08 01 10 02 18 03", {}},
        {type<tutorial::Ans_BuyItem>(), "08 01 10 02 18 03", {1, 2, 3}},
        {type<tutorial::Req_GetTimelimitGoods>(), "08 03 10 01", {1}},
        {type<proto::MyGiftList>(), "08 01 10 02 18 03 20 04", {1, 2, 3, 4}},
        {type<proto::Ans_QueryMoneyTreeFruitMsg>(),
         "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 48 09 50 0a 58 0b",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {type<proto::Ans_GetMoneyTreeFruitAward>(),
         "22 0a 08 01 10 64 18 00 20 14 28 01 28 02",
         {}},
        {type<proto::FruitList>(), "08 01 10 02 18 03 20 04 28 05", {1, 2, 3, 4, 5}},
        {type<proto::Ans_QueryCrazyMoneyTreeMsg>(), "08 01 10 02 1a 02 0a 00", {1, 2}},
        {type<proto::Ans_GetCrazyMoneyTreeAwardMsg>(),
         "08 01 10 02 18 03 22 03 0a 01 61",
         {1, 2, 3}},
        {type<proto::Rsp_GetMyPayAwardMsg>(), "0d 00 00 c0 40 12 04 08 03 10 00", {}},
        {type<proto::Rsp_DoMyPayAwardMsg>(), "08 01 10 02 18 03 20 04 28 05", {1, 2, 3, 4, 5}},
        {type<proto::Rsp_MyPetMsg>(),
         "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 4a 04 08 01 10 00 52 02 61 62 58 0b",
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}},
        {type<proto::Rsp_FetchAwards>(), "08 01 10 02 1a 0a 08 01 10 02 18 03 22 02 61 62", {1, 2}},
        {type<proto::GivingGoodsInfos>(), "08 01 10 02 18 03 22 00", {1, 2, 3, 4}},
        {type<proto::Rsp_DoPrayMammon>(), "08 00 12 04 08 01 10 02 18 05", {1}},
        {type<proto::Rsp_OpenPushBox>(), "08 00 12 04 08 01 10 02", {1}},
        {type<proto::rsp_GetMyDiamodMsg>(), "08 0a 10 64", {1, 2}},
        {type<proto::Rsp_GetMyTaskMsg>(), "08 05 10 02 18 64 20 01 28 03", {1, 2, 3, 4}},
        {type<proto::Rsp_FinishTaskMsg>(), "08 05 10 64 18 02 20 01 28 03", {1, 2, 3, 4}},
        {type<proto::Rsp_GetMyFirstPayMsg>(),
         "08 01 10 01 18 00 20 01 28 05 30 06 38 07",
         {1, 2, 3, 4, 5, 6, 7}},
        {type<tutorial::PlayTimeGiftBagGivingMsg>(), "08 3c 10 64 18 78 20 c8 01", {1, 2, 3, 4}},
        {type<proto::Rsp_GetMyPublicTaskMsg>(), "08 05 10 02 18 64 20 01 28 00", {1, 2, 3, 4, 5}},
        {type<proto::Rsp_FinishPublicTaskMsg>(), "08 05 10 05 18 64 20 02 28 01", {1, 2, 3, 4, 5}},
        {type<proto::Rsp_GetMyPublicTaskRewardMsg>(), "08 01 12 04 08 02 10 03", {1, 2}},
        {type<proto::Rsp_GetMyStageInfo>(),
         "08 01 12 08 08 01 12 00 18 00 20 00 18 01 20 00",
         {1, 3, 4}},
        {type<proto::Rsp_NewGetMyStageInfo>(), "08 01 18 00 20 01 28 00", {1, 3, 4, 5}},
        {type<proto::MyNewTaskkList>(),
         "08 04 10 00 18 00 20 00 2a 04 08 03 10 05",
         {1, 2, 3, 4, 5}},
        {type<proto::MyTask>(), "08 03 10 05", {1, 2}},
        {type<act::Ans_QueryVipDailyGiving>(), "08 01 10 64", {1, 2}},
        {type<act::Ans_GetVipDailyGiving>(), "08 01 10 02 18 03", {1, 2, 3}},
        {type<tutorial::Ans_SearchMyFare>(), "08 01 10 02 18 03", {1, 2}},
        {type<tutorial::Ans_SearchGameRemainFare>(), "08 01 12 08 08 01 10 02 18 03 20 04", {1}},
        {type<tutorial::Req_ApllyForFare>(), "08 01 12 01 6b 18 02 20 09", {1, 2, 3}},
        {type<tutorial::Ans_GetKeepDailyAttAward>(), "08 01 10 03 18 64", {2, 3}},
        {type<tutorial::Req_DoDailyAtt>(), "08 01 10 02", {}},
        {type<tutorial::Req_GetKeepDailyAttAward>(), "08 01 10 02", {}},
        {type<tutorial::ItemInfo>(), "08 01 10 02 18 03", {1, 2, 3}},
        {type<tutorial::HadBoughtItem>(), "08 01 10 02 18 03", {1, 2, 3}},
        {type<tutorial::ItemEffectInfo>(), "08 01 10 02 18 03", {1, 2, 3}},
        {type<tutorial::Req_BuyItem>(), "08 01 10 02", {1, 2}},
        {type<proto::PayMsg>(), "08 03 10 00", {1, 2}},
        {type<proto::SearchCountList>(), "08 01 10 00", {1, 2}},
        {type<proto::Rsp_SearchCountAwards>(), "08 01 12 08 08 01 10 02 18 03 22 00", {1}},
        {type<proto::Req_FareExchange>(), "08 0a 10 01", {1, 2}},
        {type<proto::GoodInfo>(), "08 01 10 02", {1, 2}},
        {type<tutorial::PlayTimeGiftBagQueryMsg>(), "08 90 1c 10 3c", {1, 2}},
        {type<proto::GoodsList>(), "08 02 10 03", {1, 2}},
        {type<proto::MyStageList>(), "08 01 10 02 18 03", {1, 2, 3}},
        {type<proto::MyTaskkList>(), "08 01 12 01 61 18 00 20 02", {1, 2, 3, 4}},
        {type<proto::Rsp_FinishStage>(), "08 01 10 02 18 01", {1, 2, 3}},
        {type<proto::Rsp_NotFinishStage>(), "08 01 10 02 18 03 20 04", {1, 2, 3, 4}},
        {type<proto::Rsp_CurrentTaskInfo>(), "08 02 12 01 61", {1, 2}},
        {type<proto::Rsp_UserAward>(), "08 01 10 02 18 03 20 04", {1, 2, 3, 4}},
        {type<proto::Rsp_UserStarLevel>(), "08 01 10 02", {1, 2}},
        {type<proto::Rsp_OneKeyUnChain>(), "08 01 10 02", {}},
        {type<tutorial::GameRemainFare>(), "08 01 10 02 18 03 20 04", {1, 2, 3, 4}},
        {type<tutorial::Req_GetStarFare>(), "08 01 10 02", {1, 2}},
        {type<tutorial::Ans_GetStarFare>(), "08 01 10 02 18 03 20 04", {1, 2, 3, 4}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.prototype->GetTypeName());
        const std::string wire = bytes(row.wire);
        std::unique_ptr<MessageLite> m(row.prototype->New());
        ASSERT_TRUE(m->ParseFromString(wire));
        ASSERT_EQ(hex(m->SerializePartialAsString()), hex(wire));
        for (int number = 1; number <= 11; ++number) {
            const std::string dropped = withoutField(wire, number);
            if (dropped == wire) continue;
            SCOPED_TRACE("without field " + std::to_string(number));
            const bool required =
                std::find(row.required.begin(), row.required.end(), number) != row.required.end();
            std::unique_ptr<MessageLite> full(row.prototype->New());
            EXPECT_EQ(full->ParseFromString(dropped), !required);
            std::unique_ptr<MessageLite> partial(row.prototype->New());
            EXPECT_TRUE(partial->ParsePartialFromString(dropped));
            EXPECT_EQ(partial->IsInitialized(), !required);
        }
    }
}

struct Incomplete {
    const char* what;
    const MessageLite* prototype;
    const char* wire;
};

TEST(ItemRewardRequired, AFieldMissingInsideASubMessageFailsOnlyTheCompleteParse) {
    google::protobuf::LogSilencer quiet;  // each expected parse failure logs a line
    const std::vector<Incomplete> table = {
        {"achievement row without Counter", type<tutorial::Rsp_AchieveList>(),
         "0a 08 08 01 10 02 18 03 28 05"},
        {"second day without State", type<act::QueryMsg>(),
         "0a 06 08 01 10 64 18 00 0a 04 08 02 10 64"},
        {"task result without UserID", type<tutorial::Ans_GamblingPartyTaskResult>(),
         "08 01 10 02 1a 02 10 05"},
        {"goods used without Subtype", type<tutorial::Ans_UseItem>(), "08 01 12 04 08 01 18 03"},
        {"item held without Amount", type<tutorial::Ans_ItemList>(), "0a 04 08 01 10 02"},
        {"item changed without Amount", type<tutorial::Ans_UpdateItem>(), "0a 04 08 01 10 02"},
        {"item bought without BoughtTime", type<tutorial::Ans_HadBoughtItems>(),
         "0a 04 08 01 10 02"},
        {"effect without ExpireTime", type<tutorial::Ans_ItemEffectList>(), "0a 04 08 01 10 02"},
        {"time-limited goods without Amount", type<tutorial::Ans_GetTimelimitGoods>(),
         "0a 04 08 01 10 02"},
        {"goods on offer without Amount", type<tutorial::Ans_QueryTimelimitGoodsList>(),
         "0a 04 08 01 10 02"},
        {"gift counts without RemainNum", type<proto::Rsp_GetMyGiftMsg>(),
         "0a 06 08 01 10 02 18 03"},
        {"fruit without IsVip", type<proto::Ans_GetMoneyTreeFruitAward>(),
         "22 08 08 01 10 64 18 00 20 14"},
        {"crazy-tree award without AwardMsg", type<proto::Ans_QueryCrazyMoneyTreeMsg>(),
         "08 01 10 02 1a 00"},
        {"pay award without FetchFlag", type<proto::Rsp_GetMyPayAwardMsg>(), "12 02 08 03"},
        {"search count without FetchFlag", type<proto::Rsp_MyPetMsg>(),
         "08 01 10 02 18 03 20 04 28 05 30 06 38 07 40 08 4a 02 08 01 52 02 61 62 58 0b"},
        {"fetched good without Desc", type<proto::Rsp_FetchAwards>(),
         "08 01 10 02 1a 06 08 01 10 02 18 03"},
        {"count award without Num", type<proto::Rsp_SearchCountAwards>(),
         "08 01 12 07 08 01 10 02 22 01 61"},
        {"push-box good without GoodNum", type<proto::Rsp_OpenPushBox>(), "08 00 12 02 08 01"},
        {"prayer good without GoodType", type<proto::Rsp_DoPrayMammon>(), "08 00 12 02 10 01"},
        {"reward box without GoodsNum", type<proto::Rsp_GetMyPublicTaskRewardMsg>(),
         "08 01 12 02 08 02"},
        {"box on offer without GoodsType", type<proto::Rsp_GetMyPublicTaskGoodsMsg>(),
         "0a 02 10 03"},
        {"box for sale without GoodsType", type<proto::Rsp_GetMyPublicTaskBuyBox>(), "0a 02 10 03"},
        {"stage without StarLevel", type<proto::Rsp_GetMyStageMsg>(), "0a 04 08 01 10 02"},
        {"stage task without Descr", type<proto::Rsp_GetMyStageInfo>(),
         "08 01 12 06 08 01 18 00 20 00 18 01 20 00"},
        {"task without its kind", type<proto::Rsp_NewGetMyStageInfo>(),
         "08 01 12 08 08 04 10 00 18 00 20 00 18 00 20 01 28 00"},
        {"task kind without Num", type<proto::Rsp_NewGetMyStageInfo>(),
         "08 01 12 0c 08 04 10 00 18 00 20 00 2a 02 08 03 18 00 20 01 28 00"},
        {"scene fares without Nexttime", type<tutorial::Ans_SearchGameRemainFare>(),
         "08 01 12 06 08 01 10 02 18 03"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        const std::string wire = bytes(row.wire);
        std::unique_ptr<MessageLite> full(row.prototype->New());
        EXPECT_FALSE(full->ParseFromString(wire));
        std::unique_ptr<MessageLite> partial(row.prototype->New());
        ASSERT_TRUE(partial->ParsePartialFromString(wire));
        EXPECT_FALSE(partial->IsInitialized());
        EXPECT_EQ(hex(partial->SerializePartialAsString()), hex(wire));
    }
}

TEST(ItemRewardRequired, TheTwoStageInfoAnswersDoNotReadEachOther) {
    google::protobuf::LogSilencer quiet;  // each expected parse failure logs a line
    proto::Rsp_GetMyStageInfo old;
    old.set_id(1);
    auto* task = old.add_tasklist();
    task->set_taskid(2);
    task->set_descr("win");
    task->set_status(0);
    task->set_startlevel(3);
    old.set_playtype(0);
    old.set_showawardbutton(1);
    ASSERT_TRUE(old.IsInitialized());
    proto::Rsp_NewGetMyStageInfo asNew;
    EXPECT_FALSE(asNew.ParseFromString(old.SerializePartialAsString()));

    proto::Rsp_NewGetMyStageInfo fresh;
    ASSERT_TRUE(fresh.ParseFromString(
        bytes("08 01 12 0e 08 04 10 00 18 00 20 00 2a 04 08 03 10 05 18 00 20 01 28 00")));
    proto::Rsp_GetMyStageInfo asOld;
    EXPECT_FALSE(asOld.ParseFromString(fresh.SerializePartialAsString()));
}

TEST(ItemRewardRequired, RequestsWithAnUnsetRequiredFieldStillSerialise) {
    tutorial::Req_SetMyAchieveTitle title;
    EXPECT_FALSE(title.IsInitialized());
    EXPECT_EQ(title.SerializePartialAsString(), "");

    tutorial::Req_QueryTimelimitGoodsList goods;
    EXPECT_FALSE(goods.IsInitialized());
    EXPECT_EQ(goods.SerializePartialAsString(), "");

    tutorial::Req_ApllyForFare fare;
    fare.set_gameid(1);
    fare.set_chgkey(2);
    EXPECT_FALSE(fare.IsInitialized());
    EXPECT_EQ(hex(fare.SerializePartialAsString()), "08 01 18 02");

    proto::Req_FareExchange exchange;
    exchange.set_index(4);
    EXPECT_FALSE(exchange.IsInitialized());
    EXPECT_EQ(hex(exchange.SerializePartialAsString()), "10 04");
}

}  // namespace
