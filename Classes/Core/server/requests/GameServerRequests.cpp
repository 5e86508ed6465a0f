// The requests of a server link: each builds its message from its arguments
// and hands it to sendRequest (or sendEmpty for a frame without body). The
// link's game id fills every GameID no argument fills; a bool goes as 0 or 1.
#include "GameServer.h"

#include "Achieve.pb.h"
#include "CommandIds.h"
#include "DailyAtt.pb.h"
#include "DailyGiving.pb.h"
#include "EmptyBodyProto.pb.h"
#include "First7DayGiving.pb.h"
#include "Game.pb.h"
#include "GameClient.h"
#include "GameItem.pb.h"
#include "Goods.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Log.h"
#include "Mail.pb.h"
#include "Match.pb.h"
#include "MoneyTreeFruit.pb.h"
#include "MsgHead.h"
#include "PayAward.pb.h"
#include "Pet.pb.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "Room.pb.h"
#include "Rsp_DiamodExchange.pb.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "User.pb.h"
#include "VipAct.pb.h"
#include "WinFare.pb.h"

namespace {

// The protocol version every login announces.
constexpr int kProcver = 101010;

// The services that take an EmptyBody with Option 0.
tutorial::EmptyBody emptyBody() {
    tutorial::EmptyBody body;
    body.set_option(0);
    return body;
}

template <class Repeated, class List>
void addAll(Repeated* to, const List& from) {
    for (const auto& value : from) *to->Add() = value;
}

// A request carrying only the game id and a user id (the rankings).
template <class Msg>
Msg gameAndUser(int gameId, int userId) {
    Msg m;
    m.set_gameid(gameId);
    m.set_userid(userId);
    return m;
}

// A request carrying only the game id.
template <class Msg>
Msg gameOnly(int gameId) {
    Msg m;
    m.set_gameid(gameId);
    return m;
}

// A match request carrying the game id and a match id.
template <class Msg>
Msg gameAndMatch(int gameId, int matchId) {
    Msg m;
    m.set_gameid(gameId);
    m.set_matchid(matchId);
    return m;
}

}  // namespace

bool GameServer::sendRequest(int extra, int cmdId, const google::protobuf::MessageLite& body) {
    return sendMsg(extra, cmdId, MsgHead::kFlagBody, platmsg::serializeRequest(body));
}

bool GameServer::sendEmpty(int extra, int cmdId) {
    return sendMsg(extra, cmdId, MsgHead::kFlagNoBody, nullptr, 0);
}

// Login, profile and table.

bool GameServer::accountLogin(int extra, const PlatUserInfo& user, const std::string& pf) {
    test::Req_Login m;
    m.set_userid(user.userId);
    m.set_expiretime(user.time);
    m.set_certstr(user.key);
    m.set_isnewuser(user.verified);
    m.set_nickname(user.nickName);
    m.set_picurl(std::to_string(user.icon));
    m.set_pf(pf);
    m.set_sex(user.gender);
    m.set_gameid(m_gameId);
    m.set_imei(user.imei);
    m.set_channel(user.channel);
    m.set_ver(user.ver);
    m.set_lang(user.lang);
    m.set_network(user.network);
    m.set_carrier(user.carrier);
    m.set_procver(kProcver);
    m.set_picurl2(user.picUrl);
    m.set_devicetoken(user.deviceToken);
    m.set_thirdintextra(user.thirdIntExtra);
    m.set_openid(user.platId);
    m.set_plattype(user.platType);
    engine::log("platInfo.ver = %s", user.ver.c_str());
    return sendRequest(extra, Cmd::kLogin, m);
}

bool GameServer::loginOut(int extra) {
    bool sent = sendEmpty(extra, Cmd::kLogout);
    // The logout must reach the socket before the link closes.
    m_client->sendMessage();
    onClose();
    return sent;
}

bool GameServer::reqChangeUserInfo(const UserChangeInfo& info) {
    test::Req_UpdateUserInfo m;
    if (!info.NickName.empty()) m.set_nickname(info.NickName);
    if (!info.PicUrl.empty()) m.set_picurl(info.PicUrl);
    if (!info.PicUrl2.empty()) m.set_picurl2(info.PicUrl2);
    if (!info.DeviceToken.empty()) m.set_devicetoken(info.DeviceToken);
    m.set_sex(info.Sex);
    return sendRequest(0, Cmd::kChangeUserInfo, m);
}

