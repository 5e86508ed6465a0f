/*
 * Sends the game module's requests to the server link with the current room and table ids filled
 * in, and keeps the lists of seated people and lookers in step with the link's events. Entering a
 * table replaces its identity and both lists at once, but the game hears who is there only with
 * the first game message or when the player's own entry is reported. Both of those paths also set
 * m_ownSeat, from which view seats are counted once setTableCount has given the seat count. The
 * time-gift figures are stored even between rounds and used at the next game start.
 */
#include "Table.h"

#include <algorithm>

#include "Game.pb.h"
#include "IGameServer.h"
#include "ProtoUtil.h"

namespace {

// The id is captured by value, because the returned predicate outlives the parameter.
auto byUser(int userId) {
    return [userId](const PlayerInfo& p) { return p.UserID == userId; };
}

// Order and duplicates are kept, and an empty list gives an empty vector.
template <class List>
std::vector<int> toVector(const List& list) {
    return std::vector<int>(list.begin(), list.end());
}

}  // namespace

// Requests: each needs a server; room and table are the current table's.

void Table::reqSitdown(int seat, bool flag) {
    if (m_server) m_server->reqSitDown(0, m_identity.RoomID, m_identity.TableID, seat, flag);
}

void Table::reqStandup() {
    if (m_server) m_server->reqStandUp(0, m_identity.RoomID, m_identity.TableID);
}

void Table::reqLeaveTable(bool force) {
    if (m_server) m_server->reqLeaveTable(0, m_identity.RoomID, m_identity.TableID, force);
}

void Table::reqReady() {
    if (m_server) m_server->reqPrepare(0, m_identity.RoomID, m_identity.TableID);
}

void Table::reqTrustee(bool on) {
    if (m_server) m_server->reqTrustee(0, m_identity.RoomID, m_identity.TableID, on);
}

void Table::sendGameMessage(int extra, int gameCmdId,
                            const google::protobuf::MessageLite& message) {
    // Leaves before the message is serialised, so nothing is built without a server.
    if (!m_server) return;
    tutorial::Pro_GameMsg envelope;
    envelope.set_roomid(m_identity.RoomID);
    envelope.set_tableid(m_identity.TableID);
    envelope.set_gamecmdid(gameCmdId);
    // The game's own message travels as plain bytes, and onGameMessage hands that field back
    // unparsed, so only the game module has to know its format.
    envelope.set_parambytes(platmsg::serializeRequest(message));
    m_server->sendGameMessage(extra, envelope);
}

void Table::sendChatMessage(std::string text) {
    if (m_server)
        m_server->reqSendChat(0, m_identity.RoomID, m_identity.TableID, std::move(text));
}

void Table::reqGameTask() {
    if (m_server) m_server->reqGameTask(0);
}

void Table::reqGetTimeGift() {
    if (m_server) m_server->getTimeGift(0);
}

void Table::reqTimeGift() {
    if (m_server) m_server->reqTimeGift(0);
}

void Table::reqChangeTable(int scene, int roomId, int tableId) {
    if (!m_server) return;
    if (scene < 0) scene = m_identity.SenceID;
    // Only the scene has a fallback; roomId and tableId go out exactly as given.
    m_server->reqChangeDesk(scene, roomId, tableId);
}

void Table::reqCardTask() {
    if (m_server) m_server->reqCardTask();
}

void Table::reqPubilcTask(int) {
    if (m_server) m_server->reqPubilcTask(0);
}

void Table::reqPubilcTaskGoods(int) {
    if (m_server) m_server->reqPubilcTaskGoods(0);
}

void Table::reqPubilcTaskReward(int) {
    if (m_server) m_server->reqPubilcTaskReward(0);
}

void Table::reqPubilcTaskBuy(int) {
    if (m_server) m_server->reqPubilcTaskBuy(0);
}

void Table::sendChatMessage(std::string text, std::list<int> toPublic,
                            std::list<int> toPrivate) {
    if (m_server)
        m_server->reqSendChat(0, m_identity.RoomID, m_identity.TableID, std::move(text),
                              toVector(toPublic), toVector(toPrivate));
}

