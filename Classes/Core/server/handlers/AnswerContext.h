#pragma once

#include <vector>

#include "PlayerRecords.h"
#include "Table.pb.h"

class IGameServerEvent;
class ITableEvent;

// What a server link remembers of its answers: the own profile, the last
// table list and the people at the current table, kept as whole protocol
// records so that partial updates can be merged into them.
//
// Threads: main thread only (the answer handlers).
class LinkCaches {
public:
    UserInfo userInfo;
    TableList tableList;

    // The cached player with that user id, or null.
    tutorial::Ans_TablePlayerInfo* getPlayer(int userId);
    // Removes the first cached player with that user id; the others keep their order.
    void delPlayers(int userId);
    // Replaces a cached player of the same user id, if any, by a copy at the end.
    void addPlayers(const tutorial::Ans_TablePlayerInfo& player);
    void addPlayers(tutorial::Ans_TablePlayerInfo&& player);
    void clearPlayers() { m_players.clear(); }
    const std::vector<tutorial::Ans_TablePlayerInfo>& players() const { return m_players; }

private:
    std::vector<tutorial::Ans_TablePlayerInfo> m_players;
};

// Everything an answer handler may touch: who answered, the frame's extra
// number, the two sinks (either may be null: it is then skipped) and the
// link's caches.
struct AnswerContext {
    int serverId = 0;
    int extra = 0;
    IGameServerEvent* listener = nullptr;  // not owned: the game manager
    ITableEvent* table = nullptr;          // not owned: the table
    LinkCaches* caches = nullptr;          // not owned: the link's
};
