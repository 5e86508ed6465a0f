/*
 * Checks the exact frames that each listed game-server operation sends. A table pairs an operation
 * with its expected command id, flags, extra value and protobuf body; one test sends the whole
 * table over a real connection to a test server, waits until enough frames have arrived and
 * compares them by position. The fixture builds that connection through a GameServerManager and
 * waits for both ends before a test starts. Since position alone links a frame to its request, one
 * frame too many or too few shifts the comparison for all that follow. Separate tests cover logout
 * and a body that is too long.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Achieve.pb.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "EmptyBodyProto.pb.h"
#include "First7DayGiving.pb.h"
#include "Game.pb.h"
#include "GameClient.h"
#include "GameItem.pb.h"
#include "GameServer.h"
#include "GameServerManager.h"
#include "Goods.pb.h"
#include "Hall.pb.h"
#include "IGameServerEvent.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "MoneyTreeFruit.pb.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "TestEnv.h"
#include "TestFrame.h"
#include "TestGameServer.h"
#include "User.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

// The fixture creates the link with this id, and operations that take no game id of their own put
// the link's id into the body. The expected bodies therefore have to use the same constant.
constexpr int kGameId = 7;

// One expected frame, holding the parts that differ between requests; kind and length are checked
// directly in the test.
struct Frame {
    uint32_t cmdId;
    uint8_t flags;
    // A number carried beside the body. Many operations pass their first argument here and the
    // rest leave it 0. reqSetTask(9, 4) puts 9 both here and in the body, while its 4 shows up in
    // neither.
    int32_t extra;
    // Serialized bytes, compared as a whole, so a field that is missing, added or set to another
    // value fails the row.
    std::string body;
};

// A message body as the server expects it: the fields the test sets, in
// field order.
template <class Msg>
std::string body(const std::function<void(Msg&)>& fill) {
    // The partial form skips the check for required fields, so a row may leave a field out, as the
    // one for reqGetKeepLogin does with Day, and still get the bytes to compare.
    Msg m;
    fill(m);
    return m.SerializePartialAsString();
}

// The option is set although it is 0: for a field that tracks presence, a 0 that was set is
// written and one never set is not. Rows that expect a message with nothing set use an empty
// string instead.
std::string emptyBody() {
    tutorial::EmptyBody m;
    m.set_option(0);
    return m.SerializeAsString();
}

// Serves the ranking requests, whose messages differ in type but share these two setters. The user
// id comes from the caller and the game id from the link.
template <class Msg>
std::string gameAndUser(int userId) {
    return body<Msg>([&](Msg& m) {
        m.set_gameid(kGameId);
        m.set_userid(userId);
    });
}

// The same idea for match requests: the match id is the operation's argument, the game id the
// link's.
template <class Msg>
std::string gameAndMatch(int matchId) {
    return body<Msg>([&](Msg& m) {
        m.set_gameid(kGameId);
        m.set_matchid(matchId);
    });
}

// For requests that have no argument and still name the game, such as reqMatchCfg.
template <class Msg>
std::string gameOnly() {
    return body<Msg>([](Msg& m) { m.set_gameid(kGameId); });
}

// One row of the table. Sending and expecting sit side by side, so a new operation is covered by
// adding a row here and needs no change in the test itself.
struct Request {
    // Shown when a row fails; frames carry no name, so this is what leads from a mismatch back to
    // the operation.
    const char* name;
    // Returns the operation's own result, which the test expects to be true for each row.
    std::function<bool(GameServer&)> send;
    // A list because one call may send several frames: reqPrepare sends two, and their order here
    // is the order on the wire.
    std::vector<Frame> frames;
};

// The flag tells whether a message was attached, not whether it has any bytes. reqSceneCount sends
// kBody with an empty body and reqCardTask sends kNone; both frames have length 16, so the flag
// alone separates the two kinds.
constexpr uint8_t kBody = 2;
constexpr uint8_t kNone = 1;

// Operation and arguments -> the frames that must leave, in order.
std::vector<Request> requests() {
    using namespace tutorial;
    // The table is built anew on each call and the test calls it twice, once to send and once to
    // compare, so the rows and their order must come out the same each time.
    return {
        {"reqTableList", [](GameServer& s) { return s.reqTableList(3, 7, 2, {1, 4}); },
         {{201, kBody, 3, body<Req_GetTableList>([](auto& m) {
               // From the arguments 3, 7, 2, {1, 4} the 3 travels as extra and the 7 is a game id
               // given by the caller, not taken from the link. The two table types become repeated
               // entries in the order of the list.
               m.set_gameid(7);
               m.set_senceid(2);
               m.add_ttypes(1);
               m.add_ttypes(4);
           })}}},
        {"reqEnterTable", [](GameServer& s) { return s.reqEnterTable(4, 10, 11, 1, 2, true); },
         {{200, kBody, 4, body<Req_EnterTable>([](auto& m) {
               // The arguments after the extra value run room, table, seat, scene; the closing
               // true is sent as the number 1.
               m.set_roomid(10);
               m.set_tableid(11);
               m.set_seatid(1);
               m.set_secenid(2);
               m.set_autoready(1);
           })}}},
        {"reqSitDown", [](GameServer& s) { return s.reqSitDown(5, 10, 11, 0, false); },
         {{203, kBody, 5, body<Req_SitDown>([](auto& m) {
               m.set_roomid(10);
               m.set_tableid(11);
               // Seat 0 and a false autoready are set explicitly, since the request must carry
               // them as values and not leave them out.
               m.set_seatid(0);
               m.set_autoready(0);
           })}}},
        {"reqStandUp", [](GameServer& s) { return s.reqStandUp(6, 10, 11); },
         {{204, kBody, 6, body<Req_StandUp>([](auto& m) {
               m.set_roomid(10);
               m.set_tableid(11);
           })}}},
        {"reqLeaveTable not forced", [](GameServer& s) { return s.reqLeaveTable(1, 10, 11, false); },
         {{207, kBody, 1, body<Req_LeaveTable>([](auto& m) {
               m.set_roomid(10);
               m.set_tableid(11);
               // Not forced is stated as 0 rather than by omission.
               m.set_isforce(0);
           })}}},
        {"reqPrepare sends the same body twice",
         [](GameServer& s) { return s.reqPrepare(0, 3, 7); },
         {{208, kBody, 0, body<Req_ReadyGame>([](auto& m) {
               // One call, two frames: 208 leaves first and 319 follows with the same room and
               // table. This row therefore takes up two places in the list of expected frames.
               m.set_roomid(3);
               m.set_tableid(7);
           })},
          {319, kBody, 0, body<Req_ReadyGame>([](auto& m) {
               m.set_roomid(3);
               m.set_tableid(7);
           })}}},
        {"reqTrustee ignores its first argument",
         [](GameServer& s) { return s.reqTrustee(5, 1, 2, true); },
         {{217, kBody, 0, body<Req_Trusteeship>([](auto& m) {
               // The leading 5 appears neither here nor in extra, which stays 0, unlike in the
               // table requests above.
               m.set_roomid(1);
               m.set_tableid(2);
               m.set_sign(1);
           })}}},
        {"reqSendChat", [](GameServer& s) { return s.reqSendChat(2, 1, 2, "hi"); },
         {{202, kBody, 2, body<Req_Pro_Chat>([](auto& m) {
               // Without recipient lists the text goes into msg, and dmsg is not set at all.
               m.set_roomid(1);
               m.set_tableid(2);
               m.set_msg("hi");
           })}}},
        {"reqSendChat to nobody in particular",
         [](GameServer& s) { return s.reqSendChat(2, 1, 2, "hi", {}, {}); },
         {{202, kBody, 2, body<Req_Pro_Chat>([](auto& m) {
               // Passing the two lists, even empty ones, switches to the other form: the text
               // moves to dmsg, and msg is still sent, but as an empty text.
               m.set_roomid(1);
               m.set_tableid(2);
               m.set_msg("");
               m.set_dmsg("hi");
           })}}},
        {"reqSendChat to lists",
         [](GameServer& s) { return s.reqSendChat(2, 1, 2, "hi", {5, 6}, {8}); },
         {{202, kBody, 2, body<Req_Pro_Chat>([](auto& m) {
               m.set_roomid(1);
               m.set_tableid(2);
               m.set_msg("");
               m.set_dmsg("hi");
               // The first list fills the public recipients and the second the private ones;
               // swapping them would show what was meant for user 8 alone as addressed to 5 and 6.
               m.add_pubtouserid(5);
               m.add_pubtouserid(6);
               m.add_pritouserid(8);
           })}}},
        {"reqSendExpr", [](GameServer& s) { return s.reqSendExpr(3, 1, 2, 9, {5}, {6, 7}); },
         {{162, kBody, 3, body<Req_Pro_Gift>([](auto& m) {
               // Follows the chat with lists: 3 is the extra value, then room, table and the
               // expression's id 9, then the public and the private recipients.
               m.set_roomid(1);
               m.set_tableid(2);
               m.set_id(9);
               m.add_pubtouserid(5);
               m.add_pritouserid(6);
               m.add_pritouserid(7);
           })}}},
        {"sendGameMessage",
         [](GameServer& s) {
             // The caller builds the whole message and the operation passes it on unchanged,
             // adding just the extra value 8.
             Pro_GameMsg m;
             m.set_gamecmdid(3001);
             m.set_parambytes("move");
             return s.sendGameMessage(8, m);
         },
         {{302, kBody, 8, body<Pro_GameMsg>([](auto& m) {
               m.set_gamecmdid(3001);
               m.set_parambytes("move");
           })}}},
        {"sendPrivateMessage",
         [](GameServer& s) {
             // Works like sendGameMessage but under command 320, and a message with a single field
             // set is accepted.
             GamePrivateMsg m;
             m.set_gamecmdid(12);
             return s.sendPrivateMessage(9, m);
         },
         {{320, kBody, 9, body<GamePrivateMsg>([](auto& m) { m.set_gamecmdid(12); })}}},
        {"reqSceneCount", [](GameServer& s) { return s.reqSceneCount(); }, {{216, kBody, 0, ""}}},
        {"reqChangeDesk", [](GameServer& s) { return s.reqChangeDesk(2, 10, 11); },
         {{221, kBody, 0, body<Req_ChangeTable>([](auto& m) {
               // The argument order is scene, room, table. The first argument is the scene here
               // and not the extra value, which stays 0; the game id comes from the link.
               m.set_gameid(kGameId);
               m.set_secenid(2);
               m.set_roomid(10);
               m.set_tableid(11);
           })}}},
        {"reqSearchTable", [](GameServer& s) { return s.reqSearchTable(44); },
         {{215, kBody, 0, body<Req_SearchTable>([](auto& m) { m.set_tableid(44); })}}},
        {"reqCardTask", [](GameServer& s) { return s.reqCardTask(); }, {{123, kNone, 0, ""}}},
        {"reqGameTask", [](GameServer& s) { return s.reqGameTask(11); },
         {{115, kBody, 11, emptyBody()}}},
        {"getTimeGift", [](GameServer& s) { return s.getTimeGift(12); },
         {{117, kBody, 12, emptyBody()}}},
        {"reqTimeGift", [](GameServer& s) { return s.reqTimeGift(13); },
         {{118, kBody, 13, emptyBody()}}},
        {"reqPubilcTask", [](GameServer& s) { return s.reqPubilcTask(14); },
         {{146, kBody, 14, emptyBody()}}},
        {"reqPubilcTaskGoods", [](GameServer& s) { return s.reqPubilcTaskGoods(15); },
         {{148, kBody, 15, emptyBody()}}},
        {"reqPubilcTaskReward", [](GameServer& s) { return s.reqPubilcTaskReward(16); },
         {{149, kBody, 16, emptyBody()}}},
        {"reqPubilcTaskBuy", [](GameServer& s) { return s.reqPubilcTaskBuy(17); },
         {{150, kBody, 17, emptyBody()}}},
        {"reqKeepLoginAward", [](GameServer& s) { return s.reqKeepLoginAward(3); },
         {{312, kBody, 0, body<Req_GetDailyAttStatus>([](auto& m) { m.set_gameid(3); })}}},
        {"reqGetKeepLogin leaves Day out", [](GameServer& s) { return s.reqGetKeepLogin(3); },
         {{313, kBody, 0, body<Req_DoDailyAtt>([](auto& m) { m.set_gameid(3); })}}},
        {"reqBankruptyProtect", [](GameServer& s) { return s.reqBankruptyProtect(1); },
         {{119, kBody, 0, body<proto::Req_DailyGiving>([](auto& m) { m.set_check(1); })}}},
        {"reqAchieve", [](GameServer& s) { return s.reqAchieve(4, 99); },
         {{120, kBody, 4, body<Req_AchieveList>([](auto& m) { m.set_userid(99); })}}},
        {"reqSetTask puts the id in extra too", [](GameServer& s) { return s.reqSetTask(9, 4); },
         {{122, kBody, 9, body<Req_SetMyAchieveTitle>([](auto& m) { m.set_id(9); })}}},
        {"reqGetAchieveAward", [](GameServer& s) { return s.reqGetAchieveAward(5); },
         {{145, kBody, 0, body<Req_GetAchieveAward>([](auto& m) { m.set_id(5); })}}},
        {"reqFirstPayMsg", [](GameServer& s) { return s.reqFirstPayMsg(); },
         {{151, kBody, 0, emptyBody()}}},
        {"reqFirstPayGiving", [](GameServer& s) { return s.reqFirstPayGiving(); },
         {{152, kBody, 0, emptyBody()}}},
        {"reqMyGiftMsg", [](GameServer& s) { return s.reqMyGiftMsg(); },
         {{161, kBody, 0, emptyBody()}}},
        {"reqMailCount", [](GameServer& s) { return s.reqMailCount(); }, {{130, kNone, 0, ""}}},
        {"reqMailContent", [](GameServer& s) { return s.reqMailContent(0); },
         {{131, kBody, 0, body<mail::Req_MailsListMsg>([](auto& m) { m.set_typeid_(0); })}}},
        {"reqDelMail of two",
         [](GameServer& s) {
             // The count decides how many ids are read, not the size of the array: with 3 ids and
             // a count of 2, mail 6 must stay out of the request.
             const int ids[] = {4, 5, 6};
             return s.reqDelMail(ids, 2);
         },
         {{132, kBody, 0, body<mail::Req_DelMail>([](auto& m) {
               m.add_mailids(4);
               m.add_mailids(5);
           })}}},
        {"reqDelMail of none",
         [](GameServer& s) {
             // A count of 0 still sends the request, with no ids in it. The body is then empty,
             // but the flag remains kBody because a message was attached.
             const int ids[] = {4};
             return s.reqDelMail(ids, 0);
         },
         {{132, kBody, 0, ""}}},
        {"reqFirst7Day", [](GameServer& s) { return s.reqFirst7Day(); }, {{100010, kNone, 0, ""}}},
        {"reqFirst3Day", [](GameServer& s) { return s.reqFirst3Day(); }, {{100012, kNone, 0, ""}}},
        {"reqGetFirst7Day", [](GameServer& s) { return s.reqGetFirst7Day(3); },
         {{100011, kBody, 0, body<act::Req_GetMsg>([](auto& m) { m.set_day(3); })}}},
        {"reqSearchMyFare", [](GameServer& s) { return s.reqSearchMyFare(); },
         {{100001, kBody, 0, gameOnly<Req_SearchMyFare>()}}},
        {"reqSearchGameReFare", [](GameServer& s) { return s.reqSearchGameReFare(); },
         {{100003, kBody, 0, gameOnly<Req_SearchGameRemainFare>()}}},
        {"reqApllyFare", [](GameServer& s) { return s.reqApllyFare("k", 12); },
         {{100002, kBody, 0, body<Req_ApllyForFare>([](auto& m) {
               m.set_gameid(kGameId);
               m.set_ukey("k");
               // The single number 12 fills both chgkey and itemid, so the two cannot differ in
               // this request.
               m.set_chgkey(12);
               m.set_itemid(12);
           })}}},
        {"reqStarFare", [](GameServer& s) { return s.reqStarFare(2); },
         {{100004, kBody, 0, body<Req_GetStarFare>([](auto& m) {
               m.set_gameid(kGameId);
               m.set_type(2);
           })}}},
        {"reqLimitItem", [](GameServer& s) { return s.reqLimitItem(); }, {{322, kNone, 0, ""}}},
        {"reqMyRank", [](GameServer& s) { return s.reqMyRank(5); },
         {{100020, kBody, 0, gameAndUser<rank::Req_MyRankMsg>(5)}}},
        {"reqMRZX", [](GameServer& s) { return s.reqMRZX(5); },
         {{100021, kBody, 0, gameAndUser<rank::Req_jinrizhixingMsg>(5)}}},
        {"reqCoinRank", [](GameServer& s) { return s.reqCoinRank(5); },
         {{100022, kBody, 0, gameAndUser<rank::Req_CoinRankList>(5)}}},
        {"reqPointRank", [](GameServer& s) { return s.reqPointRank(5); },
         {{100023, kBody, 0, gameAndUser<rank::Req_PointsRankList>(5)}}},
        {"reqAchieveRank", [](GameServer& s) { return s.reqAchieveRank(5); },
         {{100024, kBody, 0, gameAndUser<rank::Req_AchieveRankList>(5)}}},
        {"reqPlayCountRank", [](GameServer& s) { return s.reqPlayCountRank(5); },
         {{100025, kBody, 0, gameAndUser<rank::Req_PlayCardCountList>(5)}}},
        {"reqGradeActiveRank", [](GameServer& s) { return s.reqGradeActiveRank(5); },
         {{100026, kBody, 0, gameAndUser<rank::Req_GradeActiveList>(5)}}},
        {"reqPayCoinRank", [](GameServer& s) { return s.reqPayCoinRank(5); },
         {{100027, kBody, 0, gameAndUser<rank::Req_PayCoinRankList>(5)}}},
        {"reqWinCoinRank", [](GameServer& s) { return s.reqWinCoinRank(5); },
         {{100028, kBody, 0, gameAndUser<rank::Req_WinCoinRankList>(5)}}},
        {"reqGlamourvalRank", [](GameServer& s) { return s.reqGlamourvalRank(5); },
         {{100031, kBody, 0, gameAndUser<rank::Req_GetGlamourVal>(5)}}},
        {"reqTotalMatchPointsRank", [](GameServer& s) { return s.reqTotalMatchPointsRank(); },
         {{100029, kBody, 0, gameOnly<rank::Req_TotalMatchPointsRank>()}}},
        {"reqWeekMatchPointsRank", [](GameServer& s) { return s.reqWeekMatchPointsRank(); },
         {{100030, kBody, 0, gameOnly<rank::Req_WeekMatchPointsRank>()}}},
        {"reqPaycoinAward", [](GameServer& s) { return s.reqPaycoinAward(); },
         {{100032, kNone, 0, ""}}},
        {"reqPetFetchNumRank", [](GameServer& s) { return s.reqPetFetchNumRank(); },
         {{100033, kNone, 0, ""}}},
        {"reqGameFrindsInfo", [](GameServer& s) { return s.reqGameFrindsInfo({"a", "b"}); },
         {{100034, kBody, 0, body<rank::Req_GameFriend>([](auto& m) {
               *m.add_useropenid() = "a";
               *m.add_useropenid() = "b";
           })}}},
        {"reqGameFrindsGiving", [](GameServer& s) { return s.reqGameFrindsGiving(8, 2); },
         {{605, kBody, 0, body<test::Req_GameFriendGiving>([](auto& m) {
               m.set_touserid(8);
               m.set_notifytype(2);
           })}}},
        {"reqQueryRankAward", [](GameServer& s) { return s.reqQueryRankAward(5, 99); },
         {{100070, kBody, 0, body<rank::Req_QueryRankAward>([](auto& m) {
               // The second argument, 99, is ignored: the body names the link's game id, 7. Using
               // a value unlike 7 makes that visible.
               m.set_userid(5);
               m.set_gameid(kGameId);
           })}}},
        {"reqGetRankAward", [](GameServer& s) { return s.reqGetRankAward(5, 3); },
         {{100071, kBody, 0, body<rank::Req_GetRankAward>([](auto& m) {
               m.set_userid(5);
               m.set_gameid(kGameId);
               // Here the second argument is the rank type and is sent, in contrast to
               // reqQueryRankAward above.
               m.set_ranktype(3);
           })}}},
        {"reqMatchApply", [](GameServer& s) { return s.reqMatchApply(21); },
         {{200001, kBody, 0, gameAndMatch<match::Req_MatchApply>(21)}}},
        {"reqMatchCancle", [](GameServer& s) { return s.reqMatchCancle(21); },
         {{200002, kBody, 0, gameAndMatch<match::Req_CancelMatchApply>(21)}}},
        {"reqMatchExit", [](GameServer& s) { return s.reqMatchExit(21); },
         {{200003, kBody, 0, gameAndMatch<match::Req_UserMatchExit>(21)}}},
        {"reqMatchUserInfo", [](GameServer& s) { return s.reqMatchUserInfo(21); },
         {{200006, kBody, 0, gameAndMatch<match::Req_UserMatchRecord>(21)}}},
        {"reqMatchInfo", [](GameServer& s) { return s.reqMatchInfo(21); },
         {{200010, kBody, 0, gameAndMatch<match::Req_MatchInfo>(21)}}},
        {"reqMatchApplyInfo", [](GameServer& s) { return s.reqMatchApplyInfo(); },
         {{200004, kBody, 0, gameOnly<match::Req_MyApplyMatchInfo>()}}},
        {"reqMatchCfg", [](GameServer& s) { return s.reqMatchCfg(); },
         {{200011, kBody, 0, gameOnly<match::Req_MatchCfg>()}}},
        {"reqMatchPlayers", [](GameServer& s) { return s.reqMatchPlayers(21, 0, 49); },
         {{200007, kBody, 0, body<match::Req_GetMatchPlayerList>([](auto& m) {
               m.set_gameid(kGameId);
               m.set_matchid(21);
               // Both indexes pass through as given, and a start of 0 is written out like any
               // other value.
               m.set_startindex(0);
               m.set_endindex(49);
           })}}},
        {"reqMultMatchInfo", [](GameServer& s) { return s.reqMultMatchInfo({21, 22}); },
         {{200019, kBody, 0, body<match::Req_MultMatchInfo>([](auto& m) {
               m.set_gameid(kGameId);
               // All the ids travel in one frame as repeated entries, in the order of the list,
               // not as one request per match.
               m.add_matchid(21);
               m.add_matchid(22);
           })}}},
        {"reqPropList", [](GameServer& s) { return s.reqPropList(); }, {{108, kBody, 0, ""}}},
        {"reqPropEffect", [](GameServer& s) { return s.reqPropEffect(); }, {{112, kBody, 0, ""}}},
        {"reqMoneyBuyProp", [](GameServer& s) { return s.reqMoneyBuyProp(); },
         {{114, kBody, 0, ""}}},
        {"reqUseProp", [](GameServer& s) { return s.reqUseProp(31); },
         {{109, kBody, 0, body<Req_UseItem>([](auto& m) { m.set_itemid(31); })}}},
        {"reqSaleProp", [](GameServer& s) { return s.reqSaleProp(31); },
         {{110, kBody, 0, body<Req_SaleItem>([](auto& m) { m.set_itemid(31); })}}},
        {"reqBuyProp", [](GameServer& s) { return s.reqBuyProp(31, 2); },
         {{113, kBody, 0, body<Req_BuyItem>([](auto& m) {
               m.set_itemid(31);
               m.set_buycount(2);
           })}}},
        {"reqQuTimeLimitProp", [](GameServer& s) { return s.reqQuTimeLimitProp(); },
         {{140, kBody, 0, gameOnly<Req_QueryTimelimitGoodsList>()}}},
        {"reqGetTimeLimitProp", [](GameServer& s) { return s.reqGetTimeLimitProp(77); },
         {{141, kBody, 0, body<Req_GetTimelimitGoods>([](auto& m) {
               m.set_gameid(kGameId);
               m.set_ticket(77);
           })}}},
        {"reqVipReq", [](GameServer& s) { return s.reqVipReq(); }, {{100050, kBody, 0, ""}}},
        {"reqVipGet", [](GameServer& s) { return s.reqVipGet(); }, {{100051, kBody, 0, ""}}},
        {"reqGradeGivingReq", [](GameServer& s) { return s.reqGradeGivingReq(); },
         {{100060, kBody, 0, ""}}},
        {"reqGradeGivingGet", [](GameServer& s) { return s.reqGradeGivingGet(); },
         {{100061, kBody, 0, ""}}},
        {"reqGameCfg", [](GameServer& s) { return s.reqGameCfg(); },
         {{315, kBody, 0, gameOnly<gamecfg::Req_GetGameCfg>()}}},
        {"reqNewGameCfg", [](GameServer& s) { return s.reqNewGameCfg(); },
         {{317, kBody, 0, gameOnly<gamecfg::Req_GetGameV2Cfg>()}}},
        {"reqUnlockLevels", [](GameServer& s) { return s.reqUnlockLevels(); },
         {{170, kBody, 0, ""}}},
        {"reqLevelStar", [](GameServer& s) { return s.reqLevelStar(); }, {{179, kBody, 0, ""}}},
        {"reqCurrentLevelInfo", [](GameServer& s) { return s.reqCurrentLevelInfo(4); },
         {{171, kBody, 0, body<proto::Req_GetMyStageInfo>([](auto& m) { m.set_id(4); })}}},
        {"reqStartLevelGame", [](GameServer& s) { return s.reqStartLevelGame(4); },
         {{172, kBody, 0, body<proto::Req_StartStage>([](auto& m) { m.set_id(4); })}}},
        {"reqRestartLevelGame", [](GameServer& s) { return s.reqRestartLevelGame(4); },
         {{173, kBody, 0, body<proto::Req_AgainStage>([](auto& m) { m.set_id(4); })}}},
        {"reqLevelAward", [](GameServer& s) { return s.reqLevelAward(6); },
         {{178, kBody, 0, body<proto::Req_UserAward>([](auto& m) { m.set_stageid(6); })}}},
        {"reqOpenLevelMode", [](GameServer& s) { return s.reqOpenLevelMode(true); },
         {{180, kBody, 0, body<proto::Req_UserOpenStage>([](auto& m) { m.set_flag(1); })}}},
        {"reqPayAwardInfo", [](GameServer& s) { return s.reqPayAwardInfo(); },
         {{190, kNone, 0, ""}}},
        {"reqMyPayAwardMsg", [](GameServer& s) { return s.reqMyPayAwardMsg(3); },
         {{191, kBody, 0, body<proto::Req_DoMyPayAwardMsg>([](auto& m) { m.set_payid(3); })}}},
        {"reqMyPetInfo has an empty body", [](GameServer& s) { return s.reqMyPetInfo(); },
         {{192, kBody, 0, ""}}},
        {"reqSearchThings", [](GameServer& s) { return s.reqSearchThings(2); },
         {{193, kBody, 0, body<proto::Req_SearchThings>([](auto& m) { m.set_areaid(2); })}}},
        {"reqFetchAwards", [](GameServer& s) { return s.reqFetchAwards(2); },
         {{194, kBody, 0, body<proto::Req_FetchAwards>([](auto& m) { m.set_areaid(2); })}}},
        {"reqStopSearchThing", [](GameServer& s) { return s.reqStopSearchThing(2); },
         {{195, kBody, 0, body<proto::Req_StopSearchThings>([](auto& m) { m.set_areaid(2); })}}},
        {"reqRiseLevel", [](GameServer& s) { return s.reqRiseLevel(); }, {{196, kBody, 0, ""}}},
        {"reqFeedFull", [](GameServer& s) { return s.reqFeedFull(); }, {{197, kBody, 0, ""}}},
        {"reqSearchCountAwards", [](GameServer& s) { return s.reqSearchCountAwards(1); },
         {{198, kBody, 0, body<proto::Req_SearchCountAwards>([](auto& m) { m.set_countindex(1); })}}},
        {"reqFareExchange", [](GameServer& s) { return s.reqFareExchange(10, 2); },
         {{199, kBody, 0, body<proto::Req_FareExchange>([](auto& m) {
               m.set_farenum(10);
               m.set_index(2);
           })}}},
        {"reqChangePetname", [](GameServer& s) { return s.reqChangePetname("rex"); },
         {{600, kBody, 0, body<proto::Req_AlterNickName>([](auto& m) { m.set_name("rex"); })}}},
        {"reqNormalPrayMammon", [](GameServer& s) { return s.reqNormalPrayMammon(); },
         {{153, kNone, 0, ""}}},
        {"reqGetPushBox", [](GameServer& s) { return s.reqGetPushBox(); }, {{154, kNone, 0, ""}}},
        {"reqQureyMoneytree", [](GameServer& s) { return s.reqQureyMoneytree(); },
         {{155, kNone, 0, ""}}},
        {"reqQureyCrazytree", [](GameServer& s) { return s.reqQureyCrazytree(); },
         {{157, kNone, 0, ""}}},
        {"reqGetCrazytree", [](GameServer& s) { return s.reqGetCrazytree(); },
         {{158, kNone, 0, ""}}},
        {"reqContinueWin", [](GameServer& s) { return s.reqContinueWin(); },
         {{186, kNone, 0, ""}}},
        {"reqGetMoneytree", [](GameServer& s) { return s.reqGetMoneytree(3); },
         {{156, kBody, 0,
           body<proto::Req_GetMoneyTreeFruitAward>([](auto& m) { m.set_getfruitnum(3); })}}},
        {"reqExChangeCoins", [](GameServer& s) { return s.reqExChangeCoins(4); },
         {{160, kBody, 0, body<proto::req_GetMyDiamodMsg>([](auto& m) { m.set_exchangenum(4); })}}},
        {"reqChangeUserInfo with every text empty holds only Sex",
         [](GameServer& s) { return s.reqChangeUserInfo(UserChangeInfo{"", "", "", 1, ""}); },
         {{323, kBody, 0, body<test::Req_UpdateUserInfo>([](auto& m) { m.set_sex(1); })}}},
        {"reqChangeUserInfo",
         [](GameServer& s) {
             // The aggregate runs picture, second picture, nickname, sex, device token, which is
             // not the order of the message. Four of the five are texts, so two swapped values
             // would still compile; the distinct texts here reveal such a mix-up.
             return s.reqChangeUserInfo(UserChangeInfo{"pic", "pic2", "nick", 0, "tok"});
         },
         {{323, kBody, 0, body<test::Req_UpdateUserInfo>([](auto& m) {
               m.set_nickname("nick");
               // Sex is sent even when it is 0, whereas empty texts are left out, as the row
               // before this one shows.
               m.set_sex(0);
               m.set_picurl("pic");
               m.set_picurl2("pic2");
               m.set_devicetoken("tok");
           })}}},
        {"accountLogin",
         [](GameServer& s) {
             // Nearly every field gets a value of its own, so that one copied into the wrong place
             // changes the body and fails the row.
             PlatUserInfo user;
             user.userId = 42;
             user.time = 1000;
             user.key = "cert";
             // Sent as isnewuser, although the two names suggest different things.
             user.verified = true;
             user.nickName = "nick";
             // The icon number becomes the text 3 in picurl, while the address in picUrl below
             // goes to picurl2.
             user.icon = 3;
             user.gender = 1;
             user.imei = "imei";
             user.channel = "ch";
             user.ver = "9";
             user.lang = "en";
             user.network = "wifi";
             user.carrier = 2;
             user.picUrl = "http://p";
             user.deviceToken = "dt";
             user.thirdIntExtra = 5;
             // Reaches the server as openid, next to plattype, which keeps its name.
             user.platId = "open";
             user.platType = 4;
             return s.accountLogin(6, user, "pf");
         },
         {{100, kBody, 6, body<test::Req_Login>([](auto& m) {
               m.set_userid(42);
               m.set_expiretime(1000);
               m.set_certstr("cert");
               m.set_isnewuser(true);
               m.set_nickname("nick");
               m.set_picurl("3");
               // Comes from the third argument of accountLogin and not from the user record; the
               // first argument, 6, is the extra value.
               m.set_pf("pf");
               m.set_sex(1);
               m.set_gameid(kGameId);
               m.set_imei("imei");
               m.set_channel("ch");
               m.set_ver("9");
               m.set_lang("en");
               m.set_network("wifi");
               m.set_carrier(2);
               // No argument supplies this number: the client adds it on its own, so the expected
               // value has to change together with the client's.
               m.set_procver(101010);
               m.set_picurl2("http://p");
               m.set_devicetoken("dt");
               m.set_thirdintextra(5);
               m.set_openid("open");
               m.set_plattype(4);
           })}}},
    };
}

// The link is given the address of a listener, but these tests look at outgoing frames, so no
// handler is overridden.
class NoListener : public IGameServerEvent {};

struct RequestTest : ::testing::Test {
    RequestTest() {
        // The server member is already built here, so its port is known. No separate connect call
        // follows; SetUp just waits for the link to come up.
        map.addGameServer(1, kGameId, "127.0.0.1", server.port(), false, &listener);
        link = map.getGameServer(1, kGameId);
    }
    void SetUp() override {
        // Both ends are awaited because a client can count as connected before the server has
        // taken the connection in. The waits stand here and not in the constructor because ASSERT
        // macros return from the function, which does not compile in a constructor.
        ASSERT_TRUE(waitFor([&] { return link->connection()->isConnected(); }));
        ASSERT_TRUE(waitFor([&] { return server.connections() == 1; }));
    }
    // Runs the server map's loop once before each look at the condition, which a bare waitFor does
    // not do.
    bool cycleUntil(const std::function<bool()>& condition) {
        return waitFor([&] {
            map.loopGameServer();
            return condition();
        });
    }
    // The order of these members matters: they are destroyed from the bottom up, so the map goes
    // before the listener and the server that its link refers to.
    TestGameServer server;
    NoListener listener;
    GameServerManager map;
    // Belongs to the map, which hands it out by server id and game id; the fixture must not delete
    // it.
    GameServer* link = nullptr;
};

TEST_F(RequestTest, EveryRequestLeavesAsItsExactFrames) {
    // The frames of all rows in one flat list, in sending order, matching how they arrive over the
    // single connection.
    std::vector<Frame> expected;
    for (const Request& r : requests()) {
        // A refused send does not stop the loop, and its frames are still added to the expected
        // list. The name printed here then explains why the wait below comes up short.
        EXPECT_TRUE(r.send(*link)) << r.name;
        expected.insert(expected.end(), r.frames.begin(), r.frames.end());
    }
    // Waiting for at least the expected number lets the test move on if a request sends too much;
    // the exact comparison of sizes below then reports the surplus.
    ASSERT_TRUE(cycleUntil([&] { return server.received().size() >= expected.size(); }));
    // Taken once as a copy, so that the size check and the comparisons look at the same frames.
    std::vector<TestFrame> got = server.received();
    ASSERT_EQ(got.size(), expected.size());
    // Counts frames across all rows and is not reset, while k runs within a row. The two frames of
    // reqPrepare sit at 5 and 6, so reqTrustee is compared at 7.
    size_t i = 0;
    for (const Request& r : requests()) {
        for (size_t k = 0; k < r.frames.size(); ++k, ++i) {
            SCOPED_TRACE(r.name);
            EXPECT_EQ(got[i].kind, 1);
            EXPECT_EQ(got[i].cmdId, expected[i].cmdId);
            EXPECT_EQ(got[i].flags, expected[i].flags);
            EXPECT_EQ(got[i].extra, expected[i].extra);
            EXPECT_EQ(got[i].body, expected[i].body);
            // The length includes 16 bytes besides the body: a frame with no body bytes has length
            // 16, one with a body of 4 bytes has 20.
            EXPECT_EQ(got[i].length, 16 + expected[i].body.size());
        }
    }
}

TEST_F(RequestTest, LogoutReachesTheServerAndClosesTheLink) {
    EXPECT_TRUE(link->loginOut(3));
    // A plain waitFor, without turning the map's loop: the logout frame has to get out even though
    // the link is being closed.
    ASSERT_TRUE(waitFor([&] { return server.count(101) == 1; }));
    TestFrame logout = server.received().back();
    // The same value as kNone: logout attaches no message, and its argument travels as the extra
    // value.
    EXPECT_EQ(logout.flags, 1);
    EXPECT_EQ(logout.extra, 3);
    EXPECT_EQ(logout.body, "");
    // The client's side must already be closed by now and is checked without waiting; the server
    // learns of it over the network, so that check is given time.
    EXPECT_FALSE(link->connection()->isConnected());
    ASSERT_TRUE(waitFor([&] { return server.clientGone(); }));
}

TEST_F(RequestTest, ABodyTooLongForAFrameIsRefused) {
    // The text alone takes 61440 bytes and the room and table ids add to that, so the body is
    // longer still. The operation answers false in the call itself.
    EXPECT_FALSE(link->reqSendChat(0, 1, 2, std::string(61440, 'x')));
    // A short chat afterwards must still be accepted and arrive, which shows that a refused body
    // does not cost the link.
    EXPECT_TRUE(link->reqSendChat(0, 1, 2, "fits"));
    ASSERT_TRUE(cycleUntil([&] { return server.count(202) == 1; }));
}

}  // namespace
