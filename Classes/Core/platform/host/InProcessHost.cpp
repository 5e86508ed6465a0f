#include "InProcessHost.h"

#include <json/value.h>

#include "HostActions.h"
#include "HostCallbacks.h"
#include "PlatJson.h"
#include "Utils.h"

InProcessHost::InProcessHost(HostConfig config) : m_config(std::move(config)) {}

void InProcessHost::record(Call call) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_calls.push_back(std::move(call));
}

void InProcessHost::setConfig(HostConfig config) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_config = std::move(config);
}

HostConfig InProcessHost::config() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_config;
}

void InProcessHost::setAnswer(int id, std::string answer) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_answers[id] = std::move(answer);
}

std::vector<InProcessHost::Call> InProcessHost::calls() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_calls;
}

std::vector<std::string> InProcessHost::actionLog() {
    std::vector<std::string> log;
    for (const Call& call : calls())
        if (call.kind == "action")
            log.push_back(call.text.empty() ? int2string(call.id)
                                            : int2string(call.id) + ":" + call.text);
    return log;
}

void InProcessHost::clearCalls() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_calls.clear();
}

std::string InProcessHost::loginJson(const HostConfig& c) {
    Json::Value json(Json::objectValue);
    json["userId"] = c.userId;
    json["key"] = c.key;
    json["time"] = static_cast<Json::Int64>(gettime());
    json["gender"] = c.gender;
    json["accountName"] = c.accountName;
    json["nickName"] = c.nickName;
    json["icon"] = c.icon;
    json["iconUrl"] = c.iconUrl;
    json["unauditedIconUrl"] = c.unauditedIconUrl;
    json["deviceToken"] = c.deviceToken;
    json["platCoin"] = c.platCoin;
    json["thirdIntExtra"] = c.thirdIntExtra;
    json["platType"] = c.platType;
    json["platId"] = c.platId;
    return PlatJson::write(json);
}

void InProcessHost::deliverLogin() {
    HostConfig c = config();
    std::string text = c.loginSucceeds ? loginJson(c) : c.loginFailText;
    HostCallbacks::loginBack(c.loginSucceeds ? 1 : 0, &text);
}

void InProcessHost::login(bool flag) {
    record({"login", flag ? 1 : 0, ""});
    deliverLogin();
}

void InProcessHost::logout(bool flag) {
    record({"logout", flag ? 1 : 0, ""});
}

void InProcessHost::autoLogin() {
    record({"autoLogin", 0, ""});
    deliverLogin();
}

void InProcessHost::pay(const std::string& json) {
    record({"pay", 0, json});
    purchase(json, config());
}

void InProcessHost::purchase(const std::string& text, const HostConfig& c) {
    Json::Value order;
    if (!PlatJson::parse(text, &order)) {
        std::string failure = "not a purchase";
        HostCallbacks::payBack(0, &failure);
        return;
    }
    const Json::Value* id = PlatJson::member(order, "goodsid");
    std::string goodsId =
        id && id->isString() ? id->asString() : int2string(id ? PlatJson::toInt(*id) : 0);
    if (c.payResult == "fail") {
        std::string failure = "payment refused";
        HostCallbacks::payBack(0, &failure);
    } else if (c.payResult == "order") {
        Json::Value proposal(Json::objectValue);
        proposal["order"] = "order-" + goodsId;
        proposal["desc"] = PlatJson::text(order, "goodsname");
        proposal["goodsid"] = string2int(goodsId);
        proposal["htmlMsg"] = PlatJson::text(order, "goodsdesc");
        std::string event = PlatJson::write(proposal);
        HostCallbacks::event(105, &event);
    } else {
        Json::Value result(Json::objectValue);
        result["goodsid"] = goodsId;
        result["goodscount"] = PlatJson::number(order, "goodscount");
        result["goodsname"] = PlatJson::text(order, "goodsname");
        result["passfield"] = PlatJson::text(order, "passfield");
        std::string done = PlatJson::write(result);
        HostCallbacks::payBack(1, &done);
    }
}

std::string InProcessHost::answerFor(int id, const std::string& text, const HostConfig& c) {
    switch (id) {
    case HostAction::AppVersion: return c.appVersion;
    case HostAction::DeviceId: return c.deviceId;
    case HostAction::Channel: return c.channel;
    case HostAction::MusicSetting: return c.musicOff ? "1" : "0";
    case HostAction::GameType: return int2string(c.gameType);
    case HostAction::SearchPath: return c.searchPath;
    case HostAction::CurrentUser: return loginJson(c);
    case HostAction::Language: return c.language;
    case HostAction::Network: return c.network;
    case HostAction::Carrier: return c.carrier;
    case HostAction::GameVersion: return c.gameVersion;
    case HostAction::DrawerLocked: return c.drawerLocked ? "0" : "1";
    case HostAction::PayTypeUsable:
        return ("," + c.payTypes + ",").find("," + text + ",") != std::string::npos ? "1" : "0";
    case HostAction::MoreGamesOffer: {
        Json::Value offer(Json::objectValue);
        offer["ret"] = c.moreGameUrl.empty() ? 1 : 0;
        offer["url"] = c.moreGameUrl;
        return PlatJson::write(offer);
    }
    default: return "";
    }
}

std::string InProcessHost::action(int id, const std::string& text) {
    record({"action", id, text});
    HostConfig c;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto fixed = m_answers.find(id);
        if (fixed != m_answers.end()) return fixed->second;
        c = m_config;
    }
    switch (id) {
    case HostAction::PayWithDialog:
    case HostAction::PayDirect:
    case HostAction::PayThirdParty:
        purchase(text, c);
        return "";
    case HostAction::UsableBills: {
        Json::Value answer(Json::objectValue);
        answer["codeMoneyArr"] = Json::Value(Json::arrayValue);
        std::vector<std::string> prices;
        splitToVector(text, prices, ",");
        for (const std::string& price : prices) {
            if (price.empty()) continue;
            int code = string2int(price);
            auto bill = c.bills.find(code);
            Json::Value pair(Json::arrayValue);
            pair.append(code);
            pair.append(bill == c.bills.end() ? code : bill->second);
            answer["codeMoneyArr"].append(pair);
        }
        std::string event = PlatJson::write(answer);
        HostCallbacks::event(106, &event);
        return "";
    }
    default:
        return answerFor(id, text, c);
    }
}