void Table::sendInteractiveExpr(int exprId, std::list<int> toPublic, std::list<int> toPrivate) {
    if (m_server)
        m_server->reqSendExpr(0, m_identity.RoomID, m_identity.TableID, exprId,
                              toVector(toPublic), toVector(toPrivate));
}

// Lookups.

bool Table::isPlayer(int userId) {
    // Searches seated people only, so a looker gives false here although getPlayerInfo finds one.
    return std::any_of(m_players.begin(), m_players.end(), byUser(userId));
}

bool Table::getPlayerInfo(int userId, PlayerInfo& out) {
    bool seated = false;
    return findPlayer(userId, out, seated);
}

// Turns a seat into its place counted from the player's own, which becomes 0. With 4 seats and own
// seat 1, seat 3 gives (1 - 3 + 4) % 4 = 2 and seat 0 gives 5 % 4 = 1. Adding the seat count keeps
// the remainder from going negative for seats within the table's range. Without a positive count
// the seat comes back unchanged.
int Table::getViewSeatId(int seat) {
    if (m_seatCount <= 0) return seat;
    // Computed wide: a seat from the server may be any int.
    long long sum = static_cast<long long>(m_ownSeat) - seat + m_seatCount;
    return static_cast<int>(sum % m_seatCount);
}

int Table::getViewIdByUserid(int userId) {
    // Answered before the list is searched, so the player's own id gives 0 even while looking on.
    // Another looker gives -1, as an unknown id does.
    if (userId == m_ownUserId) return 0;
    auto it = std::find_if(m_players.begin(), m_players.end(), byUser(userId));
    return it == m_players.end() ? -1 : getViewSeatId(it->SeatID);
}

bool Table::getPlayerInfoBySeatID(int seat, PlayerInfo& out) {
    auto it = std::find_if(m_players.begin(), m_players.end(),
                           [seat](const PlayerInfo& p) { return p.SeatID == seat; });
    if (it == m_players.end()) return false;
    out = *it;
    return true;
}

// On a miss neither out nor seated is written, so callers set their own defaults first.
bool Table::findPlayer(int userId, PlayerInfo& out, bool& seated) const {
    auto it = std::find_if(m_players.begin(), m_players.end(), byUser(userId));
    if (it != m_players.end()) {
        out = *it;
        seated = true;
        return true;
    }
    it = std::find_if(m_lookers.begin(), m_lookers.end(), byUser(userId));
    if (it == m_lookers.end()) return false;
    out = *it;
    seated = false;
    return true;
}

// Removes at most one entry from each list; an id found in neither is no error. updatePlayer
// relies on both lists being searched to keep a person in one list only.
void Table::delPlayer(int userId) {
    auto looker = std::find_if(m_lookers.begin(), m_lookers.end(), byUser(userId));
    if (looker != m_lookers.end()) m_lookers.erase(looker);
    auto player = std::find_if(m_players.begin(), m_players.end(), byUser(userId));
    if (player != m_players.end()) m_players.erase(player);
}

// Replaces a person's record by removing the old one and appending the new one to the list its
// seat selects. A looker whose new record has seat 2 moves to the seated list, and a record with
// seat -1 moves the person back. List order is therefore not seat order.
void Table::updatePlayer(const PlayerInfo& player) {
    PlayerInfo copy(player);  // the argument may live in one of the lists
    delPlayer(copy.UserID);
    (copy.SeatID < 0 ? m_lookers : m_players).push_back(std::move(copy));
}

// The other identity fields, the own seat and the playing flag stay as they are. Until the next
// onEnterTable, table requests carry the id -1.
void Table::clearTable() {
    m_lookers.clear();
    m_players.clear();
    m_identity.TableID = -1;
}

// The pointer is stored before registTable runs, so the table already has its game during that
// call. The game is not owned and must be detached before it is destroyed.
void Table::regGame(IGame* game) {
    m_game = game;
    if (m_game) m_game->registTable(this);
}

