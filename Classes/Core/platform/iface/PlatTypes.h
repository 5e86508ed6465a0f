#pragma once

// The small value types of the platform interface.

// A host action number; any int may be passed (the known ones are listed in
// HostActions.h).
typedef int platActionID;

// Where a purchase was started.
typedef int paySceneID;
constexpr paySceneID kPaySceneInGame = 100000;  // also the default
constexpr paySceneID kPaySceneCoinsTooFew = 200001;
constexpr paySceneID kPaySceneLobby = 200003;
constexpr paySceneID kPaySceneShop = 400001;
constexpr paySceneID kPaySceneProfile = 500001;

// A rectangle on the screen for the host's video views.
struct videoInfo {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
