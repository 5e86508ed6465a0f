#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FrameServer.h"
#include "JunqiTable.h"
#include "ServerData.h"

namespace localserver {

// The game server's side of the protocol, for every client of one frame
// server: login (checked against the players' keys), the own profile, the
// players per scene, table lists, the two configuration answers, entering and
// leaving tables, readiness and the Junqi games at the tables (JunqiTable),
// heartbeats and logout; what the players at a table tell each other and
// learn of each other (GameProtocolTable.cpp): chat lines, expressions, a
// player away from the game and back, coins; and what the lobby asks
// (GameProtocolLobby.cpp): mail (count, list, deletion), the rankings and
// today's stars, the exchange tickets (own and per scene, with the next
// release), the login streak and its daily reward, and the profile the client
// reports. The HTTP services change profiles and credit purchases through
// changeProfile and creditPurchase; every change of a profile is pushed to the
// player's connections as a user-info answer (102), and every change of coins
// (a game's ticket and stake, a purchase, a login reward) also to the
// player's table as its player record (211) and to every player as the
// rankings that show coins (100022, 100020, 100021). Each connection is a
// session; each player's record (coins, games won, lost, drawn and left, the
// table they sit at) is kept for the life of the server, across
// reconnections; a player logged in on a second connection is logged out of
// the first, which is told with the error "logged in elsewhere". Other
// commands are logged and not answered. A body that does not parse, and a
// refused request, are answered with an error frame.
//
// A player whose connection drops during a game, or who logs in elsewhere,
// keeps the seat; the game's clocks go on, and the other player is told the
// player is away (a notice, 308). Logged in again, the login answer says so
// (IsGameing 1), and an enter request, whatever it asks, takes the player
// back to that game at once: the enter answer (200) with both players
// seated, then 1001, 1002 and 3002 when a flag is shown; the other player is
// told the player is back. A ready request at a running game is answered
// with the game as it stands (1001, 1002, 3002) as well. A player who stays
// away loses when its turns have run out the time-out limit, and its seat is
// then freed (212 to the other). Leaving or logging out during a game loses
// it at once.
//
// Threads: the frame calls come on the frame server's serving thread; the
// counters under m_statsMutex may be read from any thread.
class GameProtocol : public FrameHandler {
public:
    using LogFn = std::function<void(const std::string& line)>;
    // Seconds since 1970: the login reward's days, the tickets' release times.
    using WallClock = std::function<long long()>;

    // data not owned, outlives this; clock empty: the system's.
    GameProtocol(const ServerData& data, LogFn log,
                 const JunqiTable::Options& game = JunqiTable::Options(),
                 WallClock clock = nullptr);

    void onOpen(int connection) override;
    void onFrame(int connection, const LocalFrame& frame, std::vector<Out>& out) override;
    void onClose(int connection, std::vector<Out>& out) override;
    bool wantsClose(int connection) override;
    int msUntilDue() override;
    void onDue(std::vector<Out>& out) override;

    // Players logged in at the moment.
    int loggedIn() const;
    // Fault mode: asked at every login that would succeed; true refuses it.
    void setLoginRefusal(std::function<bool()> refuse) { m_refuseLogin = std::move(refuse); }
    // An error frame for the command and extra of a frame.
    static LocalFrame errorFrame(uint32_t cmdId, uint32_t extra, int code, const std::string& text);

    // A profile change the profile service has checked: the fields set are
    // changed. Answers "" when done, otherwise why it was refused.
    struct ProfileChange {
        int userId = 0;
        bool hasNick = false;
        std::string nick;
        bool hasHead = false;
        int head = 0;
        bool hasSex = false;
        int sex = 1;
    };
    std::string changeProfile(const ProfileChange& change, std::vector<Out>& out);
    // A paid order the payment service has checked: its goods' coins are
    // credited once per order. Answers "" when done (*coin: the coins after),
    // otherwise why it was refused.
    struct Purchase {
        int userId = 0;
        int goodsId = 0;
        int count = 0;
        std::string order;
    };
    std::string creditPurchase(const Purchase& purchase, std::vector<Out>& out, int* coin);

    static constexpr size_t kMaxDeletedMails = 100;  // ids in one deletion
    static constexpr size_t kRankRows = 50;
    static constexpr size_t kMaxPaidOrders = 100000;
    static constexpr size_t kMaxNickBytes = 18;
    static constexpr size_t kMaxChatBytes = 256;
    static constexpr int kMaxRecipients = 8;
    static constexpr int kHeads = 20;

private:
    struct TableKey {
        int scene, room, table;
        bool operator<(const TableKey& o) const {
            return std::tie(scene, room, table) < std::tie(o.scene, o.room, o.table);
        }
        bool operator==(const TableKey& o) const {
            return std::tie(scene, room, table) == std::tie(o.scene, o.room, o.table);
        }
    };
    struct Session {
        int userId = 0;  // 0 until logged in
        bool closing = false;
        bool seated = false;
        bool joined = false;  // receives the game messages of its table
        TableKey table{0, 0, 0};
    };
    struct Context {
        int connection;
        const LocalFrame& request;
        std::vector<Out>& out;
        Session& session;
    };
    using Handler = void (GameProtocol::*)(Context& c);
    struct Command {
        uint32_t cmdId;
        const char* name;
        bool needsLogin;
        Handler handler;
    };
    static const Command kCommands[];