bool GameServer::reqTableList(int extra, int gameId, int sceneId,
                              const std::vector<int>& tableTypes) {
    tutorial::Req_GetTableList m;
    m.set_gameid(gameId);
    m.set_senceid(sceneId);
    addAll(m.mutable_ttypes(), tableTypes);
    return sendRequest(extra, Cmd::kTableList, m);
}

bool GameServer::reqEnterTable(int extra, int roomId, int tableId, int seatId, int sceneId,
                               bool autoReady) {
    tutorial::Req_EnterTable m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_seatid(seatId);
    m.set_secenid(sceneId);
    m.set_autoready(autoReady ? 1 : 0);
    return sendRequest(extra, Cmd::kEnterTable, m);
}

bool GameServer::reqSitDown(int extra, int roomId, int tableId, int seatId, bool autoReady) {
    tutorial::Req_SitDown m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_seatid(seatId);
    m.set_autoready(autoReady ? 1 : 0);
    return sendRequest(extra, Cmd::kSitdown, m);
}

bool GameServer::reqStandUp(int extra, int roomId, int tableId) {
    tutorial::Req_StandUp m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    return sendRequest(extra, Cmd::kStandUp, m);
}

bool GameServer::reqLeaveTable(int extra, int roomId, int tableId, bool force) {
    tutorial::Req_LeaveTable m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_isforce(force ? 1 : 0);
    return sendRequest(extra, Cmd::kLeaveTable, m);
}

bool GameServer::reqPrepare(int extra, int roomId, int tableId) {
    tutorial::Req_ReadyGame m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    bool first = sendRequest(extra, Cmd::kPrepare, m);
    bool second = sendRequest(extra, Cmd::kNotifyReady, m);
    return first && second;
}

bool GameServer::reqTrustee(int, int roomId, int tableId, bool sign) {
    tutorial::Req_Trusteeship m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_sign(sign ? 1 : 0);
    return sendRequest(0, Cmd::kTrustee, m);
}

bool GameServer::reqSendChat(int extra, int roomId, int tableId, std::string text) {
    tutorial::Req_Pro_Chat m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_msg(std::move(text));
    return sendRequest(extra, Cmd::kChat, m);
}

bool GameServer::reqSendChat(int extra, int roomId, int tableId, std::string text,
                             std::vector<int> toPublic, std::vector<int> toPrivate) {
    tutorial::Req_Pro_Chat m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_msg("");
    m.set_dmsg(std::move(text));
    addAll(m.mutable_pubtouserid(), toPublic);
    addAll(m.mutable_pritouserid(), toPrivate);
    return sendRequest(extra, Cmd::kChat, m);
}

bool GameServer::reqSendExpr(int extra, int roomId, int tableId, int exprId,
                             std::vector<int> toPublic, std::vector<int> toPrivate) {
    tutorial::Req_Pro_Gift m;
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_id(exprId);
    addAll(m.mutable_pubtouserid(), toPublic);
    addAll(m.mutable_pritouserid(), toPrivate);
    return sendRequest(extra, Cmd::kInteractiveExpr, m);
}

bool GameServer::sendGameMessage(int extra, const google::protobuf::MessageLite& message) {
    return sendRequest(extra, Cmd::kGameMessage, message);
}

bool GameServer::sendPrivateMessage(int extra, const google::protobuf::MessageLite& message) {
    return sendRequest(extra, Cmd::kGamePrivateMsg, message);
}

bool GameServer::reqSceneCount() {
    return sendRequest(0, Cmd::kScenePlayerNum, tutorial::Req_GetPlayerNum());
}

bool GameServer::reqChangeDesk(int sceneId, int roomId, int tableId) {
    tutorial::Req_ChangeTable m;
    m.set_gameid(m_gameId);
    m.set_secenid(sceneId);
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    return sendRequest(0, Cmd::kChangeDesk, m);
}

bool GameServer::reqSearchTable(int tableId) {
    tutorial::Req_SearchTable m;
    m.set_tableid(tableId);
    return sendRequest(0, Cmd::kSearchTable, m);
}

