/*
 * Looks up each incoming frame's command id in a table of handlers, and each handler appends its
 * answers and pushes to an out list of frames addressed by connection. Sessions, kept by
 * connection, and tables, kept by scene, room and table number, are the shared state: a session
 * names its table by key, and the table itself knows who sits where. A game step writes into a
 * JunqiTable::Out, which relay then turns into frames, coin changes and counts of games. As relay
 * may end by erasing the table, callers finish with their table pointer or reference before
 * calling it. Timed steps take the same path through msUntilDue and onDue.
 */
#include "GameProtocol.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "EmptyBodyProto.pb.h"
#include "Game.pb.h"
#include "GameIds.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"
#include "Normal.pb.h"
#include "Room.pb.h"
#include "Table.pb.h"
#include "User.pb.h"

namespace localserver {
namespace {

using namespace game_ids;

// Set on error frames alone; the frames built by reply, toUser and toSeat keep LocalFrame's
// default kind.
constexpr uint8_t kKindError = 3;
// The error code that tells a session its player has logged in on another.
constexpr int kLoggedInElsewhere = -101011;

// Shared by the handlers to turn an answer message into a frame body.
template <class Msg>
std::string bodyOf(const Msg& message) {
    // The partial form skips the check for required fields, so a message with one unset is still
    // written out.
    return message.SerializePartialAsString();
}

}  // namespace

// onFrame searches this from the top and stops at the first match, so a second row with the same
// id would never run. The third column is the login check: handlers marked true may rely on a
// non-zero session user id, while login, logout and heartbeat must cope with 0.
const GameProtocol::Command GameProtocol::kCommands[] = {
    {kLogin, "login", false, &GameProtocol::onLogin},
    {kLogout, "logout", false, &GameProtocol::onLogout},
    {kUserinfo, "user info", true, &GameProtocol::onUserInfo},
    {kHeartBeat, "heartbeat", false, &GameProtocol::onHeartBeat},
    {kEnterTable, "enter table", true, &GameProtocol::onEnterTable},
    {kTableList, "table list", true, &GameProtocol::onTableList},
    {kLeaveTable, "leave table", true, &GameProtocol::onLeaveTable},
    {kReady, "ready", true, &GameProtocol::onReady},
    {kReadyNotice, "ready notice", true, &GameProtocol::onReadyNotice},
    {kGameMessage, "game message", true, &GameProtocol::onGameMessage},
    {kChat, "table chat", true, &GameProtocol::onChat},
    {kExpression, "interactive expression", true, &GameProtocol::onExpression},
    {kScenePlayerNum, "players per scene", true, &GameProtocol::onScenePlayerNum},
    {kGameCfg, "game configuration", true, &GameProtocol::onGameCfg},
    {kNewGameCfg, "game configuration v2", true, &GameProtocol::onNewGameCfg},
    {kMailCount, "mail count", true, &GameProtocol::onMailCount},
    {kMailContent, "mail list", true, &GameProtocol::onMailList},
    {kDelMail, "mail deletion", true, &GameProtocol::onDeleteMail},
    {kQueryKeepLogin, "login streak", true, &GameProtocol::onKeepLoginState},
    {kGetKeepLogin, "login reward", true, &GameProtocol::onKeepLoginClaim},
    {kChangeUserInfo, "profile report", true, &GameProtocol::onChangeUserInfo},
    {kMyFare, "own exchange tickets", true, &GameProtocol::onMyFare},
    {kRemainFare, "exchange tickets per scene", true, &GameProtocol::onRemainFare},
    {kMyRank, "own ranks", true, &GameProtocol::onMyRank},
    {kTodayStar, "today's stars", true, &GameProtocol::onTodayStars},
    {kCoinRank, "coin ranking", true, &GameProtocol::onCoinRank},
    {kPointRank, "points ranking", true, &GameProtocol::onPointRank},
};

// The clock has to be set before the body runs, because today() reads it.
GameProtocol::GameProtocol(const ServerData& data, LogFn log, const JunqiTable::Options& game,
                           WallClock clock)
    : m_data(data), m_clock(std::move(clock)), m_log(std::move(log)), m_gameOptions(game) {
    // The records are copied, so games and logins change m_players and leave the ServerData
    // untouched. The signed-today flag becomes a day number, whole days of 86400 seconds since
    // 1970: a clock at 172800 gives day 2.
    for (const Player& p : data.players()) {
        Player& kept = m_players[p.userId] = p;
        if (p.signedToday) kept.signedDay = today();
    }
}

// Falls back to the system's time when no clock was given.
long long GameProtocol::wallSeconds() const {
    return m_clock ? m_clock() : static_cast<long long>(std::time(nullptr));
}

void GameProtocol::log(const std::string& line) const {
    if (m_log) m_log(line);
}

void GameProtocol::onOpen(int connection) {
    // Assigning a fresh session, not merely inserting one, clears what an earlier connection with
    // the same number may have left.
    m_sessions[connection] = Session();
    log("connection " + std::to_string(connection) + " open");
}

// Runs at most one handler per frame. The session reference stays valid throughout, since
// inserting into a std::map does not move its entries.
void GameProtocol::onFrame(int connection, const LocalFrame& frame, std::vector<Out>& out) {
    Session& session = m_sessions[connection];
    for (const Command& command : kCommands) {
        if (command.cmdId != frame.cmdId) continue;
        Context c{connection, frame, out, session};
        // A user id of 0 means nobody is logged in, which is also the state of a session that was
        // ended by a login elsewhere.
        if (command.needsLogin && session.userId == 0) {
            replyError(c, kNotLoggedIn, "not logged in");
            return;
        }
        (this->*command.handler)(c);
        return;
    }
    // insert reports true for a new id only, so an unserved command is logged once for all
    // connections together, not once per frame.
    if (m_unserved.insert(frame.cmdId).second)
        log("command " + std::to_string(frame.cmdId) + " is not served here (said once)");
}

// Gives up what the session held: its seat, unless a game is running there, then its place in the
// login count, and last the session itself.
void GameProtocol::onClose(int connection, std::vector<Out>& out) {
    auto it = m_sessions.find(connection);
    if (it == m_sessions.end()) return;
    int seat = -1;
    JunqiTable* table = seatedTable(it->second, &seat);
    // With a game running the player stays in the table's own seat list, which is where
    // runningTable finds them at the next login.
    if (table && table->playing()) {
        log("player " + std::to_string(it->second.userId) + " keeps the seat of a running game");
        leftBehind(it->second.table, it->second.userId, out);
    } else {
        leaveTable(it->second, out);
    }
    // A session ended by endSessionsElsewhere already has user id 0 and was counted down there, so
    // it is not counted twice.
    if (it->second.userId != 0) {
        std::lock_guard<std::mutex> lock(m_statsMutex);
        --m_loggedIn;
    }
    // Erased last, because the steps above still read the session through the iterator.
    m_sessions.erase(it);
    log("connection " + std::to_string(connection) + " closed");
}

// Set by a logout; a connection without a session answers false.
bool GameProtocol::wantsClose(int connection) {
    auto it = m_sessions.find(connection);
    return it != m_sessions.end() && it->second.closing;
}

int GameProtocol::loggedIn() const {
    std::lock_guard<std::mutex> lock(m_statsMutex);
    return m_loggedIn;
}

// Null for an unknown id. The pointer goes into the map's own entry, so changes through it are
// kept for later connections.
Player* GameProtocol::player(int userId) {
    auto it = m_players.find(userId);
    return it == m_players.end() ? nullptr : &it->second;
}

const Scene* GameProtocol::scene(int senceId) const {
    for (const Scene& s : m_data.scenes())
        if (s.senceId == senceId) return &s;
    return nullptr;
}

// Answers carry the request's extra value back, unlike frames pushed by toUser and toSeat, which
// leave it at its default.
void GameProtocol::reply(Context& c, uint32_t cmdId, const std::string& body) {
    LocalFrame frame;
    frame.cmdId = cmdId;
    frame.extra = c.request.extra;
    frame.body = body;
    c.out.push_back({c.connection, std::move(frame)});
}

// Static and free of session state, so it also serves for errors that answer no request, such as
// the one a displaced session gets.
LocalFrame GameProtocol::errorFrame(uint32_t cmdId, uint32_t extra, int code,
                                    const std::string& text) {
    tutorial::ErrorMes error;
    error.set_errorcode(code);
    error.set_errormsg(text);
    LocalFrame frame;
    frame.kind = kKindError;
    frame.cmdId = cmdId;
    frame.extra = extra;
    frame.body = bodyOf(error);
    return frame;
}

void GameProtocol::replyError(Context& c, int code, const std::string& text) {
    c.out.push_back({c.connection, errorFrame(c.request.cmdId, c.request.extra, code, text)});
    log("connection " + std::to_string(c.connection) + ": command " +
        std::to_string(c.request.cmdId) + " refused: " + text);
}

// onLogin calls this after counting the new login and before giving the new session its user id.
// With one player logged in the count goes from 1 to 2 there and back to 1 here.
void GameProtocol::endSessionsElsewhere(int connection, int userId, std::vector<Out>& out) {
    for (auto& [other, session] : m_sessions) {
        if (other == connection || session.userId != userId) continue;
        // A running game stays the player's, as when a connection drops: the
        // new connection takes it up again through its enter request.
        int seat = -1;
        JunqiTable* table = seatedTable(session, &seat);
        if (table && table->playing()) {
            // The seat stays in the table; only this session lets go of it, so that it gets no
            // more of the game's messages.
            leftBehind(session.table, userId, out);
            session.seated = false;
            session.joined = false;
        } else {
            leaveTable(session, out);
        }
        out.push_back({other, errorFrame(kLogin, 0, kLoggedInElsewhere, "logged in elsewhere")});
        // From here on commands that need a login are refused on that connection, though it stays
        // open and may log in again.
        session.userId = 0;
        {
            std::lock_guard<std::mutex> lock(m_statsMutex);
            --m_loggedIn;
        }
        log("connection " + std::to_string(other) + ": player " + std::to_string(userId) +
            " logged in elsewhere");
    }
}

void GameProtocol::pushUserInfo(int userId, std::vector<Out>& out) {
    if (const Player* p = player(userId)) toUser(out, userId, kUserinfo, userInfoBody(*p));
}

// Reaches the player's connections whether or not they are at a table; toSeat is the narrower form
// for game messages.
void GameProtocol::toUser(std::vector<Out>& out, int userId, uint32_t cmdId,
                          const std::string& body) {
    for (const auto& [connection, session] : m_sessions) {
        if (session.userId != userId) continue;
        LocalFrame frame;
        frame.cmdId = cmdId;
        frame.body = body;
        out.push_back({connection, std::move(frame)});
    }
}

std::string GameProtocol::userInfoBody(const Player& p) const {
    test::Ans_Pro_GetUserInfo info;
    info.set_userid(p.userId);
    test::Ans_BaseInfo* base = info.mutable_baseinfo();
    base->set_gold(0);
    base->set_nikename(p.nickName);
    base->set_picurl(p.picUrl);
    base->set_loginnum(p.loginNum);
    base->set_loginip(0x7f000001);
    // The moment the answer is built, not a stored login time.
    base->set_lastlogintime(static_cast<int32_t>(std::time(nullptr)));
    base->set_createtime(0);
    test::Ans_GameInfo* game = info.mutable_gameinfo();
    game->set_coin(p.coin);
    game->set_points(p.points);
    game->set_win(p.win);
    game->set_loss(p.loss);
    game->set_equal(p.equal);
    game->set_esc(p.esc);
    game->set_org(0);
    game->set_title(0);
    game->set_orgstate(0);
    game->set_gametime(0);
    return bodyOf(info);
}

// Returns serialized bytes; enterAnswer and onEnterTable parse them back into the player field of
// a larger message.
std::string GameProtocol::tablePlayerBody(const Player& p, int seat) const {
    tutorial::Ans_TablePlayerInfo info;
    info.set_seatid(seat);
    info.set_userid(p.userId);
    info.set_nickname(p.nickName);
    info.set_headurl(p.picUrl);
    info.set_win(p.win);
    info.set_loss(p.loss);
    info.set_equal(p.equal);
    info.set_esc(p.esc);
    info.set_coin(p.coin);
    info.set_points(p.points);
    info.set_sex(p.sex);
    return bodyOf(info);
}

// A refusal for a wrong player, key or game is a normal login answer with ret 1; an error frame is
// sent only for a body that does not parse.
void GameProtocol::onLogin(Context& c) {
    test::Req_Login request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed login");
        return;
    }
    test::Ans_Login answer;
    answer.set_time(static_cast<int32_t>(std::time(nullptr)));
    Player* p = player(request.userid());
    // The certificate is what the host gave the client for this player.
    bool ok = p && request.certstr() == p->key && request.gameid() == m_data.gameId();
    const bool refused = ok && m_refuseLogin && m_refuseLogin();
    ok = ok && !refused;
    answer.set_ret(ok ? 0 : 1);
    answer.set_retmsg(ok        ? "ok"
                      : refused ? "login refused on purpose (fault mode)"
                                : "unknown player, wrong key or wrong game");
    // Looked up before the older session is ended. It goes by the tables' seats, so a game whose
    // player has no connection left is found too.
    TableKey running;
    answer.set_isgameing(ok && runningTable(p->userId, &running) ? 1 : 0);
    reply(c, kLogin, bodyOf(answer));
    log("login " + std::to_string(request.userid()) +
        (ok ? " accepted" : refused ? " refused on purpose (fault mode)" : " refused"));
    // A refused login changes nothing in the session: a player already logged in on this
    // connection stays so.
    if (!ok) return;
    // Another player on the same connection: the one before leaves their seat.
    if (c.session.userId != 0 && c.session.userId != p->userId) leaveTable(c.session, c.out);
    // Counts sessions with a player, so a repeated login or a change of player on the same
    // connection leaves the number as it is.
    if (c.session.userId == 0) {
        std::lock_guard<std::mutex> lock(m_statsMutex);
        ++m_loggedIn;
    }
    // One session per player: the one before is told and ends.
    endSessionsElsewhere(c.connection, p->userId, c.out);
    c.session.userId = p->userId;
    // Raised before the profile is built, so the user info sent right after the login answer
    // includes this login.
    ++p->loginNum;
    reply(c, kUserinfo, userInfoBody(*p));
}

