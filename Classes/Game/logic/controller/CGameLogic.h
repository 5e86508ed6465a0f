#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CChessLogic.h"
#include "ChessTypes.h"
#include "IGame.h"
#include "MyMutex.h"
#include "PlayerRecords.h"

class IGameLayer;
class ITable;
class ReplayWrites;

namespace JunQi {
class Ans_PlayChess;
class ChessInfo;
}
namespace google {
namespace protobuf {
template <typename T>
class RepeatedPtrField;
}
}  // namespace google

// The Junqi game controller: the table's game. It keeps the people of the
// current table and maps server seats to the screen's view seats (0 the local
// player, 1 the opponent), turns table events and Junqi game messages into
// calls on the game screen, sends the local player's placement, moves, peace
// offers and surrenders through the table, and writes the replay files the
// server sends after a game. Game::initGame makes the one controller and the
// game object owns it; the game screen registers it with the table while the
// screen exists.
//
// Everything from the server is checked where it enters: a cell outside the
// board or a piece code outside 1 to 12 is dropped with a log line (with the
// whole move, or the whole echo of the own placement, it would be drawn in),
// a seat other than 0 or 1 never reaches a per-seat call of the screen, and
// the counts a returning player's state restores are bounded. The controller
// keeps its own copy of the board as the messages leave it (the screen keeps
// another, and a new game empties it), so a move answer without its
// surviving piece leaves the mover as it stood.
//
// Threads: main thread only. m_playerLock guards m_players and is taken only
// inside the player-list operations, never twice; copies are handed out
// after it is released.
class CGameLogic : public IGame {
public:
    CGameLogic();
    ~CGameLogic() override;
    CGameLogic(const CGameLogic&) = delete;
    CGameLogic& operator=(const CGameLogic&) = delete;

    // IGame.
    ITable* getTable() override;
    void onPlayerEnter(bool isPlayer, PlayerInfo player) override;
    void onPlayerLeave(int userId) override;
    void onPlayerSitDown(int userId, int seat) override;
    void onPlayerStandUp(int userId) override;
    void onPlayerUpdate(const PlayerInfo* player) override;
    void onActionResult(int action, int result, std::string text) override;
    using IGame::onPlayerChat;
    void onPlayerChat(int userId, std::string text) override;
    void onGameStart() override;
    void onGameMessage(int extra, int gameCmdId, std::string bytes) override;
    void onGameEnd() override;

    // The people at the table. A lookup that finds nobody answers a record
    // with seat -1 and every other field zero or empty. The local player's
    // record gets its sex from its head address first (the number it starts
    // with, modulo 2).
    PlayerInfo getPlayerByUserId(int userId);
    PlayerInfo getPlayerBySeatId(int seat);
    PlayerInfo getMePlayerInfo();
    bool isExistPlayer(int userId);
    // Replaces any record with the same seat or the same user id, then appends.
    void addPlayer(PlayerInfo player);
    void removePlayer(int userId);
    void ClearInfo();
    size_t playerCount() const;

    // Seat to view seat: (own seat - seat + 2) mod 2. A seat other than 0 or
    // 1 has no view seat: -1.
    int SwitchViewSeatId(int seat);
    // The same, or -1 while the local player has no seat.
    int SwitchSeatID(int seat);

    // true (the game screen entered): the scene id from the table and the own
    // user id are read again; false (it left): status 0, no table change under
    // way, no players.
    void SetLoop(bool on);
    void reqLeaveTable(bool force);

    // Requests of the local player, in local terms; cells go out in server
    // coordinates with the own camp. pieces: exactly 25, ChessId the code
    // minus 1, SrcX / SrcY the local cell, Status the cell state minus 1.
    void sendPlacement(const JunQi::ChessInfo* pieces);
    // path: the cells between from and to (the rules' path without its target).
    void sendGameAction(tagChessItem piece, ChessPoint from, ChessPoint to,
                        std::vector<ChessPoint> path);
    // type 0 offers peace (and counts the offer on the screen), 1 surrenders.
    void sendReqPeaceOrLoss(int type);
    // 0 agrees to the opponent's offer, 1 refuses it.
    void sendAgreePeace(int isFinish);

    // Game command 4001: one replay file per recorded game.
    void parsePlayBackData(const std::string& bytes);
    // Removes every "-", " " and ":" from the name.
    static void createFileName(std::string& name);

