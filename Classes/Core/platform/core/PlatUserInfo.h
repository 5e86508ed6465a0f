#pragma once

#include <string>

// The host user: filled by the host's login answer or by the login-verify
// answer, sent to the game server at its login. A plain value.
struct PlatUserInfo {
    unsigned char verifyFlag = 0;
    bool verified = false;
    int userId = -1;
    int platType = 1;
    std::string accountName;
    std::string loginPlatId;
    int icon = 0;
    std::string nickName;
    int gender = 0;  // 0 for "F", 1 for anything else
    int time = 0;
    std::string key;  // the host's login key: never logged
    std::string imei;
    std::string channel;
    std::string ver;
    std::string lang;
    std::string network;
    int carrier = 0;
    std::string picUrl;
    std::string UnauditedpicUrl;
    std::string deviceToken;
    float platCoin = 0.0f;
    int thirdIntExtra = 0;
    std::string platId;
};