// Sends no answer of its own. The user id is kept so that onClose still lowers the login count;
// the seat is already gone by then.
void GameProtocol::onLogout(Context& c) {
    leaveTable(c.session, c.out);
    c.session.closing = true;
}

void GameProtocol::onUserInfo(Context& c) {
    test::Req_GetUserInfo request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed user info request");
        return;
    }
    // An id of 0 or less, or none, asks for the session's own player.
    int userId = request.userid() > 0 ? request.userid() : c.session.userId;
    if (const Player* p = player(userId))
        reply(c, kUserinfo, userInfoBody(*p));
    else
        replyError(c, 3, "no such player");
}

void GameProtocol::onHeartBeat(Context& c) {
    tutorial::EmptyBody body;
    body.set_option(0);
    reply(c, kHeartBeat, bodyOf(body));
}

void GameProtocol::onTableList(Context& c) {
    tutorial::Req_GetTableList request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed table list request");
        return;
    }
    tutorial::Ans_Pro_GetTableListInfo answer;
    answer.set_gameid(m_data.gameId());
    answer.set_senceid(request.senceid());
    // An unknown scene is not refused: the answer simply lists no tables.
    if (const Scene* s = scene(request.senceid())) {
        for (const Room& room : s->rooms) {
            for (int t = 1; t <= room.tables; ++t) {
                // Tables exist in the map only while someone sits there, so a missing one counts
                // as empty, and find avoids creating it. In a room of 3 tables with one player at
                // the second, the numbers are 0, 1, 0.
                auto it = m_tables.find({s->senceId, room.roomId, t});
                int seated = it == m_tables.end() ? 0 : it->second.seated();
                tutorial::Ans_SimpleTableInfo* info = answer.add_infos();
                info->set_roomid(room.roomId);
                info->set_tableid(t);
                info->set_tablename("Table " + std::to_string(t));
                info->set_propid(0);
                info->set_playernum(seated);
                info->set_standnum(0);
            }
        }
    }
    reply(c, kTableList, bodyOf(answer));
}

