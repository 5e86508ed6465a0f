/*
 * Declares the interface through which game code reaches the host platform without knowing the
 * implementation behind it. Six operations are pure virtual, so the class cannot be instantiated
 * and a concrete bridge must supply them; the rest may be left out. Because those have default
 * bodies, an override whose parameter list drifts from the one here still compiles unless it is
 * marked override, and calls through the interface then run the default.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ItemInfo.h"
#include "PlatTypes.h"

// The forward declaration is enough because only a pointer to the type is passed here; code that
// reads its fields must include the full definition.
struct PlatUserInfo;

// What the screens and the game manager ask of the host platform: login,
// purchases, numbered host actions, web pages, sharing and video. Every
// operation has an empty default (0, false, null, "" or the first argument);
// the bridge overrides what its host supports. Host results come back as game
// events of the bridge, never through these calls.
//
// Threads: main thread only (doAction blocks until the host answers).
class IGamePlat {
public:
    // The default drops the value, so getGameVersion still answers 0 after a set. An
    // implementation has to override setter and getter together, and the same goes for
    // setMinSDKVersion.
    virtual void setGameVersion(int version) { (void)version; }
    virtual void setMinSDKVersion(int version) { (void)version; }
    virtual int getGameVersion() { return 0; }
    virtual int getMinSDKVersion() { return 0; }
    virtual void login(bool flag) { (void)flag; }
    virtual void init(int gameId, std::string loginUrl) { (void)gameId, (void)loginUrl; }
    virtual void logout(bool flag) { (void)flag; }
    virtual void diplayTips(std::string text) { (void)text; }
    virtual void exitGame(bool flag) { (void)flag; }
    virtual void setItemInfo(int goodsId, ItemInfo info) { (void)goodsId, (void)info; }
    // goodsId comes before count here, while buyItemWithDlg and buyItemDirect take count first.
    // Both are int, so a swapped pair compiles: one piece of goods 12 would become twelve pieces
    // of goods 1.
    virtual void buyItem(int goodsId, int count, int userId, bool personalized, paySceneID scene,
                         std::string sceneDetail, int priorityMoney) {
        (void)goodsId, (void)count, (void)userId, (void)personalized, (void)scene,
            (void)sceneDetail, (void)priorityMoney;
    }
    virtual void bindAccount() {}
    virtual void update(std::string text, int value) { (void)text, (void)value; }
    // An empty answer is ambiguous: this default gives it, and so does actionJNI when the host
    // method is not found or throws.
    virtual std::string doAction(platActionID id, std::string text) {
        (void)id, (void)text;
        return "";
    }
    virtual void loginViedoBinding(std::string seq, int position, int videoCount) {
        (void)seq, (void)position, (void)videoCount;
    }
    virtual void logoutViedo() {}
    virtual void openViedo(int position, int state, int viewId, videoInfo rect) {
        (void)position, (void)state, (void)viewId, (void)rect;
    }
    virtual void openSelfViedo(int position, int state, int viewId, videoInfo rect) {
        (void)position, (void)state, (void)viewId, (void)rect;
    }
    virtual void exchangeFare(std::string base, int value, std::string type) {
        (void)base, (void)value, (void)type;
    }
    virtual void showNotice(std::string base, std::string type) { (void)base, (void)type; }
    virtual void moreGame(std::string base, std::string type) { (void)base, (void)type; }
    virtual void gameHelp(std::string base, int value, std::string type) {
        (void)base, (void)value, (void)type;
    }
    virtual void activity(std::string base, int value, std::vector<int> ids) {
        (void)base, (void)value, (void)ids;
    }
    virtual void newExchangeFare(std::string base, std::string templ, std::string type) {
        (void)base, (void)templ, (void)type;
    }
    virtual void openCustomerServiceUrl(std::string base) { (void)base; }
    virtual void onGamePlatUpdate() {}
    // Null is the default answer, so callers must test the pointer before reading through it.
    virtual PlatUserInfo* getPlatUserInfo() { return nullptr; }
    virtual void buyItemWithDlg(int count, int goodsId, int userId, std::string note,
                                std::string passfield, bool needprotect, bool personalized,
                                paySceneID scene, std::string sceneDetail, int priorityMoney) {
        (void)count, (void)goodsId, (void)userId, (void)note, (void)passfield, (void)needprotect,
            (void)personalized, (void)scene, (void)sceneDetail, (void)priorityMoney;
    }
    // Takes the list of buyItemWithDlg without needprotect, so personalized follows passfield
    // directly.
    virtual void buyItemDirect(int count, int goodsId, int userId, std::string note,
                               std::string passfield, bool personalized, paySceneID scene,
                               std::string sceneDetail, int priorityMoney) {
        (void)count, (void)goodsId, (void)userId, (void)note, (void)passfield,
            (void)personalized, (void)scene, (void)sceneDetail, (void)priorityMoney;
    }
    // goodsId is first again, and priorityMoney stands before scene instead of last. paySceneID is
    // a typedef of int, so exchanging those two gives no compile error.
    virtual void buyWithThirdParty(int goodsId, int count, int userId, std::string thirdPartyType,
                                   int priorityMoney, paySceneID scene, std::string sceneDetail) {
        (void)goodsId, (void)count, (void)userId, (void)thirdPartyType, (void)priorityMoney,
            (void)scene, (void)sceneDetail;
    }
    virtual void activation(std::string base, std::string type) { (void)base, (void)type; }
    virtual int getGameType() { return 0; }
    // url is passed by reference so that an override can fill it; the default leaves it untouched,
    // and after false the caller still has whatever it put in.
    virtual bool existMoreGame(std::string& url) {
        (void)url;
        return false;
    }
    virtual void showWebView(std::string base, std::string templ, std::string rgb) {
        (void)base, (void)templ, (void)rgb;
    }
    virtual void popWebView(bool show, std::string url, int x, int y, int width, int height) {
        (void)show, (void)url, (void)x, (void)y, (void)width, (void)height;
    }
    virtual void dataReport(std::string base, std::string report) = 0;
    // BaseGamePlat hands the orders text to doAction unchanged, as it does for canclePayByOrders,
    // so the caller must already supply it in the form the host reads.
    virtual void payByOrders(std::string orders) = 0;
    virtual void canclePayByOrders(std::string orders) = 0;
    // Only starts the query. In BaseGamePlat, getUsableBills keeps returning the earlier map until
    // onCodeMoneyArray has stored the new one.
    virtual void reqUsableBills() = 0;
    // Returned by value, like the goods below, so the caller may iterate over or change its copy
    // without touching what the implementation holds.
    virtual std::map<int, int> getUsableBills() = 0;
    virtual std::map<int, ItemInfo> getGoodsItems() = 0;
    // The address getters from here to getFullUrl default to base unchanged, not to an empty text,
    // so without an override the caller keeps the address it passed in.
    virtual std::string getExchangeFareUrl(std::string base, std::string type) {
        (void)type;
        return base;
    }
    virtual std::string getNoticeUrl(std::string base, std::string type) {
        (void)type;
        return base;
    }
    virtual std::string getMoreGameUrl(std::string base, std::string type) {
        (void)type;
        return base;
    }
    virtual std::string getGameHelpUrl(std::string base, std::string type) {
        (void)type;
        return base;
    }
    virtual std::string getActivityUrl(std::string base, std::vector<int> ids) {
        (void)ids;
        return base;
    }
    virtual std::string getActivationUrl(std::string base, std::string type) {
        (void)type;
        return base;
    }
    virtual std::string getFullUrl(std::string base, std::string type, std::string templ,
                                   std::string rgb) {
        (void)type, (void)templ, (void)rgb;
        return base;
    }
    // An unknown id is no error: the answer is a default-built ItemInfo, here and in BaseGamePlat.
    // A caller that must know whether the goods exist can look the id up in getGoodsItems.
    virtual ItemInfo getItemInfo(int goodsId) {
        (void)goodsId;
        return ItemInfo();
    }
    virtual std::string getPayTypeBuyPayScene() { return ""; }
    // The default is the listed scene number 100000, not 0 as in the other int getters.
    virtual paySceneID getPaySceneType() { return kPaySceneInGame; }
    virtual bool isDrawerLocked() { return false; }
    virtual void queryGameFriendsInfo() {}
    // Seven of the eight parameters are texts, so the compiler does not notice two in the wrong
    // order. openId is third here and in sendToWXGameFriend, but the arguments after it differ.
    virtual void sendToQQGameFriend(std::string title, std::string summary, std::string openId,
                                    std::string targetUrl, std::string imageUrl, int act,
                                    std::string previewText, std::string gameTag) {
        (void)title, (void)summary, (void)openId, (void)targetUrl, (void)imageUrl, (void)act,
            (void)previewText, (void)gameTag;
    }
    virtual void sendToWXGameFriend(std::string title, std::string description, std::string openId,
                                    std::string messageExt, std::string thumbMediaId,
                                    std::string mediaTagName, std::string msdkExtInfo) {
        (void)title, (void)description, (void)openId, (void)messageExt, (void)thumbMediaId,
            (void)mediaTagName, (void)msdkExtInfo;
    }
    virtual void sendToQQ(std::string scene, std::string title, std::string desc, std::string url,
                          std::string imgUrl, int imgUrlLen) {
        (void)scene, (void)title, (void)desc, (void)url, (void)imgUrl, (void)imgUrlLen;
    }
    // This call and sendToWeixinWithPhoto both take five texts, so arguments copied from one to
    // the other compile yet land in the wrong places: mediaTagName is third here and second there.
    virtual void sendToWeiXin(std::string title, std::string desc, std::string mediaTagName,
                              std::string thumbImgUrl, std::string messageExt) {
        (void)title, (void)desc, (void)mediaTagName, (void)thumbImgUrl, (void)messageExt;
    }
    virtual void sendToWeixinWithPhoto(std::string scene, std::string mediaTagName,
                                       std::string imgUrl, std::string messageExt,
                                       std::string messageAction) {
        (void)scene, (void)mediaTagName, (void)imgUrl, (void)messageExt, (void)messageAction;
    }
    virtual void msdkLogin(std::string subSdkName, bool isLogin) { (void)subSdkName, (void)isLogin; }

protected:
    // Protected and not virtual: deleting through an IGamePlat pointer does not compile, so the
    // bridge must be destroyed through its concrete type.
    ~IGamePlat() = default;
};
