#pragma once

// The host user and the profile change are the platform bridge's records; the
// server link sends them as they are.
#include "IGamePlatEvent.h"
#include "PlatUserInfo.h"
