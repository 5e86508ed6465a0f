#pragma once

// What the game manager needs of the platform object: the bridge's own
// classes, and the one copy the manager makes into them.
#include "BaseGamePlat.h"
#include "PlatformRecords.h"
#include "PlayerRecords.h"
#include "SDKGloableData.h"

// The platform layer keeps the own coins of the player's record.
inline void copyUserToPlat(BaseGamePlat* plat, const UserInfo& user) {
    plat->setUserCoin(user.gameInfo.Coin);
}
