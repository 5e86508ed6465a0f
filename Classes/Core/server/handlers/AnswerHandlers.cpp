/*
 * Turns decoded server answers into calls on the listener, the table or both, copying larger
 * messages into plain records first. Handlers for people at the table update the link's cache
 * before they notify, since later partial changes are merged into what it holds. The two sinks are
 * checked for null, but c.caches is not: the handlers that use it need it set.
 */
#include "AnswerHandlers.h"

#include "ContinueWin.pb.h"
#include "DailyAtt.pb.h"
#include "EmptyBodyProto.pb.h"
#include "Game.pb.h"
#include "Hall.pb.h"
#include "ListBounds.h"
#include "Log.h"
#include "Match.pb.h"
#include "ProtoUtil.h"
#include "Rank.pb.h"
#include "Rsp_PlayTimeGiftBag.pb.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "User.pb.h"

namespace answers {

void onLoginBack(AnswerContext& c, const test::Ans_Login& message) {
    if (!c.listener) return;
    LoginRet record;
    copyRecord(message, record);
    c.listener->onLoginRet(c.extra, c.serverId, std::move(record));
}

// A logout answer changes nothing here and reaches neither sink.
void onLogoutBack(AnswerContext&, const tutorial::Ans_NormalReturn&) {}

void onSetAchieve(AnswerContext& c, const tutorial::Ans_NormalReturn& message) {
    if (c.listener) c.listener->onSetAchieve(c.serverId, message.retcode());
}

void onUserinfoBack(AnswerContext& c, const test::Ans_Pro_GetUserInfo& message) {
    // Both parts have no lists: copying over the cached record replaces it
    // field by field. Nothing reads the cache between the level-up check and
    // the profile callback, so storing the levels first changes nothing.
    UserInfo& cached = c.caches->userInfo;
    // The cache is filled even without a listener, so the profile is remembered either way.
    copyRecord(message.baseinfo(), cached.baseInfo);
    copyRecord(message.gameinfo(), cached.gameInfo);
    // Passes -1 in place of a user id; onPlayerUpdate passes the player's own id in the same call.
    if (c.listener) c.listener->onUserLevelUp(-1, message.gameinfo().curactivelevel());
    engine::log("!!!onUserinfoBack picUrl2 %s ", message.baseinfo().picurl2().c_str());
    if (c.listener) c.listener->onUserGameInfo(c.serverId, cached);
}

void onRecommendServer(AnswerContext& c, const test::Ans_RecommendServer& message) {
    if (c.listener) c.listener->onRecommendServer(message.recommendserverid());
}

void onTableListBack(AnswerContext& c, const tutorial::Ans_Pro_GetTableListInfo& message) {
    // Copied into the cache in place: the list keeps its memory for the next one.
    TableList& cached = c.caches->tableList;
    // Emptied first so that no table of the previous list remains beside the new ones.
    cached.tables.clear();
    copyRecord(message, cached);
    if (c.listener) c.listener->onTableList(c.serverId, cached);
}

void onEnterTable(AnswerContext& c, tutorial::Ans_Pro_OnEnterTable& message) {
    // Entering a table starts a new set of people; those of the previous table must not receive
    // its changes.
    c.caches->clearPlayers();
    EnterTable record;
    // Must come before the loops below, which move the people out of the message and leave it
    // unfit to copy.
    copyRecord(message, record);
    // The message is freed after this call: its people move to the cache.
    for (auto& player : *message.mutable_players()) c.caches->addPlayers(std::move(player));
    // Lookers come second, so someone listed in both groups ends up cached once, with the looker
    // record.
    for (auto& looker : *message.mutable_lookers()) c.caches->addPlayers(std::move(looker));
    if (c.table) c.table->onEnterTable(c.serverId, &record);
    // The table has taken its copy; the listener takes the record itself.
    if (c.listener) c.listener->onEnterTable(std::move(record));
}

void onPlayerEnter(AnswerContext& c, const tutorial::Ans_Pro_AddTablePlayer& message) {
    // One push at a time, the people of a table would grow without end.
    const int userId = message.player().userid();
    // The limit applies to new people only. A user already cached replaces their own record, so
    // the count does not grow and the update passes even at a full table.
    if (c.caches->getPlayer(userId) == nullptr &&
        c.caches->players().size() >= static_cast<size_t>(ListBounds::kTablePeople)) {
        engine::log("player enter dropped for user %d: the table holds %d people", userId,
                    ListBounds::kTablePeople);
        return;
    }
    c.caches->addPlayers(message.player());
    PlayerInfo record;
    copyRecord(message.player(), record);
    if (c.table) c.table->onPlayerEnter(c.serverId, &record);
}

// Applies a partial player record to the cached one and gives the result in `merged`. False means
// the user is not cached or the delta did not parse; the cache is then unchanged, because the work
// is done on copies and stored at the end.
bool mergePlayer(LinkCaches& caches, int userId, const std::string& delta,
                 tutorial::Ans_TablePlayerInfo& merged) {
    const tutorial::Ans_TablePlayerInfo* cached = caches.getPlayer(userId);
    if (cached == nullptr) return false;
    tutorial::Ans_TablePlayerInfo scratch;
    // A first parse into an empty record shows what the delta itself carries, which can no longer
    // be told once it is mixed with the cached fields.
    if (!platmsg::parsePartialFromString(scratch, delta, true)) return false;
    merged = *cached;
    // A delta with gifts carries the whole new gift list.
    if (scratch.mygiftlist_size() > 0) merged.clear_mygiftlist();
    // Parsing on top of the copy overwrites the fields present, keeps the absent ones and appends
    // to lists. With three cached gifts and two in the delta, the clearing above gives two instead
    // of five.
    if (!platmsg::parsePartialFromString(merged, delta, false)) return false;
    // The delta may carry a user id of its own; setting the requested one makes the store below
    // replace the same player.
    merged.set_userid(userId);
    // Stores a copy, so `merged` stays usable for the caller. The player moves to the end of the
    // list, and `cached` is no longer valid.
    caches.addPlayers(merged);
    return true;
}

void onPlayerUpdate(AnswerContext& c, const tutorial::Ans_Pro_TablePlayerInfoChange& message) {
    tutorial::Ans_TablePlayerInfo merged;
    // A change for someone not cached is dropped whole: a delta alone would give the table a
    // record with most fields missing.
    if (!mergePlayer(*c.caches, message.userid(), message.infos(), merged)) {
        engine::log("player change dropped for user %d", message.userid());
        return;
    }
    PlayerInfo record;
    copyRecord(merged, record);
    if (c.table) c.table->onPlayerUpdate(c.serverId, &record);
    // Called after every merged change, whether or not the level differs from before.
    if (c.listener) c.listener->onUserLevelUp(record.UserID, record.GradeLv);
}

void onPlayerLeave(AnswerContext& c, const tutorial::Ans_Pro_DelTablePlayer& message) {
    // Removing an unknown user does nothing, and the table is told in either case.
    c.caches->delPlayers(message.userid());
    if (c.table) c.table->onPlayerLeave(c.serverId, message.userid());
}

void onPlayerSitDown(AnswerContext& c, const tutorial::Ans_Pro_NotifySitDown& message) {
    if (c.table) c.table->onPlayerSitDown(c.serverId, message.userid(), message.seatid());
}

void onPlayerStandUp(AnswerContext& c, const tutorial::Ans_Pro_NotifyStandUp& message) {
    if (c.table) c.table->onPlayerStandUp(c.serverId, message.userid());
}

void onTrustee(AnswerContext& c, const tutorial::Ans_NotifyTrusteeship& message) {
    // Any nonzero sign counts as true, so 1 and 2 give the same call.
    if (c.table) c.table->onTrustee(message.userid(), message.sign() != 0);
}

void onPlayerReady(AnswerContext& c, const tutorial::Ans_NotifyReady& message) {
    if (c.table) c.table->onPlayerReady(message.userid());
}

void onGameStart(AnswerContext& c, const tutorial::EmptyBody&) {
    if (c.table) c.table->onGameStart(c.serverId);
}

void onGameEnd(AnswerContext& c, const tutorial::EmptyBody&) {
    if (c.table) c.table->onGameEnd(c.serverId);
}

void onGameDetail(AnswerContext& c, const tutorial::Pro_GameMsg& message) {
    // The table gets the message itself, not a record made from it, along with the frame's extra
    // number instead of the server id.
    if (c.table) c.table->onGameMessage(c.extra, &message);
}

void onGetTimeGift(AnswerContext& c, const tutorial::PlayTimeGiftBagGivingMsg& message) {
    TimeGiftGiving record;
    copyRecord(message, record);
    // Both sinks get the same record, the listener first; only the listener is given the frame's
    // extra number.
    if (c.listener) c.listener->onGetTimeGift(c.extra, record);
    if (c.table) c.table->onGetTimeGift(record);
}

void onQueryTimeGift(AnswerContext& c, const tutorial::PlayTimeGiftBagQueryMsg& message) {
    TimeGiftBQuery record;
    copyRecord(message, record);
    if (c.listener) c.listener->onQueryTimeGift(c.extra, record);
    if (c.table) c.table->onQueryTimeGift(record);
}

void onKeepLogin(AnswerContext& c, const tutorial::Ans_DoDailyAtt& message) {
    if (c.listener) c.listener->onKeepLoginGet(c.serverId, message.coins());
}

void onStageIsopen(AnswerContext& c, const proto::Rsp_StageIsOpenMsg& message) {
    if (c.listener) c.listener->onStageIsopen(message.isopen());
}

void onContinueWin(AnswerContext& c, const proto::Rsp_GetMyContinueWinMsg& message) {
    if (c.listener) c.listener->onContinueWin(message.times());
}

void onPaycoinAward(AnswerContext& c, const rank::Rsp_PayCoinAwardMsg& message) {
    if (c.listener) c.listener->onPaycoinAward(message.fetchflag());
}

void onMultMatchInfo(AnswerContext& c, const match::Ans_MultMatchInfo& message) {
    // Leaves before the list is built, since the listener is its sole receiver.
    if (!c.listener) return;
    std::vector<MatchInfoStru> list;
    copyList(message.matchinfo(), list);
    // The list is handed over by move, so it must not be read here afterwards.
    c.listener->onMultMatchInfo(std::move(list));
}

}  // namespace answers
