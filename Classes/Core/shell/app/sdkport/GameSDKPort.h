#pragma once

#include <string>

#include "PlayerRecords.h"

class GameSDK;
class IGame;
class IGameEvent;
struct PlatUserInfo;

// Everything the shell, the screens and the game controller ask of the game
// manager, as plain functions on the holder. The manager's own headers declare
// the host user and the profile change themselves, and so does the bridge; a
// source that included both would not compile, so the shell reaches the
// manager only through here, and this file's source sees no bridge header.
// The host user is the same record on both sides, passed by pointer.
//
// Every function accepts a null holder and then does nothing (or answers the
// default record, 0 or false).
//
// Threads: main thread only, like the manager.
namespace GameSDKPort {

GameSDK* create();
void destroy(GameSDK* sdk);

void init(GameSDK* sdk, int gameId, PlatUserInfo* user);
void update(GameSDK* sdk);
void addListener(GameSDK* sdk, IGameEvent* listener);
void removeListener(GameSDK* sdk, IGameEvent* listener);
void regGame(GameSDK* sdk, IGame* game);

UserInfo getUserInfo(GameSDK* sdk);
TableInfo getEnterTableInfo(GameSDK* sdk);
int getUserId(GameSDK* sdk);
void startGame(GameSDK* sdk, int sceneId, bool autoReady);
void reqOnline(GameSDK* sdk);
void reqMailContent(GameSDK* sdk, int type);
void reqPcbh(GameSDK* sdk, int flag);
void reqConfigInfo(GameSDK* sdk, std::string channel, std::string version);
void reqActiveConf(GameSDK* sdk, std::string channel, int version);
void reqSwitchConf(GameSDK* sdk, std::string channel, int gameVersion, int appVersion);

}  // namespace GameSDKPort
