/*
 * Keeps the list of people at the table and turns table events (entering, leaving, updates, chat,
 * game start and end) into calls on the game screen. The own seat is not stored: it is looked up
 * in the list through m_nMyUserId each time a view seat is needed, so the user id and the own
 * record must be in place before a seat is mapped. The screen pointer can be null, hence the test
 * before its use. List operations lock internally and give out copies, so a changed record has to
 * be put back with addPlayer.
 */
#include "CGameLogic.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include "GameInfoSave.h"
#include "ReplayWrites.h"
#include "IGameLayer.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "BaseGamePlat.h"
#include "HostActions.h"
#include "ITable.h"
#include "LangUtil.h"
#include "Log.h"
#include "SceneControl.h"

namespace {

// Faces are sent as the face key's text and exactly two decimal digits; the
// faces have the ids 1 to 23.
const int kFaceDigits = 2;
const int kMaxFaceId = 23;

// A seat of the two-seat table.
bool isSeat(int seat) {
    return seat == 0 || seat == 1;
}

// The parity of the number a head address starts with (0 when it starts
// with no digit): the last leading digit decides it, so no length overflows.
int sexFromHead(const std::string& head) {
    int parity = 0;
    for (char c : head) {
        if (c < '0' || c > '9') break;
        parity = (c - '0') % 2;
    }
    return parity;
}

// Seat -1 is the mark of a failed lookup; callers test SeatID, not the user id.
PlayerInfo nobody() {
    PlayerInfo p;
    p.SeatID = -1;
    return p;
}

// The face id of a chat text, or -1 when it is plain chat.
int faceId(const std::string& text, const std::string& faceKey) {
    // The length must match exactly, so a longer text that merely begins with the key stays plain
    // chat. An empty key is refused because any two-digit message would otherwise count as a face.
    if (faceKey.empty() || text.size() != faceKey.size() + kFaceDigits ||
        text.compare(0, faceKey.size(), faceKey) != 0)
        return -1;
    int id = 0;
    for (int i = 0; i < kFaceDigits; ++i) {
        char c = text[faceKey.size() + i];
        if (c < '0' || c > '9') return -1;
        id = id * 10 + (c - '0');
    }
    // The key followed by "07" gives 7; "00" and "24" are out of range, give -1 and are shown as
    // ordinary chat.
    return id >= 1 && id <= kMaxFaceId ? id : -1;
}

}  // namespace

CGameLogic::CGameLogic() : m_replayWrites(std::make_shared<ReplayWrites>()) {
    engine::log("%s enter", "CGameLogic");
    clearBoard();
    SetLoop(false);
}

CGameLogic::~CGameLogic() = default;

ITable* CGameLogic::getTable() {
    return IGame::getTable();
}

// The player list.

PlayerInfo CGameLogic::findPlayer(const std::function<bool(const PlayerInfo&)>& match) {
    // match runs while m_playerLock is held, so it must not call another player-list operation.
    PlayerInfo found = nobody();
    m_playerLock.Lock();
    for (PlayerInfo& p : m_players) {
        if (!match(p)) continue;
        // Written into the stored record before the copy is made, so both the list and the caller
        // get the sex.
        if (p.UserID == m_nMyUserId) p.Sex = sexFromHead(p.HeadUrl);
        found = p;
        break;
    }
    m_playerLock.Unlock();
    return found;
}

PlayerInfo CGameLogic::getPlayerByUserId(int userId) {
    engine::log("%s enter", "getPlayerByUserId");
    return findPlayer([userId](const PlayerInfo& p) { return p.UserID == userId; });
}

PlayerInfo CGameLogic::getPlayerBySeatId(int seat) {
    engine::log("%s enter", "getPlayerBySeatId");
    return findPlayer([seat](const PlayerInfo& p) { return p.SeatID == seat; });
}

PlayerInfo CGameLogic::getMePlayerInfo() {
    return getPlayerByUserId(m_nMyUserId);
}

bool CGameLogic::isExistPlayer(int userId) {
    engine::log("%s enter", "isExistPlayer");
    m_playerLock.Lock();
    bool found = std::any_of(m_players.begin(), m_players.end(),
                             [userId](const PlayerInfo& p) { return p.UserID == userId; });
    m_playerLock.Unlock();
    return found;
}

void CGameLogic::addPlayer(PlayerInfo player) {
    engine::log("%s enter", "addPlayer");
    m_playerLock.Lock();
    // One newcomer can displace two records: with user 7 on seat 0 and user 9 on seat 1, adding
    // user 7 on seat 1 removes both. This keeps seats and user ids unique in the list.
    m_players.erase(std::remove_if(m_players.begin(), m_players.end(),
                                   [&player](const PlayerInfo& p) {
                                       return p.SeatID == player.SeatID ||
                                              p.UserID == player.UserID;
                                   }),
                    m_players.end());
    m_players.push_back(std::move(player));
    m_playerLock.Unlock();
}

