#pragma once

#include "PlayerRecords.h"
#include "PopupLayer.h"

namespace engine {
class ImageView;
}

// The card of one player of the table (tag and z 125): name, head, coins,
// points, wins and losses; for the player also fares and user id. A touch
// outside its background closes it.
//
// Threads: main thread only.
class UserDetail : public PopupLayer {
public:
    static UserDetail* create();
    bool init() override;

    // View seat 0 is the player, 1 the opponent.
    void setPlayerInfo(PlayerInfo player, int viewSeat);

protected:
    UserDetail() = default;
};
