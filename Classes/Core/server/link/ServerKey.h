#pragma once

#include <tuple>

// The key of a server link: ordered by game id, then server id.
struct ServerKey {
    int serverId = 0;
    int gameId = 0;

    bool operator<(const ServerKey& other) const {
        return std::tie(gameId, serverId) < std::tie(other.gameId, other.serverId);
    }
    bool operator==(const ServerKey& other) const {
        return serverId == other.serverId && gameId == other.gameId;
    }
    bool operator!=(const ServerKey& other) const { return !(*this == other); }
};