// The answer holds two parallel lists, so each scene adds one entry to both, with 0 when nobody
// sits there.
void GameProtocol::onScenePlayerNum(Context& c) {
    tutorial::Ans_GetPlayerNum answer;
    for (const Scene& s : m_data.scenes()) {
        int count = 0;
        for (const auto& [key, table] : m_tables)
            if (key.scene == s.senceId) count += table.seated();
        answer.add_senceids(s.senceId);
        answer.add_nums(count);
    }
    reply(c, kScenePlayerNum, bodyOf(answer));
}

void GameProtocol::onGameCfg(Context& c) {
    gamecfg::Ans_GetGameCfg answer;
    answer.set_gameid(m_data.gameId());
    answer.set_serverid(m_data.serverId());
    for (const Scene& s : m_data.scenes()) {
        gamecfg::TableTypeCfg* type = answer.add_ttlist();
        type->set_typeid_(s.senceId);
        // Both limits are 2, matching the two seats, 0 and 1, that the rest of the code assumes.
        type->set_playernumupper(2);
        type->set_playernumlower(2);
        type->set_entercoinupper(s.enterCoinUpper);
        type->set_entercoinlower(s.enterCoinLower);
        // The limits for sitting down repeat those for entering, since entering a table here takes
        // a seat at once.
        type->set_sitdowncoinupper(s.enterCoinUpper);
        type->set_sitdowncoinlower(s.enterCoinLower);
        type->set_playcoinupper(s.playCoinUpper);
        type->set_playcoinlower(s.playCoinLower);
        type->set_tipcoin(s.tipCoin);
        // The game screen shows this as the stake: what a lost game takes.
        type->set_blind(s.playCoinLower);
    }
    // The login streak's rewards, which the daily claim credits.
    for (const DayReward& r : m_data.dayRewards()) {
        gamecfg::DailyAttCfg* day = answer.add_dalist();
        day->set_attday(r.day);
        day->set_coins(r.coins);
        day->set_points(r.points);
        day->set_fare(r.fare);
    }
    reply(c, kGameCfg, bodyOf(answer));
}

