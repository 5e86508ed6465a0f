// The requests the manager hands to the current game-server link as they
// are, or with the game id or the own user id added. Each does nothing
// without a current link. Main thread only.
#include "GameManager.h"

#include "GameServer.h"
#include "Game.pb.h"


// The link is tested anew on each call. A request made without one is dropped, not kept for later,
// and the void return does not tell the caller; the same holds for the requests below.
void GameManager::reqMailCount() {
    if (m_pCurServer) m_pCurServer->reqMailCount();
}

void GameManager::reqMailContent(int typeId) {
    if (m_pCurServer) m_pCurServer->reqMailContent(typeId);
}

// The array stays the caller's: it is neither copied nor freed here, and it must hold at least
// count ids for the length of the call.
void GameManager::reqDelMail(int* mailIds, int count) {
    if (m_pCurServer) m_pCurServer->reqDelMail(mailIds, count);
}

// The link knows this request as reqFirst7Day, which is the name to follow when tracing it.
void GameManager::reqContinueLogin() {
    if (m_pCurServer) m_pCurServer->reqFirst7Day();
}

// Goes out as reqFirst3Day, the counterpart of the seven day request above.
void GameManager::req3dayLogin() {
    if (m_pCurServer) m_pCurServer->reqFirst3Day();
}

// Goes out as reqSetTask, with both numbers in the same order.
void GameManager::reqSetAchieve(int a, int b) {
    if (m_pCurServer) m_pCurServer->reqSetTask(a, b);
}

// Maps to the link's reqSceneCount and takes no scene id.
void GameManager::reqOnline() {
    if (m_pCurServer) m_pCurServer->reqSceneCount();
}

// The caller gives no game id; m_gameId is added here, so init must have set it before this is of
// use.
void GameManager::reqKeepLoginAward() {
    if (m_pCurServer) m_pCurServer->reqKeepLoginAward(m_gameId);
}

// Despite its prefix this returns nothing: it sends reqGetKeepLogin for the current game. The
// getter for the stored data is getKeepLoginInfo.
void GameManager::getKeepLoginAward() {
    if (m_pCurServer) m_pCurServer->reqGetKeepLogin(m_gameId);
}

// Ends in the link's reqBankruptyProtect; check is handed over without being interpreted.
void GameManager::reqPcbh(int check) {
    if (m_pCurServer) m_pCurServer->reqBankruptyProtect(check);
}

void GameManager::reqSearchTable(int tableId) {
    if (m_pCurServer) m_pCurServer->reqSearchTable(tableId);
}

// Goes out as reqSearchMyFare. The request for the game's remaining fare is a separate one,
// reqGameRemainFare.
void GameManager::reqMyFare() {
    if (m_pCurServer) m_pCurServer->reqSearchMyFare();
}

void GameManager::reqApllyFare(std::string text, int value) {
    if (m_pCurServer) m_pCurServer->reqApllyFare(text, value);
}

// Goes out as reqSearchGameReFare, without the game id being added.
void GameManager::reqGameRemainFare() {
    if (m_pCurServer) m_pCurServer->reqSearchGameReFare();
}

void GameManager::reqStarFare(int type) {
    if (m_pCurServer) m_pCurServer->reqStarFare(type);
}

void GameManager::reqMatchCancle(int matchId) {
    if (m_pCurServer) m_pCurServer->reqMatchCancle(matchId);
}

void GameManager::reqMatchExit(int matchId) {
    if (m_pCurServer) m_pCurServer->reqMatchExit(matchId);
}

void GameManager::reqMatchApplyInfo() {
    if (m_pCurServer) m_pCurServer->reqMatchApplyInfo();
}

void GameManager::reqMatchUserInfo(int matchId) {
    if (m_pCurServer) m_pCurServer->reqMatchUserInfo(matchId);
}

// The two indexes are passed on as given; their order is not checked here, so the caller must form
// the range itself.
void GameManager::reqMatchPlayers(int matchId, int startIndex, int endIndex) {
    if (m_pCurServer) m_pCurServer->reqMatchPlayers(matchId, startIndex, endIndex);
}

void GameManager::reqMatchInfo(int matchId) {
    if (m_pCurServer) m_pCurServer->reqMatchInfo(matchId);
}

void GameManager::reqMatchCfg() {
    if (m_pCurServer) m_pCurServer->reqMatchCfg();
}

