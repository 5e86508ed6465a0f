// Any bytes under any game command id, through the game controller into the
// real game screen, with frames stepped in between so its animations, clocks
// and panels run on what arrived: no crash, and whatever the controller hands
// the screen is in range (view seats 0 or 1, cells on the board, piece codes
// 0 to 12, paths no longer than the board), so the screen's own arithmetic on
// the server's numbers is reached with numbers it can trust.
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CGameLogic.h"
#include "ChessCoord.h"
#include "Director.h"
#include "FileUtils.h"
#include "FuzzSupport.h"
#include "Game.h"
#include "GameLayer.h"
#include "IGameLayer.h"
#include "InProcessHost.h"
#include "MainThread.h"
#include "Scene.h"
#include "WriteQueue.h"

namespace {

using fuzzing::require;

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

// Checks what the controller hands on, then hands it to the game screen.
class CheckingLayer : public IGameLayer {
public:
    explicit CheckingLayer(IGameLayer* screen) : m_screen(screen) {}

    void initGameLayer() override { m_screen->initGameLayer(); }
    void setPlayerInfo(int view, PlayerInfo* p) override {
        requireSeat(view);
        m_screen->setPlayerInfo(view, p);
    }
    void clearPlayerInfo(int view) override {
        requireSeat(view);
        m_screen->clearPlayerInfo(view);
    }
    void setPlayerReady(int view, bool ready) override {
        requireSeat(view);
        m_screen->setPlayerReady(view, ready);
    }
    void setGameState(int state, bool animate, int seconds) override {
        m_screen->setGameState(state, animate, seconds);
    }
    void setPlacementState(bool sent) override { m_screen->setPlacementState(sent); }
    void setTimer(int view, int seconds) override {
        requireSeat(view);
        m_screen->setTimer(view, seconds);
    }
    void addTimeOutNum(int count, int mode) override { m_screen->addTimeOutNum(count, mode); }
    void setPeaceTime(int count, int mode) override { m_screen->setPeaceTime(count, mode); }
    void setPlacement(std::vector<tagChessItem> cells, std::vector<ChessPoint> points) override {
        require(cells.size() == points.size() && cells.size() <= kPiecesPerSide, "placement");
        for (const ChessPoint& p : points) requireCell(p);
        for (const tagChessItem& c : cells) requireItem(c);
        m_screen->setPlacement(cells, points);
    }
    void placementFinish(eGameTips tip) override { m_screen->placementFinish(tip); }
    void showGameTips(eGameTips tip, int a, int b) override { m_screen->showGameTips(tip, a, b); }
    void setUserAction(ChessPoint from, ChessPoint to, ChessAction outcome, tagChessItem survivor,
                       std::vector<ChessPoint> path) override {
        requireCell(from);
        requireCell(to);
        require(outcome >= 0 && outcome <= 4, "outcome");
        requireItem(survivor);
        require(!path.empty() && path.size() <= kBoardWidth * kBoardHeight + 1, "path");
        for (const ChessPoint& p : path) requireCell(p);
        m_screen->setUserAction(from, to, outcome, survivor, path);
    }
    void showChess(int x, int y, int code) override {
        require(ChessCoord::isOnBoard(x, y) && code == 1, "flag");
        m_screen->showChess(x, y, code);
    }
    void confirmPeace() override { m_screen->confirmPeace(); }
    void canNotPeaceOrLoss(int kind, int reason) override {
        m_screen->canNotPeaceOrLoss(kind, reason);
    }
    void makeReconnect(const tagChessItem board[kBoardWidth][kBoardHeight], int time,
                       int steps) override {
        requireBoard(board);
        m_screen->makeReconnect(board, time, steps);
    }
    void showResult(const tagChessItem board[kBoardWidth][kBoardHeight], int isWin, int info,
                    int coins, std::string names[2]) override {
        requireBoard(board);
        m_screen->showResult(board, isWin, info, coins, names);
    }
    void resetTotalSteps() override { m_screen->resetTotalSteps(); }
    void initTableInfo() override { m_screen->initTableInfo(); }
    void enterGame() override {}  // would look for a table on a server there is not
    void gameMessage(std::string bytes) override { m_screen->gameMessage(bytes); }
    void StartShowChat(int view, std::string text) override {
        requireSeat(view);
        m_screen->StartShowChat(view, text);
    }
    void ShowExp(int view, int number) override {
        requireSeat(view);
        m_screen->ShowExp(view, number);
    }

private:
    IGameLayer* m_screen;  // the game screen, kept alive by the target
};

// Every id the controller handles, and one it does not.
const int kIds[] = {1000, 1001, 1002, 2002, 2003, 3001, 3002, 3003, 3004, 3005, 4000, 4001, 3006};

std::string g_folder;
CGameLogic* g_logic = nullptr;
CheckingLayer* g_checker = nullptr;

void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        engine::drainMainThreadQueue();
        engine::Director::getInstance().stepFrame(dt);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    google::protobuf::SetLogHandler(nullptr);  // a line for every body without its required fields
    g_folder = fuzzing::scratchFolder("game");
    engine::FileUtils::getInstance().setWritablePath(g_folder);
    engine::FileUtils::getInstance().setSearchPaths({JUNQI_SOURCE_DIR "/assets/"});
    static InProcessHost host;
    g_game.setPlatformHost(&host);
    g_game.initGame();
    engine::Director::getInstance().runWithScene(engine::Scene::create());
    frames(1, 1.0f / 60);
    GameLayer* screen = GameLayer::create();
    screen->retain();  // whatever the screen does, it outlives the run
    engine::Director::getInstance().getRunningScene()->addChild(screen);
    frames(1, 1.0f / 60);
    g_logic = g_game.getLogic();
    g_checker = new CheckingLayer(screen);
    return 0;
}

// A byte for the local player's seat (0, 1 or none), then records: the game
// command (a byte, an index into the ids) and its body (a chunk). A frame of
// a second follows each, long enough for an animation to end in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Input in(data, size);
    g_logic->m_pGameLayer = g_checker;
    g_logic->ClearInfo();
    PlayerInfo me;
    me.UserID = g_logic->m_nMyUserId;
    me.SeatID = static_cast<int>(in.byte() % 3) - 1;
    if (me.SeatID >= 0) g_logic->addPlayer(me);
    bool wroteReplay = false;
    for (int record = 0; record < 12 && !in.empty(); ++record) {
        const int id = kIds[in.byte() % (sizeof kIds / sizeof kIds[0])];
        wroteReplay |= id == 4001;
        g_logic->onGameMessage(0, id, in.chunk());
        frames(1, 1.0f);
    }
    // The replay is written on the background writer: the folder is emptied
    // once its writes are done, not under them.
    if (wroteReplay) {
        WriteQueue::instance()->waitIdle();
        fuzzing::emptyFolder(g_folder);
    }
    return 0;
}
