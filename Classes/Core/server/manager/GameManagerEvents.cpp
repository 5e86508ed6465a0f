// The answers that only fire their event with the record received (arg 0
// unless the answer brings a server id or a header extra), and the error
// frames. What the caching answers keep is in GameManagerCaches.cpp and
// GameManagerRanks.cpp.
#include "GameManager.h"

#include "GameServer.h"

namespace {
// The records fired here belong to the running handler and are not cached, so the pointer ends
// with the handler. A listener that needs the data afterwards has to copy the record.
template <class Record>
void* word(Record& record) {
    return static_cast<void*>(&record);
}
}  // namespace

void GameManager::onError(int serverId, int code, std::string /*message*/) {
    // This code fires two events, 120 and then 107; another code fires 107 alone. A listener of
    // both therefore sees the same error twice and has to allow for it.
    if (code == -101011) fireEvent(serverId, 120, code);  // logged in elsewhere
    fireEvent(serverId, 107, code);
}

// Besides passing the message on, a push asks for the relief state again, and the request goes out
// before listeners hear of the message.
void GameManager::onPushDialogBox(int serverId, PushMsg msg) {
    reqPcbh(0);
    fireEvent(serverId, 105, word(msg));
}

void GameManager::onNewGive(int serverId, NewUserAward a) { fireEvent(serverId, 114, word(a)); }
void GameManager::onNotifyMsg(NotifyStru n) { fireEvent(0, 115, word(n)); }
void GameManager::onQueryGameTask(int extra, QueryMyTask t) { fireEvent(extra, 116, word(t)); }
void GameManager::onFinishTask(FinishMyTask t) { fireEvent(0, 117, word(t)); }
void GameManager::onQueryTimeGift(int extra, TimeGiftBQuery q) { fireEvent(extra, 118, word(q)); }
void GameManager::onGetTimeGift(int extra, TimeGiftGiving g) { fireEvent(extra, 119, word(g)); }
// Passes the notice on and nothing more: the connection and the login state are left as they are,
// so the reaction is up to the listener.
void GameManager::onKicked(NormalReturn r) { fireEvent(0, 122, word(r)); }
void GameManager::onSearchTable(SearchTable t) { fireEvent(0, 123, word(t)); }
void GameManager::onApllyFare(NormalReturn r) { fireEvent(0, 125, word(r)); }
void GameManager::onRemainFare(SearchGameRemainFare f) { fireEvent(0, 126, word(f)); }
void GameManager::onRankFare(StarFareRet f) { fireEvent(0, 127, word(f)); }
void GameManager::onPropEffect(PropItemEffectList e) { fireEvent(0, 132, word(e)); }
// Two overloads share this name and the record type picks between them. This one fires 135 and
// sends no request; the one taking GetTimeLimitGoodsList fires 136 and asks for the goods again.
void GameManager::onTimeLimitGoods(ReqTimeLimitGoodsList g) { fireEvent(0, 135, word(g)); }
void GameManager::onGetAchieveAward(GetAchieveAwardMsg m) { fireEvent(0, 139, word(m)); }
void GameManager::onExchangeToCoins(ExchangeCoins c) { fireEvent(0, 150, word(c)); }
// The payload is the address of the int, so a listener reads it through an int pointer. onError
// differs: there the number itself travels as the first argument.
void GameManager::onStageIsopen(int isOpen) { fireEvent(0, 158, word(isOpen)); }
void GameManager::onGetPayawardinfo(GetMyPayAwardMsg m) { fireEvent(0, 159, word(m)); }
void GameManager::onGetPayAward(DoMyPayAwardMsg m) { fireEvent(0, 160, word(m)); }
void GameManager::onGamePrivateMsg(PrivateMsg m) { fireEvent(0, 161, word(m)); }
void GameManager::onLimitItem(LimitItem i) { fireEvent(0, 162, word(i)); }
void GameManager::onMailList(GameMailList l) { fireEvent(0, 202, word(l)); }
void GameManager::onMailCount(GameMailCountMsg c) { fireEvent(0, 206, word(c)); }
// Unlike the item answers below, a deletion does not ask for the mail list again; a listener
// showing the mails has to refresh them itself.
void GameManager::onDelMail(NormalReturn r) { fireEvent(0, 207, word(r)); }

// The record comes as a const reference, but the payload is a plain void pointer, which cannot be
// made from a const object without a const cast. The local copy solves that, and a listener
// writing to it cannot alter the caller's record.
void GameManager::onGameFriendsInfo(const GameFriends& friends) {
    GameFriends copy = friends;
    fireEvent(0, 166, word(copy));
}
// Copied for the same reason as the friends list above.
void GameManager::onGameFriendsGivingResult(const GameFriendGiving& giving) {
    GameFriendGiving copy = giving;
    fireEvent(0, 167, word(copy));
}

// Items: a use, sale or purchase asks for the item list again first.
void GameManager::onUseProp(UsePropItem i) {
    reqPropList();
    fireEvent(0, 129, word(i));
}
// Event 130 reports the sale itself, so amounts shown to the user should follow event 128 as well.
void GameManager::onSaleProp(PropSaleItem i) {
    reqPropList();
    fireEvent(0, 130, word(i));
}
// A bought item that is new to the user can enter the cache only with a full list, because
// onPropUpdate skips ids it does not know. That makes the request here necessary.
void GameManager::onBuyProp(PropBuyItem i) {
    reqPropList();
    fireEvent(0, 133, word(i));
}
// Asks for the time-limited goods, not for the item list, so no refresh of the cached items starts
// here.
void GameManager::onTimeLimitGoods(GetTimeLimitGoodsList g) {
    reqQuTimeLimitProp();
    fireEvent(0, 136, word(g));
}

