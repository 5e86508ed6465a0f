// The platform operations of the facade: each is handed unchanged to the
// attached platform object, with a fixed result when none is attached.
// Main thread only.
#include "GameManager.h"

#include "Utils.h"

void GameManager::setGamePlat(BaseGamePlat* plat) {
    // The platform let go of may outlive the manager: it must not call back.
    if (m_pGamePlat && m_pGamePlat != plat && m_pGamePlat->gamePlatEvent() == this)
        m_pGamePlat->unregistGamePlatEvent();
    // The old platform is not deleted here; its owner remains responsible for it. Null detaches,
    // after which the methods below do nothing or return their fixed results.
    m_pGamePlat = plat;
    if (plat) plat->registGamePlatEvent(this);
}

BaseGamePlat* GameManager::getGamePlat() { return m_pGamePlat; }

// This is the platform's login. The login to the game server is sent by onConnectResult once a
// connection stands.
void GameManager::login(bool flag) {
    if (m_pGamePlat) m_pGamePlat->login(flag);
}
// Ends the platform's session alone; loginOut is the call that goes to the game server.
void GameManager::logout(bool flag) {
    if (m_pGamePlat) m_pGamePlat->logout(flag);
}
// An empty text can mean that no platform is attached, so callers should not take it as proof that
// the action ran.
std::string GameManager::doAction(platActionID id, std::string text) {
    return m_pGamePlat ? m_pGamePlat->doAction(id, text) : "";
}

// The purchases always hand the platform 0 as its last int.
void GameManager::buyItemWithDlg(int count, int goodsId, int userId, std::string note,
                                 std::string passfield, bool needprotect, bool personalized,
                                 paySceneID scene, std::string sceneDetail) {
    // Count comes before goods id here and in buyItemDirect, while buyItem and buyWithThirdParty
    // take the goods id first. All are plain ints, so the compiler does not notice a swap.
    if (m_pGamePlat)
        m_pGamePlat->buyItemWithDlg(count, goodsId, userId, note, passfield, needprotect,
                                    personalized, scene, sceneDetail, 0);
}
void GameManager::buyItemDirect(int count, int goodsId, int userId, std::string note,
                                std::string passfield, bool personalized, paySceneID scene,
                                std::string sceneDetail) {
    // Takes no needprotect flag, unlike the purchase with a dialog; the other arguments keep the
    // same order.
    if (m_pGamePlat)
        m_pGamePlat->buyItemDirect(count, goodsId, userId, note, passfield, personalized, scene,
                                   sceneDetail, 0);
}
void GameManager::buyItem(int goodsId, int count, int userId, bool personalized, paySceneID scene,
                          std::string sceneDetail) {
    // A purchase without a platform is dropped silently: there is no result or event here that
    // would tell the caller.
    if (m_pGamePlat) m_pGamePlat->buyItem(goodsId, count, userId, personalized, scene, sceneDetail, 0);
}
// Always the in-game pay scene and no scene detail.
void GameManager::buyWithThirdParty(int goodsId, int count, int userId, std::string type) {
    // 100000 is the same scene value that getPaySceneType falls back to, so the two should be
    // changed together.
    if (m_pGamePlat) m_pGamePlat->buyWithThirdParty(goodsId, count, userId, type, 0, 100000, "");
}

