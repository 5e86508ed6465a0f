#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AnswerContext.h"
#include "IGameServerEvent.h"
#include "ITableEvent.h"
#include "LocalClient.h"

// What the client makes of the frames the local server sends one of its
// connections: each frame is parsed into the answer type the client's
// command table names for its command (the full parse) and dispatched to the
// client's own answer handler, which ends in the table's and the game
// manager's callbacks kept here, with the link's caches in between (player
// records merged by 211 as the client merges them). Frames the client drops
// (no answer type, error frames, bodies that do not parse) are counted.
//
// Threads: the test's thread.
class ClientReader final : public ITableEvent, public IGameServerEvent {
public:
    explicit ClientReader(testing_support::LocalClient* client) : m_client(client) {}

    // Reads and dispatches frames until the condition holds; false when no
    // frame came within the client's limit first.
    bool readUntil(const std::function<bool()>& done);
    void read(const testing_support::TestFrame& frame);
    // The last game message of that id, parsed; false when none came.
    template <class Msg>
    bool lastGame(int gameCmdId, Msg* out) const {
        for (auto m = gameMessages.rbegin(); m != gameMessages.rend(); ++m)
            if (m->gameCmdId == gameCmdId) return out->ParseFromString(m->bytes);
        return false;
    }
    // The last record of the user a 211 brought; false when none did.
    bool lastUpdate(int userId, PlayerInfo* out) const;

    struct GameMessage {
        int gameCmdId;
        std::string bytes;
    };

    std::vector<int> commands;  // of every frame read, in order
    std::vector<GsChatMsg> chats;
    std::vector<GsInteractiveExpr> expressions;
    std::vector<NotifyStru> notices;
    std::vector<EnterTable> entered;
    std::vector<PlayerInfo> entering;  // 210
    std::vector<PlayerInfo> updated;   // 211, merged
    std::vector<int> left;             // 212
    std::vector<GameMessage> gameMessages;
    std::vector<UserInfo> profiles;  // 102
    std::vector<RankList> coinRanks;
    std::vector<SelfRank> ownRanks;
    std::vector<TodayStar> stars;
    std::vector<GsGameCfg> gameCfgs;  // 315
    int gameStarts = 0;
    int gameEnds = 0;
    int dropped = 0;
    LinkCaches caches;

    // ITableEvent
    using IGameServerEvent::onEnterTable;
    void onPlayerChat(int, GsChatMsg chat) override { chats.push_back(std::move(chat)); }
    void onInteractiveExpr(int, GsInteractiveExpr e) override {
        expressions.push_back(std::move(e));
    }
    void onEnterTable(int, const EnterTable* table) override { entered.push_back(*table); }
    void onPlayerEnter(int, const PlayerInfo* player) override { entering.push_back(*player); }
    void onPlayerUpdate(int, const PlayerInfo* player) override { updated.push_back(*player); }
    void onPlayerLeave(int, int userId) override { left.push_back(userId); }
    void onGameStart(int) override { ++gameStarts; }
    void onGameEnd(int) override { ++gameEnds; }
    void onGameMessage(int, const tutorial::Pro_GameMsg* message) override;
    // IGameServerEvent
    void onNotifyMsg(NotifyStru notice) override { notices.push_back(std::move(notice)); }
    void onUserGameInfo(int, UserInfo user) override { profiles.push_back(std::move(user)); }
    void onCoinRank(RankList list) override { coinRanks.push_back(std::move(list)); }
    void onMyRank(SelfRank rank) override { ownRanks.push_back(rank); }
    void onTodayStar(TodayStar star) override { stars.push_back(std::move(star)); }
    void onGameCfg(GsGameCfg cfg) override { gameCfgs.push_back(std::move(cfg)); }

private:
    testing_support::LocalClient* m_client;  // not owned
};
