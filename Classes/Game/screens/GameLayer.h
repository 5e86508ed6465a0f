#pragma once

#include <map>
#include <string>
#include <vector>

#include "BaseLayer.h"
#include "CChessLogic.h"
#include "ChessTypes.h"
#include "IGameLayer.h"
#include "SceneTypes.h"
#include "Widget.h"

class ChessBorad;
class GameChessSetting;
class CShowChat;
class CShowExpression;
class GameClock;
class GameSearch;
namespace engine {
class NumberLabel;
class Text;
class ImageView;
class Button;
}  // namespace engine

// The in-game screen (layer 100): the only screen the game controller talks
// to. It owns the board view and its own copy of the board, follows a game
// through its three states (0 waiting at a table, 1 placement, 2 playing),
// turns the controller's calls into board changes, clocks, tips and pop-ups,
// sends the player's requests back through the controller, and picks a room
// when the player asks for a (new) table.
//
// Its operations are kept in one file per concern: GameLayer.cpp (life,
// events, states, seats, rooms, leaving, result), GameLayerBoard.cpp (board
// input and board changes), GameLayerPlacement.cpp (the placement store and
// its dialogs), GameLayerPanels.cpp (peace and surrender, tips, the side
// menu, player details, chat, the result and fighting details),
// GameLayerOption.cpp (the settings pop-up) and GameLayerReplay.cpp (the
// replay of the game just played).
//
// Threads: main thread only.
class GameLayer : public BaseLayer, public IGameLayer {
public:
    // Tags (and z orders) of the screen's children that it looks up.
    enum ChildTag {
        kTagRoot = 10000,
        kTagPlacementMask = 113,
        kTagControl = 119,
        kTagChat = 120,
        kTagLoadPlacement = 121,
        kTagOption = 123,
        kTagChessSetting = 124,
        kTagUserDetail = 125,
        kTagPeaceAndLoss = 126,
        kTagResult = 127,
        kTagFightingDetails = 128,
        kTagTips = 129,
        kTagPlayBack = 137,
        kTagSavePlacement = 145,
    };

    static ScenePreload getPreLoad();
    static engine::Layer* preLoad();
    static GameLayer* create();

    ~GameLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBack() override;
    void keyBackClicked() override;
    void onGameEvent(int arg, int eventId, void* data) override;

    // --- What the game controller calls (IGameLayer) ---
    using IGameLayer::setGameState;
    void setGameState(int state, bool animate, int seconds) override;
    void initGameLayer() override;
    void initTableInfo() override;
    void setPlayerInfo(int viewSeat, PlayerInfo* player) override;
    void clearPlayerInfo(int viewSeat) override;
    void setPlayerReady(int viewSeat, bool ready) override;
    void setTimer(int kind, int seconds) override;
    void setPlacementState(bool locked) override;
    void setPlacement(std::vector<tagChessItem> pieces, std::vector<ChessPoint> cells) override;
    void setUserAction(ChessPoint from, ChessPoint to, ChessAction action, tagChessItem piece,
                       std::vector<ChessPoint> path) override;
    void showChess(int x, int y, int code) override;
    void makeReconnect(const tagChessItem board[kBoardWidth][kBoardHeight], int seconds,
                       int steps) override;
    void resetTotalSteps() override;
    void addTimeOutNum(int n, int mode) override;
    void setPeaceTime(int n, int mode) override;
    void confirmPeace() override;
    void canNotPeaceOrLoss(int loss, int type) override;
    void showGameTips(eGameTips tip, int a, int b) override;
    void placementFinish(eGameTips tip) override;
    void gameMessage(std::string bytes) override;
    void showResult(const tagChessItem board[kBoardWidth][kBoardHeight], int isWin, int reason,
                    int coins, std::string names[2]) override;
    void StartShowChat(int viewSeat, std::string text) override;
    void ShowExp(int viewSeat, int faceId) override;
    void enterGame() override;

    // --- Waiting, rooms and leaving (GameLayer.cpp) ---
    // Start button and result panel: not seated -> enterGame, else ready.
    void onReady();
    void onChangeTable();
    void onExitTable();
    void changeTableGame();
    void coinTooMuch(float dt);
    void onClickCoins(engine::Ref* sender, engine::TouchEventType type);
    void clockCallBack(engine::Node* clock);
    // The widget tree of the layout (tag 10000), for the desktop host.
    engine::Widget* getRoot() const { return m_pRoot; }
    // Whether the 59 s placement submit is pending.
    bool isPlacementTimerPending() const;