// The vector is a copy of the caller's list, so the caller may change its own afterwards. An empty
// list is still sent on and is not treated as "all matches".
void GameManager::reqMultMatchInfo(std::vector<int> matchIds) {
    if (m_pCurServer) m_pCurServer->reqMultMatchInfo(matchIds);
}

void GameManager::reqPropList() {
    if (m_pCurServer) m_pCurServer->reqPropList();
}

void GameManager::reqUseProp(int itemId) {
    if (m_pCurServer) m_pCurServer->reqUseProp(itemId);
}

void GameManager::reqSaleProp(int itemId) {
    if (m_pCurServer) m_pCurServer->reqSaleProp(itemId);
}

void GameManager::reqPropEffect() {
    if (m_pCurServer) m_pCurServer->reqPropEffect();
}

void GameManager::reqBuyProp(int itemId, int buyCount) {
    if (m_pCurServer) m_pCurServer->reqBuyProp(itemId, buyCount);
}

void GameManager::reqMoneyBuyProp() {
    if (m_pCurServer) m_pCurServer->reqMoneyBuyProp();
}

void GameManager::reqQuTimeLimitProp() {
    if (m_pCurServer) m_pCurServer->reqQuTimeLimitProp();
}

void GameManager::reqGetTimeLimitProp(int ticket) {
    if (m_pCurServer) m_pCurServer->reqGetTimeLimitProp(ticket);
}

void GameManager::reqGetAchieveAward(int id) {
    if (m_pCurServer) m_pCurServer->reqGetAchieveAward(id);
}

void GameManager::reqVipReq() {
    if (m_pCurServer) m_pCurServer->reqVipReq();
}

void GameManager::reqVipGet() {
    if (m_pCurServer) m_pCurServer->reqVipGet();
}

void GameManager::reqFirstPayMsg() {
    if (m_pCurServer) m_pCurServer->reqFirstPayMsg();
}

void GameManager::reqFirstPayGiving() {
    if (m_pCurServer) m_pCurServer->reqFirstPayGiving();
}

void GameManager::reqGradeGivingReq() {
    if (m_pCurServer) m_pCurServer->reqGradeGivingReq();
}

void GameManager::reqGradeGivingGet() {
    if (m_pCurServer) m_pCurServer->reqGradeGivingGet();
}

void GameManager::reqExChangeCoins(int exchangeNum) {
    if (m_pCurServer) m_pCurServer->reqExChangeCoins(exchangeNum);
}

void GameManager::reqUnlockLevels() {
    if (m_pCurServer) m_pCurServer->reqUnlockLevels();
}

void GameManager::reqCurrentLevelInfo(int stageId) {
    if (m_pCurServer) m_pCurServer->reqCurrentLevelInfo(stageId);
}

void GameManager::reqStartLevelGame(int stageId) {
    if (m_pCurServer) m_pCurServer->reqStartLevelGame(stageId);
}

void GameManager::reqRestartLevelGame(int stageId) {
    if (m_pCurServer) m_pCurServer->reqRestartLevelGame(stageId);
}

void GameManager::reqLevelAward(int stageId) {
    if (m_pCurServer) m_pCurServer->reqLevelAward(stageId);
}

void GameManager::reqLevelStar() {
    if (m_pCurServer) m_pCurServer->reqLevelStar();
}

// Both values of flag send a request, so false is a message of its own and not a way to skip the
// call.
void GameManager::reqOpenLevelMode(bool flag) {
    if (m_pCurServer) m_pCurServer->reqOpenLevelMode(flag);
}

void GameManager::reqMyPetInfo() {
    if (m_pCurServer) m_pCurServer->reqMyPetInfo();
}

void GameManager::reqSearchThings(int areaId) {
    if (m_pCurServer) m_pCurServer->reqSearchThings(areaId);
}

void GameManager::reqFetchAwards(int areaId) {
    if (m_pCurServer) m_pCurServer->reqFetchAwards(areaId);
}

void GameManager::reqStopSearchThing(int areaId) {
    if (m_pCurServer) m_pCurServer->reqStopSearchThing(areaId);
}

void GameManager::reqRiseLevel() {
    if (m_pCurServer) m_pCurServer->reqRiseLevel();
}

void GameManager::reqFeedFull() {
    if (m_pCurServer) m_pCurServer->reqFeedFull();
}

void GameManager::reqSearchCountAwards(int countIndex) {
    if (m_pCurServer) m_pCurServer->reqSearchCountAwards(countIndex);
}

void GameManager::reqFareExchange(int a, int b) {
    if (m_pCurServer) m_pCurServer->reqFareExchange(a, b);
}

