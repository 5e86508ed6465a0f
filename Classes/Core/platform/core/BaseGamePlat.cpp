/*
 * Carries host results to the game on the main thread and keeps the record of the host user. A
 * host callback parses its text, updates the record under m_dataMutex and queues a message under
 * m_mutex; onGamePlatUpdate takes messages off in order, runs their work and fires their event.
 * init asks the host for the device details through doAction, which the concrete bridge supplies,
 * and setGameVersion must come before it if the login client is to get the right version.
 */
#include "BaseGamePlat.h"

#include <cstring>

#include "AccountLogin.h"
#include "GameInfoSave.h"
#include "HostActions.h"
#include "Log.h"
#include "PlatJson.h"
#include "PlatUserJson.h"
#include "Utils.h"

namespace {
constexpr char kDevelopmentSignKey[] = "Vk7#pL2q!Zr9@xT4m$Wc8&nB5^hJ3*dF6e";
static_assert(sizeof(kDevelopmentSignKey) == 35, "the key has 34 characters");
}  // namespace

const char* const BaseGamePlat::kDefaultSignKey = kDevelopmentSignKey;
const char* const BaseGamePlat::kSignKeySetting = "plat_sign_key";

BaseGamePlat::BaseGamePlat(HostSlot slot)
    : m_accountLogin(new AccountLogin()), m_signKey(kDefaultSignKey) {
    if (slot == HostSlot::Take) g_pIPlat::attach(this);
}

BaseGamePlat::~BaseGamePlat() {
    // Repeated for a derived class that does not detach in its own destructor; GamePlatAndroid has
    // done so by now.
    detachFromHost();
    // The client is reference counted, so the bridge gives up its reference instead of deleting
    // it.
    m_accountLogin->release();
}

void BaseGamePlat::detachFromHost() {
    g_pIPlat::detach(this);
}

void BaseGamePlat::setGameVersion(int version) {
    m_gameVersion = version;
}

void BaseGamePlat::setMinSDKVersion(int version) {
    m_minSDKVersion = version;
}

int BaseGamePlat::getGameVersion() {
    return m_gameVersion;
}

int BaseGamePlat::getMinSDKVersion() {
    return m_minSDKVersion;
}

void BaseGamePlat::init(int gameId, std::string loginUrl) {
    m_gameId = gameId;
    m_signKey = GameInfoSave::instance()->getStringForKey(kSignKeySetting, kDefaultSignKey);
    // All host answers are fetched before the lock is taken, so m_dataMutex is never held while
    // the host runs and perhaps calls back.
    std::string imei = doAction(HostAction::DeviceId, "");
    std::string channel = doAction(HostAction::Channel, "");
    std::string language = doAction(HostAction::Language, "");
    std::string network = doAction(HostAction::Network, "");
    int carrier = string2int(doAction(HostAction::Carrier, ""));
    {
        Lock guard(m_dataMutex);
        m_accountLogin->setGameIdText(int2string(gameId));
        m_accountLogin->setRequestTag("com.velkora.mobile." + int2string(gameId));
        m_accountLogin->setLoginUrl(loginUrl);
        m_accountLogin->setImei(imei);
        m_accountLogin->setChannelId(channel);
        // The version is copied at this moment; a later setGameVersion does not reach the login
        // client until init runs again.
        m_accountLogin->setVer(int2string(m_gameVersion));
        m_accountLogin->setLanguange(language);
        m_accountLogin->setNetwork(network);
        m_accountLogin->setCarrier(carrier);
    }
    // The host's setting is inverted: 1 means music off, so it is stored as false.
    bool musicOff = string2int(doAction(HostAction::MusicSetting, "")) == 1;
    GameInfoSave::instance()->setPlatMusic(!musicOff);
}

// ---- the queue ----

void BaseGamePlat::pushMessage(PlatMessageStruct message) {
    Lock guard(m_mutex);
    m_messages.push_back(std::move(message));
}

void BaseGamePlat::runOnMainThread(std::function<void()> work) {
    PlatMessageStruct message;
    // The id is left at its default, which onGamePlatUpdate takes as work without an event.
    message.work = std::move(work);
    pushMessage(std::move(message));
}

void BaseGamePlat::onGamePlatUpdate() {
    m_accountLogin->checkTimeLimit();
    for (;;) {
        PlatMessageStruct message;
        {
            // The lock covers only the removal. Work and listeners run without it, so they may
            // queue messages themselves; work queued by work still runs in this call if no event
            // comes before it.
            Lock guard(m_mutex);
            if (m_messages.empty()) return;
            message = std::move(m_messages.front());
            m_messages.pop_front();
        }
        if (message.work) message.work();
        if (message.id == 0) continue;  // work only: no event, no frame used
        void* data = message.data.get();
        // Listeners get kind 2 as a plain C string, not as the std::string that holds it; other
        // kinds are passed as the payload's own pointer. Either is valid only during the event, so
        // a listener must copy what it keeps.
        if (message.kind == 2 && data) data = const_cast<char*>(static_cast<std::string*>(data)->c_str());
        fireEvent(0, message.id, data);
        return;  // the payload goes with message, after every listener
    }
}