void GameProtocol::onNewGameCfg(Context& c) {
    gamecfg::Ans_GetGameV2Cfg answer;
    answer.set_gameid(m_data.gameId());
    answer.set_serverid(m_data.serverId());
    reply(c, kNewGameCfg, bodyOf(answer));
}

// Order matters: first a running game, then the scene and coin checks, then the old seat is given
// up, and only then a new one is sought.
void GameProtocol::onEnterTable(Context& c) {
    tutorial::Req_EnterTable request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed enter table request");
        return;
    }
    TableKey running;
    if (runningTable(c.session.userId, &running)) {
        // Back to the game that is still being played, whatever was asked:
        // the table with both players seated, then the game as it stands,
        // without waiting for a ready.
        c.session.seated = true;
        c.session.table = running;
        // Sent before resumeSeat, so the client has the table before the messages of its game
        // arrive.
        reply(c, kEnterTable, enterAnswer(running));
        log("player " + std::to_string(c.session.userId) + " returns to its game at " +
            placeOf(running));
        JunqiTable& table = m_tables.at(running);
        resumeSeat(c, table, table.seatOf(c.session.userId));
        return;
    }
    const Scene* s = scene(request.secenid());
    if (!s || s->rooms.empty()) {
        replyError(c, 4, "no such scene");
        return;
    }
    const Player* entering = player(c.session.userId);
    // A negative upper limit means none. With a lower limit of 100 and an upper of -1, 99 coins
    // are refused while 100 or any larger sum passes.
    if (!entering || entering->coin < s->enterCoinLower ||
        (s->enterCoinUpper >= 0 && entering->coin > s->enterCoinUpper)) {
        replyError(c, 6, "coins outside the scene's limits");
        return;
    }
    // Nothing is forfeited here, because a running game would have returned above. The old seat
    // counts as free in the search below, and a player answered "no free seat" has already left
    // it.
    leaveTable(c.session, c.out);
    // The table asked for, or the first with a free seat (a half-full one first).
    const Room* chosenRoom = nullptr;
    int chosenTable = 0;
    // Starts below 0 so that an empty table can win over no table at all.
    int bestSeated = -1;
    for (const Room& room : s->rooms) {
        if (request.roomid() > 0 && room.roomId != request.roomid()) continue;
        for (int t = 1; t <= room.tables; ++t) {
            if (request.tableid() > 0 && t != request.tableid()) continue;
            auto found = m_tables.find({s->senceId, room.roomId, t});
            int seated = found == m_tables.end() ? 0 : found->second.seated();
            // A strict comparison keeps the first of equal tables. With 2, 0 and 1 players seated,
            // the full table is skipped, the empty one is taken for now, and the last replaces it
            // because 1 is more than 0.
            if (seated < 2 && seated > bestSeated) {
                chosenRoom = &room;
                chosenTable = t;
                bestSeated = seated;
            }
        }
    }
    if (!chosenRoom) {
        replyError(c, 5, "no free seat");
        return;
    }
    TableKey key{s->senceId, chosenRoom->roomId, chosenTable};
    // Looks the record up at each call, so it gives the coins as they stand then and not as they
    // were on entering.
    auto purse = [this](int userId) {
        const Player* p = player(userId);
        return p ? p->coin : 0;
    };
    // try_emplace returns the existing table when someone already waits there and builds a new one
    // otherwise. The scene's lower play coin is the stake, the same number onGameCfg reports.
    JunqiTable& table =
        m_tables.try_emplace(key, m_gameOptions, key.room, key.table, s->playCoinLower, purse)
            .first->second;
    // The search took only tables with fewer than 2 players, so if seat 0 is taken, seat 1 is
    // free.
    int seat = table.userAt(0) == 0 ? 0 : 1;
    table.sit(seat, c.session.userId, entering->nickName);
    c.session.seated = true;
    c.session.joined = true;
    c.session.table = key;
    reply(c, kEnterTable, enterAnswer(key));

    // With two seats, 1 - seat is the opposite one. The player there is told of the newcomer; an
    // id of 0 means nobody is waiting.
    int other = table.userAt(1 - seat);
    if (other != 0) {
        tutorial::Ans_Pro_AddTablePlayer added;
        added.mutable_player()->ParseFromString(tablePlayerBody(*entering, seat));
        toUser(c.out, other, kPlayerEnter, bodyOf(added));
    }
    log("player " + std::to_string(c.session.userId) + " sits at " + placeOf(key) + " seat " +
        std::to_string(seat));
    // A quick start asks to be ready at once: the ready mark is the first game
    // message, which seats the player in the client's game.
    if (request.autoready() != 0) readySeat(c, table, seat);
}