    // The board as the messages so far left it (local view).
    const tagChessItem (*board() const)[kBoardHeight] { return m_board; }

    // The game screen while it exists (it sets and clears this itself).
    IGameLayer* m_pGameLayer = nullptr;
    int m_nSceneId = 0;
    int m_nMyUserId = 0;
    // 0 before a game, 1 once the table started one, then what 1001 tells.
    int m_nTableStatus = 0;
    // As the server tells it: 0 plays red from its own side, any other camp blue
    // from the other side; a piece is the local player's when its camp equals it.
    int m_nMyCamp = 0;
    // The chat lines of this table, oldest first: the last kMaxChatLines, kept
    // until the local player changes or leaves the table.
    std::vector<std::string> m_chatHistory;
    static constexpr size_t kMaxChatLines = 100;
    int m_nTurnSeat = -1;
    bool m_bChangingTable = false;
    // The bare name of the last replay file written, as far as the controller
    // has taken it from the background writes; read it through
    // lastReplayFile().
    std::string m_lastReplayFile;
    // Waits for the replay writes of this game still under way (a player asked
    // for the file) and answers the bare name of the last file written.
    const std::string& lastReplayFile();

private:
    using Handler = void (CGameLogic::*)(const std::string& bytes);
    struct MessageRoute {
        int gameCmdId;
        const char* name;
        Handler handler;
    };
    static const MessageRoute kMessageRoutes[];

    void OnUserReady(const std::string& bytes);
    void OnNotifyGameInfo(const std::string& bytes);
    void onGameReconnect(const std::string& bytes);
    void onGameEndPlacement(const std::string& bytes);
    void onPlayingStart(const std::string& bytes);
    void onGameAction(const std::string& bytes);
    void onShowJunqi(const std::string& bytes);
    void onPeaceAndLoss(const std::string& bytes);
    void onConfirmPeace(const std::string& bytes);
    void onPlaySituation(const std::string& bytes);
    void onGameResult(const std::string& bytes);
    void onPlayBack(const std::string& bytes);

    // A copy of the first record that matches (the local one's sex set first),
    // or nobody.
    PlayerInfo findPlayer(const std::function<bool(const PlayerInfo&)>& match);
    // Writes the received pieces on the board (at most both sides' pieces).
    void placePieces(const google::protobuf::RepeatedPtrField<JunQi::ChessInfo>& pieces,
                     bool showOtherCodes, const char* what);
    // A move answer in the local view, as the screen is given it.
    struct ShownMove {
        ChessPoint from{0, 0};
        ChessPoint to{0, 0};
        std::vector<ChessPoint> path;  // ends with the target
        ChessAction outcome = CHESS_ACTION_NONE;
        tagChessItem survivor{0, 0, 0};
    };
    // false (logged) when the move cannot be drawn: a cell off the board, or a
    // surviving own piece without a valid code.
    bool readMove(const JunQi::Ans_PlayChess& m, ShownMove& out) const;
    // The echo of the own placement in the local view, or why it is refused.
    const char* readOwnPlacement(const google::protobuf::RepeatedPtrField<JunQi::ChessInfo>& pieces,
                                 std::vector<tagChessItem>& cells,
                                 std::vector<ChessPoint>& points) const;
    void refreshUserId();
    // The local player left this table: its people and its chat go.
    void leftTable();
    void setCamp(int camp);
    int ownSeat();
    // A received cell in the local view; false (logged) when it is off the board.
    bool localCell(int x, int y, const char* what, ChessPoint& out) const;
    // A received piece as a cell of the local board; false (logged) when its
    // cell or code is out of range. Own pieces show their code, others 0.
    bool localPiece(const JunQi::ChessInfo& piece, bool showOtherCodes, ChessPoint& at,
                    tagChessItem& cell) const;
    void fillUnknownOpponent();
    void clearBoard();
    void hostInGame(bool inGame);

    MyMutex m_playerLock;
    CChessLogic m_chessLogic;
    std::vector<PlayerInfo> m_players;  // guarded by m_playerLock
    tagChessItem m_board[kBoardWidth][kBoardHeight];
    // The replay writes of the current game; a new game gets a new record.
    std::shared_ptr<ReplayWrites> m_replayWrites;
};
