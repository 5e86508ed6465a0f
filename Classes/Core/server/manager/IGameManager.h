/*
 * Splits the manager's operations into two kinds: pure virtual ones that an implementation must
 * supply, and ones with a default body that it may leave out. The requests return nothing;
 * GameManager passes them to the game server link or to its web request objects, and results come
 * back later as events or through the getters. A getter called right after its request can
 * therefore still give the earlier data. Many parameters have no name here, so their meaning has
 * to be taken from GameManager's definitions.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ManagerTypes.h"

namespace google {
namespace protobuf {
// Declared only, so that files including this header need not pull in protobuf. That is enough
// because the interface uses just a pointer to it.
class MessageLite;
}
}  // namespace google

// What screens, the start-up screen and the game controller call of the game
// manager. Getters return copies the caller owns. Operations without a body
// of their own here do nothing and answer 0, false, "" or an empty record;
// the URL getters answer their first argument. The game manager is never
// deleted through this interface.
//
// Threads: main thread only.
class IGameManager {
public:
    // An override must repeat the signature exactly. If it differs in a parameter type, it becomes
    // a separate method, and a call through the interface quietly runs the empty body; marking
    // overrides with the override keyword turns that into a compile error.
    virtual void reqMailCount() {}
    virtual void reqMailContent(int) {}
    // Takes the address of the first mail id and the number of ids; the array remains the
    // caller's.
    virtual void reqDelMail(int*, int) {}
    virtual void reqContinueLogin() {}
    virtual void req3dayLogin() {}
    // Asks for the whole set of rankings at once. The getters from getPointRank to getSelfRank
    // then read what has arrived.
    virtual void reqRank() {}
    // GameManager takes -1 as the own user and any other number as the user id to ask for.
    virtual void reqAchieveList(int) {}
    virtual void reqSetAchieve(int, int) {}
    virtual void reqAchieveRank(int) {}
    virtual void reqJinRiZhiXing() {}

    virtual void reqMyRank() {}
    // Pure virtual, like the other record getters here, so an implementation that forgets one
    // fails to compile and does not hand out empty data.
    virtual TableList getTableList() = 0;
    virtual UserInfo getUserInfo() = 0;
    virtual TableInfo getEnterTableInfo() = 0;
    virtual RankList getPointRank() = 0;
    virtual RankList getCoinRank() = 0;
    virtual AchieveRankList getAchieveRank() = 0;
    virtual PlayCardCountRankList getPlayCardCountRank() = 0;
    virtual GradeActiveRankList getGradeActiveRank() = 0;
    virtual PayCoinRankList getPayCoinRank() = 0;

    virtual WinCoinRankList getWinCoinRank() = 0;
    virtual MatchPointsRankList getMatchPointsRank() = 0;
    virtual MatchPointsRankList getWeekMatchPointsRank() = 0;
    virtual GlamourValList getGlamourValRank() = 0;
    virtual PetFetchRankList getPetFetchList() = 0;
    virtual SelfRank getSelfRank() = 0;
    virtual TodayStar getMRZX() = 0;
    virtual NewSevenQuery getContinueLogin() = 0;
    virtual NewSevenQuery get3dayLogin() = 0;
    virtual DailyGiving getPcbhRemain() = 0;

    virtual int getFares() = 0;
    virtual int getPayCoinAward() = 0;
    virtual std::string getRegPwd() = 0;
    virtual AchieveList getAchieveList() = 0;
    virtual AchieveComplete getAchieveCom() = 0;
    virtual KeepLogin getKeepLoginInfo() = 0;
    virtual ScenePlayerNum getScenePlayerNum() = 0;
    virtual NewSevenGive getNewSevenGive() = 0;
    virtual int getUserId() = 0;
    virtual LoginRet getLoginRet() = 0;

    virtual GsGameCfg getGameCfg() = 0;
    virtual GsNewGameCfg getNewGameCfg() = 0;
    // Fills a record of the caller's and answers with a bool, unlike the getters that return the
    // record itself. Test the result before reading out.
    virtual bool getGsTableCfg(int typeId, GsTableCfg& out) = 0;
    virtual ReqVipGiving getVipGiving() = 0;
    virtual QueryGradeGiving getGradeGiving() = 0;
    virtual QueryRankAward getRankAward() = 0;
    virtual GetMyFirstPayMsg getFirstPayMsg() = 0;
    virtual MyGiftInfo getMyGiftList() = 0;
    virtual void startGame(int sceneId, bool autoReady) = 0;
    virtual void reqOnline() = 0;

    virtual void ReLogin() = 0;
    virtual void loginOut() = 0;
    virtual void login(bool) = 0;
    virtual void logout(bool) = 0;
    virtual void exitGame(bool) = 0;
    // Answers within the call, so the text can be used on the next line. GameManager gets the web
    // item query and the local head picture path from the host this way.
    virtual std::string doAction(platActionID id, std::string text) = 0;
    // Takes one bool more than buyItemDirect. Neighbouring parameters share a type, so two swapped
    // numbers or texts still compile; check the order against the implementation when changing a
    // call.
    virtual void buyItemWithDlg(int, int, int, std::string, std::string, bool, bool, paySceneID,
                                std::string) = 0;
    virtual void buyItemDirect(int, int, int, std::string, std::string, bool, paySceneID,
                               std::string) = 0;
    virtual void buyItem(int, int, int, bool, paySceneID, std::string) = 0;
    virtual void buyWithThirdParty(int, int, int, std::string) = 0;

    virtual void openCustomerServiceUrl(std::string) = 0;
    virtual bool isDrawerLocked() = 0;
    virtual std::string getPayTypeBuyPayScene() = 0;
    virtual void showWebView(std::string, std::string, std::string) = 0;
    virtual void newExchangeFare(std::string, std::string, std::string) = 0;
    virtual void setGameVersion(int) {}
    virtual void setMinSDKVersion(int) {}
    virtual int getGameVersion() { return 0; }
    virtual int getMinSDKVersion() { return 0; }
    virtual void init(int, std::string) {}

    virtual void diplayTips(std::string) {}
    virtual void setItemInfo(int, ItemInfo) {}
    virtual void bindAccount() {}
    virtual void update(std::string, int) {}
    virtual void exchangeFare(std::string, int, std::string) {}
    virtual void showNotice(std::string, std::string) {}
    virtual void moreGame(std::string, std::string) {}
    virtual void gameHelp(std::string, int, std::string) {}
    virtual void activity(std::string, int, std::vector<int>) {}
    virtual void onGamePlatUpdate() {}

    // An exception to the copies: it hands out a pointer, and the default is null, so callers have
    // to test it.
    virtual PlatUserInfo* getPlatUserInfo() { return nullptr; }
    virtual void activation(std::string, std::string) {}
    virtual int getGameType() { return 0; }
    // The text is passed by reference for an implementation to fill. The default returns false and
    // leaves it as the caller set it.
    virtual bool existMoreGame(std::string&) { return false; }
    virtual void popWebView(bool, std::string, int, int, int, int) {}
    virtual void dataReport(std::string, std::string) = 0;
    virtual void payByOrders(std::string) = 0;
    virtual void canclePayByOrders(std::string) = 0;
    virtual void reqUsableBills() = 0;
    virtual std::map<int, int> getUsableBills() = 0;

    virtual std::map<int, ItemInfo> getGoodsItems() = 0;
    // The second text is ignored by the default: getExchangeFareUrl("a", "b") gives "a". An
    // implementation that adds nothing to the address can leave this out.
    virtual std::string getExchangeFareUrl(std::string url, std::string) { return url; }
    virtual std::string getNoticeUrl(std::string url, std::string) { return url; }
    virtual std::string getMoreGameUrl(std::string url, std::string) { return url; }
    virtual std::string getGameHelpUrl(std::string url, std::string) { return url; }
    virtual std::string getActivityUrl(std::string url, std::vector<int>) { return url; }
    virtual std::string getActivationUrl(std::string url, std::string) { return url; }
    // The default drops all three extra texts and returns the address unchanged.
    virtual std::string getFullUrl(std::string url, std::string, std::string, std::string) {
        return url;
    }
    // An empty record is also the default answer, so the caller cannot tell from the return type
    // whether the id was known.
    virtual ItemInfo getItemInfo(int) { return ItemInfo(); }
    virtual paySceneID getPaySceneType() { return static_cast<paySceneID>(100000); }

    virtual void uploadHeadFromLocal() {}
    virtual void uploadHeadFromPhotograph() {}
    virtual void loginViedoBinding(int, int, int, int) {}
    virtual void logoutViedo() {}
    virtual void openViedo(int, int, int, videoInfo) {}
    virtual void openSelfViedo(int, int, int, videoInfo) {}
    // In GameManager the outcome comes as event 205 with the new value or 204 with the error text.
    virtual void reqModifyUserInfo(std::string nickName, std::string gender, std::string icon) = 0;
    virtual void setHeadPath(std::string path) = 0;
    virtual bool isconfirm() = 0;
    virtual void reqKeepLoginAward() = 0;

    // A request in spite of its name; the data is read with getKeepLoginInfo.
    virtual void getKeepLoginAward() = 0;
    virtual void reqPcbh(int) {}
    virtual void reqSearchTable(int) {}
    virtual void reqMyFare() {}
    virtual void reqApllyFare(std::string, int) {}
    virtual void reqGameRemainFare() {}
    virtual void reqStarFare(int) {}
    // GameManager takes the channel first and ignores the second text. The answer is event 208,
    // which can fire before the call returns if the document is already loaded.
    virtual void reqConfigInfo(std::string, std::string) {}
    virtual void reqNewer7Day() {}
    virtual void reqNewer3Day() {}

    // Takes the pay scene, then a number handed on with the request; GameManager answers with
    // event 213 or 214.
    virtual void reqWebItemCfg(int, int) {}
    // Event 215 tells of success and 216 of failure; getCheapItem gives the list.
    virtual void reqCheapItemCfg() {}
    virtual void reqMatchApply(int) {}
    virtual void reqMatchCancle(int) {}
    virtual void reqMatchExit(int) {}
    virtual void reqMatchApplyInfo() {}
    virtual void reqMatchUserInfo(int) {}
    virtual void reqMatchPlayers(int, int, int) {}
    virtual void reqMatchInfo(int) {}
    virtual void reqMatchCfg() {}

    virtual void reqMultMatchInfo(std::vector<int>) {}
    virtual void reqPropList() {}
    virtual void reqUseProp(int) {}
    virtual void reqSaleProp(int) {}
    virtual void reqPropEffect() {}
    virtual void reqBuyProp(int, int) {}
    virtual void reqMoneyBuyProp() {}
    virtual void reqQuTimeLimitProp() {}
    virtual void reqGetTimeLimitProp(int) {}
    // Answered by event 210 with the list or 209 without data.
    virtual void reqActiveConf(std::string, int) {}

    // Takes the channel, the game version and the package version, in that order. The two versions
    // are both int, so a swap goes unnoticed by the compiler.
    virtual void reqSwitchConf(std::string, int, int) {}
    // GameManager ignores the first number; the second is the scene id.
    virtual void reqTableList(int, int, std::vector<int>) {}
    virtual void reqEnterRoom(int, int, int, bool) {}
    virtual void reqGetAchieveAward(int) {}
    virtual void reqVipReq() {}
    virtual void reqVipGet() {}
    virtual void reqFirstPayMsg() {}
    virtual void reqFirstPayGiving() {}
    virtual void reqGradeGivingReq() {}
    virtual void reqGradeGivingGet() {}

    virtual void reqGradeUpgradeReq(int) {}
    virtual void reqGradeTipsReq(int) {}
    // The number is the ranking type. Its answer clears CanGet for that type in the list
    // getRankAward returns, so a fresh query is not needed to see the change.
    virtual void reqGetRankAward(int) {}
    // Fills the list behind getRankAward and is answered by event 143.
    virtual void reqQueryRankAward(int) {}
    virtual void reqExChangeCoins(int) {}
    virtual void reqUnlockLevels() {}
    virtual void reqCurrentLevelInfo(int) {}
    virtual void reqStartLevelGame(int) {}
    virtual void reqRestartLevelGame(int) {}
    virtual void reqLevelAward(int) {}

    virtual void reqLevelStar() {}
    virtual void reqOpenLevelMode(bool) {}
    virtual void reqMyPetInfo() {}
    virtual void reqSearchThings(int) {}
    virtual void reqFetchAwards(int) {}
    virtual void reqStopSearchThing(int) {}
    virtual void reqRiseLevel() {}
    virtual void reqFeedFull() {}
    virtual void reqSearchCountAwards(int) {}
    virtual void reqFareExchange(int, int) {}

    virtual void reqChangePetname(std::string) {}
    // The pointer is not the caller's to delete, and it can go stale once setGamePlat attaches
    // another object.
    virtual BaseGamePlat* getGamePlat() = 0;
    virtual void reqNormalPrayMammon() {}
    virtual void reqGetPushBox() {}
    virtual void reqMyGiftMsg() {}
    virtual void reqContinueWin() {}
    virtual void reqQureyMoneytree() {}
    virtual void reqGetMoneytree(int) {}
    virtual void reqQureyCrazytree() {}
    virtual void reqGetCrazytree() {}

    virtual void reqPayAwardInfo() {}
    virtual void reqMyPayAwardMsg(int) {}
    // An empty text is the answer when nothing is known, so callers should treat it as "not set".
    virtual std::string getSwitchByKey(std::string) { return ""; }
    virtual std::vector<CheapItem> getCheapItem() = 0;
    // In GameManager the message may be null for a command without parameters.
    virtual void sendPrivateMessage(int, int, google::protobuf::MessageLite*) {}
    virtual void reqLimitItem() {}
    virtual int getPayBtnContentType(paySceneID scene) = 0;
    // Usable at once as a picture path, but it may be a stand-by picture; event 560 brings the
    // downloaded one.
    virtual std::string getHeadPath(std::string headUrl, int userId, int headIndex) = 0;
    // Takes a plain pointer and no ownership: GameSDK keeps its object in a unique_ptr and passes
    // null here before destroying it.
    virtual void setGamePlat(BaseGamePlat* plat) = 0;
    virtual void reqPaycoinAward() = 0;

    virtual void reqGameFrindsInfo(const std::vector<std::string>& openIds) = 0;
    virtual void reqGameFrindsGiving(int, int) = 0;

protected:
    // Protected and not virtual: deleting through an IGameManager pointer does not compile, so no
    // virtual destructor is needed. Making it public would allow a delete that skips the derived
    // destructor.
    ~IGameManager() = default;
};