// The table must exist, as at() throws otherwise; both callers pass a key they have just found or
// created.
std::string GameProtocol::enterAnswer(const TableKey& key) {
    const JunqiTable& table = m_tables.at(key);
    tutorial::Ans_Pro_OnEnterTable answer;
    answer.set_gameid(m_data.gameId());
    answer.set_senceid(key.scene);
    answer.set_roomid(key.room);
    answer.set_tableid(key.table);
    answer.set_tablename("Table " + std::to_string(key.table));
    // Stays 0 when the scene or room is not in the data.
    int tableType = 0;
    if (const Scene* s = scene(key.scene))
        for (const Room& room : s->rooms)
            if (room.roomId == key.room) tableType = room.tableType;
    answer.set_tabletype(tableType);
    // Empty seats are left out, so the seat number inside each player record tells who sits where,
    // not the position in the list.
    for (int i = 0; i < 2; ++i)
        if (const Player* p = table.userAt(i) ? player(table.userAt(i)) : nullptr)
            answer.add_players()->ParseFromString(tablePlayerBody(*p, i));
    return bodyOf(answer);
}

// Answers success even when the player sat nowhere. The messages of a game lost by leaving go out
// before this answer.
void GameProtocol::onLeaveTable(Context& c) {
    leaveTable(c.session, c.out);
    tutorial::Ans_NormalReturn answer;
    answer.set_retcode(0);
    answer.set_retmsg("");
    reply(c, kLeaveTable, bodyOf(answer));
}

