// Any bytes under any game command id, through the game controller: no
// crash, and whatever reaches the game screen is in range: view seats 0 or
// 1, cells on the board, piece codes 0 to 12, paths no longer than the board.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CGameLogic.h"
#include "ChessCoord.h"
#include "IGameLayer.h"
#include "Log.h"

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "out of range: %s\n", what);
    std::abort();
}

void requireSeat(int view) {
    require(view == 0 || view == 1, "view seat");
}

void requireCell(ChessPoint p) {
    require(ChessCoord::isOnBoard(p.x, p.y), "cell");
}

void requireItem(const tagChessItem& c) {
    require(c.color <= 2 && c.code <= 12 && c.state <= 2, "cell value");
}

void requireBoard(const tagChessItem board[kBoardWidth][kBoardHeight]) {
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y) requireItem(board[x][y]);
}

class CheckingLayer : public IGameLayer {
public:
    void setPlayerInfo(int view, PlayerInfo*) override { requireSeat(view); }
    void clearPlayerInfo(int view) override { requireSeat(view); }
    void setPlayerReady(int view, bool) override { requireSeat(view); }
    void setTimer(int view, int) override { requireSeat(view); }
    void setPlacement(std::vector<tagChessItem> cells, std::vector<ChessPoint> points) override {
        require(cells.size() == points.size() && cells.size() <= kPiecesPerSide, "placement");
        for (const ChessPoint& p : points) requireCell(p);
        for (const tagChessItem& c : cells) requireItem(c);
    }
    void setUserAction(ChessPoint from, ChessPoint to, ChessAction outcome, tagChessItem survivor,
                       std::vector<ChessPoint> path) override {
        requireCell(from);
        requireCell(to);
        require(outcome >= 0 && outcome <= 4, "outcome");
        requireItem(survivor);
        require(!path.empty() && path.size() <= kBoardWidth * kBoardHeight + 1, "path");
        for (const ChessPoint& p : path) requireCell(p);
    }
    void showChess(int x, int y, int code) override {
        require(ChessCoord::isOnBoard(x, y) && code == 1, "flag");
    }
    void makeReconnect(const tagChessItem board[kBoardWidth][kBoardHeight], int, int) override {
        requireBoard(board);
    }
    void showResult(const tagChessItem board[kBoardWidth][kBoardHeight], int, int, int,
                    std::string*) override {
        requireBoard(board);
    }
    void StartShowChat(int view, std::string) override { requireSeat(view); }
    void ShowExp(int view, int) override { requireSeat(view); }
};

// Every id the controller handles but the replay (it writes files), and one
// it does not.
const int kIds[] = {1000, 1001, 1002, 2002, 2003, 3001, 3002, 3003, 3004, 3005, 4000, 3006};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogEnabled(false);
        return true;
    }();
    (void)quiet;
    static CGameLogic logic;
    static CheckingLayer layer;
    logic.m_pGameLayer = &layer;
    if (size < 2) return 0;
    // A local player at a seat of the input's choosing, so seat checks meet
    // both seats and an absent one.
    logic.ClearInfo();
    PlayerInfo me;
    me.UserID = logic.m_nMyUserId;
    me.SeatID = static_cast<int>(data[1] % 3) - 1;
    if (me.SeatID >= 0) logic.addPlayer(me);
    const int id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    logic.onGameMessage(0, id, std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    return 0;
}
