#pragma once

#include <cstdint>

namespace localserver {

// The command ids of the game server (the client's numbering) and the error
// codes of refused requests, for the parts of GameProtocol.
namespace game_ids {

enum : uint32_t {
    kLogin = 100,
    kLogout = 101,
    kUserinfo = 102,
    kHeartBeat = 105,
    kMailCount = 130,
    kMailContent = 131,
    kDelMail = 132,
    kExpression = 162,
    kEnterTable = 200,
    kTableList = 201,
    kChat = 202,
    kLeaveTable = 207,
    kReady = 208,
    kPlayerEnter = 210,
    kPlayerUpdate = 211,
    kPlayerLeave = 212,
    kScenePlayerNum = 216,
    kGameMessage = 302,
    kNotice = 308,
    kQueryKeepLogin = 312,
    kGetKeepLogin = 313,
    kGameCfg = 315,
    kNewGameCfg = 317,
    kReadyNotice = 319,
    kChangeUserInfo = 323,
    kMyFare = 100001,
    kRemainFare = 100003,
    kMyRank = 100020,
    kTodayStar = 100021,
    kCoinRank = 100022,
    kPointRank = 100023,
};

enum : int {
    kNotLoggedIn = 1,
    kMalformed = 2,
    kNoSuchPlayer = 3,
    kNotAtTable = 7,
    kGameRefused = 8,
    kClaimedAlready = 9,
    kRefusedText = 10,
    kFaultMode = 99,  // an error frame sent on purpose
};

}  // namespace game_ids
}  // namespace localserver