bool GameServer::reqCardTask() { return sendEmpty(0, Cmd::kCardTask); }
bool GameServer::reqGameTask(int extra) { return sendRequest(extra, Cmd::kQueryGameTask, emptyBody()); }
bool GameServer::getTimeGift(int extra) { return sendRequest(extra, Cmd::kGetTimeGift, emptyBody()); }
bool GameServer::reqTimeGift(int extra) { return sendRequest(extra, Cmd::kQueryTimeGift, emptyBody()); }
bool GameServer::reqPubilcTask(int extra) { return sendRequest(extra, Cmd::kPublicTask, emptyBody()); }
bool GameServer::reqPubilcTaskGoods(int extra) {
    return sendRequest(extra, Cmd::kPublicTaskGoods, emptyBody());
}
bool GameServer::reqPubilcTaskReward(int extra) {
    return sendRequest(extra, Cmd::kPublicTaskReward, emptyBody());
}
bool GameServer::reqPubilcTaskBuy(int extra) {
    return sendRequest(extra, Cmd::kPublicTaskBuyBox, emptyBody());
}

// Daily attendance, rewards, achievements, mail, fares.

bool GameServer::reqKeepLoginAward(int gameId) {
    return sendRequest(0, Cmd::kQueryKeepLogin, gameOnly<tutorial::Req_GetDailyAttStatus>(gameId));
}

bool GameServer::reqGetKeepLogin(int gameId) {
    return sendRequest(0, Cmd::kGetKeepLogin, gameOnly<tutorial::Req_DoDailyAtt>(gameId));
}

bool GameServer::reqBankruptyProtect(int check) {
    proto::Req_DailyGiving m;
    m.set_check(check);
    return sendRequest(0, Cmd::kBankruptcyProtect, m);
}

bool GameServer::reqAchieve(int extra, int userId) {
    tutorial::Req_AchieveList m;
    m.set_userid(userId);
    return sendRequest(extra, Cmd::kAchieveList, m);
}

bool GameServer::reqSetTask(int id, int) {
    tutorial::Req_SetMyAchieveTitle m;
    m.set_id(id);
    return sendRequest(id, Cmd::kSetTask, m);
}

bool GameServer::reqGetAchieveAward(int id) {
    tutorial::Req_GetAchieveAward m;
    m.set_id(id);
    return sendRequest(0, Cmd::kGetAchieveAward, m);
}

bool GameServer::reqFirstPayMsg() { return sendRequest(0, Cmd::kFirstPayMsg, emptyBody()); }
bool GameServer::reqFirstPayGiving() { return sendRequest(0, Cmd::kFirstPayGiving, emptyBody()); }
bool GameServer::reqMyGiftMsg() { return sendRequest(0, Cmd::kMyGiftMsg, emptyBody()); }
bool GameServer::reqMailCount() { return sendEmpty(0, Cmd::kMailCount); }

bool GameServer::reqMailContent(int typeId) {
    mail::Req_MailsListMsg m;
    m.set_typeid_(typeId);
    return sendRequest(0, Cmd::kMailContent, m);
}

bool GameServer::reqDelMail(const int* ids, int count) {
    mail::Req_DelMail m;
    for (int i = 0; ids != nullptr && i < count; ++i) m.add_mailids(ids[i]);
    return sendRequest(0, Cmd::kDelMail, m);
}

bool GameServer::reqFirst7Day() { return sendEmpty(0, Cmd::kQuery7Day); }
bool GameServer::reqFirst3Day() { return sendEmpty(0, Cmd::kQuery3Day); }

bool GameServer::reqGetFirst7Day(int day) {
    act::Req_GetMsg m;
    m.set_day(day);
    return sendRequest(0, Cmd::kGet7Day, m);
}

bool GameServer::reqSearchMyFare() {
    return sendRequest(0, Cmd::kMyFare, gameOnly<tutorial::Req_SearchMyFare>(m_gameId));
}

bool GameServer::reqSearchGameReFare() {
    return sendRequest(0, Cmd::kRemainFare,
                       gameOnly<tutorial::Req_SearchGameRemainFare>(m_gameId));
}

bool GameServer::reqApllyFare(std::string key, int itemId) {
    tutorial::Req_ApllyForFare m;
    m.set_gameid(m_gameId);
    m.set_ukey(std::move(key));
    m.set_chgkey(itemId);
    m.set_itemid(itemId);
    return sendRequest(0, Cmd::kApllyFare, m);
}

bool GameServer::reqStarFare(int type) {
    tutorial::Req_GetStarFare m;
    m.set_gameid(m_gameId);
    m.set_type(type);
    return sendRequest(0, Cmd::kRankFare, m);
}

