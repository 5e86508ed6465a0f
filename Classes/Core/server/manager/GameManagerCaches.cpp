// The answers the manager keeps a copy of (rankings aside), what each
// replaces or patches and asks for in turn, and the getters, which return
// copies. Main thread only.
#include "GameManager.h"

#include <unordered_map>

#include "GameServer.h"

namespace {
// The pointer leads to the caller's own object, not to a copy. For a cache member it stays good as
// long as the manager does; for a parameter taken by value it dangles once the handler returns, so
// a listener that needs the record later has to copy it.
template <class Record>
void* word(Record& record) {
    return static_cast<void*>(&record);
}

// The answer replaces its cache; the event carries the cache.
template <class Record>
void keepAndFire(GameEventProducer& events, Record& cache, Record value, int arg, int eventId) {
    // The cache is written before the event fires, so the record behind the pointer and the one
    // the getters return are both the new one.
    cache = std::move(value);
    events.fireEvent(arg, eventId, static_cast<void*>(&cache));
}
}  // namespace

// User.
void GameManager::onUserGameInfo(int serverId, UserInfo user) {
    // Must come before the copies below, since it compares the cached VIP level with the new one.
    // A step from 0 to 3 asks for the rankings and the VIP state again; 0 to 0 or 2 to 3 asks for
    // nothing.
    if (m_userInfo.gameInfo.VipLv == 0 && user.gameInfo.VipLv > 0) {
        reqRank();
        reqMyRank();
        reqVipReq();
    }
    // Two parts are copied rather than the whole record, so anything else held in the cached
    // UserInfo survives the answer.
    m_userInfo.baseInfo = user.baseInfo;
    m_userInfo.gameInfo = user.gameInfo;
    if (m_pGamePlat) m_pGamePlat->setUserInfo(m_userInfo);
    fireEvent(serverId, 103, word(m_userInfo));
}

// Raises the cached level and tells listeners both values. With 4 cached, level 5 is stored and
// fired as {4, 5}, while a repeated 4 or a late 3 is dropped. A cached -1 blocks the update
// whatever level arrives.
void GameManager::onUserLevelUp(int userId, int level) {
    int cached = m_userInfo.gameInfo.CurActiveLevel;
    if (level <= cached || cached == -1) return;
    // A user id of -1 is accepted as meaning the own user; another player's level-up must not
    // touch this cache.
    if (userId != getUserId() && userId != -1) return;
    // init sets this flag when it is given another user id than at its previous call. While it is
    // set, a level-up is neither stored nor fired.
    if (m_userChanged) return;
    m_userInfo.gameInfo.CurActiveLevel = level;
    // Old level first, new level second. The array is local, so its address is good only until
    // this method returns.
    int levels[2] = {cached, level};
    fireEvent(0, 148, static_cast<void*>(levels));
}

void GameManager::onUserInfoChange(UserInfoChg change) {
    // The Chg fields merely tell whether a value changed; the new total is stored and the
    // difference is never added. With Chgcoin -50 and Coin 950 the cache becomes 950, and with
    // Chgcoin 0 the cached coins stay, whatever Coin holds.
    if (change.Chgcoin != 0) m_userInfo.gameInfo.Coin = change.Coin;
    if (change.Chgpoints != 0) m_userInfo.gameInfo.Points = change.Points;
    if (change.ChgActiveVal != 0) m_userInfo.gameInfo.CurActiveVal = change.ActiveVal;
    // Carries the change record, not the cached user, and fires even when all three differences
    // are 0.
    fireEvent(0, 142, word(change));
}

// Tables.
void GameManager::onTableList(int serverId, const TableList& list) {
    // Assigned, not built anew: the cache's entries are reused for the next
    // list of a room, which is mostly the same size.
    m_tableList = list;
    fireEvent(serverId, 104, word(m_tableList));
}

// The answer and the cache are different types, hence the copy by field. The event has no payload:
// listeners fetch the table with getEnterTableInfo, which is why the fields are filled first.
void GameManager::onEnterTable(EnterTable table) {
    m_enterTable.GameID = table.GameID;
    m_enterTable.SenceID = table.SenceID;
    m_enterTable.RoomID = table.RoomID;
    m_enterTable.TableID = table.TableID;
    m_enterTable.TableName = table.TableName;
    m_enterTable.TableType = table.TableType;
    fireEvent(0, 106);
}

void GameManager::onScenePlayerNum(int serverId, ScenePlayerNum counts) {
    keepAndFire(*this, m_scenePlayerNum, std::move(counts), serverId, 113);
}

// Daily sign-in, first-days gifts, relief, fares.
void GameManager::onKeepLogin(int serverId, KeepLogin state) {
    // The state is kept in both cases, but with CanGet 0 no event follows, so a change of that
    // kind shows up only through getKeepLoginInfo.
    m_keepLogin = state;
    if (m_keepLogin.CanGet != 0) fireEvent(serverId, 110, word(m_keepLogin));
}

