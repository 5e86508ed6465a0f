/*
 * Checks the command table against a hand-written list that pairs each command id with the full
 * name of its answer message. The list is used in three ways: each listed id must create its
 * message, unlisted ids must create none, and the ids plus 199 must equal the registration list. A
 * last test walks the table itself for order, lookup and handlers. The totals are written out as
 * numbers, so a command added or dropped on one side alone makes a test fail.
 */
#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "CommandTable.h"
#include "GameServer.h"

namespace {

// One expected pairing. The type is the protobuf full name with its package, as GetTypeName gives
// it. Ids are unique but types are not: 100010 and 100012 both answer with act.QueryMsg. A new
// command with an answer and a handler needs a row in the list below and moves three totals: 149
// registered ids, 155 table rows and 147 handlers each go up by one.
struct Answer {
    int cmdId;
    const char* type;
};

// The catalogue's answer column, every command that has an answer message.
const Answer kCatalogue[] = {
    {100, "test.Ans_Login"},
    {101, "tutorial.Ans_NormalReturn"},
    {102, "test.Ans_Pro_GetUserInfo"},
    {105, "tutorial.EmptyBody"},
    {106, "tutorial.NewUserNotifyMsg"},
    {107, "tutorial.Ans_PushDialogBoxMsg"},
    {108, "tutorial.Ans_ItemList"},
    {109, "tutorial.Ans_UseItem"},
    {110, "tutorial.Ans_SaleItem"},
    {111, "tutorial.Ans_UpdateItem"},
    {112, "tutorial.Ans_ItemEffectList"},
    {113, "tutorial.Ans_BuyItem"},
    {114, "tutorial.Ans_HadBoughtItems"},
    {115, "proto.Rsp_GetMyTaskMsg"},
    {116, "proto.Rsp_FinishTaskMsg"},
    {117, "tutorial.PlayTimeGiftBagGivingMsg"},
    {118, "tutorial.PlayTimeGiftBagQueryMsg"},
    {119, "proto.Ans_DailyGiving"},
    {120, "tutorial.Rsp_AchieveList"},
    {121, "tutorial.Rsp_AchieveCompleted"},
    {123, "tutorial.Ans_GamblingPartyTask"},
    {124, "tutorial.Ans_GamblingPartyTaskResult"},
    {126, "test.Ans_UserInfoChg"},
    {130, "mail.Rsp_MailsCountMsg"},
    {131, "mail.Rsp_MailsListMsg"},
    {132, "tutorial.Ans_NormalReturn"},
    {140, "tutorial.Ans_QueryTimelimitGoodsList"},
    {141, "tutorial.Ans_GetTimelimitGoods"},
    {145, "tutorial.Rsp_GetAchieveAward"},
    {146, "proto.Rsp_GetMyPublicTaskMsg"},
    {147, "proto.Rsp_FinishPublicTaskMsg"},
    {148, "proto.Rsp_GetMyPublicTaskGoodsMsg"},
    {149, "proto.Rsp_GetMyPublicTaskRewardMsg"},
    {150, "proto.Rsp_GetMyPublicTaskBuyBox"},
    {151, "proto.Rsp_GetMyFirstPayMsg"},
    {153, "proto.Rsp_DoPrayMammon"},
    {154, "proto.Rsp_OpenPushBox"},
    {155, "proto.Ans_QueryMoneyTreeFruitMsg"},
    {156, "proto.Ans_GetMoneyTreeFruitAward"},
    {157, "proto.Ans_QueryCrazyMoneyTreeMsg"},
    {158, "proto.Ans_GetCrazyMoneyTreeAwardMsg"},
    {160, "proto.rsp_GetMyDiamodMsg"},
    {161, "proto.Rsp_GetMyGiftMsg"},
    {162, "tutorial.Ans_Pro_Gift"},
    {170, "proto.Rsp_GetMyStageMsg"},
    {171, "proto.Rsp_GetMyStageInfo"},
    {172, "tutorial.Ans_NormalReturn"},
    {173, "tutorial.Ans_NormalReturn"},
    {174, "proto.Rsp_AskOpenStage"},
    {175, "proto.Rsp_FinishStage"},
    {176, "proto.Rsp_NotFinishStage"},
    {177, "proto.Rsp_CurrentTaskInfo"},
    {178, "proto.Rsp_UserAward"},
    {179, "proto.Rsp_UserStarLevel"},
    {181, "proto.Rsp_FinishAllStagesMsg"},
    {182, "proto.Rsp_OneKeyUnChain"},
    {183, "proto.Rsp_NewGetMyStageInfo"},
    {184, "proto.Rsp_StageIsOpenMsg"},
    {186, "proto.Rsp_GetMyContinueWinMsg"},
    {187, "proto.Rsp_SendMyContinueWinPlaySettleMsg"},
    {190, "proto.Rsp_GetMyPayAwardMsg"},
    {191, "proto.Rsp_DoMyPayAwardMsg"},
    {192, "proto.Rsp_MyPetMsg"},
    {193, "tutorial.Ans_NormalReturn"},
    {194, "proto.Rsp_FetchAwards"},
    {195, "tutorial.Ans_NormalReturn"},
    {196, "tutorial.Ans_NormalReturn"},
    {197, "tutorial.Ans_NormalReturn"},
    {198, "proto.Rsp_SearchCountAwards"},
    {200, "tutorial.Ans_Pro_OnEnterTable"},
    {201, "tutorial.Ans_Pro_GetTableListInfo"},
    {202, "tutorial.Ans_Pro_Chat"},
    {203, "tutorial.Ans_NormalReturn"},
    {204, "tutorial.Ans_NormalReturn"},
    {207, "tutorial.Ans_NormalReturn"},
    {208, "tutorial.Ans_NormalReturn"},
    {210, "tutorial.Ans_Pro_AddTablePlayer"},
    {211, "tutorial.Ans_Pro_TablePlayerInfoChange"},
    {212, "tutorial.Ans_Pro_DelTablePlayer"},
    {213, "tutorial.Ans_Pro_NotifySitDown"},
    {214, "tutorial.Ans_Pro_NotifyStandUp"},
    {215, "tutorial.Ans_Pro_SearchTable"},
    {216, "tutorial.Ans_GetPlayerNum"},
    {218, "tutorial.Ans_NotifyTrusteeship"},
    {300, "tutorial.EmptyBody"},
    {302, "tutorial.Pro_GameMsg"},
    {303, "tutorial.Ans_NormalReturn"},
    {305, "tutorial.EmptyBody"},
    {308, "tutorial.GameNotifyMsg"},
    {312, "tutorial.Ans_GetDailyAttStatus"},
    {313, "tutorial.Ans_DoDailyAtt"},
    {315, "gamecfg.Ans_GetGameCfg"},
    {316, "gamecfg.Notify_GameCfgUpdated"},
    {317, "gamecfg.Ans_GetGameV2Cfg"},
    {318, "gamecfg.Notify_Game_V2_CfgUpdated"},
    {319, "tutorial.Ans_NotifyReady"},
    {320, "tutorial.GamePrivateMsg"},
    {321, "test.Ans_RecommendServer"},
    {322, "tutorial.Ans_LimitItem"},
    {600, "tutorial.Ans_NormalReturn"},
    {605, "test.Rsp_GameFriendGiving"},
    {100001, "tutorial.Ans_SearchMyFare"},
    {100002, "tutorial.Ans_NormalReturn"},
    {100003, "tutorial.Ans_SearchGameRemainFare"},
    {100004, "tutorial.Ans_GetStarFare"},
    {100010, "act.QueryMsg"},
    {100011, "act.GetMsg"},
    {100012, "act.QueryMsg"},
    {100020, "rank.Rsp_MyRankMsg"},
    {100021, "rank.Rsp_jinrizhixingMsg"},
    {100022, "rank.Rsp_CoinRankList"},
    {100023, "rank.Rsp_PointsRankList"},
    {100024, "rank.Rsp_AchieveRankList"},
    {100025, "rank.Rsp_PlayCardCountList"},
    {100026, "rank.Rsp_GradeActiveList"},
    {100027, "rank.Rsp_PayCoinRankList"},
    {100028, "rank.Rsp_WinCoinRankList"},
    {100029, "rank.Ans_TotalMatchPointsRank"},
    {100030, "rank.Ans_WeekMatchPointsRank"},
    {100031, "rank.Rsp_GetGlamourVal"},
    {100032, "rank.Rsp_PayCoinAwardMsg"},
    {100033, "rank.Rsp_PetFetchNumMsg"},
    {100034, "rank.Rsp_GameFriend"},
    {100050, "act.Ans_QueryVipDailyGiving"},
    {100051, "act.Ans_GetVipDailyGiving"},
    {100060, "test.Ans_QueryActiveGradeGiving"},
    {100061, "test.Ans_GetActiveGradeGiving"},
    {100070, "rank.Ans_QueryRankAward"},
    {100071, "rank.Ans_GetRankAward"},
    {200001, "tutorial.Ans_NormalReturn"},
    {200002, "tutorial.Ans_NormalReturn"},
    {200003, "tutorial.Ans_NormalReturn"},
    {200004, "match.Ans_MyApplyMatchInfo"},
    {200005, "match.Ans_MatchStart"},
    {200006, "match.Ans_UserMatchRecord"},
    {200007, "match.Ans_GetMatchPlayerList"},
    {200008, "match.Ans_MyMatchResult"},
    {200009, "match.Ans_MatchResult"},
    {200010, "match.Ans_MatchInfo"},
    {200011, "match.Ans_MatchCfg"},
    {200012, "match.Ans_UserCurMatchingInfo"},
    {200013, "match.Ans_TurnRemain"},
    {200014, "match.Ans_UserCurRankInfo"},
    {200015, "match.Ans_FixedMatchToCancel"},
    {200016, "match.Ans_FixedMatchNotifyBefore"},
    {200017, "match.Ans_GameStartToNotify"},
    {200018, "match.Ans_NotifyUserToPay"},
    {200019, "match.Ans_MultMatchInfo"},
};

// Asks twice for each id, because a factory that handed out one shared object would pass every
// check made on a single message.
TEST(CommandTableTest, EveryCatalogueIdGivesANewEmptyMessageOfItsType) {
    for (const Answer& row : kCatalogue) {
        // The caller owns what getMessageLite returns, so each result goes straight into a
        // unique_ptr.
        std::unique_ptr<google::protobuf::MessageLite> first(GameServer::getMessageLite(row.cmdId));
        std::unique_ptr<google::protobuf::MessageLite> second(
            GameServer::getMessageLite(row.cmdId));
        // Stops the test on null, since the checks below dereference the pointer; the id is
        // printed because the loop gives no other hint of the row.
        ASSERT_NE(first, nullptr) << row.cmdId;
        ASSERT_NE(second, nullptr) << row.cmdId;
        // Both messages are still alive here, so different addresses prove two objects. Had the
        // first been freed already, the allocator could have given its address to the second.
        EXPECT_NE(first.get(), second.get()) << row.cmdId;
        EXPECT_EQ(first->GetTypeName(), row.type) << row.cmdId;
        // A message with no field set serialises to zero bytes, so a size of 0 shows that nothing
        // was filled in beforehand.
        EXPECT_EQ(first->ByteSizeLong(), 0u) << row.cmdId;
    }
}

// Tries a few chosen ids first, then sweeps the whole range around the list.
TEST(CommandTableTest, EveryOtherIdGivesNone) {
    std::map<int, const char*> known;
    for (const Answer& row : kCatalogue) known[row.cmdId] = row.type;
    // Picks zero, a negative id, gaps such as 122 between 121 and 123, and the first id past a
    // run, such as 323 after 322 or 200020 after 200019. 199 belongs here too: it is registered,
    // yet it has no answer message.
    for (int id : {0, -1, 122, 152, 180, 199, 217, 221, 323, 100005, 200020})
        EXPECT_EQ(GameServer::getMessageLite(id), nullptr) << id;
    // Runs from below zero to 81 past the last listed id, 200019, so a stray entry between the
    // blocks of ids is found as well.
    for (int id = -10; id <= 200100; ++id) {
        if (known.count(id)) continue;
        std::unique_ptr<google::protobuf::MessageLite> m(GameServer::getMessageLite(id));
        // Ends at the first stray id, where an EXPECT could print a failure for each of almost
        // 200000 ids.
        ASSERT_EQ(m, nullptr) << id;
    }
}

TEST(CommandTableTest, RegistrationListIsEveryAnswerIdAnd199) {
    std::vector<int> expected;
    for (const Answer& row : kCatalogue) expected.push_back(row.cmdId);
    // 199 is added by hand because it has no row in the list above. It lands after 200019, and the
    // sort moves it between 198 and 200.
    expected.push_back(199);
    std::sort(expected.begin(), expected.end());
    // Compares whole vectors, so the registration list must itself be in ascending order, and a
    // missing, extra or repeated id fails.
    EXPECT_EQ(CommandTable::registrationList(), expected);
    // 148 listed answers plus 199.
    EXPECT_EQ(expected.size(), 149u);
}

TEST(CommandTableTest, OneRowPerCommandAndAHandlerForEveryDispatchedAnswer) {
    // Held by reference, because the lookup check below compares addresses, and a copy of the rows
    // would have different ones.
    const auto& rows = CommandTable::commands();
    EXPECT_EQ(rows.size(), 155u);
    size_t handlers = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first row has no predecessor, and with an unsigned index i - 1 would wrap round at
        // 0.
        if (i > 0) {
            // Strictly less proves two things at once: the rows ascend, and no id occurs twice.
            EXPECT_LT(rows[i - 1].cmdId, rows[i].cmdId) << "ordered, each id once";
        }
        // The lookup must return the table's own row, not an equal copy.
        EXPECT_EQ(CommandTable::find(rows[i].cmdId), &rows[i]);
        // A row may lack a handler, but one that has it must also have an answer and a handler
        // name.
        if (rows[i].handle) {
            ++handlers;
            EXPECT_NE(rows[i].answer, nullptr) << rows[i].cmdId;
            EXPECT_NE(rows[i].handler, nullptr) << rows[i].cmdId;
        }
    }
    // One less than the 148 listed answers: 105 has an answer but no handler, as checked next.
    EXPECT_EQ(handlers, 147u);
    const CommandTable::Command* heartbeat = CommandTable::find(105);
    // Stops here if the row is missing, because the next lines read through the pointer.
    ASSERT_NE(heartbeat, nullptr);
    EXPECT_NE(heartbeat->answer, nullptr);
    EXPECT_EQ(heartbeat->handle, nullptr) << "consumed on the network thread";
    // 104 lies in the gap between 102 and 105, so the lookup must give null and not a neighbouring
    // row.
    EXPECT_EQ(CommandTable::find(106 - 2), nullptr);
    // Compares the text of the names, not the pointers. These two spot checks tie a handler name
    // to its id, which the loop above does not do, as it only asks that a name is present.
    EXPECT_STREQ(CommandTable::find(211)->handler, "onPlayerUpdate");
    EXPECT_STREQ(CommandTable::find(100021)->handler, "onEveradayRank");
}

}  // namespace