    // --- Board input (GameLayerBoard.cpp) ---
    void onHitChessBorad(engine::Node* board, void* cell);
    void updateChessBorad();
    void onGameChessSettingCallBack(int x, int y, int code, int colour);
    void onFinishPlacement(engine::Ref* sender, engine::TouchEventType type);
    void onClearPlacement(engine::Ref* sender, engine::TouchEventType type);
    // The full distribution of one side's 25 pieces, code -> count.
    static std::map<int, int> initChessDistribute();
    // The own half holds exactly the full distribution.
    bool isPlacementComplete() const;
    // The open piece picker (tag 124), or null.
    GameChessSetting* getChessSetting() const;

    // --- Placement store and its dialogs (GameLayerPlacement.cpp) ---
    void savePlacement(std::string name, int slotIndex, int overwrite);
    void onClickUsePlace(int index, int fromStore);
    void isNormalPlacement();
    void onSavePlacement(engine::Ref* sender, engine::TouchEventType type);
    void onLoadPlacement(engine::Ref* sender, engine::TouchEventType type);
    void showPlacementMask(bool show);
    void setBottomBtnType(int type);

    // --- Peace, tips, menu, details, chat (GameLayerPanels.cpp) ---
    void onClickPeace(engine::Ref* sender, engine::TouchEventType type);
    void onClickLoss(engine::Ref* sender, engine::TouchEventType type);
    void reqPeaceOrLoss(int type);
    void sendConfirmPeace(int type);
    void agreePeace(int answer);
    void moveTimeOut(std::vector<std::string> parts);
    void moveChessRepeat(std::vector<std::string> parts);
    void showControl(bool open);
    void onGameSetting(engine::Ref* sender, engine::TouchEventType type);
    void onClickChat();
    void onClickFightingDetails();
    void onClickHead0(engine::Ref* sender, engine::TouchEventType type);
    void onClickHead1(engine::Ref* sender, engine::TouchEventType type);
    // The own pieces lost so far, code -> count.
    std::map<int, int> lostPieces() const;
    void scheShowResult(float dt);
    void resultJump(engine::Node* tip);
    void onResultClickClose(int seconds);
    void onResultClickReady(int seconds);
    void onResultClickChangeTable(int seconds);

    // --- The settings pop-up (GameLayerOption.cpp) ---
    void onClickSetting();

    // --- The replay of the game just played (GameLayerReplay.cpp) ---
    void playCurrGameOfChess();

    // --- What tests and the desktop host read ---
    int getGameState() const { return m_nGameState; }
    bool isPlacementLocked() const { return m_bPlacementLocked; }
    const tagChessItem (*getBoard() const)[kBoardHeight] { return m_board; }
    const std::map<int, int>& getRemainingPieces() const { return m_remaining; }
    bool isSelected() const { return m_bSelected; }
    ChessPoint getSource() const { return ChessPoint{m_srcX, m_srcY}; }
    int getTotalSteps() const { return m_nTotalSteps; }
    int getPeaceOffers() const { return m_nPeaceTimes; }
    int getTimeOuts() const { return m_nTimeOuts; }
    bool isStayAfterLeave() const { return m_bReplayRequested; }
    ChessBorad* getChessBorad() const { return m_pChessBorad; }
    GameClock* getClock() const { return m_pClock; }
    GameSearch* getSearch() const { return m_pSearch; }
    CShowChat* getShowChat() const { return m_pShowChat; }
    CShowExpression* getShowExpression() const { return m_pShowExp; }
    // hours, minutes, seconds of playing time.
    void getPlayingTime(int& hours, int& minutes, int& seconds) const {
        hours = m_nHours;
        minutes = m_nMinutes;
        seconds = m_nSeconds;
    }
    // The parts of the last getWebSubString.
    const std::vector<std::string>& getSplitParts() const { return m_splitParts; }
    // The last move the controller handed the screen, with what its two cells held just
    // before it, and how many moves it has handed over (wrapping): the desktop host tells
    // each encounter from them.
    struct ShownMove {
        ChessPoint from = kNoChessPoint;
        ChessPoint to = kNoChessPoint;
        ChessAction outcome = CHESS_ACTION_NONE;
        tagChessItem mover{};
        tagChessItem target{};
    };
    const ShownMove& getLastMove() const { return m_lastMove; }
    unsigned getMovesShown() const { return m_nMovesShown; }
    // The controller showed the piece of that cell (a flag) since the game began.
    bool isPieceShown(int x, int y) const {
        return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight && m_bPieceShown[x][y];
    }

protected:
    GameLayer();

    using ScreenHandler = void (GameLayer::*)(void*);
    void initGameSvrEvent();

