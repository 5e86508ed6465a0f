#pragma once

#include <map>
#include <string>

// What a host application knows of its user and device, as the in-process
// host and the Java host class answer it. The same names are the keys of the
// Java host's configuration text ("key=value" lines).
struct HostConfig {
    // The user the host logs in.
    std::string userId = "10001";
    std::string key = "host-login-key";
    std::string accountName = "player10001";
    std::string nickName = "Player";
    std::string gender = "M";
    std::string icon = "0";
    std::string iconUrl;
    std::string unauditedIconUrl;
    std::string deviceToken = "device-token";
    std::string platCoin = "0";
    int platType = 1;
    std::string platId;
    int thirdIntExtra = 0;
    bool loginSucceeds = true;
    std::string loginFailText = "login refused";

    // The device and the build.
    std::string channel = "desktop";
    std::string appVersion = "1.0.0";  // action 9
    std::string gameVersion = "1";     // action 40
    std::string deviceId = "desktop-0001";
    std::string language = "zh_CN";
    std::string network = "wifi";
    std::string carrier = "0";
    bool musicOff = false;
    int gameType = 0;
    std::string searchPath;
    bool drawerLocked = false;
    std::string payTypes;  // usable pay types, comma-separated (action 50)
    std::string moreGameUrl;

    // Purchases: "success", "fail" or "order" (the host proposes an order).
    std::string payResult = "success";
    // Price -> money the host charges (the answer to action 43); a price not
    // listed is charged as it is.
    std::map<int, int> bills;
};
