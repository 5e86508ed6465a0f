#pragma once

// What the game manager needs of the platform object. The platform layer's
// own headers are used where they are part of the build; until then the
// narrow set of operations the manager calls is declared here, with the
// same names and signatures.
#include <map>
#include <string>
#include <vector>

#include "PlatformRecords.h"
#include "PlayerRecords.h"

#if __has_include("BaseGamePlat.h")
#include "BaseGamePlat.h"
#include "SDKGloableData.h"
#else

typedef int platActionID;
typedef int paySceneID;

struct videoInfo {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct ItemInfo {
    int id = -1;
    float firstPrice = -1.0f;
    float price = -1.0f;
    float prePrice = -1.0f;
    std::string name;
    std::string desc;
    std::string file;
    int coin = -1;
    int goodtype = -1;
    int flag = -1;
    int extra = 0;
    int itemtype = 0;
    int goodsType = 0;
};

class IGamePlatEvent {
public:
    virtual void reqChangeUserInfo(UserChangeInfo) {}

protected:
    ~IGamePlatEvent() = default;
};

// The platform object as the manager sees it: every operation has an empty
// default, as on the platform's own interface.
class BaseGamePlat {
public:
    virtual ~BaseGamePlat() = default;
    void registGamePlatEvent(IGamePlatEvent* sink) { m_platEvent = sink; }
    IGamePlatEvent* platEvent() const { return m_platEvent; }
    UserInfo m_userInfo;

    virtual void setGameVersion(int) {}
    virtual void setMinSDKVersion(int) {}
    virtual int getGameVersion() { return 0; }
    virtual int getMinSDKVersion() { return 0; }
    virtual void login(bool) {}
    virtual void logout(bool) {}
    virtual void exitGame(bool) {}
    virtual void setItemInfo(int, ItemInfo) {}
    virtual void buyItem(int, int, int, bool, paySceneID, std::string, int) {}
    virtual std::string doAction(platActionID, std::string) { return ""; }
    virtual void loginViedoBinding(std::string, int, int) {}
    virtual void logoutViedo() {}
    virtual void openViedo(int, int, int, videoInfo) {}
    virtual void openSelfViedo(int, int, int, videoInfo) {}
    virtual void exchangeFare(std::string, int, std::string) {}
    virtual void showNotice(std::string, std::string) {}
    virtual void moreGame(std::string, std::string) {}
    virtual void gameHelp(std::string, int, std::string) {}
    virtual void activity(std::string, int, std::vector<int>) {}
    virtual void newExchangeFare(std::string, std::string, std::string) {}
    virtual void openCustomerServiceUrl(std::string) {}
    virtual void buyItemWithDlg(int, int, int, std::string, std::string, bool, bool, paySceneID,
                                std::string, int) {}
    virtual void buyItemDirect(int, int, int, std::string, std::string, bool, paySceneID,
                               std::string, int) {}
    virtual void buyWithThirdParty(int, int, int, std::string, int, paySceneID, std::string) {}
    virtual void activation(std::string, std::string) {}
    virtual int getGameType() { return 0; }
    virtual bool existMoreGame(std::string&) { return false; }
    virtual void showWebView(std::string, std::string, std::string) {}
    virtual void popWebView(bool, std::string, int, int, int, int) {}
    virtual void dataReport(std::string, std::string) {}
    virtual void payByOrders(std::string) {}
    virtual void canclePayByOrders(std::string) {}
    virtual void reqUsableBills() {}
    virtual std::map<int, int> getUsableBills() { return {}; }
    virtual std::map<int, ItemInfo> getGoodsItems() { return {}; }
    virtual std::string getExchangeFareUrl(std::string base, std::string) { return base; }
    virtual std::string getNoticeUrl(std::string base, std::string) { return base; }
    virtual std::string getMoreGameUrl(std::string base, std::string) { return base; }
    virtual std::string getGameHelpUrl(std::string base, std::string) { return base; }
    virtual std::string getActivityUrl(std::string base, std::vector<int>) { return base; }
    virtual std::string getActivationUrl(std::string base, std::string) { return base; }
    virtual std::string getFullUrl(std::string base, std::string, std::string, std::string) {
        return base;
    }
    virtual ItemInfo getItemInfo(int) { return ItemInfo(); }
    virtual std::string getPayTypeBuyPayScene() { return ""; }
    virtual paySceneID getPaySceneType() { return 100000; }
    virtual bool isDrawerLocked() { return false; }

private:
    IGamePlatEvent* m_platEvent = nullptr;
};

// The pay settings the switch answer hands on.
class SDKGloableData {
public:
    static SDKGloableData* getInstance() {
        static SDKGloableData data;
        return &data;
    }
    void setSceneVector(std::vector<int> scenes) { m_scenes = std::move(scenes); }
    void setScenePayType(std::string text) { m_scenePayType = std::move(text); }
    void setPayButtonContent(std::string text) { m_payButtonContent = std::move(text); }
    int getPayBtnContentType(int) { return 0; }
    std::vector<int> m_scenes;
    std::string m_scenePayType;
    std::string m_payButtonContent;
};
#endif

// Copies the player's base and game parts into the platform's own record
// (the platform layer keeps the coins of it).
#if __has_include("BaseGamePlat.h")
inline void copyUserToPlat(BaseGamePlat* plat, const UserInfo& user) {
    plat->setUserCoin(user.gameInfo.Coin);
}
#else
inline void copyUserToPlat(BaseGamePlat* plat, const UserInfo& user) {
    plat->m_userInfo.baseInfo = user.baseInfo;
    plat->m_userInfo.gameInfo = user.gameInfo;
}
#endif
