#pragma once

#include <string>

#include "CurlSetup.h"

// One resource-pack request: which pack of which game, and the base address
// its file name is appended to.
struct DownRes {
    int gameid = 0;
    int version = 0;
    std::string module;   // such as "sound"
    std::string variant;  // such as "default"
    std::string url;
    engine::TransferLimits limits = engine::TransferLimits::forPacks();
};