// Patches the cached streak by one day instead of waiting for a new state. CurKeep 4 with MaxKeep
// 4 becomes 5 and 5; CurKeep 2 with MaxKeep 6 becomes 3 and 6. CanGet drops to 0 so that the same
// day is not offered twice.
void GameManager::onKeepLoginGet(int serverId, int coins) {
    m_keepLogin.CurKeep += 1;
    if (m_keepLogin.CurKeep > m_keepLogin.MaxKeep) m_keepLogin.MaxKeep = m_keepLogin.CurKeep;
    m_keepLogin.CanGet = 0;
    reqKeepLoginAward();
    fireEvent(serverId, 111, coins);
}

namespace {
// Whatever the server sent: usable only while a day can be taken.
void storeDays(NewSevenQuery& cache, NewSevenQuery query) {
    // The Disabled value that came with the answer is overwritten. States 2, 1, 0 leave the list
    // usable; 2, 2, 0 or a list without rows disable it.
    bool takeable = false;
    for (const auto& day : query.Row) takeable = takeable || day.State == 1;
    query.Disabled = !takeable;
    cache = std::move(query);
}

// The whole list is disabled even if no row has this day, so nothing more can be requested from it
// until storeDays receives a fresh answer.
void markTaken(NewSevenQuery& days, int day) {
    days.Disabled = true;
    for (auto& d : days.Row)
        if (d.Day == day) d.State = 2;
}
}  // namespace

// Neither of these two queries fires an event; the lists are read through getContinueLogin and
// get3dayLogin.
void GameManager::on7DayQuery(NewSevenQuery query) { storeDays(m_7DayQuery, std::move(query)); }
void GameManager::on3DayQuery(NewSevenQuery query) { storeDays(m_3DayQuery, std::move(query)); }

// The gift does not say which list it came from, so the day is marked in both, and both are
// disabled by it.
void GameManager::onGet7Day(NewSevenGive gift) {
    markTaken(m_7DayQuery, gift.Day);
    markTaken(m_3DayQuery, gift.Day);
    m_newSevenGive = gift;
    fireEvent(0, 203, word(m_newSevenGive));
}

namespace {
// The first day that can be taken, or null when the list is spent.
const NewSevenDay* takeableDay(const NewSevenQuery& days) {
    // Checked before the rows because markTaken leaves the later ones alone: after day 3 is taken,
    // a day 4 still in state 1 must not be handed out. The returned pointer leads into the list
    // and is good until the list is replaced.
    if (days.Disabled) return nullptr;
    for (const auto& d : days.Row)
        if (d.State == 1) return &d;
    return nullptr;
}
}  // namespace

// Sends nothing when no day can be taken. The day number comes from the cached list, so a query
// has to be answered first.
void GameManager::reqNewer7Day() {
    if (const NewSevenDay* day = takeableDay(m_7DayQuery)) forward(&GameServer::reqGetFirst7Day, day->Day);
}

// Uses the same server request as the seven-day list; just the list that supplies the day differs.
void GameManager::reqNewer3Day() {
    if (const NewSevenDay* day = takeableDay(m_3DayQuery)) forward(&GameServer::reqGetFirst7Day, day->Day);
}

void GameManager::onBankruptcyProtect(int serverId, DailyGiving state) {
    keepAndFire(*this, m_dailyGiving, std::move(state), serverId, 151);
}

// One answer feeds two events: 124 points to the bare fare number, 163 to the whole record. Both
// caches are filled before the first event, so a listener of 124 can read either.
void GameManager::onMyFare(MyFareCoinsInfo info) {
    m_fares = info.Fare;
    m_myFare = info;
    fireEvent(0, 124, word(m_fares));
    fireEvent(0, 163, word(m_myFare));
}

// Achievements, items, VIP and grade gifts, first pay, money tree, gifts.
void GameManager::onAchieveList(int serverId, AchieveList list) {
    keepAndFire(*this, m_achieveList, std::move(list), serverId, 109);
}

void GameManager::onAchieveComplete(int serverId, AchieveComplete done) {
    keepAndFire(*this, m_achieveComplete, std::move(done), serverId, 112);
}

void GameManager::onPropList(PropItemList items) {
    keepAndFire(*this, m_propList, std::move(items), 0, 128);
}

void GameManager::onPropUpdate(PropUpdateItem updates) {
    // Looked up by id: a walk of the cached list per update is quadratic in
    // what the server sends. Only the first cached item of an id is updated.
    std::unordered_map<int, PropItemInfo*> firstById;
    // The map holds pointers into the cached list, which is good here because the list neither
    // grows nor shrinks while the map lives.
    firstById.reserve(m_propList.List.size());
    // emplace leaves an existing key alone, and that is what makes the first item win. With cached
    // ids 7, 9, 7 an update for 7 changes the first entry and not the third.
    for (auto& item : m_propList.List) firstById.emplace(item.ItemID, &item);
    for (const auto& update : updates.List) {
        auto found = firstById.find(update.ItemID);
        // An id that is not cached is skipped, not added; a new item enters the cache through
        // onPropList. The event below still carries such updates.
        if (found == firstById.end()) continue;
        found->second->Type = update.Type;
        found->second->Amount = update.Amount;
    }
    fireEvent(0, 131, word(updates));
}