void GameProtocol::onReady(Context& c) {
    tutorial::Req_ReadyGame request;
    if (!request.ParseFromString(c.request.body)) {
        replyError(c, kMalformed, "malformed ready request");
        return;
    }
    tutorial::Ans_NormalReturn answer;
    int seat = -1;
    JunqiTable* table = seatedTable(c.session, &seat);
    // Reported by return code 1 in the normal ready answer, not by an error frame as in
    // onGameMessage.
    if (!table) {
        answer.set_retcode(1);
        answer.set_retmsg("not at a table");
        reply(c, kReady, bodyOf(answer));
        return;
    }
    readySeat(c, *table, seat);
    answer.set_retcode(0);
    answer.set_retmsg("");
    reply(c, kReady, bodyOf(answer));
}

// Called by a ready request and by an enter request that asks for it; the session must already
// name this table, as its key is used for sending.
void GameProtocol::readySeat(Context& c, JunqiTable& table, int seat) {
    if (table.playing()) {
        // The game as it stands again: a start pressed after the game began
        // shows the placement at once.
        resumeSeat(c, table, seat);
        return;
    }
    TableKey key = c.session.table;
    JunqiTable::Out game;
    // From now on this connection follows the table's game.
    c.session.joined = true;
    tutorial::Ans_NotifyReady notice;
    notice.set_userid(c.session.userId);
    // Goes to both seats, the sender's included, and before any message of a game this ready may
    // start. toSeat ignores the id 0 of an empty seat.
    for (int s = 0; s < 2; ++s) toSeat(c.out, key, table.userAt(s), kReadyNotice, bodyOf(notice));
    table.ready(seat, JunqiTable::Clock::now(), game);
    relay(key, game, c.out);
}

void GameProtocol::resumeSeat(Context& c, JunqiTable& table, int seat) {
    TableKey key = c.session.table;
    // Must come before relay, or toSeat would pass this connection over and the player would miss
    // the game state.
    c.session.joined = true;
    JunqiTable::Out game;
    table.resume(seat, JunqiTable::Clock::now(), game);
    relay(key, game, c.out);
    // erase returns 1 only if the player was marked away, so the other is told of the return once,
    // and a further ready during the game stays silent.
    if (m_away.erase(c.session.userId))
        tellOther(key, c.session.userId, " is back in the game.", c.out);
}