void CGameLogic::removePlayer(int userId) {
    engine::log("%s enter", "removePlayer");
    m_playerLock.Lock();
    auto it = std::find_if(m_players.begin(), m_players.end(),
                           [userId](const PlayerInfo& p) { return p.UserID == userId; });
    if (it != m_players.end()) m_players.erase(it);
    m_playerLock.Unlock();
}

void CGameLogic::ClearInfo() {
    m_playerLock.Lock();
    m_players.clear();
    m_playerLock.Unlock();
}

size_t CGameLogic::playerCount() const {
    m_playerLock.Lock();
    size_t n = m_players.size();
    m_playerLock.Unlock();
    return n;
}

int CGameLogic::SwitchViewSeatId(int seat) {
    engine::log("%s enter", "SwitchViewSeatId");
    if (!isSeat(seat)) {
        engine::log("no view seat for seat %d", seat);
        return -1;
    }
    // Wide and normalised: the own seat comes from server data too.
    long long v = (static_cast<long long>(ownSeat()) - seat + 2) % 2;
    // With own seat 1, seat 1 gives 0 and seat 0 gives 1. The remainder of a negative number is
    // negative or zero in C++, so a stray own seat could yield -1 here; adding 2 brings it back to
    // 0 or 1.
    return static_cast<int>(v < 0 ? v + 2 : v);
}

int CGameLogic::SwitchSeatID(int seat) {
    // Without this test an own seat of -1 would still produce a view seat, since SwitchViewSeatId
    // checks only its argument.
    if (ownSeat() < 0) return -1;
    return SwitchViewSeatId(seat);
}

int CGameLogic::ownSeat() {
    // Takes m_playerLock through the lookup, so it must not be called with the lock held.
    return getMePlayerInfo().SeatID;
}

// Table and screen.

void CGameLogic::refreshUserId() {
    GameSDK* sdk = g_lobby.getGameSDK();
    // Without an SDK the id falls back to 0.
    m_nMyUserId = sdk ? sdk->getGameManager()->getUserId() : 0;
}

void CGameLogic::SetLoop(bool on) {
    engine::log("%s enter", "SetLoop");
    if (on) {
        if (ITable* table = getTable()) m_nSceneId = table->getTableInfo().SenceID;
        refreshUserId();
        return;
    }
    m_nTableStatus = 0;
    m_bChangingTable = false;
    ClearInfo();
}

void CGameLogic::reqLeaveTable(bool force) {
    engine::log("%s enter", "reqLeaveTable");
    if (ITable* table = getTable()) table->reqLeaveTable(force);
}

void CGameLogic::leftTable() {
    ClearInfo();
    m_chatHistory.clear();
}

void CGameLogic::hostInGame(bool inGame) {
    if (BaseGamePlat* plat = g_lobby.getGamePlat()) plat->doAction(HostAction::InGame, inGame ? "1" : "0");
}

// Table events.

void CGameLogic::onPlayerEnter(bool isPlayer, PlayerInfo player) {
    engine::log("%s enter", "onPlayerEnter");
    if (!isPlayer) return;
    engine::log("seatID = %d ---------- nickname=%s", player.SeatID, player.NickName.c_str());
    // The id is read again first, because the comparison below decides whether this entry is the
    // local player's.
    refreshUserId();
    if (player.UserID == m_nMyUserId) {
        // Entering while a table change is under way means the new table has been reached. The
        // former table's people and chat are dropped here, before addPlayer below, so the new own
        // record survives.
        if (m_bChangingTable) {
            if (m_pGameLayer) m_pGameLayer->initGameLayer();
            leftTable();
        }
        m_bChangingTable = false;
        if (ITable* table = getTable()) table->reqPubilcTask(0);
        if (m_pGameLayer) m_pGameLayer->m_bSeated = true;
    } else if (!isExistPlayer(m_nMyUserId)) {
        // The table tells the local player to the game only before its first
        // game message; someone sitting down before that would otherwise be
        // shown at a view seat guessed without the own seat.
        PlayerInfo me;
        ITable* table = getTable();
        if (table && table->getPlayerInfo(m_nMyUserId, me) && me.SeatID >= 0) addPlayer(me);
    }
    const int seat = player.SeatID;
    // Must come before the view seat is worked out. If the local player enters on seat 0 and is
    // not listed yet, the own seat reads -1 and (-1 - 0 + 2) % 2 gives 1, the opponent's place.
    addPlayer(player);
    if (!m_pGameLayer) return;
    int view = SwitchViewSeatId(seat);
    if (view >= 0) m_pGameLayer->setPlayerInfo(view, &player);
}