    void onLogin(Context& c);
    void onLogout(Context& c);
    void onUserInfo(Context& c);
    void onHeartBeat(Context& c);
    void onTableList(Context& c);
    void onScenePlayerNum(Context& c);
    void onGameCfg(Context& c);
    void onNewGameCfg(Context& c);
    void onEnterTable(Context& c);
    void onLeaveTable(Context& c);
    void onReady(Context& c);
    // The seated player is ready (or, at a running game, comes back to it).
    void readySeat(Context& c, JunqiTable& table, int seat);
    // The session's player is told its running game as it stands (1001,
    // 1002, 3002) and follows it from now on.
    void resumeSeat(Context& c, JunqiTable& table, int seat);
    void onReadyNotice(Context& c);
    void onGameMessage(Context& c);
    // GameProtocolTable.cpp:
    void onChat(Context& c);
    void onExpression(Context& c);
    // Parses a chat line or an expression and finds whom it goes to: the
    // sender is at a table and names at most kMaxRecipients. *to: empty
    // (everyone at the table), or the sender and those named. False when
    // refused (and answered so).
    template <class Request>
    bool readTalk(Context& c, const char* what, Request* request, std::set<int>* to);
    void toTable(std::vector<Out>& out, const TableKey& key, const std::set<int>& only,
                 uint32_t cmdId, const std::string& body);
    // No connection follows the player's running game any more.
    void leftBehind(const TableKey& key, int userId, std::vector<Out>& out);
    // The other player at the table is shown the player's nickname and the text.
    void tellOther(const TableKey& key, int userId, const std::string& text, std::vector<Out>& out);
    // GameProtocolLobby.cpp:
    void onMailCount(Context& c);
    void onMailList(Context& c);
    void onDeleteMail(Context& c);
    void onKeepLoginState(Context& c);
    void onKeepLoginClaim(Context& c);
    void onMyFare(Context& c);
    void onRemainFare(Context& c);
    void onMyRank(Context& c);
    void onTodayStars(Context& c);
    void onCoinRank(Context& c);
    void onPointRank(Context& c);
    void onChangeUserInfo(Context& c);
    // Players ordered by a field, best first (ties by user id).
    std::vector<const Player*> ranked(int Player::*field) const;
    // The answers of the rankings that show coins, also pushed when coins
    // change; the own place in the orders given by ranked.
    std::string ownRankBody(const Player& player, const std::vector<const Player*>& byCoins,
                            const std::vector<const Player*>& byPoints) const;
    std::string todayStarsBody() const;
    std::string coinRankBody() const;
    // The player's record went through a change: every connection of theirs
    // is sent the profile.
    void pushUserInfo(int userId, std::vector<Out>& out);
    // The players' coins (and games) changed: each is sent the profile,
    // everyone at their table the changed fields of their player record
    // (211), and every player logged in the coin rankings again, with the own
    // place; so the game screen, the lobby and the rankings show one number.
    void tellCoins(const std::vector<int>& userIds, std::vector<Out>& out);
    std::string recordChangeBody(const Player& player) const;
    // Coins and tickets stay within 0 and what the protocol's int32 carries.
    static void add(int& value, long long amount);

    void reply(Context& c, uint32_t cmdId, const std::string& body);
    void replyError(Context& c, int code, const std::string& text);
    void endSessionsElsewhere(int connection, int userId, std::vector<Out>& out);
    void toUser(std::vector<Out>& out, int userId, uint32_t cmdId, const std::string& body);
    void leaveTable(Session& session, std::vector<Out>& out);
    void freeSeat(const TableKey& key, int seat, std::vector<Out>& out);
    // Frees the seats of a table whose players have no connection at it.
    void dropAbsent(const TableKey& key, std::vector<Out>& out);
    // Sends what the table's game asked for and keeps the players' records.
    void relay(const TableKey& key, JunqiTable::Out& game, std::vector<Out>& out);
    void toSeat(std::vector<Out>& out, const TableKey& key, int userId, uint32_t cmdId,
                const std::string& body);
    static std::string placeOf(const TableKey& key);  // "scene S room R table T"
    bool runningTable(int userId, TableKey* key) const;
    JunqiTable* seatedTable(const Session& session, int* seat);
    std::string enterAnswer(const TableKey& key);
    std::string userInfoBody(const Player& player) const;
    std::string tablePlayerBody(const Player& player, int seat) const;
    Player* player(int userId);
    const Scene* scene(int senceId) const;
    void log(const std::string& line) const;
    long long wallSeconds() const;
    long long today() const { return wallSeconds() / 86400; }

    const ServerData& m_data;  // not owned
    WallClock m_clock;
    LogFn m_log;
    std::function<bool()> m_refuseLogin;  // may be empty
    std::map<int, Player> m_players;    // by user id, the session's records
    std::map<int, Session> m_sessions;  // by connection
    JunqiTable::Options m_gameOptions;
    std::map<TableKey, JunqiTable> m_tables;  // only tables with someone seated
    std::set<uint32_t> m_unserved;            // commands logged as not served
    std::set<int> m_away;                     // players away from their running game
    std::set<std::string> m_paidOrders;       // orders credited, at most kMaxPaidOrders
    mutable std::mutex m_statsMutex;
    int m_loggedIn = 0;  // guarded by m_statsMutex
};

}  // namespace localserver