// The client sends its ready request twice, as 208 and as 319: the first counts.
void GameProtocol::onReadyNotice(Context&) {}

void GameProtocol::onGameMessage(Context& c) {
    tutorial::Pro_GameMsg message;
    // Together the two calls refuse the same bodies as ParseFromString, but without the library's
    // own log line about missing required fields.
    if (!message.ParsePartialFromString(c.request.body) || !message.IsInitialized()) {
        replyError(c, kMalformed, "malformed game message");
        return;
    }
    int seat = -1;
    JunqiTable* table = seatedTable(c.session, &seat);
    if (!table) {
        replyError(c, kNotAtTable, "not at a table");
        return;
    }
    // The carrier's room and table are the client's; the session's own count.
    TableKey key = c.session.table;
    c.session.joined = true;
    JunqiTable::Out game;
    std::string refusal;
    if (!table->gameMessage(seat, message.gamecmdid(), message.parambytes(),
                            JunqiTable::Clock::now(), game, &refusal))
        replyError(c, kGameRefused,
                   "game command " + std::to_string(message.gamecmdid()) + ": " + refusal);
    // Runs after a refusal as well, so anything the table wrote into game is still sent, behind
    // the error frame.
    relay(key, game, c.out);
}

// Gives -1 when no table has anything due, and 0 when a time has already passed.
int GameProtocol::msUntilDue() {
    auto now = JunqiTable::Clock::now();
    long long soonest = -1;
    for (const auto& [key, table] : m_tables) {
        JunqiTable::Clock::time_point when;
        if (!table.due(&when)) continue;
        // Rounded up, because rounding down would wake the caller too early: with 0.4 ms left it
        // would give 0, and onDue would find nothing to do yet.
        long long ms = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
        ms = std::max(ms, 0LL);
        if (soonest < 0 || ms < soonest) soonest = ms;
    }
    return static_cast<int>(std::min<long long>(soonest, INT_MAX));
}

void GameProtocol::onDue(std::vector<Out>& out) {
    auto now = JunqiTable::Clock::now();
    // The keys are collected first because relay can erase tables, which would break a loop
    // running over the map.
    std::vector<TableKey> due;
    for (const auto& [key, table] : m_tables) {
        JunqiTable::Clock::time_point when;
        if (table.due(&when) && when <= now) due.push_back(key);
    }
    for (const TableKey& key : due) {
        auto it = m_tables.find(key);
        // A table may have gone since its key was noted.
        if (it == m_tables.end()) continue;
        JunqiTable::Out game;
        it->second.onClock(now, game);
        relay(key, game, out);
    }
}

// Does no more than clear the flags when the session has no seat, so logging out and then closing
// runs it twice without a second loss.
void GameProtocol::leaveTable(Session& session, std::vector<Out>& out) {
    int seat = -1;
    JunqiTable* table = seatedTable(session, &seat);
    bool wasSeated = table != nullptr;
    if (table && table->playing()) {
        // The leaver loses, and is still told so.
        JunqiTable::Out game;
        // Done while the session is still seated and joined, since toSeat sends only to such
        // sessions and the leaver must hear the result.
        table->forfeit(seat, game);
        relay(session.table, game, out);
    }
    session.seated = false;
    session.joined = false;
    if (!wasSeated) return;
    // Looked up afresh by key: relay ends with dropAbsent, which can free seats and erase the
    // table, so the earlier pointer may no longer hold.
    auto it = m_tables.find(session.table);
    if (it == m_tables.end()) return;
    seat = it->second.seatOf(session.userId);
    if (seat >= 0) freeSeat(session.table, seat, out);
}

// Keeps the rule that m_tables holds only tables with someone seated. The key must not refer to
// the map's own entry, since dropAbsent goes on using it after the erase.
void GameProtocol::freeSeat(const TableKey& key, int seat, std::vector<Out>& out) {
    auto it = m_tables.find(key);
    if (it == m_tables.end()) return;
    // Read before stand empties the seat, as the notice below names the player who left.
    int gone = it->second.userAt(seat);
    it->second.stand(seat);
    int other = it->second.userAt(1 - seat);
    if (other == 0) {
        m_tables.erase(it);
        return;
    }
    tutorial::Ans_Pro_DelTablePlayer leave;
    leave.set_userid(gone);
    toUser(out, other, kPlayerLeave, bodyOf(leave));
}

