// Every item, reward, task and activity message: its full name, its empty encoding and
// whether an empty body is a complete message of it.
#include <google/protobuf/stubs/logging.h>
#include <gtest/gtest.h>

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

struct TypeRow {
    const MessageLite* prototype;
    const char* name;
    bool emptyBodyParses;  // no required field of its own
};

TEST(ItemRewardTypes, EveryMessageHasItsFullNameAndAnEmptyEncoding) {
    google::protobuf::LogSilencer quiet;  // each expected parse failure logs a line
    const std::vector<TypeRow> table = {
        // Achieve
        {&tutorial::Rsp_AchieveCompleted::default_instance(), "tutorial.Rsp_AchieveCompleted",
         false},
        {&tutorial::Req_AchieveList::default_instance(), "tutorial.Req_AchieveList", true},
        {&tutorial::Rsp_AchieveList::default_instance(), "tutorial.Rsp_AchieveList", true},
        {&tutorial::AchieveRow::default_instance(), "tutorial.AchieveRow", false},
        {&tutorial::Req_SetMyAchieveTitle::default_instance(), "tutorial.Req_SetMyAchieveTitle",
         false},
        {&tutorial::Req_GetAchieveAward::default_instance(), "tutorial.Req_GetAchieveAward", false},
        {&tutorial::Rsp_GetAchieveAward::default_instance(), "tutorial.Rsp_GetAchieveAward", false},
        // DailyAtt
        {&tutorial::Req_GetDailyAttStatus::default_instance(), "tutorial.Req_GetDailyAttStatus",
         true},
        {&tutorial::Ans_GetDailyAttStatus::default_instance(), "tutorial.Ans_GetDailyAttStatus",
         false},
        {&tutorial::Req_DoDailyAtt::default_instance(), "tutorial.Req_DoDailyAtt", true},
        {&tutorial::Ans_DoDailyAtt::default_instance(), "tutorial.Ans_DoDailyAtt", false},
        {&tutorial::Req_GetKeepDailyAttAward::default_instance(),
         "tutorial.Req_GetKeepDailyAttAward", true},
        {&tutorial::Ans_GetKeepDailyAttAward::default_instance(),
         "tutorial.Ans_GetKeepDailyAttAward", false},
        // DailyGiving
        {&proto::Req_DailyGiving::default_instance(), "proto.Req_DailyGiving", true},
        {&proto::Ans_DailyGiving::default_instance(), "proto.Ans_DailyGiving", false},
        // ContinueWin
        {&proto::Rsp_GetMyContinueWinMsg::default_instance(), "proto.Rsp_GetMyContinueWinMsg",
         false},
        {&proto::Rsp_SendMyContinueWinPlaySettleMsg::default_instance(),
         "proto.Rsp_SendMyContinueWinPlaySettleMsg", false},
        // First7DayGiving
        {&act::Req_GetMsg::default_instance(), "act.Req_GetMsg", false},
        {&act::GetMsg::default_instance(), "act.GetMsg", false},
        {&act::QueryMsg::default_instance(), "act.QueryMsg", true},
        {&act::RowMsg::default_instance(), "act.RowMsg", false},
        {&act::UserGivingJedisMsg::default_instance(), "act.UserGivingJedisMsg", false},
        // GamblingPartyTask
        {&tutorial::Req_GamblingPartyTask::default_instance(), "tutorial.Req_GamblingPartyTask",
         true},
        {&tutorial::Ans_GamblingPartyTask::default_instance(), "tutorial.Ans_GamblingPartyTask",
         false},
        {&tutorial::Ans_GamblingPartyTaskResult::default_instance(),
         "tutorial.Ans_GamblingPartyTaskResult", false},
        {&tutorial::GPTResultInfo::default_instance(), "tutorial.GPTResultInfo", false},
        // GameItem
        {&tutorial::Req_ItemList::default_instance(), "tutorial.Req_ItemList", true},
        {&tutorial::Ans_ItemList::default_instance(), "tutorial.Ans_ItemList", true},
        {&tutorial::ItemInfo::default_instance(), "tutorial.ItemInfo", false},
        {&tutorial::Req_UseItem::default_instance(), "tutorial.Req_UseItem", false},
        {&tutorial::Ans_UseItem::default_instance(), "tutorial.Ans_UseItem", true},
        {&tutorial::GoodsInfo::default_instance(), "tutorial.GoodsInfo", false},
        {&tutorial::Req_BuyItem::default_instance(), "tutorial.Req_BuyItem", false},
        {&tutorial::Ans_BuyItem::default_instance(), "tutorial.Ans_BuyItem", false},
        {&tutorial::Req_SaleItem::default_instance(), "tutorial.Req_SaleItem", false},
        {&tutorial::Ans_SaleItem::default_instance(), "tutorial.Ans_SaleItem", false},
        {&tutorial::Ans_UpdateItem::default_instance(), "tutorial.Ans_UpdateItem", true},
        {&tutorial::Req_HadBoughtItems::default_instance(), "tutorial.Req_HadBoughtItems", true},
        {&tutorial::Ans_HadBoughtItems::default_instance(), "tutorial.Ans_HadBoughtItems", true},
        {&tutorial::HadBoughtItem::default_instance(), "tutorial.HadBoughtItem", false},
        {&tutorial::Req_ItemEffectList::default_instance(), "tutorial.Req_ItemEffectList", true},
        {&tutorial::Ans_ItemEffectList::default_instance(), "tutorial.Ans_ItemEffectList", true},
        {&tutorial::ItemEffectInfo::default_instance(), "tutorial.ItemEffectInfo", false},
        {&tutorial::Req_LimitItem::default_instance(), "tutorial.Req_LimitItem", true},
        {&tutorial::Ans_LimitItem::default_instance(), "tutorial.Ans_LimitItem", true},
        // Gift
        {&proto::Rsp_GetMyGiftMsg::default_instance(), "proto.Rsp_GetMyGiftMsg", true},
        {&proto::MyGiftList::default_instance(), "proto.MyGiftList", false},
        // Goods
        {&tutorial::Req_QueryTimelimitGoodsList::default_instance(),
         "tutorial.Req_QueryTimelimitGoodsList", false},
        {&tutorial::Ans_QueryTimelimitGoodsList::default_instance(),
         "tutorial.Ans_QueryTimelimitGoodsList", true},
        {&tutorial::Req_GetTimelimitGoods::default_instance(), "tutorial.Req_GetTimelimitGoods",
         false},
        {&tutorial::Ans_GetTimelimitGoods::default_instance(), "tutorial.Ans_GetTimelimitGoods",
         true},
        // MoneyTreeFruit
        {&proto::Req_QueryMoneyTreeFruitMsg::default_instance(), "proto.Req_QueryMoneyTreeFruitMsg",
         true},
        {&proto::Ans_QueryMoneyTreeFruitMsg::default_instance(), "proto.Ans_QueryMoneyTreeFruitMsg",
         false},
        {&proto::Req_GetMoneyTreeFruitAward::default_instance(), "proto.Req_GetMoneyTreeFruitAward",
         false},
        {&proto::Ans_GetMoneyTreeFruitAward::default_instance(), "proto.Ans_GetMoneyTreeFruitAward",
         true},
        {&proto::FruitList::default_instance(), "proto.FruitList", false},
        {&proto::Req_QueryCrazyMoneyTreeMsg::default_instance(), "proto.Req_QueryCrazyMoneyTreeMsg",
         true},
        {&proto::Ans_QueryCrazyMoneyTreeMsg::default_instance(), "proto.Ans_QueryCrazyMoneyTreeMsg",
         false},
        {&proto::Req_GetCrazyMoneyTreeAwardMsg::default_instance(),
         "proto.Req_GetCrazyMoneyTreeAwardMsg", true},
        {&proto::Ans_GetCrazyMoneyTreeAwardMsg::default_instance(),
         "proto.Ans_GetCrazyMoneyTreeAwardMsg", false},
        {&proto::CrazyMoneyTreeAward::default_instance(), "proto.CrazyMoneyTreeAward", false},
        // PayAward
        {&proto::Rsp_GetMyPayAwardMsg::default_instance(), "proto.Rsp_GetMyPayAwardMsg", true},
        {&proto::PayMsg::default_instance(), "proto.PayMsg", false},
        {&proto::Req_DoMyPayAwardMsg::default_instance(), "proto.Req_DoMyPayAwardMsg", false},
        {&proto::Rsp_DoMyPayAwardMsg::default_instance(), "proto.Rsp_DoMyPayAwardMsg", false},
        // Pet
        {&proto::Rsp_MyPetMsg::default_instance(), "proto.Rsp_MyPetMsg", false},
        {&proto::SearchCountList::default_instance(), "proto.SearchCountList", false},
        {&proto::Req_SearchThings::default_instance(), "proto.Req_SearchThings", false},
        {&proto::Req_FetchAwards::default_instance(), "proto.Req_FetchAwards", false},
        {&proto::Rsp_FetchAwards::default_instance(), "proto.Rsp_FetchAwards", false},
        {&proto::GivingGoodsInfos::default_instance(), "proto.GivingGoodsInfos", false},
        {&proto::Req_StopSearchThings::default_instance(), "proto.Req_StopSearchThings", false},
        {&proto::Req_RiseLevel::default_instance(), "proto.Req_RiseLevel", true},
        {&proto::Req_FeedFull::default_instance(), "proto.Req_FeedFull", true},
        {&proto::Req_SearchCountAwards::default_instance(), "proto.Req_SearchCountAwards", false},
        {&proto::Rsp_SearchCountAwards::default_instance(), "proto.Rsp_SearchCountAwards", false},
        {&proto::Req_FareExchange::default_instance(), "proto.Req_FareExchange", false},
        {&proto::Req_AlterNickName::default_instance(), "proto.Req_AlterNickName", false},
        // PrayMammonProto
        {&proto::Rsp_DoPrayMammon::default_instance(), "proto.Rsp_DoPrayMammon", false},
        {&proto::GoodInfo::default_instance(), "proto.GoodInfo", false},
        {&proto::Rsp_OpenPushBox::default_instance(), "proto.Rsp_OpenPushBox", false},
        // Rsp_DiamodExchange
        {&proto::req_GetMyDiamodMsg::default_instance(), "proto.req_GetMyDiamodMsg", false},
        {&proto::rsp_GetMyDiamodMsg::default_instance(), "proto.rsp_GetMyDiamodMsg", false},
        // Rsp_GetMyTask
        {&proto::Rsp_GetMyTaskMsg::default_instance(), "proto.Rsp_GetMyTaskMsg", false},
        // Rsp_FinishTask
        {&proto::Rsp_FinishTaskMsg::default_instance(), "proto.Rsp_FinishTaskMsg", false},
        // Rsp_FirstPay
        {&proto::Rsp_GetMyFirstPayMsg::default_instance(), "proto.Rsp_GetMyFirstPayMsg", false},
        // Rsp_PlayTimeGiftBag
        {&tutorial::PlayTimeGiftBagGivingMsg::default_instance(),
         "tutorial.PlayTimeGiftBagGivingMsg", false},
        {&tutorial::PlayTimeGiftBagQueryMsg::default_instance(), "tutorial.PlayTimeGiftBagQueryMsg",
         false},
        // Rsp_PublicTask
        {&proto::Rsp_GetMyPublicTaskMsg::default_instance(), "proto.Rsp_GetMyPublicTaskMsg", false},
        {&proto::Rsp_GetMyPublicTaskGoodsMsg::default_instance(),
         "proto.Rsp_GetMyPublicTaskGoodsMsg", true},
        {&proto::GoodsList::default_instance(), "proto.GoodsList", false},
        {&proto::Rsp_GetMyPublicTaskRewardMsg::default_instance(),
         "proto.Rsp_GetMyPublicTaskRewardMsg", false},
        {&proto::Rsp_FinishPublicTaskMsg::default_instance(), "proto.Rsp_FinishPublicTaskMsg",
         false},
        {&proto::Rsp_GetMyPublicTaskBuyBox::default_instance(), "proto.Rsp_GetMyPublicTaskBuyBox",
         true},
        // Rsp_Stage
        {&proto::Req_GetMyStageMsg::default_instance(), "proto.Req_GetMyStageMsg", true},
        {&proto::Rsp_GetMyStageMsg::default_instance(), "proto.Rsp_GetMyStageMsg", true},
        {&proto::MyStageList::default_instance(), "proto.MyStageList", false},
        {&proto::Req_GetMyStageInfo::default_instance(), "proto.Req_GetMyStageInfo", false},
        {&proto::Rsp_GetMyStageInfo::default_instance(), "proto.Rsp_GetMyStageInfo", false},
        {&proto::MyTaskkList::default_instance(), "proto.MyTaskkList", false},
        {&proto::Req_StartStage::default_instance(), "proto.Req_StartStage", false},
        {&proto::Req_AgainStage::default_instance(), "proto.Req_AgainStage", false},
        {&proto::Rsp_AskOpenStage::default_instance(), "proto.Rsp_AskOpenStage", true},
        {&proto::Req_UserOpenStage::default_instance(), "proto.Req_UserOpenStage", false},
        {&proto::Rsp_FinishStage::default_instance(), "proto.Rsp_FinishStage", false},
        {&proto::Rsp_NotFinishStage::default_instance(), "proto.Rsp_NotFinishStage", false},
        {&proto::Rsp_CurrentTaskInfo::default_instance(), "proto.Rsp_CurrentTaskInfo", false},
        {&proto::Req_UserAward::default_instance(), "proto.Req_UserAward", false},
        {&proto::Rsp_UserAward::default_instance(), "proto.Rsp_UserAward", false},
        {&proto::Req_UserStarLevel::default_instance(), "proto.Req_UserStarLevel", true},
        {&proto::Rsp_UserStarLevel::default_instance(), "proto.Rsp_UserStarLevel", false},
        {&proto::Rsp_FinishAllStagesMsg::default_instance(), "proto.Rsp_FinishAllStagesMsg", true},
        {&proto::Rsp_OneKeyUnChain::default_instance(), "proto.Rsp_OneKeyUnChain", true},
        {&proto::Rsp_NewGetMyStageInfo::default_instance(), "proto.Rsp_NewGetMyStageInfo", false},
        {&proto::MyNewTaskkList::default_instance(), "proto.MyNewTaskkList", false},
        {&proto::MyTask::default_instance(), "proto.MyTask", false},
        {&proto::Rsp_StageIsOpenMsg::default_instance(), "proto.Rsp_StageIsOpenMsg", false},
        // VipAct
        {&act::Req_QueryVipDailyGiving::default_instance(), "act.Req_QueryVipDailyGiving", true},
        {&act::Ans_QueryVipDailyGiving::default_instance(), "act.Ans_QueryVipDailyGiving", false},
        {&act::Req_GetVipDailyGiving::default_instance(), "act.Req_GetVipDailyGiving", true},
        {&act::Ans_GetVipDailyGiving::default_instance(), "act.Ans_GetVipDailyGiving", false},
        // WinFare
        {&tutorial::Req_SearchMyFare::default_instance(), "tutorial.Req_SearchMyFare", false},
        {&tutorial::Ans_SearchMyFare::default_instance(), "tutorial.Ans_SearchMyFare", false},
        {&tutorial::Req_SearchGameRemainFare::default_instance(),
         "tutorial.Req_SearchGameRemainFare", false},
        {&tutorial::Ans_SearchGameRemainFare::default_instance(),
         "tutorial.Ans_SearchGameRemainFare", false},
        {&tutorial::GameRemainFare::default_instance(), "tutorial.GameRemainFare", false},
        {&tutorial::Req_ApllyForFare::default_instance(), "tutorial.Req_ApllyForFare", false},
        {&tutorial::Req_GetStarFare::default_instance(), "tutorial.Req_GetStarFare", false},
        {&tutorial::Ans_GetStarFare::default_instance(), "tutorial.Ans_GetStarFare", false},
    };
    ASSERT_EQ(table.size(), 129u);
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.prototype->GetTypeName(), row.name);
        std::unique_ptr<MessageLite> fresh(row.prototype->New());
        EXPECT_EQ(fresh->GetTypeName(), row.name);
        EXPECT_EQ(fresh->SerializePartialAsString(), "");
        EXPECT_EQ(fresh->IsInitialized(), row.emptyBodyParses);
        EXPECT_EQ(fresh->ParseFromString(""), row.emptyBodyParses);
        EXPECT_TRUE(fresh->ParsePartialFromString(""));
    }
}

}  // namespace
