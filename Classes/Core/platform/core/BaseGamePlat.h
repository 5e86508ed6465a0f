#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "GameEventProducer.h"
#include "IGamePlat.h"
#include "IGamePlatEvent.h"
#include "IPlat.h"
#include "ItemInfo.h"
#include "MyMutex.h"
#include "PlatMessageStruct.h"
#include "PlatUserInfo.h"
#include "UserInfo.h"

class AccountLogin;

// The platform-independent core of the bridge to the host: the host user, the
// goods and the bills the host can charge, the queue that carries host results
// to the main thread as game events, signed web-page addresses and the JSON
// requests of sharing and video. A concrete bridge adds the host calls
// (doAction and the purchases); everything here reaches the host through
// doAction.
//
// Threads:
// - Every IGamePlat operation, registGamePlatEvent, onGamePlatUpdate and the
//   destructor: main thread.
// - onLoginBack, onPayBack, onEventBack and pushMessage: any thread (host
//   threads). They only parse, update the records below under m_dataMutex and
//   queue; settings writes and game-server requests they cause are queued as
//   work that onGamePlatUpdate runs on the main thread.
// - m_mutex guards m_messages; m_dataMutex guards m_platUserInfo, m_goods,
//   m_usableBills, m_userInfo and the device details of m_accountLogin. The
//   two are never held together, and neither is held across a callback.
// - Getters return copies; getPlatUserInfo returns a main-thread snapshot.
class BaseGamePlat : public IGamePlat, public GameEventProducer, public IPlat {
public:
    // The development key of the web pages' signatures (34 characters); the
    // key in use is the setting kSignKeySetting, which must equal the web
    // server's.
    static const char* const kDefaultSignKey;
    static const char* const kSignKeySetting;

    // Whether the bridge takes the process's one host-callback slot
    // (g_pIPlat). The game's bridge does; a further platform object (the game
    // manager's own) leaves it to the game's bridge, so host logins and
    // payments keep reaching the screens.
    enum class HostSlot { Take, Leave };

    explicit BaseGamePlat(HostSlot slot = HostSlot::Take);
    virtual ~BaseGamePlat();
    BaseGamePlat(const BaseGamePlat&) = delete;
    BaseGamePlat& operator=(const BaseGamePlat&) = delete;

    void setGameVersion(int version) override;
    void setMinSDKVersion(int version) override;
    int getGameVersion() override;
    int getMinSDKVersion() override;
    void init(int gameId, std::string loginUrl) override;
    void setItemInfo(int goodsId, ItemInfo info) override;
    void loginViedoBinding(std::string seq, int position, int videoCount) override;
    void logoutViedo() override;
    void openViedo(int position, int state, int viewId, videoInfo rect) override;
    void openSelfViedo(int position, int state, int viewId, videoInfo rect) override;
    void exchangeFare(std::string base, int value, std::string type) override;
    void showNotice(std::string base, std::string type) override;
    void moreGame(std::string base, std::string type) override;
    void gameHelp(std::string base, int value, std::string type) override;
    void activity(std::string base, int value, std::vector<int> ids) override;
    void newExchangeFare(std::string base, std::string templ, std::string type) override;
    // At most one host event per call (work queued before it runs first).
    void onGamePlatUpdate() override;
    PlatUserInfo* getPlatUserInfo() override;
    void activation(std::string base, std::string type) override;
    int getGameType() override;
    bool existMoreGame(std::string& url) override;
    void showWebView(std::string base, std::string templ, std::string rgb) override;
    void popWebView(bool show, std::string url, int x, int y, int width, int height) override;
    void dataReport(std::string base, std::string report) override;
    void payByOrders(std::string orders) override;
    void canclePayByOrders(std::string orders) override;
    void reqUsableBills() override;
    std::map<int, int> getUsableBills() override;
    std::map<int, ItemInfo> getGoodsItems() override;
    std::string getExchangeFareUrl(std::string base, std::string type) override;
    std::string getNoticeUrl(std::string base, std::string type) override;
    std::string getMoreGameUrl(std::string base, std::string type) override;
    std::string getGameHelpUrl(std::string base, std::string type) override;
    std::string getActivityUrl(std::string base, std::vector<int> ids) override;
    std::string getActivationUrl(std::string base, std::string type) override;
    std::string getFullUrl(std::string base, std::string type, std::string templ,
                           std::string rgb) override;
    // A goods id that is not configured gives a default record and is not added.
    ItemInfo getItemInfo(int goodsId) override;
    bool isDrawerLocked() override { return false; }
    void queryGameFriendsInfo() override;
    void sendToQQGameFriend(std::string title, std::string summary, std::string openId,
                            std::string targetUrl, std::string imageUrl, int act,
                            std::string previewText, std::string gameTag) override;
    void sendToWXGameFriend(std::string title, std::string description, std::string openId,
                            std::string messageExt, std::string thumbMediaId,
                            std::string mediaTagName, std::string msdkExtInfo) override;
    void sendToQQ(std::string scene, std::string title, std::string desc, std::string url,
                  std::string imgUrl, int imgUrlLen) override;
    void sendToWeiXin(std::string title, std::string desc, std::string mediaTagName,
                      std::string thumbImgUrl, std::string messageExt) override;
    void sendToWeixinWithPhoto(std::string scene, std::string mediaTagName, std::string imgUrl,
                               std::string messageExt, std::string messageAction) override;
    void msdkLogin(std::string subSdkName, bool isLogin) override;