// Events from the server link.

void Table::onPlayerChat(int, GsChatMsg chat) {
    // Chat without listed recipients reaches the game as sender and text; otherwise the whole
    // record is passed, so the recipients are kept.
    if (!m_game) return;
    if (chat.PubToUserID.empty())
        m_game->onPlayerChat(chat.FromUserID, chat.text);
    else
        m_game->onPlayerChat(std::move(chat));
}

void Table::onEnterTable(int, const EnterTable* entered) {
    if (entered == nullptr) return;
    // The lists still hold the former table's people, so this must come before they are replaced
    // below. The player's own id is never reported as leaving here.
    if (m_game) {
        for (const PlayerInfo& p : m_lookers)
            if (p.UserID != m_ownUserId) m_game->onPlayerLeave(p.UserID);
        for (const PlayerInfo& p : m_players)
            if (p.UserID != m_ownUserId) m_game->onPlayerLeave(p.UserID);
    }
    m_identity = TableInfo{entered->GameID,  entered->SenceID,   entered->RoomID,
                           entered->TableID, entered->TableName, entered->TableType};
    m_lookers = entered->lookers;
    m_players = entered->players;
    PlayerInfo own;
    bool seated = false;
    // A replay is due only if the player is in one of the new lists; onGameMessage carries it out.
    m_replayPending = findPlayer(m_ownUserId, own, seated);
    m_playing = false;
}

void Table::onLeaveTable(int, int code, std::string text) {
    if (m_game) m_game->onActionResult(kActionLeaveTable, code, std::move(text));
}

void Table::onSitdown(int, int code, std::string text) {
    if (m_game) m_game->onActionResult(kActionSitDown, code, std::move(text));
}

void Table::onStandup(int, int code, std::string text) {
    if (m_game) m_game->onActionResult(kActionStandUp, code, std::move(text));
}

void Table::onReady(int, int code, std::string text) {
    if (m_game) m_game->onActionResult(kActionReady, code, std::move(text));
    if (code == 0) clearTable();
}

void Table::onGameStart(int) {
    // Kept even without a game, because later time-gift answers test it.
    m_playing = true;
    if (!m_game) return;
    m_game->onGameStart();
    startTimeGiftClock();
}

// Needs a registered game, which onGameStart checks first. With a stored total of 300 and 120
// passed the clock starts at 180; with 350 passed it starts at 0, not at a negative time. The
// initial total of -1 counts as a gift that is over.
void Table::startTimeGiftClock() {
    if (m_timeGiftTotal <= 0)
        m_game->onTimeGiftOver();
    else
        m_game->onStartTimeGift(true, std::max(m_timeGiftTotal - m_timeGiftPassed, 0));
}

// Needs a registered game. The loops run over copies, so a callback that changes the lists cannot
// invalidate them.
void Table::announceOthers(int except) {
    for (const PlayerInfo& p : std::vector<PlayerInfo>(m_players))
        if (p.UserID != except) m_game->onPlayerEnter(true, p);
    for (const PlayerInfo& p : std::vector<PlayerInfo>(m_lookers))
        if (p.UserID != except) m_game->onPlayerEnter(false, p);
}

void Table::onGameMessage(int extra, const tutorial::Pro_GameMsg* message) {
    if (m_replayPending) {
        // The game hears who is at the table before its first game message.
        m_replayPending = false;
        PlayerInfo own;
        bool seated = false;
        if (findPlayer(m_ownUserId, own, seated)) {
            // Set before the game is told of anyone, because getViewSeatId counts from it and the
            // game may ask during the callbacks.
            m_ownSeat = own.SeatID;
            if (m_game) {
                m_game->onPlayerEnter(seated, own);
                announceOthers(m_ownUserId);
            }
        }
    }
    // A null message still sets off the replay above; only this hand-over is skipped.
    if (m_game && message)
        m_game->onGameMessage(extra, message->gamecmdid(), message->parambytes());
}

