// Rankings: the burst of ranking requests, the silent ranking caches, the
// award answers and the getters (copies). Main thread only.
#include "GameManager.h"

#include "GameServer.h"

// Sends twelve requests back to back on one link, reading the user id once so that the requests
// that carry it all ask about the same user. The total match points, week match points and pet
// fetch rankings take no id. Nothing is returned: each cache below changes when its own answer
// arrives, so for a while some rankings are new and others old.
void GameManager::reqRank() {
    if (!m_pCurServer) return;
    int userId = getUserId();
    GameServer& s = *m_pCurServer;
    s.reqMyRank(userId);
    s.reqCoinRank(userId);
    s.reqPointRank(userId);
    s.reqAchieveRank(userId);
    s.reqPlayCountRank(userId);
    s.reqGradeActiveRank(userId);
    s.reqPayCoinRank(userId);
    s.reqWinCoinRank(userId);
    s.reqTotalMatchPointsRank();
    s.reqWeekMatchPointsRank();
    s.reqGlamourvalRank(userId);
    s.reqPetFetchNumRank();
}

// The arguments are evaluated before forward runs, so getUserId() is called in any case, whereas
// reqRank tests the link first.
void GameManager::reqMyRank() { forward(&GameServer::reqMyRank, getUserId()); }
void GameManager::reqJinRiZhiXing() { forward(&GameServer::reqMRZX, getUserId()); }
// Passes the caller's number on unchanged in the place where reqRank puts the own user id.
void GameManager::reqAchieveRank(int arg) { forward(&GameServer::reqAchieveRank, arg); }
void GameManager::reqPaycoinAward() { forward(&GameServer::reqPaycoinAward); }
void GameManager::reqQueryRankAward(int rankType) {
    forward(&GameServer::reqQueryRankAward, getUserId(), rankType);
}
void GameManager::reqGetRankAward(int rankType) {
    forward(&GameServer::reqGetRankAward, getUserId(), rankType);
}

// Each ranking answer replaces its cache whole; none fires an event.
void GameManager::onMyRank(SelfRank r) { m_selfRank = std::move(r); }
void GameManager::onTodayStar(TodayStar s) { m_todayStar = std::move(s); }
// With no event to wait for, a screen that shows this ranking has to call getCoinRank() again to
// see a new answer.
void GameManager::onCoinRank(RankList r) { m_coinRank = std::move(r); }
void GameManager::onPointRank(RankList r) { m_pointRank = std::move(r); }
void GameManager::onAchieveRank(AchieveRankList r) { m_achieveRank = std::move(r); }
void GameManager::onPlayCountRank(PlayCardCountRankList r) { m_playCountRank = std::move(r); }
void GameManager::onGradeActiveRank(GradeActiveRankList r) { m_gradeActiveRank = std::move(r); }
void GameManager::onPayCoinRank(PayCoinRankList r) { m_payCoinRank = std::move(r); }
void GameManager::onWinCoinRank(WinCoinRankList r) { m_winCoinRank = std::move(r); }
void GameManager::onMatchPointsRank(MatchPointsRankList r) { m_matchPointsRank = std::move(r); }
void GameManager::onWeekMatchPointsRank(MatchPointsRankList r) {
    m_weekMatchPointsRank = std::move(r);
}
void GameManager::onGlamourvalRank(GlamourValList r) { m_glamourRank = std::move(r); }
void GameManager::onPetFetchNumRank(PetFetchRankList r) { m_petFetchRank = std::move(r); }

// Event 164 points at the member, not at the parameter, so the address stays good after the call,
// but the next answer overwrites the value there.
void GameManager::onPaycoinAward(int fetchFlag) {
    m_payCoinAward = fetchFlag;
    fireEvent(0, 164, static_cast<void*>(&m_payCoinAward));
}

// The cache is set before event 143, so a listener that calls getRankAward() already gets the new
// list. The payload points at the parameter, which ends with this call: listeners must copy what
// they keep.
void GameManager::onQueryRankAward(QueryRankAward awards) {
    m_rankAwards = awards;
    fireEvent(0, 143, static_cast<void*>(&awards));
}

// Marks the taken award in the cache before telling listeners. With cached types 1, 2 and 3 and an
// answer for type 2, only the second entry gets CanGet 0. A type that is not cached changes
// nothing, yet event 144 still fires.
void GameManager::onGetRankAwark(GetRankAwark got) {
    for (auto& award : m_rankAwards.RankAwardMsg)
        if (award.RankType == got.RankType) award.CanGet = 0;
    fireEvent(0, 144, static_cast<void*>(&got));
}

// Each call copies the whole list, so a screen should keep the result in a local and not call this
// once per row.
RankList GameManager::getPointRank() { return m_pointRank; }
RankList GameManager::getCoinRank() { return m_coinRank; }
AchieveRankList GameManager::getAchieveRank() { return m_achieveRank; }
PlayCardCountRankList GameManager::getPlayCardCountRank() { return m_playCountRank; }
GradeActiveRankList GameManager::getGradeActiveRank() { return m_gradeActiveRank; }
PayCoinRankList GameManager::getPayCoinRank() { return m_payCoinRank; }
WinCoinRankList GameManager::getWinCoinRank() { return m_winCoinRank; }
MatchPointsRankList GameManager::getMatchPointsRank() { return m_matchPointsRank; }
MatchPointsRankList GameManager::getWeekMatchPointsRank() { return m_weekMatchPointsRank; }
GlamourValList GameManager::getGlamourValRank() { return m_glamourRank; }
PetFetchRankList GameManager::getPetFetchList() { return m_petFetchRank; }
SelfRank GameManager::getSelfRank() { return m_selfRank; }
TodayStar GameManager::getMRZX() { return m_todayStar; }
int GameManager::getPayCoinAward() { return m_payCoinAward; }
// Includes the CanGet changes made by onGetRankAwark since the last query answer.
QueryRankAward GameManager::getRankAward() { return m_rankAwards; }