// ---- the host user ----

PlatUserInfo BaseGamePlat::currentUser() {
    Lock guard(m_dataMutex);
    return m_platUserInfo;
}

void BaseGamePlat::onLoginBack(int code, std::string text) {
    engine::log("login back code:%d", code);
    if (code == 1) {
        // Success with text that does not parse still queues event 301, but with null data, so
        // listeners must test for it. Other codes queue 302 with the host's text.
        onVerifyBack(301, parseLoginInfo(text) ? &m_platUserInfo : nullptr);
        return;
    }
    engine::log("login failed:%s", text.c_str());
    PlatMessageStruct message;
    message.id = 302;
    message.kind = 2;
    message.data = makePlatPayload(new std::string(text));
    pushMessage(std::move(message));
}

bool BaseGamePlat::parseLoginInfo(std::string json) {
    Json::Value answer;
    // Text that does not parse leaves the stored user as it was.
    if (!PlatJson::parse(json, &answer)) return false;
    PlatUserInfo user;
    {
        Lock guard(m_dataMutex);
        PlatUserInfo& u = m_platUserInfo;
        readPlatUserAnswer(answer, "accountName", "nickName", u);
        u.thirdIntExtra = PlatJson::number(answer, "thirdIntExtra");
        u.platType = PlatJson::number(answer, "platType");
        u.platId = PlatJson::text(answer, "platId");
        u.verified = true;
        u.imei = m_accountLogin->getImei();
        u.channel = m_accountLogin->getChannelId();
        u.lang = m_accountLogin->getLanguanger();
        u.network = m_accountLogin->getNetwork();
        u.carrier = m_accountLogin->getCarrrier();
        u.ver = int2string(m_gameVersion);
        // The copy lets the code below read the addresses after the lock is released.
        user = u;
    }
    std::string head = user.UnauditedpicUrl.empty() ? user.picUrl : user.UnauditedpicUrl;
    int userId = user.userId;
    // Settings are written on the main thread. When onLoginBack is the caller, this work enters
    // the queue before its event 301, so the head address is stored by the time listeners hear of
    // the login.
    runOnMainThread([userId, head] { GameInfoSave::instance()->setHeadurl(userId, head); });
    engine::log("login content:m_platUserInfo.UnauditedpicUrl %s  m_platUserInfo.picUrl %s",
                user.UnauditedpicUrl.c_str(), user.picUrl.c_str());
    return true;
}

void BaseGamePlat::onVerifyBack(int id, const PlatUserInfo* user) {
    PlatMessageStruct message;
    message.id = id;
    message.kind = 3;
    if (user) {
        Lock guard(m_dataMutex);
        // onLoginBack passes the record itself, already up to date; a user from elsewhere is
        // copied in first.
        if (user != &m_platUserInfo) m_platUserInfo = *user;
        // The message owns its own copy, so a login that arrives before delivery does not change
        // what this event reports.
        message.data = makePlatPayload(new PlatUserInfo(m_platUserInfo));
    }
    pushMessage(std::move(message));
}

PlatUserInfo* BaseGamePlat::getPlatUserInfo() {
    // With game type 1 the host is asked afresh on each call, and the stored user is replaced by
    // its answer; with type 0 the last stored user is used.
    if (getGameType() == 1 && !parseLoginInfo(doAction(HostAction::CurrentUser, "")))
        return nullptr;
    // The next call overwrites this snapshot, so callers must not keep the pointer as a lasting
    // record.
    m_platUserView = currentUser();
    return &m_platUserView;
}

int BaseGamePlat::getGameType() {
    return doAction(HostAction::GameType, "") == "1" ? 1 : 0;
}

void BaseGamePlat::parsePlatData(std::string json) {
    Json::Value data;
    if (!PlatJson::parse(json, &data)) return;
    PlatMessageStruct message;
    // Subtype 0 becomes event 305 with the address as text, and 1 becomes event 306 with a pointer
    // to the scene id. Any other number queues nothing.
    switch (PlatJson::number(data, "subtype")) {
    case 0:
        message.id = 305;
        message.kind = 2;
        message.data = makePlatPayload(new std::string(PlatJson::text(data, "url")));
        break;
    case 1:
        message.id = 306;
        message.kind = 0;
        message.data = makePlatPayload(new int(PlatJson::number(data, "sceneid")));
        break;
    default:
        return;
    }
    pushMessage(std::move(message));
}

void BaseGamePlat::setUserInfo(const UserInfo& user) {
    Lock guard(m_dataMutex);
    m_userInfo = user;
}

UserInfo BaseGamePlat::getUserInfo() {
    Lock guard(m_dataMutex);
    return m_userInfo;
}