    // Event handlers.
    void onGameUserInfo(void* data);
    void onGameEventEnterTable(void* data);
    void onGameEventKicked(void* data);

    // Timers and touches of the screen.
    void updatePlayTime(float dt);
    void placementTimeEnd(float dt);
    void slideCallback(float dt);
    void onTouchEvent(engine::Ref* sender, engine::TouchEventType type);
    void showPlayTime();
    void showTotalSteps();
    // A notice through the bridge (host action 4) with the text of a key.
    void notice(const char* key);

    // The chat bubble and the expression, built by init after the clocks
    // (GameLayerPanels.cpp).
    void initPanels();
    // A ready mark reaches the result panel while it is open
    // (GameLayerPanels.cpp).
    void setResultPanelReady(int viewSeat, bool ready);

    // a + b kept within int: the counts the controller hands over may be
    // anything a server sends.
    static int addCapped(int a, int b);

    // The result ends the game at once: no automatic submit, no placement
    // input, no clock alerts, no peace or surrender dialog, no picked piece
    // (GameLayer.cpp).
    void closeGame();

    // Waiting, rooms and coins (GameLayer.cpp).
    void findWidgets();
    void showPlayerCard(int viewSeat, const std::string& name, int head);

    // Board input helpers (GameLayerBoard.cpp).
    void onBoardHit(engine::Node* board, ChessPoint* cell);
    void openChessSetting(unsigned char x, unsigned char y);
    void selectSource(unsigned char x, unsigned char y);
    // No piece picked: the flag down, both cells none, the marks cleared.
    void deselect();

    // Peace, tips, menu, details, chat and result helpers (GameLayerPanels.cpp).
    // The peace / surrender dialog of a type, replacing an open one.
    void openPeaceDialog(int type);
    // A pop-up added at its tag (as z too), opened with the bounce of its
    // backdrop and recorded on the back-key stack.
    void openPopup(engine::Node* popup, int tag, int backdropTag);
    // The card of the player (view seat 0) or of the opponent, when seated.
    void openUserDetail(int viewSeat);

    // Placement store helpers (GameLayerPlacement.cpp).
    void trim(std::string& text, size_t pos = 0);
    void getWebSubString(std::string& text);

    // --- Widgets of the layout (found by name; may be null) ---
    engine::Widget* m_pRoot = nullptr;
    engine::NumberLabel* m_pAtlDizhu = nullptr;
    engine::NumberLabel* m_pAtlMenpiao = nullptr;
    engine::NumberLabel* m_pAtlShi = nullptr;
    engine::NumberLabel* m_pAtlFen = nullptr;
    engine::NumberLabel* m_pAtlMiao = nullptr;
    engine::NumberLabel* m_pAtlTotalSteps = nullptr;
    engine::ImageView* m_sptRegionDes = nullptr;
    engine::ImageView* m_sptSceneDes = nullptr;
    engine::Widget* m_pSptHead[2] = {nullptr, nullptr};
    engine::ImageView* m_pSptHeadImg[2] = {nullptr, nullptr};
    engine::Text* m_labNickName[2] = {nullptr, nullptr};

    // --- Children (owned by the node tree) ---
    ChessBorad* m_pChessBorad = nullptr;
    GameSearch* m_pSearch = nullptr;
    GameClock* m_pClock = nullptr;
    CShowChat* m_pShowChat = nullptr;
    CShowExpression* m_pShowExp = nullptr;

    // --- The game ---
    tagChessItem m_board[kBoardWidth][kBoardHeight] = {};
    CChessLogic m_logic;
    std::map<int, int> m_remaining;
    static constexpr unsigned char kNoCell = 255;
    unsigned char m_srcX = kNoCell, m_srcY = kNoCell;
    unsigned char m_dstX = kNoCell, m_dstY = kNoCell;
    bool m_bSelected = false;
    int m_nGameState = 0;
    bool m_bPlacementLocked = true;
    int m_nHours = 0, m_nMinutes = 0, m_nSeconds = 0;
    int m_nTotalSteps = 0;
    int m_nPeaceTimes = 0;
    int m_nTimeOuts = 0;
    int m_nTimeOutTips = 0;
    int m_nRepeatTips = 0;
    std::vector<std::string> m_splitParts;
    ShownMove m_lastMove;
    unsigned m_nMovesShown = 0;
    bool m_bPieceShown[kBoardWidth][kBoardHeight] = {};
    engine::Point m_touchStart;
    engine::Point m_touchMove;

private:
    std::map<int, ScreenHandler> m_screenEvents;
};
