#pragma once

// What the game manager needs of the platform object: the bridge's own
// classes.
#include "BaseGamePlat.h"
#include "PlatformRecords.h"
#include "PlayerRecords.h"
#include "SDKGloableData.h"

