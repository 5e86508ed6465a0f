#pragma once

#include <string>

// The profile fields a change sets (only the non-empty texts are sent).
struct UserChangeInfo {
    std::string PicUrl;
    std::string PicUrl2;
    std::string NickName;
    int Sex = 0;
    std::string DeviceToken;
};

// The sink through which the bridge hands a profile change to the game
// manager, which sends it to the game server. Called on the main thread.
class IGamePlatEvent {
public:
    virtual void reqChangeUserInfo(UserChangeInfo change) { (void)change; }

protected:
    ~IGamePlatEvent() = default;
};