// Matches.
void GameManager::onMatchApply(NormalReturn r) { fireEvent(0, 500, word(r)); }
void GameManager::onMatchCancle(NormalReturn r) { fireEvent(0, 501, word(r)); }
void GameManager::onMatchExit(NormalReturn r) { fireEvent(0, 502, word(r)); }
void GameManager::onMatchApplyInfo(MyApplyMatchInfo i) { fireEvent(0, 503, word(i)); }
void GameManager::onMatchStart(MatchStart s) { fireEvent(0, 504, word(s)); }
void GameManager::onMatchUserInfo(UserMatchInfoStru i) { fireEvent(0, 505, word(i)); }
void GameManager::onMatchPlayerList(MatchPlayerList l) { fireEvent(0, 506, word(l)); }
void GameManager::onMatchMyResult(MyMatchResult r) { fireEvent(0, 507, word(r)); }
void GameManager::onMatchResult(MatchResultList r) { fireEvent(0, 508, word(r)); }
void GameManager::onMatchInfo(MatchInfoStru i) { fireEvent(0, 509, word(i)); }
// The ids step from 509 to 511 because 510 belongs to onMatchCfg, which keeps its list before
// firing.
void GameManager::onMatchCurInfo(UserCurMatch m) { fireEvent(0, 511, word(m)); }
void GameManager::onMatchTurnRemain(TurnRemain r) { fireEvent(0, 512, word(r)); }
void GameManager::onMatchTurnRank(UserCurRankInfo r) { fireEvent(0, 513, word(r)); }
void GameManager::onFixedMatchToCancel(FixedMatchToCancel c) { fireEvent(0, 514, word(c)); }
void GameManager::onFixedMatchNotifyBefore(FixedMatchNotifyBefore n) { fireEvent(0, 515, word(n)); }
void GameManager::onGameStartToNotify(GameStartToNotify n) { fireEvent(0, 516, word(n)); }
void GameManager::onNotifyUserToPay(NotifyUserToPay n) { fireEvent(0, 517, word(n)); }
// The payload points to the vector itself, not to its first element, so a listener must cast to a
// vector pointer. An empty list is fired too.
void GameManager::onMultMatchInfo(std::vector<MatchInfoStru> l) { fireEvent(0, 518, word(l)); }

// Stages.
void GameManager::onUnlockLevels(GetMyStageMsg m) { fireEvent(0, 520, word(m)); }
void GameManager::onCurrentLevelInfo(GetMyStageInfo) {}
void GameManager::onStageInfo(NewMyStageInfo i) { fireEvent(0, 521, word(i)); }
void GameManager::onStartLevelGame(NormalReturn r) { fireEvent(0, 522, word(r)); }
void GameManager::onRestartLevelGame(NormalReturn r) { fireEvent(0, 523, word(r)); }
// Has no record, so the event goes out with its id alone and a listener must not expect a payload.
// onFinishAllLevel does the same.
void GameManager::onOpenLevel() { fireEvent(0, 524); }
void GameManager::onFinishLevel(FinishStage s) { fireEvent(0, 525, word(s)); }
void GameManager::onNoFinishLevel(NotFinishStage s) { fireEvent(0, 526, word(s)); }
void GameManager::onLevelTaskInfo(CurrentTaskInfo i) { fireEvent(0, 527, word(i)); }
void GameManager::onLevelAward(UserAward a) { fireEvent(0, 528, word(a)); }
void GameManager::onLevelStar(UserStarLevel s) { fireEvent(0, 529, word(s)); }
void GameManager::onLevelOnceUnlock(LevelOnceUnlock u) { fireEvent(0, 530, word(u)); }
void GameManager::onFinishAllLevel() { fireEvent(0, 531); }

// Prayer, push box, winning streaks.
void GameManager::onGetDoPrayMammon(DoPrayMammon p) { fireEvent(0, 540, word(p)); }
void GameManager::onGetPushBox(OpenPushBox b) { fireEvent(0, 541, word(b)); }
// Again the address of an int parameter. Event 551 carries this bare count, while 552 carries a
// whole record, so the two need different casts.
void GameManager::onContinueWin(int times) { fireEvent(0, 551, word(times)); }
void GameManager::onMyContinueWin(ContinueWinMsg m) { fireEvent(0, 552, word(m)); }

// Pets.
void GameManager::onMyPetMsg(MyPetInfoMsg m) { fireEvent(0, 570, word(m)); }
// Five of the pet answers share the NormalReturn type, so the event id is the one thing that tells
// a listener which request was answered: 571 search, 573 stop, 574 level, 575 feeding, 577 name.
void GameManager::onPetSearchThings(NormalReturn r) { fireEvent(0, 571, word(r)); }
void GameManager::onPetFetchAwards(GetFetchAwards a) { fireEvent(0, 572, word(a)); }
void GameManager::onPetStopSearch(NormalReturn r) { fireEvent(0, 573, word(r)); }
void GameManager::onPetRiseLevel(NormalReturn r) { fireEvent(0, 574, word(r)); }
void GameManager::onPetFeedFull(NormalReturn r) { fireEvent(0, 575, word(r)); }
void GameManager::onPetSearchCountAwards(SearchCountAward a) { fireEvent(0, 576, word(a)); }
void GameManager::onPetChangeName(NormalReturn r) { fireEvent(0, 577, word(r)); }
