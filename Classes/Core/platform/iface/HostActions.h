#pragma once

#include "PlatTypes.h"

// The host actions the program sends (doAction(id, text)); what each sends
// and answers is noted at its sender.
namespace HostAction {
constexpr platActionID OpenBrowser = 2;
constexpr platActionID ClockWarning = 3;
constexpr platActionID Toast = 4;
constexpr platActionID ExitApp = 6;
constexpr platActionID AppVersion = 9;
constexpr platActionID DeviceId = 10;
constexpr platActionID Channel = 11;
constexpr platActionID MoreGamesPage = 12;
constexpr platActionID UpdateAddress = 14;
constexpr platActionID MusicSetting = 18;
constexpr platActionID DeviceInfo1 = 20;
constexpr platActionID DeviceInfo3 = 21;
constexpr platActionID PayWithDialog = 24;
constexpr platActionID GameType = 25;
constexpr platActionID SearchPath = 26;
constexpr platActionID CurrentUser = 27;
constexpr platActionID MoreGamesOffer = 28;
constexpr platActionID WebView = 29;
constexpr platActionID InGame = 30;
constexpr platActionID PushText = 32;
constexpr platActionID PopWebView = 34;
constexpr platActionID PayDirect = 35;
constexpr platActionID Language = 36;
constexpr platActionID Network = 37;
constexpr platActionID Carrier = 38;
constexpr platActionID ServerLoginResult = 39;
constexpr platActionID GameVersion = 40;
constexpr platActionID DataReport = 41;
constexpr platActionID PayOrders = 42;
constexpr platActionID UsableBills = 43;
constexpr platActionID CancelOrders = 48;
constexpr platActionID DrawerLocked = 49;
constexpr platActionID PayTypeUsable = 50;
constexpr platActionID PayThirdParty = 51;
constexpr platActionID CleanHeadCache = 53;
constexpr platActionID FindHead = 54;
constexpr platActionID WebGoodsQuery = 59;
constexpr platActionID QueryFriends = 60;
constexpr platActionID ShareQQFriend = 61;
constexpr platActionID ShareWXFriend = 62;
constexpr platActionID ShareQQ = 63;
constexpr platActionID ShareWeiXin = 64;
constexpr platActionID SharePhoto = 66;
constexpr platActionID SocialLogin = 67;
constexpr platActionID DeviceInfo2 = 100;
constexpr platActionID VideoBind = 1001;
constexpr platActionID VideoOpen = 1002;
constexpr platActionID VideoOpenOwn = 1003;
constexpr platActionID VideoLeave = 1005;
}  // namespace HostAction