void Table::onPlayerEnter(int, const PlayerInfo* player) {
    if (player == nullptr) return;
    // Copied first, because the argument may point into a list that updatePlayer is about to
    // change.
    const PlayerInfo entered(*player);
    updatePlayer(entered);
    const bool own = entered.UserID == m_ownUserId;
    if (own) m_ownSeat = entered.SeatID;
    if (!m_game) return;
    m_game->onPlayerEnter(entered.SeatID >= 0, entered);
    // The game hears of the player first, then of everyone else already listed.
    if (own) announceOthers(entered.UserID);
}

void Table::onPlayerLeave(int, int userId) {
    // The game is told before the entry goes, so the person can still be looked up during the
    // callback.
    if (m_game) m_game->onPlayerLeave(userId);
    delPlayer(userId);
}

void Table::onPlayerSitDown(int, int userId, int seat) {
    if (m_game) m_game->onPlayerSitDown(userId, seat);
}

void Table::onPlayerStandUp(int, int userId) {
    if (m_game) m_game->onPlayerStandUp(userId);
}

void Table::onPlayerUpdate(int, const PlayerInfo* player) {
    if (player == nullptr) return;
    const PlayerInfo updated(*player);
    updatePlayer(updated);
    // The game gets the address of a local copy, which is valid only during this call.
    if (m_game) m_game->onPlayerUpdate(&updated);
}

void Table::onTrustee(int userId, bool on) {
    if (m_game) m_game->onTrustee(userId, on);
}

void Table::onCardTask(CardTaskQuery task) {
    if (m_game) m_game->onCardTask(std::move(task));
}

void Table::onTaskFinish(CardTaskFinish finish) {
    if (m_game) m_game->onCardTaskFinish(std::move(finish));
}

void Table::onQueryTimeGift(TimeGiftBQuery query) {
    m_timeGiftTotal = query.Total;
    m_timeGiftPassed = query.Passed;
    // The figures are already stored at this point, so outside a round they wait for onGameStart.
    if (!m_game || !m_playing) return;
    if (query.Total > 0)
        m_game->onStartTimeGift(true, std::max(query.Total - query.Passed, 0));
    else
        m_game->onTimeGiftOver();
}

void Table::onGetTimeGift(TimeGiftGiving giving) {
    if (!m_game) return;
    // A wait of zero or less stops the clock even between rounds, while a new countdown starts
    // only during one.
    if (giving.NextSeconds <= 0)
        m_game->onStartTimeGift(false, 0);
    else if (m_playing)
        m_game->onStartTimeGift(true, giving.NextSeconds);
}

void Table::onGameEnd(int) {
    // Cleared first, so isPlaying() is already false while the game handles the end.
    m_playing = false;
    if (!m_game) return;
    m_game->onGameEnd();
    m_game->onStartTimeGift(false, 0);
}

void Table::onPlayerReady(int userId) {
    if (m_game) m_game->onPlayerReady(userId);
}

// The record arrives by value and is moved on, here and in the handlers below, which saves a
// second copy of its contents. Without a game it is dropped.
void Table::onInteractiveExpr(int, GsInteractiveExpr expr) {
    if (m_game) m_game->onInteractiveExpr(std::move(expr));
}

void Table::onPublicTask(GetMyPublicTaskMsg task) {
    if (m_game) m_game->onPublicTask(std::move(task));
}

void Table::onFinishPublicTask(FinishPublicTaskMsg task) {
    if (m_game) m_game->onFinishPublicTask(std::move(task));
}

void Table::onPublicTaskGoods(GetMyPublicTaskGoodsMsg goods) {
    if (m_game) m_game->onPublicTaskGoods(std::move(goods));
}

void Table::onPublicTaskReward(GetMyPublicTaskRewardMsg reward) {
    if (m_game) m_game->onPublicTaskReward(std::move(reward));
}

void Table::onPublicTaskBuyBox(GetMyPublicTaskBuyBox box) {
    if (m_game) m_game->onPublicTaskBuyBox(std::move(box));
}