bool GameServer::reqLimitItem() { return sendEmpty(0, Cmd::kLimitItem); }

// Ranks, friends and matches.

bool GameServer::reqMyRank(int userId) {
    return sendRequest(0, Cmd::kMyRank, gameAndUser<rank::Req_MyRankMsg>(m_gameId, userId));
}
bool GameServer::reqMRZX(int userId) {
    return sendRequest(0, Cmd::kEveradayRank,
                       gameAndUser<rank::Req_jinrizhixingMsg>(m_gameId, userId));
}
bool GameServer::reqCoinRank(int userId) {
    return sendRequest(0, Cmd::kCoinRank, gameAndUser<rank::Req_CoinRankList>(m_gameId, userId));
}
bool GameServer::reqPointRank(int userId) {
    return sendRequest(0, Cmd::kPointRank,
                       gameAndUser<rank::Req_PointsRankList>(m_gameId, userId));
}
bool GameServer::reqAchieveRank(int userId) {
    return sendRequest(0, Cmd::kAchieveRank,
                       gameAndUser<rank::Req_AchieveRankList>(m_gameId, userId));
}
bool GameServer::reqPlayCountRank(int userId) {
    return sendRequest(0, Cmd::kPlayCountRank,
                       gameAndUser<rank::Req_PlayCardCountList>(m_gameId, userId));
}
bool GameServer::reqGradeActiveRank(int userId) {
    return sendRequest(0, Cmd::kGradeActiveRank,
                       gameAndUser<rank::Req_GradeActiveList>(m_gameId, userId));
}
bool GameServer::reqPayCoinRank(int userId) {
    return sendRequest(0, Cmd::kPayCoinRank,
                       gameAndUser<rank::Req_PayCoinRankList>(m_gameId, userId));
}
bool GameServer::reqWinCoinRank(int userId) {
    return sendRequest(0, Cmd::kWinCoinRank,
                       gameAndUser<rank::Req_WinCoinRankList>(m_gameId, userId));
}
bool GameServer::reqGlamourvalRank(int userId) {
    return sendRequest(0, Cmd::kGlamourvalRank,
                       gameAndUser<rank::Req_GetGlamourVal>(m_gameId, userId));
}
bool GameServer::reqTotalMatchPointsRank() {
    return sendRequest(0, Cmd::kMatchPointsRank,
                       gameOnly<rank::Req_TotalMatchPointsRank>(m_gameId));
}
bool GameServer::reqWeekMatchPointsRank() {
    return sendRequest(0, Cmd::kWeekMatchPointsRank,
                       gameOnly<rank::Req_WeekMatchPointsRank>(m_gameId));
}
bool GameServer::reqPaycoinAward() { return sendEmpty(0, Cmd::kPaycoinAward); }
bool GameServer::reqPetFetchNumRank() { return sendEmpty(0, Cmd::kPetFetchNumRank); }

bool GameServer::reqGameFrindsInfo(const std::vector<std::string>& openIds) {
    rank::Req_GameFriend m;
    addAll(m.mutable_useropenid(), openIds);
    return sendRequest(0, Cmd::kGameFriendsInfo, m);
}

bool GameServer::reqGameFrindsGiving(int toUserId, int notifyType) {
    test::Req_GameFriendGiving m;
    m.set_touserid(toUserId);
    m.set_notifytype(notifyType);
    return sendRequest(0, Cmd::kGameFriendsGivingResult, m);
}

bool GameServer::reqQueryRankAward(int userId, int) {
    rank::Req_QueryRankAward m;
    m.set_userid(userId);
    m.set_gameid(m_gameId);
    return sendRequest(0, Cmd::kQueryRankAward, m);
}

bool GameServer::reqGetRankAward(int userId, int rankType) {
    rank::Req_GetRankAward m;
    m.set_userid(userId);
    m.set_gameid(m_gameId);
    m.set_ranktype(rankType);
    return sendRequest(0, Cmd::kGetRankAward, m);
}

