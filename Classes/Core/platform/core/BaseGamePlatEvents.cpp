// Host events: BaseGamePlat::onEventBack and the records it queues.
#include "BaseGamePlat.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "GameInfoSave.h"
#include "HostEventRecords.h"
#include "Log.h"
#include "PlatJson.h"
#include "Utils.h"

namespace {

PlatMessageStruct message(int id, int kind, PlatPayload data) {
    PlatMessageStruct m;
    m.id = id;
    m.kind = kind;
    m.data = std::move(data);
    return m;
}

ViedoStateNotify videoState(const Json::Value& v) {
    ViedoStateNotify state;
    state.thirdId = PlatJson::number(v, "thirdId");
    state.position = PlatJson::number(v, "position");
    state.state = PlatJson::number(v, "state");
    return state;
}

// A JSON number as its decimal text (a fraction dropped); "" for anything else.
std::string numberText(const Json::Value* v) {
    if (!v || v->isBool() || !v->isNumeric()) return "";
    if (v->isInt64()) return std::to_string(v->asInt64());
    if (v->isUInt64()) return std::to_string(v->asUInt64());
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::trunc(v->asDouble()));
    return text;
}

QQFriend qqFriend(const Json::Value& v) {
    QQFriend f;
    f.isFriend = PlatJson::flag(v, "isFriend");
    f.distance = PlatJson::number(v, "distance");
    f.lang = PlatJson::text(v, "lang");
    f.country = PlatJson::text(v, "country");
    f.city = PlatJson::text(v, "city");
    f.timestamp = numberText(PlatJson::member(v, "timestamp"));
    f.nickName = PlatJson::text(v, "nickName");
    f.province = PlatJson::text(v, "province");
    f.gpsCity = PlatJson::text(v, "gpsCity");
    f.gender = PlatJson::text(v, "gender");
    f.pictureLarge = PlatJson::text(v, "pictureLarge");
    f.pictureSmall = PlatJson::text(v, "pictureSmall");
    f.pictureMiddle = PlatJson::text(v, "pictureMiddle");
    f.openId = PlatJson::text(v, "openId");
    return f;
}

}  // namespace

std::string BaseGamePlat::onEventBack(int code, std::string text) {
    // 109 carries the device token, which stays out of the log.
    engine::log("onEventBack  msg=%s  code =%d", code == 109 ? "***" : text.c_str(), code);
    Json::Value json;
    const bool parsed = PlatJson::parse(text, &json);
    switch (code) {
    case 1:
        return int2string(m_gameVersion);
    case 2:
        return int2string(m_minSDKVersion);
    case 102:
        parsePlatData(text);
        break;
    case 103:
        pushMessage(message(2103, 2, makePlatPayload(new std::string(text))));
        break;
    case 104:
        pushMessage(message(2104, -1, noPlatPayload()));
        break;
    case 105:
        if (parsed) {
            auto* order = new PayOrder();
            order->order = PlatJson::text(json, "order");
            order->desc = PlatJson::text(json, "desc");
            order->goodsid = PlatJson::number(json, "goodsid");
            order->htmlMsg = PlatJson::text(json, "htmlMsg");
            pushMessage(message(2105, 3, makePlatPayload(order)));
        }
        break;
    case 106:
        return onCodeMoneyArray(text);
    case 107:
        return onCoinLevel(code, text);
    case 108:
        return onHeadAddress(text);
    case 109:
        return onProfileChange(text);
    case 110: {
        std::string position = parsed ? int2string(PlatJson::number(json, "position")) : "";
        pushMessage(message(2108, 2, makePlatPayload(new std::string(position))));
        break;
    }
    case 115:
        pushMessage(message(2106, 2, makePlatPayload(new std::string(text))));
        break;
    case 116:
        return onPlatCoin(text);
    case 120:
        if (parsed) {
            auto* result = new FriendQueryResult();
            result->flag = PlatJson::number(json, "flag");
            const Json::Value* persons = PlatJson::member(json, "persons");
            if (result->flag == 0 && persons && persons->isArray())
                for (const Json::Value& person : *persons) result->persons.push_back(qqFriend(person));
            pushMessage(message(2120, 3, makePlatPayload(result)));
        }
        break;
    case 121:
        if (parsed) {
            auto* notice = new PlatformNotice();
            notice->platform = PlatJson::number(json, "platform");
            notice->flag = PlatJson::number(json, "flag");
            notice->extInfo = PlatJson::text(json, "extInfo");
            notice->desc = PlatJson::text(json, "desc");
            pushMessage(message(2121, 3, makePlatPayload(notice)));
        }
        break;
    case 1001:
        pushMessage(message(3001, 3,
                            makePlatPayload(new ViedoStateNotify(
                                parsed ? videoState(json) : ViedoStateNotify()))));
        break;
    case 1002:
        pushMessage(message(3002, 3, makePlatPayload(new ViedoStateNotify())));
        break;
    case 1003:
        pushMessage(message(3003, 3, makePlatPayload(new ViedoStateNotify())));
        break;
    case 1004: {
        auto* states = new std::vector<ViedoStateNotify>();
        if (parsed && json.isArray())
            for (const Json::Value& v : json) states->push_back(videoState(v));
        pushMessage(message(3004, 3, makePlatPayload(states)));
        break;
    }
    case 1005:
        pushMessage(message(3005, 0,
                            makePlatPayload(new int(parsed ? PlatJson::number(json, "position") : 0))));
        break;
    default:
        break;
    }
    return "";
}

std::string BaseGamePlat::onHeadAddress(const std::string& text) {
    Json::Value json;
    const bool parsed = PlatJson::parse(text, &json);
    int userId;
    std::string head;
    {
        Lock guard(m_dataMutex);
        if (parsed) m_platUserInfo.UnauditedpicUrl = PlatJson::text(json, "data");
        userId = m_platUserInfo.userId;
        head = m_platUserInfo.UnauditedpicUrl;
    }
    PlatMessageStruct m = message(2107, -1, noPlatPayload());
    m.work = [userId, head] { GameInfoSave::instance()->setHeadurl(userId, head); };
    pushMessage(std::move(m));
    return "";
}

std::string BaseGamePlat::onProfileChange(const std::string& text) {
    UserChangeInfo change;
    change.Sex = currentUser().gender;
    change.DeviceToken = text;
    // The sink is read when the work runs: it may change until then.
    runOnMainThread([this, change] {
        if (m_platEvent) m_platEvent->reqChangeUserInfo(change);
    });
    return "";
}

std::string BaseGamePlat::onPlatCoin(const std::string& text) {
    Json::Value json;
    if (!PlatJson::parse(text, &json)) return "";
    {
        Lock guard(m_dataMutex);
        m_platUserInfo.platCoin = PlatJson::real(json, "platCoin");
    }
    pushMessage(message(2109, 3, makePlatPayload(new std::string())));
    return "";
}