void GameManager::reqChangePetname(std::string name) {
    if (m_pCurServer) m_pCurServer->reqChangePetname(name);
}

void GameManager::reqNormalPrayMammon() {
    if (m_pCurServer) m_pCurServer->reqNormalPrayMammon();
}

void GameManager::reqGetPushBox() {
    if (m_pCurServer) m_pCurServer->reqGetPushBox();
}

void GameManager::reqMyGiftMsg() {
    if (m_pCurServer) m_pCurServer->reqMyGiftMsg();
}

void GameManager::reqContinueWin() {
    if (m_pCurServer) m_pCurServer->reqContinueWin();
}

void GameManager::reqQureyMoneytree() {
    if (m_pCurServer) m_pCurServer->reqQureyMoneytree();
}

void GameManager::reqGetMoneytree(int getFruitNum) {
    if (m_pCurServer) m_pCurServer->reqGetMoneytree(getFruitNum);
}

void GameManager::reqQureyCrazytree() {
    if (m_pCurServer) m_pCurServer->reqQureyCrazytree();
}

void GameManager::reqGetCrazytree() {
    if (m_pCurServer) m_pCurServer->reqGetCrazytree();
}

void GameManager::reqPayAwardInfo() {
    if (m_pCurServer) m_pCurServer->reqPayAwardInfo();
}

void GameManager::reqMyPayAwardMsg(int payId) {
    if (m_pCurServer) m_pCurServer->reqMyPayAwardMsg(payId);
}

void GameManager::reqLimitItem() {
    if (m_pCurServer) m_pCurServer->reqLimitItem();
}

// Taken by const reference, unlike the other vector arguments here. The signature must stay equal
// to the pure virtual one in IGameManager, or the class no longer implements it.
void GameManager::reqGameFrindsInfo(const std::vector<std::string>& openIds) {
    if (m_pCurServer) m_pCurServer->reqGameFrindsInfo(openIds);
}

void GameManager::reqGameFrindsGiving(int a, int b) {
    if (m_pCurServer) m_pCurServer->reqGameFrindsGiving(a, b);
}

void GameManager::reqGameTask(int a) {
    if (m_pCurServer) m_pCurServer->reqGameTask(a);
}

// Sends a request and returns nothing, just as reqTimeGift does. The two differ in the link method
// they call, so they cannot stand in for each other.
void GameManager::getTimeGift(int a) {
    if (m_pCurServer) m_pCurServer->getTimeGift(a);
}

void GameManager::reqTimeGift(int a) {
    if (m_pCurServer) m_pCurServer->reqTimeGift(a);
}


// The id -1 stands for the own user. With own id 1001, reqAchieveList(-1) sends (0, 1001) and
// reqAchieveList(57) sends (0, 57). No other number is replaced, so 0 goes out as 0. The first
// argument to the link is a constant 0.
void GameManager::reqAchieveList(int userId) {
    if (m_pCurServer) m_pCurServer->reqAchieve(0, userId == -1 ? getUserId() : userId);
}

// The first argument is not used.
void GameManager::reqTableList(int, int sceneId, std::vector<int> ids) {
    // The link gets a constant 0, then the game id. With game id 20, a call with 7, scene 3 and a
    // list goes out as 0, 20, 3 and that list; the 7 is lost.
    if (m_pCurServer) m_pCurServer->reqTableList(0, m_gameId, sceneId, ids);
}

// The caller keeps its message; the wrapper carries its bytes.
void GameManager::sendPrivateMessage(int extra, int gameCmdId,
                                     google::protobuf::MessageLite* message) {
    // Tested before the wrapper is built, so that without a link no message is serialized.
    if (!m_pCurServer) return;
    tutorial::GamePrivateMsg wrapper;
    wrapper.set_gamecmdid(gameCmdId);
    // A null message gives empty parameter bytes, so a command without parameters can be sent. The
    // partial form of serializing does not check for required fields: a message that lacks some is
    // still packed with the fields it has, and it is up to the caller to fill them.
    wrapper.set_parambytes(message ? message->SerializePartialAsString() : std::string());
    // extra travels beside the wrapper and is not part of its bytes.
    m_pCurServer->sendPrivateMessage(extra, wrapper);
}

// Also the last step of a profile change: onModifyRet calls it with both picture fields, the
// nickname and the sex filled in, so that the game server learns what the web server accepted.
void GameManager::reqChangeUserInfo(UserChangeInfo change) {
    if (m_pCurServer) m_pCurServer->reqChangeUserInfo(change);
}