void GameManager::onSearchProp(HadBoughtItems items) {
    keepAndFire(*this, m_boughtItems, std::move(items), 0, 134);
}

void GameManager::onReqVip(ReqVipGiving state) {
    keepAndFire(*this, m_vipGiving, std::move(state), 0, 140);
}

// Clears just the flag in the state kept by onReqVip, so the gift is no longer offered while the
// rest stays readable. The event carries the result of the taking, not that state.
void GameManager::onGetVip(GetVipGiving got) {
    m_vipGiving.CanGet = 0;
    fireEvent(0, 141, word(got));
}

void GameManager::onReqGradeGiving(QueryGradeGiving state) {
    keepAndFire(*this, m_gradeGiving, std::move(state), 0, 145);
}

// Works on the state from onReqGradeGiving in the same way: the flag is cleared and the other
// fields are kept.
void GameManager::onGetGradeGiving(GetGradeGiving got) {
    m_gradeGiving.CanGet = 0;
    fireEvent(0, 146, word(got));
}

void GameManager::onFirstPayMsg(GetMyFirstPayMsg state) {
    keepAndFire(*this, m_firstPayMsg, std::move(state), 0, 149);
}

void GameManager::onQueryMoneyTree(MoneyTree tree) {
    keepAndFire(*this, m_moneyTree, std::move(tree), 0, 152);
}

void GameManager::onGetMoneyTree(TreefruitList fruits) {
    keepAndFire(*this, m_treeFruits, std::move(fruits), 0, 153);
}

void GameManager::onQueryCrazyTree(CrazyTreeInfo info) {
    keepAndFire(*this, m_crazyTree, std::move(info), 0, 154);
}

void GameManager::onGetCrazyTree(GetCrazyTreeReward reward) {
    keepAndFire(*this, m_crazyTreeReward, std::move(reward), 0, 155);
}

// Kept without an event; readers have to call getMyGiftList.
void GameManager::onMyGiftMsg(MyGiftInfo gifts) { m_giftList = std::move(gifts); }

// Configuration.
void GameManager::onGameCfg(GsGameCfg cfg) {
    keepAndFire(*this, m_gameCfg, std::move(cfg), 0, 137);
}

// Event 138 announces that the configuration is out of date, and getGameCfg still returns the old
// one at that point. Event 137 from onGameCfg tells that the new one is in place.
void GameManager::onGameCfgUpdate() {
    fireEvent(0, 138);
    reqGameCfg();
}

void GameManager::onNewGameCfg(GsNewGameCfg cfg) {
    keepAndFire(*this, m_newGameCfg, std::move(cfg), 0, 156);
}

// The same two steps for the second configuration: 157 while the old one is still cached, 156 once
// onNewGameCfg has replaced it.
void GameManager::onNewGameCfgUpdate() {
    fireEvent(0, 157);
    reqNewGameCfg();
}

void GameManager::onMatchCfg(MatchCfgArr list) {
    keepAndFire(*this, m_matchCfgs, std::move(list), 0, 510);
}

// Getters.
TableList GameManager::getTableList() { return m_tableList; }
UserInfo GameManager::getUserInfo() { return m_userInfo; }
TableInfo GameManager::getEnterTableInfo() { return m_enterTable; }
NewSevenQuery GameManager::getContinueLogin() { return m_7DayQuery; }
NewSevenQuery GameManager::get3dayLogin() { return m_3DayQuery; }
DailyGiving GameManager::getPcbhRemain() { return m_dailyGiving; }
int GameManager::getFares() { return m_fares; }
std::string GameManager::getRegPwd() { return m_regPwd; }
AchieveList GameManager::getAchieveList() { return m_achieveList; }
AchieveComplete GameManager::getAchieveCom() { return m_achieveComplete; }
KeepLogin GameManager::getKeepLoginInfo() { return m_keepLogin; }
ScenePlayerNum GameManager::getScenePlayerNum() { return m_scenePlayerNum; }
NewSevenGive GameManager::getNewSevenGive() { return m_newSevenGive; }
// This is the id the host handed to init, not one from the server's user answer, so it can be used
// before that answer arrives.
int GameManager::getUserId() { return m_platUser.userId; }
GsGameCfg GameManager::getGameCfg() { return m_gameCfg; }
GsNewGameCfg GameManager::getNewGameCfg() { return m_newGameCfg; }
ReqVipGiving GameManager::getVipGiving() { return m_vipGiving; }
QueryGradeGiving GameManager::getGradeGiving() { return m_gradeGiving; }
GetMyFirstPayMsg GameManager::getFirstPayMsg() { return m_firstPayMsg; }
MyGiftInfo GameManager::getMyGiftList() { return m_giftList; }
bool GameManager::isconfirm() { return m_platUser.UnauditedpicUrl.empty(); }

// The first entry with the type id wins. When none matches, the result is false and out keeps what
// the caller had in it, so the result must be checked before out is used.
bool GameManager::getGsTableCfg(int typeId, GsTableCfg& out) {
    for (const auto& cfg : m_gameCfg.TtList) {
        if (cfg.TypeID != typeId) continue;
        out = cfg;
        return true;
    }
    return false;
}