    void onLoginBack(int code, std::string text) override;
    void onPayBack(int code, std::string text) override;
    std::string onEventBack(int code, std::string text) override;
    void onVerifyBack(int id, const PlatUserInfo* user) override;

    virtual void uploadHeadFromLocal() {}
    virtual void uploadHeadFromPhotograph() {}

    void registGamePlatEvent(IGamePlatEvent* sink) { m_platEvent = sink; }
    void unregistGamePlatEvent() { m_platEvent = nullptr; }
    IGamePlatEvent* gamePlatEvent() const { return m_platEvent; }

    void pushMessage(PlatMessageStruct message);
    bool parseLoginInfo(std::string json);
    void parsePlatData(std::string json);

    // The own player's profile, which the game manager copies in from its
    // user record; the host's coin-level question reads its coins.
    void setUserInfo(const UserInfo& user);
    UserInfo getUserInfo();
    // The verify client (owned; reference counted).
    AccountLogin* getAccountLogin() { return m_accountLogin; }
    void setSignKey(std::string key) { m_signKey = std::move(key); }
    const std::string& getSignKey() const { return m_signKey; }

protected:
    // Takes the bridge out of the callback gate; the most derived destructor
    // calls it first, so no callback runs while the object is taken apart.
    void detachFromHost();
    // The current host user (a copy, under the data lock).
    PlatUserInfo currentUser();
    // Queues work for the main thread with no event of its own.
    void runOnMainThread(std::function<void()> work);

    int m_gameId = 0;

private:
    struct UsableBillsUpdate;
    std::string onCodeMoneyArray(const std::string& text);
    std::string onCoinLevel(int code, const std::string& text);
    std::string onHeadAddress(const std::string& text);
    std::string onProfileChange(const std::string& text);
    std::string onPlatCoin(const std::string& text);
    std::string signedText(const std::vector<std::string>& fields, size_t limit);
    std::string versionAnswer();
    std::string channelAnswer();

    IGamePlatEvent* m_platEvent = nullptr;
    AccountLogin* m_accountLogin;
    PlatUserInfo m_platUserInfo;
    std::atomic<int> m_gameVersion{0};
    std::atomic<int> m_minSDKVersion{0};
    std::map<int, ItemInfo> m_goods;
    std::string m_signKey;
    std::map<int, int> m_usableBills;
    UserInfo m_userInfo;
    std::deque<PlatMessageStruct> m_messages;
    MyMutex m_mutex;
    MyMutex m_dataMutex;
    PlatUserInfo m_platUserView;  // main thread: what getPlatUserInfo points to
};
