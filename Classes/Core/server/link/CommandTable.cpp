#include "CommandTable.h"

#include <google/protobuf/message_lite.h>

#include <algorithm>
#include <iterator>

#include "Achieve.pb.h"
#include "Ans_PushDialogBox.pb.h"
#include "ContinueWin.pb.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "EmptyBodyProto.pb.h"
#include "First7DayGiving.pb.h"
#include "GamblingPartyTask.pb.h"
#include "Game.pb.h"
#include "GameItem.pb.h"
#include "GameNotify.pb.h"
#include "Gift.pb.h"
#include "Goods.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "MoneyTreeFruit.pb.h"
#include "NewUserNotify.pb.h"
#include "Normal.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "PrayMammonProto.pb.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_FinishTask.pb.h"
#include "Rsp_FirstPay.pb.h"
#include "Rsp_GetMyTask.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_PublicTask.pb.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "User.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

namespace CommandTable {
namespace {

using Factory = google::protobuf::MessageLite* (*)();

template <class T>
google::protobuf::MessageLite* make() {
    return new T;
}

struct Answer {
    int cmdId;
    Factory create;
};

// The answer message of every command that has one, in catalogue order.
const Answer kAnswers[] = {
    {100, &make<test::Ans_Login>},
    {101, &make<tutorial::Ans_NormalReturn>},
    {102, &make<test::Ans_Pro_GetUserInfo>},
    {105, &make<tutorial::EmptyBody>},
    {106, &make<tutorial::NewUserNotifyMsg>},
    {107, &make<tutorial::Ans_PushDialogBoxMsg>},
    {108, &make<tutorial::Ans_ItemList>},
    {109, &make<tutorial::Ans_UseItem>},
    {110, &make<tutorial::Ans_SaleItem>},
    {111, &make<tutorial::Ans_UpdateItem>},
    {112, &make<tutorial::Ans_ItemEffectList>},
    {113, &make<tutorial::Ans_BuyItem>},
    {114, &make<tutorial::Ans_HadBoughtItems>},
    {115, &make<proto::Rsp_GetMyTaskMsg>},
    {116, &make<proto::Rsp_FinishTaskMsg>},
    {117, &make<tutorial::PlayTimeGiftBagGivingMsg>},
    {118, &make<tutorial::PlayTimeGiftBagQueryMsg>},
    {119, &make<proto::Ans_DailyGiving>},
    {120, &make<tutorial::Rsp_AchieveList>},
    {121, &make<tutorial::Rsp_AchieveCompleted>},
    {123, &make<tutorial::Ans_GamblingPartyTask>},
    {124, &make<tutorial::Ans_GamblingPartyTaskResult>},
    {126, &make<test::Ans_UserInfoChg>},
    {130, &make<mail::Rsp_MailsCountMsg>},
    {131, &make<mail::Rsp_MailsListMsg>},
    {132, &make<tutorial::Ans_NormalReturn>},
    {140, &make<tutorial::Ans_QueryTimelimitGoodsList>},
    {141, &make<tutorial::Ans_GetTimelimitGoods>},
    {145, &make<tutorial::Rsp_GetAchieveAward>},
    {146, &make<proto::Rsp_GetMyPublicTaskMsg>},
    {147, &make<proto::Rsp_FinishPublicTaskMsg>},
    {148, &make<proto::Rsp_GetMyPublicTaskGoodsMsg>},
    {149, &make<proto::Rsp_GetMyPublicTaskRewardMsg>},
    {150, &make<proto::Rsp_GetMyPublicTaskBuyBox>},
    {151, &make<proto::Rsp_GetMyFirstPayMsg>},
    {153, &make<proto::Rsp_DoPrayMammon>},
    {154, &make<proto::Rsp_OpenPushBox>},
    {155, &make<proto::Ans_QueryMoneyTreeFruitMsg>},
    {156, &make<proto::Ans_GetMoneyTreeFruitAward>},
    {157, &make<proto::Ans_QueryCrazyMoneyTreeMsg>},
    {158, &make<proto::Ans_GetCrazyMoneyTreeAwardMsg>},
    {160, &make<proto::rsp_GetMyDiamodMsg>},
    {161, &make<proto::Rsp_GetMyGiftMsg>},
    {162, &make<tutorial::Ans_Pro_Gift>},
    {170, &make<proto::Rsp_GetMyStageMsg>},
    {171, &make<proto::Rsp_GetMyStageInfo>},
    {172, &make<tutorial::Ans_NormalReturn>},
    {173, &make<tutorial::Ans_NormalReturn>},
    {174, &make<proto::Rsp_AskOpenStage>},
    {175, &make<proto::Rsp_FinishStage>},
    {176, &make<proto::Rsp_NotFinishStage>},
    {177, &make<proto::Rsp_CurrentTaskInfo>},
    {178, &make<proto::Rsp_UserAward>},
    {179, &make<proto::Rsp_UserStarLevel>},
    {181, &make<proto::Rsp_FinishAllStagesMsg>},
    {182, &make<proto::Rsp_OneKeyUnChain>},
    {183, &make<proto::Rsp_NewGetMyStageInfo>},
    {184, &make<proto::Rsp_StageIsOpenMsg>},
    {186, &make<proto::Rsp_GetMyContinueWinMsg>},
    {187, &make<proto::Rsp_SendMyContinueWinPlaySettleMsg>},
    {190, &make<proto::Rsp_GetMyPayAwardMsg>},
    {191, &make<proto::Rsp_DoMyPayAwardMsg>},
    {192, &make<proto::Rsp_MyPetMsg>},
    {193, &make<tutorial::Ans_NormalReturn>},
    {194, &make<proto::Rsp_FetchAwards>},
    {195, &make<tutorial::Ans_NormalReturn>},
    {196, &make<tutorial::Ans_NormalReturn>},
    {197, &make<tutorial::Ans_NormalReturn>},
    {198, &make<proto::Rsp_SearchCountAwards>},
    {200, &make<tutorial::Ans_Pro_OnEnterTable>},
    {201, &make<tutorial::Ans_Pro_GetTableListInfo>},
    {202, &make<tutorial::Ans_Pro_Chat>},
    {203, &make<tutorial::Ans_NormalReturn>},
    {204, &make<tutorial::Ans_NormalReturn>},
    {207, &make<tutorial::Ans_NormalReturn>},
    {208, &make<tutorial::Ans_NormalReturn>},
    {210, &make<tutorial::Ans_Pro_AddTablePlayer>},
    {211, &make<tutorial::Ans_Pro_TablePlayerInfoChange>},
    {212, &make<tutorial::Ans_Pro_DelTablePlayer>},
    {213, &make<tutorial::Ans_Pro_NotifySitDown>},
    {214, &make<tutorial::Ans_Pro_NotifyStandUp>},
    {215, &make<tutorial::Ans_Pro_SearchTable>},
    {216, &make<tutorial::Ans_GetPlayerNum>},
    {218, &make<tutorial::Ans_NotifyTrusteeship>},
    {300, &make<tutorial::EmptyBody>},
    {302, &make<tutorial::Pro_GameMsg>},
    {303, &make<tutorial::Ans_NormalReturn>},
    {305, &make<tutorial::EmptyBody>},
    {308, &make<tutorial::GameNotifyMsg>},
    {312, &make<tutorial::Ans_GetDailyAttStatus>},
    {313, &make<tutorial::Ans_DoDailyAtt>},
    {315, &make<gamecfg::Ans_GetGameCfg>},
    {316, &make<gamecfg::Notify_GameCfgUpdated>},
    {317, &make<gamecfg::Ans_GetGameV2Cfg>},
    {318, &make<gamecfg::Notify_Game_V2_CfgUpdated>},
    {319, &make<tutorial::Ans_NotifyReady>},
    {320, &make<tutorial::GamePrivateMsg>},
    {321, &make<test::Ans_RecommendServer>},
    {322, &make<tutorial::Ans_LimitItem>},
    {600, &make<tutorial::Ans_NormalReturn>},
    {605, &make<test::Rsp_GameFriendGiving>},
    {100001, &make<tutorial::Ans_SearchMyFare>},
    {100002, &make<tutorial::Ans_NormalReturn>},
    {100003, &make<tutorial::Ans_SearchGameRemainFare>},
    {100004, &make<tutorial::Ans_GetStarFare>},
    {100010, &make<act::QueryMsg>},
    {100011, &make<act::GetMsg>},
    {100012, &make<act::QueryMsg>},
    {100020, &make<rank::Rsp_MyRankMsg>},
    {100021, &make<rank::Rsp_jinrizhixingMsg>},
    {100022, &make<rank::Rsp_CoinRankList>},
    {100023, &make<rank::Rsp_PointsRankList>},
    {100024, &make<rank::Rsp_AchieveRankList>},
    {100025, &make<rank::Rsp_PlayCardCountList>},
    {100026, &make<rank::Rsp_GradeActiveList>},
    {100027, &make<rank::Rsp_PayCoinRankList>},
    {100028, &make<rank::Rsp_WinCoinRankList>},
    {100029, &make<rank::Ans_TotalMatchPointsRank>},
    {100030, &make<rank::Ans_WeekMatchPointsRank>},
    {100031, &make<rank::Rsp_GetGlamourVal>},
    {100032, &make<rank::Rsp_PayCoinAwardMsg>},
    {100033, &make<rank::Rsp_PetFetchNumMsg>},
    {100034, &make<rank::Rsp_GameFriend>},
    {100050, &make<act::Ans_QueryVipDailyGiving>},
    {100051, &make<act::Ans_GetVipDailyGiving>},
    {100060, &make<test::Ans_QueryActiveGradeGiving>},
    {100061, &make<test::Ans_GetActiveGradeGiving>},
    {100070, &make<rank::Ans_QueryRankAward>},
    {100071, &make<rank::Ans_GetRankAward>},
    {200001, &make<tutorial::Ans_NormalReturn>},
    {200002, &make<tutorial::Ans_NormalReturn>},
    {200003, &make<tutorial::Ans_NormalReturn>},
    {200004, &make<match::Ans_MyApplyMatchInfo>},
    {200005, &make<match::Ans_MatchStart>},
    {200006, &make<match::Ans_UserMatchRecord>},
    {200007, &make<match::Ans_GetMatchPlayerList>},
    {200008, &make<match::Ans_MyMatchResult>},
    {200009, &make<match::Ans_MatchResult>},
    {200010, &make<match::Ans_MatchInfo>},
    {200011, &make<match::Ans_MatchCfg>},
    {200012, &make<match::Ans_UserCurMatchingInfo>},
    {200013, &make<match::Ans_TurnRemain>},
    {200014, &make<match::Ans_UserCurRankInfo>},
    {200015, &make<match::Ans_FixedMatchToCancel>},
    {200016, &make<match::Ans_FixedMatchNotifyBefore>},
    {200017, &make<match::Ans_GameStartToNotify>},
    {200018, &make<match::Ans_NotifyUserToPay>},
    {200019, &make<match::Ans_MultMatchInfo>},
};

// Registered without an answer type: its frames find no prototype and are
// skipped by the connection.
constexpr int kRegisteredWithoutType = 199;

}  // namespace

google::protobuf::MessageLite* newAnswer(int cmdId) {
    auto it = std::find_if(std::begin(kAnswers), std::end(kAnswers),
                           [cmdId](const Answer& a) { return a.cmdId == cmdId; });
    return it == std::end(kAnswers) ? nullptr : it->create();
}

const std::vector<int>& registrationList() {
    static const std::vector<int> list = [] {
        std::vector<int> ids;
        for (const Answer& a : kAnswers) ids.push_back(a.cmdId);
        ids.insert(std::upper_bound(ids.begin(), ids.end(), kRegisteredWithoutType),
                   kRegisteredWithoutType);
        return ids;
    }();
    return list;
}

}  // namespace CommandTable