void CGameLogic::onPlayerLeave(int userId) {
    engine::log("%s enter", "onPlayerLeave");
    // A copy, so the seat is still known for clearing the screen.
    PlayerInfo leaving = getPlayerByUserId(userId);
    if (leaving.SeatID == -1) {
        engine::log("------------other leave-----------------");
        return;
    }
    if (userId == m_nMyUserId) m_chatHistory.clear();
    if (!m_pGameLayer) return;
    if (userId == m_nMyUserId) {
        // With start already pressed the screen goes on through enterGame; otherwise it returns to
        // state 0 and the table status is reset.
        if (m_pGameLayer->m_bStartPressed) {
            m_pGameLayer->enterGame();
        } else {
            m_pGameLayer->m_bSeated = false;
            m_pGameLayer->setGameState(0, false);
            m_nTableStatus = 0;
        }
        return;
    }
    int view = SwitchViewSeatId(leaving.SeatID);
    if (view >= 0) m_pGameLayer->clearPlayerInfo(view);
    removePlayer(userId);
}

void CGameLogic::onPlayerSitDown(int, int) {
    engine::log("%s enter", "onPlayerSitDown");
}

void CGameLogic::onPlayerStandUp(int) {
    engine::log("%s enter", "onPlayerStandUp");
}

void CGameLogic::onPlayerUpdate(const PlayerInfo* player) {
    engine::log("%s enter", "onPlayerUpdate");
    if (!player) return;
    // An update only refreshes someone already listed; it never adds a person.
    if (isExistPlayer(player->UserID)) {
        removePlayer(player->UserID);
        addPlayer(*player);
    }
    if (!m_pGameLayer) return;
    PlayerInfo shown(*player);
    int view = SwitchViewSeatId(shown.SeatID);
    if (view >= 0) m_pGameLayer->setPlayerInfo(view, &shown);
}

void CGameLogic::onActionResult(int action, int result, std::string) {
    engine::log("%s enter", "onActionResult");
    // Only a successful leave is handled; other results change nothing.
    if (result != 0 || action != kActionLeaveTable) return;
    m_bChangingTable = false;
    leftTable();
    // The request flag is used up here, and the early return skips both the scene change and the
    // message to the host.
    if (m_pGameLayer && m_pGameLayer->m_bReplayRequested) {
        m_pGameLayer->m_bReplayRequested = false;
        return;
    }
    SceneControl::instance()->changeScene({SCENE_REPLACE, 0, SCENE_ACTION_FADE}, true);
    hostInGame(false);
}

void CGameLogic::onPlayerChat(int userId, std::string text) {
    engine::log("%s enter", "onPlayerChat");
    // Text from a user id that is not in the list is ignored.
    if (!isExistPlayer(userId)) return;
    PlayerInfo sender = getPlayerByUserId(userId);
    std::string nick = userId == m_nMyUserId ? GameInfoSave::instance()->getNickName(m_nMyUserId)
                                             : sender.NickName;
    int view = SwitchViewSeatId(sender.SeatID);
    // Without the language table the key is empty, so faceId answers -1 and the text is treated as
    // plain chat.
    int face = faceId(text, g_pLangUtil ? g_pLangUtil->getStr("STR_CHAT_FACE") : std::string());
    if (face >= 0) {
        if (m_pGameLayer && view >= 0) m_pGameLayer->ShowExp(view, face);
        // Faces return before the history is touched, so it holds text lines only.
        return;
    }
    if (m_pGameLayer && view >= 0) m_pGameLayer->StartShowChat(view, text);
    // Bounded: a chatty (or hostile) table would otherwise grow it for as long as one sits there.
    if (m_chatHistory.size() >= kMaxChatLines)
        m_chatHistory.erase(m_chatHistory.begin(),
                            m_chatHistory.end() - static_cast<std::ptrdiff_t>(kMaxChatLines - 1));
    // With 100 lines stored, the erase above drops the oldest and leaves 99, and this line makes
    // it 100 again.
    m_chatHistory.push_back(nick + ":" + text);
}

void CGameLogic::onGameStart() {
    engine::log("%s enter", "onGameStart");
    if (m_pGameLayer) {
        m_pGameLayer->resetTotalSteps();
        m_pGameLayer->setGameState(1, true);
    }
    m_nTableStatus = 1;
    // The last game's pieces must not stand in for a survivor a move answer leaves out.
    clearBoard();
    if (m_pGameLayer) {
        m_pGameLayer->setPlayerReady(0, false);
        m_pGameLayer->setPlayerReady(1, false);
    }
    // Stays 0 when there is no table or no configured room has its scene; nothing is deducted
    // then.
    int ticket = 0;
    if (ITable* table = getTable()) {
        const int scene = table->getTableInfo().SenceID;
        for (const TableConfig& room : g_lobby.getTableConfig()) {
            if (room.scenetype == scene) {
                ticket = room.ticket;
                break;
            }
        }
    }
    PlayerInfo me = getMePlayerInfo();
    if (ticket != 0 && me.SeatID != -1) {
        // Taken wide and kept in range: both numbers come from outside.
        long long coins = static_cast<long long>(me.Coin) - ticket;
        me.Coin = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, coins)));
        // me is a copy, so the reduced amount takes effect only by replacing the listed record.
        // With 500 coins and a ticket of 30 the list then holds 470.
        addPlayer(me);
    }
    hostInGame(true);
}

void CGameLogic::onGameEnd() {
    hostInGame(false);
}