void GameManager::openCustomerServiceUrl(std::string url) {
    if (m_pGamePlat) m_pGamePlat->openCustomerServiceUrl(url);
}
// Without a platform the drawer counts as unlocked.
bool GameManager::isDrawerLocked() { return m_pGamePlat ? m_pGamePlat->isDrawerLocked() : false; }
std::string GameManager::getPayTypeBuyPayScene() {
    return m_pGamePlat ? m_pGamePlat->getPayTypeBuyPayScene() : "";
}
void GameManager::showWebView(std::string a, std::string b, std::string c) {
    if (m_pGamePlat) m_pGamePlat->showWebView(a, b, c);
}
void GameManager::newExchangeFare(std::string a, std::string b, std::string c) {
    if (m_pGamePlat) m_pGamePlat->newExchangeFare(a, b, c);
}
// The version is kept by the platform, not by the manager. A value set before setGamePlat is lost
// and is not passed on when a platform is attached later.
void GameManager::setGameVersion(int v) {
    if (m_pGamePlat) m_pGamePlat->setGameVersion(v);
}
void GameManager::setMinSDKVersion(int v) {
    if (m_pGamePlat) m_pGamePlat->setMinSDKVersion(v);
}
// 0 is the result without a platform, so it should not be read as a real version.
int GameManager::getGameVersion() { return m_pGamePlat ? m_pGamePlat->getGameVersion() : 0; }
int GameManager::getMinSDKVersion() { return m_pGamePlat ? m_pGamePlat->getMinSDKVersion() : 0; }
// Follows the same rule as the versions: with no platform attached the item data is not stored
// anywhere.
void GameManager::setItemInfo(int goodsId, ItemInfo info) {
    if (m_pGamePlat) m_pGamePlat->setItemInfo(goodsId, info);
}
void GameManager::exchangeFare(std::string a, int b, std::string c) {
    if (m_pGamePlat) m_pGamePlat->exchangeFare(a, b, c);
}
void GameManager::showNotice(std::string a, std::string b) {
    if (m_pGamePlat) m_pGamePlat->showNotice(a, b);
}
void GameManager::moreGame(std::string a, std::string b) {
    if (m_pGamePlat) m_pGamePlat->moreGame(a, b);
}
void GameManager::gameHelp(std::string a, int b, std::string c) {
    if (m_pGamePlat) m_pGamePlat->gameHelp(a, b, c);
}
void GameManager::activity(std::string a, int b, std::vector<int> c) {
    if (m_pGamePlat) m_pGamePlat->activity(a, b, c);
}
void GameManager::activation(std::string a, std::string b) {
    if (m_pGamePlat) m_pGamePlat->activation(a, b);
}
int GameManager::getGameType() { return m_pGamePlat ? m_pGamePlat->getGameType() : 0; }
// The address comes back through url. With no platform the result is false and url keeps the
// caller's text, so it should be used only after a true result.
bool GameManager::existMoreGame(std::string& url) {
    return m_pGamePlat ? m_pGamePlat->existMoreGame(url) : false;
}
void GameManager::popWebView(bool show, std::string url, int x, int y, int w, int h) {
    if (m_pGamePlat) m_pGamePlat->popWebView(show, url, x, y, w, h);
}
void GameManager::dataReport(std::string a, std::string b) {
    if (m_pGamePlat) m_pGamePlat->dataReport(a, b);
}
void GameManager::payByOrders(std::string orders) {
    if (m_pGamePlat) m_pGamePlat->payByOrders(orders);
}
void GameManager::canclePayByOrders(std::string orders) {
    if (m_pGamePlat) m_pGamePlat->canclePayByOrders(orders);
}
// Starts the request and returns nothing; the bills are read separately through getUsableBills.
void GameManager::reqUsableBills() {
    if (m_pGamePlat) m_pGamePlat->reqUsableBills();
}
// An empty map is also the answer without a platform, so it does not prove that there are no
// bills.
std::map<int, int> GameManager::getUsableBills() {
    return m_pGamePlat ? m_pGamePlat->getUsableBills() : std::map<int, int>();
}
std::map<int, ItemInfo> GameManager::getGoodsItems() {
    return m_pGamePlat ? m_pGamePlat->getGoodsItems() : std::map<int, ItemInfo>();
}
// This and the other address getters below return an empty text without a platform; callers should
// test for that before opening a page.
std::string GameManager::getExchangeFareUrl(std::string a, std::string b) {
    return m_pGamePlat ? m_pGamePlat->getExchangeFareUrl(a, b) : "";
}
std::string GameManager::getNoticeUrl(std::string a, std::string b) {
    return m_pGamePlat ? m_pGamePlat->getNoticeUrl(a, b) : "";
}
std::string GameManager::getMoreGameUrl(std::string a, std::string b) {
    return m_pGamePlat ? m_pGamePlat->getMoreGameUrl(a, b) : "";
}
std::string GameManager::getGameHelpUrl(std::string a, std::string b) {
    return m_pGamePlat ? m_pGamePlat->getGameHelpUrl(a, b) : "";
}
std::string GameManager::getActivityUrl(std::string a, std::vector<int> b) {
    return m_pGamePlat ? m_pGamePlat->getActivityUrl(a, b) : "";
}
std::string GameManager::getActivationUrl(std::string a, std::string b) {
    return m_pGamePlat ? m_pGamePlat->getActivationUrl(a, b) : "";
}
std::string GameManager::getFullUrl(std::string a, std::string b, std::string c, std::string d) {
    return m_pGamePlat ? m_pGamePlat->getFullUrl(a, b, c, d) : "";
}
// Without a platform the caller gets a default ItemInfo, with nothing in the result to mark it as
// missing.
ItemInfo GameManager::getItemInfo(int goodsId) {
    return m_pGamePlat ? m_pGamePlat->getItemInfo(goodsId) : ItemInfo();
}
// The fallback is a cast number, so callers always receive a scene value and never an error.
paySceneID GameManager::getPaySceneType() {
    return m_pGamePlat ? m_pGamePlat->getPaySceneType() : static_cast<paySceneID>(100000);
}

// The sequence text is "<server id>#<first>#<second>"; the server id is that
// of the server chosen last (-1 before any).
void GameManager::loginViedoBinding(int a, int b, int position, int count) {
    // With server 12, a = 3 and b = 450 the text is "12#3#450". The id is that of the chosen
    // server, which changes as soon as a move begins, before the new server has accepted the
    // login.
    std::string seq = int2string(m_curShard.serverid) + "#" + int2string(a) + "#" + int2string(b);
    if (m_pGamePlat) m_pGamePlat->loginViedoBinding(seq, position, count);
}
void GameManager::logoutViedo() {
    if (m_pGamePlat) m_pGamePlat->logoutViedo();
}
// Takes the same arguments as openSelfViedo but reaches another platform call, so the two are not
// interchangeable.
void GameManager::openViedo(int a, int b, int c, videoInfo rect) {
    if (m_pGamePlat) m_pGamePlat->openViedo(a, b, c, rect);
}
void GameManager::openSelfViedo(int a, int b, int c, videoInfo rect) {
    if (m_pGamePlat) m_pGamePlat->openSelfViedo(a, b, c, rect);
}
