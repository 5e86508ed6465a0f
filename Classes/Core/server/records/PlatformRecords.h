#pragma once

#include <cstdint>
#include <string>

// The host user as the host login fills it; the game-server login sends it.
struct PlatUserInfo {
    uint8_t verifyFlag = 0;
    bool verified = false;
    int userId = -1;
    int platType = 1;
    std::string accountName;
    std::string loginPlatId;
    int icon = 0;
    std::string nickName;
    int gender = 0;
    int time = 0;
    std::string key;  // the host's login key, sent as the certificate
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

// The profile fields to change; empty texts are left as they are.
struct UserChangeInfo {
    std::string PicUrl;
    std::string PicUrl2;
    std::string NickName;
    int Sex = 0;
    std::string DeviceToken;
};
