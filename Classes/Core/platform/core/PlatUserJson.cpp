#include "PlatUserJson.h"

#include "PlatJson.h"
#include "PlatUserInfo.h"

void readPlatUserAnswer(const Json::Value& answer, const char* accountKey, const char* nickKey,
                        PlatUserInfo& u) {
    u.userId = PlatJson::decimalText(answer, "userId");
    u.key = PlatJson::text(answer, "key");
    u.time = PlatJson::number(answer, "time");
    u.gender = PlatJson::text(answer, "gender") == "F" ? 0 : 1;
    u.accountName = PlatJson::text(answer, accountKey);
    u.nickName = PlatJson::text(answer, nickKey);
    u.icon = PlatJson::decimalText(answer, "icon");
    u.picUrl = PlatJson::text(answer, "iconUrl");
    u.UnauditedpicUrl = PlatJson::text(answer, "unauditedIconUrl");
    u.deviceToken = PlatJson::text(answer, "deviceToken");
    u.platCoin = PlatJson::decimalRealText(answer, "platCoin");
}