// Frees seats that were kept for a running game once it is over. The table is looked up for each
// seat: with both players absent, freeing seat 0 keeps it and freeing seat 1 erases it.
void GameProtocol::dropAbsent(const TableKey& key, std::vector<Out>& out) {
    for (int seat = 0; seat < 2; ++seat) {
        auto it = m_tables.find(key);
        if (it == m_tables.end()) return;
        int userId = it->second.userAt(seat);
        if (userId == 0) continue;
        bool present = false;
        // Being logged in is not enough: the session must be seated at this very table.
        for (const auto& [connection, session] : m_sessions)
            present |= session.userId == userId && session.seated && session.table == key;
        if (!present) freeSeat(key, seat, out);
    }
}

// Messages go out first, then the records change, then the new coins are told. With a ticket of 10
// and game.coins of 100, each player pays 10 at the start; at the end the winner gains 100 and the
// loser pays 100.
void GameProtocol::relay(const TableKey& key, JunqiTable::Out& game, std::vector<Out>& out) {
    auto it = m_tables.find(key);
    if (it == m_tables.end()) return;
    const JunqiTable& table = it->second;
    for (const JunqiTable::Send& send : game.sends)
        toSeat(out, key, table.userAt(send.seat), send.cmdId, send.body);
    const Scene* s = scene(key.scene);
    int ticket = s ? s->tipCoin : 0;
    std::vector<int> changed;
    for (int seat = 0; seat < 2; ++seat) {
        Player* p = player(table.userAt(seat));
        // Most steps neither start nor end a game and so touch no record. A step that does both
        // has the ticket and the result applied in turn.
        if (!p || !(game.started || game.ended)) continue;
        changed.push_back(p->userId);
        if (game.started) add(p->coin, -static_cast<long long>(ticket));
        if (!game.ended) continue;
        if (game.winner < 0) {
            ++p->equal;
        } else if (game.winner == seat) {
            ++p->win;
            add(p->coin, game.coins);
        } else {
            ++p->loss;
            add(p->coin, -static_cast<long long>(game.coins));
            // A game lost by leaving counts twice in the record, as a loss and as an escape.
            if (game.reason == JunqiTable::kLeft) ++p->esc;
        }
    }
    // Waits until both players' records are final, so neither is shown a half-settled result.
    if (!changed.empty()) tellCoins(changed, out);
    if (game.started) log("game starts at " + placeOf(key));
    if (!game.ended) return;
    // Away marks belong to a running game; one left behind would later announce a return to a game
    // that is over.
    for (int seat = 0; seat < 2; ++seat) m_away.erase(table.userAt(seat));
    log("game ends at " + placeOf(key) + ": " +
        (game.winner < 0 ? std::string("peace") : "seat " + std::to_string(game.winner) + " wins") +
        ", reason " + std::to_string(game.reason));
    // Last, because it may erase the table that the reference above still names.
    dropAbsent(key, out);
}

void GameProtocol::toSeat(std::vector<Out>& out, const TableKey& key, int userId, uint32_t cmdId,
                          const std::string& body) {
    // An empty seat has id 0, the same value as a session without a login, so it must not be
    // matched against sessions.
    if (userId == 0) return;
    for (const auto& [connection, session] : m_sessions) {
        // Seated and joined are separate: a player may hold a seat without yet following its game,
        // and then gets none of its messages.
        if (session.userId != userId || !session.seated || !session.joined ||
            !(session.table == key))
            continue;
        LocalFrame frame;
        frame.cmdId = cmdId;
        frame.body = body;
        out.push_back({connection, std::move(frame)});
    }
}

std::string GameProtocol::placeOf(const TableKey& key) {
    return "scene " + std::to_string(key.scene) + " room " + std::to_string(key.room) + " table " +
           std::to_string(key.table);
}

// Searches the tables and not the sessions, so it finds a seat whose player has no connection. The
// key is written only when the answer is true.
bool GameProtocol::runningTable(int userId, TableKey* key) const {
    for (const auto& [k, table] : m_tables)
        if (table.playing() && table.seatOf(userId) >= 0) {
            *key = k;
            return true;
        }
    return false;
}

// Null when the session has no seat, its table is gone, or the table no longer lists the player.
// The pointer lasts only until the table is erased, which relay and freeSeat can do.
JunqiTable* GameProtocol::seatedTable(const Session& session, int* seat) {
    if (!session.seated) return nullptr;
    auto it = m_tables.find(session.table);
    if (it == m_tables.end()) return nullptr;
    *seat = it->second.seatOf(session.userId);
    return *seat < 0 ? nullptr : &it->second;
}

}  // namespace localserver