bool GameServer::reqMatchApply(int matchId) {
    return sendRequest(0, Cmd::kMatchApply, gameAndMatch<match::Req_MatchApply>(m_gameId, matchId));
}
bool GameServer::reqMatchCancle(int matchId) {
    return sendRequest(0, Cmd::kMatchCancle,
                       gameAndMatch<match::Req_CancelMatchApply>(m_gameId, matchId));
}
bool GameServer::reqMatchExit(int matchId) {
    return sendRequest(0, Cmd::kMatchExit,
                       gameAndMatch<match::Req_UserMatchExit>(m_gameId, matchId));
}
bool GameServer::reqMatchUserInfo(int matchId) {
    return sendRequest(0, Cmd::kMatchUserInfo,
                       gameAndMatch<match::Req_UserMatchRecord>(m_gameId, matchId));
}
bool GameServer::reqMatchInfo(int matchId) {
    return sendRequest(0, Cmd::kMatchInfo, gameAndMatch<match::Req_MatchInfo>(m_gameId, matchId));
}
bool GameServer::reqMatchApplyInfo() {
    return sendRequest(0, Cmd::kMatchApplyInfo, gameOnly<match::Req_MyApplyMatchInfo>(m_gameId));
}
bool GameServer::reqMatchCfg() {
    return sendRequest(0, Cmd::kMatchCfg, gameOnly<match::Req_MatchCfg>(m_gameId));
}

bool GameServer::reqMatchPlayers(int matchId, int startIndex, int endIndex) {
    match::Req_GetMatchPlayerList m;
    m.set_gameid(m_gameId);
    m.set_matchid(matchId);
    m.set_startindex(startIndex);
    m.set_endindex(endIndex);
    return sendRequest(0, Cmd::kMatchPlayerList, m);
}

bool GameServer::reqMultMatchInfo(const std::vector<int>& matchIds) {
    match::Req_MultMatchInfo m;
    m.set_gameid(m_gameId);
    addAll(m.mutable_matchid(), matchIds);
    return sendRequest(0, Cmd::kMultMatchInfo, m);
}

// Items, VIP, stages, pets, money tree and other services.

bool GameServer::reqPropList() { return sendRequest(0, Cmd::kPropList, tutorial::Req_ItemList()); }
bool GameServer::reqPropEffect() {
    return sendRequest(0, Cmd::kPropEffect, tutorial::Req_ItemEffectList());
}
bool GameServer::reqMoneyBuyProp() {
    return sendRequest(0, Cmd::kSearchProp, tutorial::Req_HadBoughtItems());
}

bool GameServer::reqUseProp(int itemId) {
    tutorial::Req_UseItem m;
    m.set_itemid(itemId);
    return sendRequest(0, Cmd::kUseProp, m);
}

bool GameServer::reqSaleProp(int itemId) {
    tutorial::Req_SaleItem m;
    m.set_itemid(itemId);
    return sendRequest(0, Cmd::kSalePropItem, m);
}

bool GameServer::reqBuyProp(int itemId, int count) {
    tutorial::Req_BuyItem m;
    m.set_itemid(itemId);
    m.set_buycount(count);
    return sendRequest(0, Cmd::kBuyProp, m);
}

bool GameServer::reqQuTimeLimitProp() {
    return sendRequest(0, Cmd::kLimitGoods,
                       gameOnly<tutorial::Req_QueryTimelimitGoodsList>(m_gameId));
}

bool GameServer::reqGetTimeLimitProp(int ticket) {
    tutorial::Req_GetTimelimitGoods m;
    m.set_gameid(m_gameId);
    m.set_ticket(ticket);
    return sendRequest(0, Cmd::kGetLimitGoods, m);
}

bool GameServer::reqVipReq() { return sendRequest(0, Cmd::kReqVip, act::Req_QueryVipDailyGiving()); }
bool GameServer::reqVipGet() {
    return sendRequest(0, Cmd::kGetVip, test::Req_QueryActiveGradeGiving());
}
bool GameServer::reqGradeGivingReq() {
    return sendRequest(0, Cmd::kReqGradeGiving, test::Req_QueryActiveGradeGiving());
}
bool GameServer::reqGradeGivingGet() {
    return sendRequest(0, Cmd::kGetGradeGiving, test::Req_GetActiveGradeGiving());
}
bool GameServer::reqGameCfg() {
    return sendRequest(0, Cmd::kGameCfg, gameOnly<gamecfg::Req_GetGameCfg>(m_gameId));
}
bool GameServer::reqNewGameCfg() {
    return sendRequest(0, Cmd::kNewGameCfg, gameOnly<gamecfg::Req_GetGameV2Cfg>(m_gameId));
}
bool GameServer::reqUnlockLevels() {
    return sendRequest(0, Cmd::kUnlockLevels, proto::Req_GetMyStageMsg());
}
bool GameServer::reqLevelStar() { return sendRequest(0, Cmd::kLevelStar, proto::Req_UserStarLevel()); }

