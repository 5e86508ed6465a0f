#pragma once

#include <string>
#include <vector>

// Records of host events, each queued on the heap as the data of its event.

// Event 2105: an order the host proposes to the player.
struct PayOrder {
    std::string order;
    std::string desc;
    int goodsid = 0;
    std::string htmlMsg;
};

struct QQFriend {
    bool isFriend = false;
    int distance = 0;
    std::string lang;
    std::string country;
    std::string city;
    std::string timestamp;
    std::string nickName;
    std::string province;
    std::string gpsCity;
    std::string gender;
    std::string pictureLarge;
    std::string pictureSmall;
    std::string pictureMiddle;
    std::string openId;
};

// Event 2120.
struct FriendQueryResult {
    int flag = 0;
    std::vector<QQFriend> persons;
};

// Event 2121.
struct PlatformNotice {
    int platform = 0;
    int flag = 0;
    std::string extInfo;
    std::string desc;
};

// Events 3001 to 3004.
struct ViedoStateNotify {
    int thirdId = 0;
    int position = 0;
    int state = 0;
};
