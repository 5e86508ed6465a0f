#pragma once

// The records and small types the game manager's interfaces speak in.
#include <string>

#include "GameCfgRecords.h"
#include "GameConfigTypes.h"
#include "PlatSeam.h"
#include "PlatformRecords.h"
#include "PlayerRecords.h"
#include "RankMatchRecords.h"
#include "ServiceRecords.h"
#include "TableRecords.h"
#include "WebRecords.h"

// Event 560: a head picture has been stored.
struct HeadPicture {
    int userId = 0;
    std::string path;
};