bool GameServer::reqCurrentLevelInfo(int id) {
    proto::Req_GetMyStageInfo m;
    m.set_id(id);
    return sendRequest(0, Cmd::kCurrentLevelInfo, m);
}

bool GameServer::reqStartLevelGame(int id) {
    proto::Req_StartStage m;
    m.set_id(id);
    return sendRequest(0, Cmd::kStartLevelGame, m);
}

bool GameServer::reqRestartLevelGame(int id) {
    proto::Req_AgainStage m;
    m.set_id(id);
    return sendRequest(0, Cmd::kRestartLevelGame, m);
}

bool GameServer::reqLevelAward(int stageId) {
    proto::Req_UserAward m;
    m.set_stageid(stageId);
    return sendRequest(0, Cmd::kLevelAward, m);
}

bool GameServer::reqOpenLevelMode(bool flag) {
    proto::Req_UserOpenStage m;
    m.set_flag(flag ? 1 : 0);
    return sendRequest(0, Cmd::kOpenLevelMode, m);
}

bool GameServer::reqPayAwardInfo() { return sendEmpty(0, Cmd::kGetPayawardinfo); }

bool GameServer::reqMyPayAwardMsg(int payId) {
    proto::Req_DoMyPayAwardMsg m;
    m.set_payid(payId);
    return sendRequest(0, Cmd::kGetPayAward, m);
}

bool GameServer::reqMyPetInfo() { return sendMsg(0, Cmd::kMyPetMsg, MsgHead::kFlagBody, nullptr, 0); }

bool GameServer::reqSearchThings(int areaId) {
    proto::Req_SearchThings m;
    m.set_areaid(areaId);
    return sendRequest(0, Cmd::kPetSearchThings, m);
}

bool GameServer::reqFetchAwards(int areaId) {
    proto::Req_FetchAwards m;
    m.set_areaid(areaId);
    return sendRequest(0, Cmd::kPetFetchAwards, m);
}

bool GameServer::reqStopSearchThing(int areaId) {
    proto::Req_StopSearchThings m;
    m.set_areaid(areaId);
    return sendRequest(0, Cmd::kPetStopSearch, m);
}

bool GameServer::reqRiseLevel() { return sendRequest(0, Cmd::kPetRiseLevel, proto::Req_RiseLevel()); }
bool GameServer::reqFeedFull() { return sendRequest(0, Cmd::kPetFeedFull, proto::Req_FeedFull()); }

bool GameServer::reqSearchCountAwards(int countIndex) {
    proto::Req_SearchCountAwards m;
    m.set_countindex(countIndex);
    return sendRequest(0, Cmd::kPetSearchCountAwards, m);
}

bool GameServer::reqFareExchange(int fareNum, int index) {
    proto::Req_FareExchange m;
    m.set_farenum(fareNum);
    m.set_index(index);
    return sendRequest(0, Cmd::kFareExchange, m);
}

bool GameServer::reqChangePetname(std::string name) {
    proto::Req_AlterNickName m;
    m.set_name(std::move(name));
    return sendRequest(0, Cmd::kPetChangeName, m);
}

bool GameServer::reqNormalPrayMammon() { return sendEmpty(0, Cmd::kPrayMammon); }
bool GameServer::reqGetPushBox() { return sendEmpty(0, Cmd::kPushBox); }
bool GameServer::reqQureyMoneytree() { return sendEmpty(0, Cmd::kQueryMoneyTree); }
bool GameServer::reqQureyCrazytree() { return sendEmpty(0, Cmd::kQueryCrazyTree); }
bool GameServer::reqGetCrazytree() { return sendEmpty(0, Cmd::kGetCrazyTree); }
bool GameServer::reqContinueWin() { return sendEmpty(0, Cmd::kContinueWin); }

bool GameServer::reqGetMoneytree(int count) {
    proto::Req_GetMoneyTreeFruitAward m;
    m.set_getfruitnum(count);
    return sendRequest(0, Cmd::kGetMoneyTree, m);
}

bool GameServer::reqExChangeCoins(int count) {
    proto::req_GetMyDiamodMsg m;
    m.set_exchangenum(count);
    return sendRequest(0, Cmd::kExchangeToCoins, m);
}
