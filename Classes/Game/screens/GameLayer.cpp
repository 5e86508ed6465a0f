/*
 * Keeps the game screen alive and in step with the game logic: it registers itself there on
 * construction, builds the board, search panel and clock in init, and resets to waiting on entry.
 * setGameState drives the rest, since clocks, the placement lock, bottom buttons and timers follow
 * from the state it is given. Room choice goes through RoomFit, which enterGame, changeTableGame
 * and coinTooMuch use to turn the player's coins into a room id. The controller can call in while
 * widgets or children are missing, so the pointers are tested before use. onExit removes the
 * children first and then nulls the pointers to them.
 */
#include "GameLayer.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BaseGamePlat.h"
#include "Button.h"
#include "CGameLogic.h"
#include "ChessBorad.h"
#include "Game.h"
#include "GameClock.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GameSearch.h"
#include "GameSoundEff.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "HeadNumber.h"
#include "HostActions.h"
#include "ImageView.h"
#include "ITable.h"
#include "LangUtil.h"
#include "NumberLabel.h"
#include "SceneControl.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"
#include "WidgetReader.h"
#include "XMLParse.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameLayer.ExportJson";
const char* const kBackMusic = "sound/game_backMusic.mp3";
const int kRootZ = 9;
const int kBoardZ = 112;
const int kClockZ = 110;
const int kSearchZ = 122;
const int kClockOff = 3;
const int kPlacementSeconds = 60;
const int kMoveSeconds = 20;
// One second short of kPlacementSeconds, so with the default clock the automatic submit leaves
// before the time has run out.
const float kPlacementSubmitSeconds = 59.0f;
const float kCoinTooMuchDelay = 2.0f;
const float kSlideDelay = 0.1f;
// Least distance to the right, in points, that counts as a swipe; exactly 30 does not.
const float kSlideDistance = 30;
const int kKickCoinTooMuch = 4;
const int kKickCoinShort = 1;
const int kPaySceneGameCoins = 100000;
const int kTimeOutTipsId = 0;
const int kRepeatTipsId = 1;
// The goldup value of a room that is open to any amount from goldlower upwards.
const int kNoUpperLimit = -1;
const int kFirstNormalRoom = 1;
const int kLastNormalRoom = 10;
// The layout's own head picture.
const int kLayoutHead = 1;

const SceneChange kToLobby{SCENE_REPLACE, 0, SCENE_ACTION_FADE};

// Null without a game logic, so callers test the result before they send a request.
ITable* table() {
    CGameLogic* logic = g_game.getLogic();
    return logic ? logic->getTable() : nullptr;
}

// Gives 0 when no room was saved. That id lies outside 1 to 10, so in the normal rooms it fits
// nothing and the choice falls to RoomFit::last.
int rememberedRoom() {
    return GameInfoSave::instance()->getIntegerForKey(KEY_GAME_SCENE_ID.c_str(), 0);
}

void rememberRoom(int room) {
    GameInfoSave::instance()->setIntegerForKey(KEY_GAME_SCENE_ID.c_str(), room);
}

// The rooms the player's coins fit, as the game screen chooses them: in the
// normal rooms (scene type 0) only ids 1 to 10.
class RoomFit {
public:
    // Takes the room list, scene type and coins once, so one object judges all rooms by the same
    // balance. Make a new one for each decision, as it does not follow later changes. Without a
    // game manager the coins stay 0.
    RoomFit() : m_rooms(g_lobby.getTableConfig()), m_normal(g_lobby.getSceneType() == 0) {
        IGameManager* m = gameManager();
        m_coins = m ? m->getUserInfo().gameInfo.Coin : 0;
    }

    bool fits(const TableConfig& room) const {
        if (m_normal && (room.scenetype < kFirstNormalRoom || room.scenetype > kLastNormalRoom))
            return false;
        // Both limits are inclusive. With goldlower 1000 and goldup 5000, 1000 and 5000 coins fit
        // and 5001 do not; with goldup -1, 5001 fit too.
        return m_coins >= room.goldlower && (room.goldup == kNoUpperLimit || m_coins <= room.goldup);
    }
    // The first room in list order with that id that fits, or null.
    const TableConfig* remembered(int id) const {
        auto room = std::find_if(m_rooms.begin(), m_rooms.end(), [&](const TableConfig& r) {
            return r.scenetype == id && fits(r);
        });
        // The pointer leads into m_rooms, so it is valid only while this RoomFit lives. Callers
        // therefore keep the object in a local variable.
        return room == m_rooms.end() ? nullptr : &*room;
    }
    // The fitting room nearest the end of the list, or null.
    const TableConfig* last() const {
        // Searches backwards: if the list holds rooms 1, 2, 3 and the coins fit 1 and 2, the
        // result is room 2. The pointer has the same lifetime as the one from remembered.
        auto room = std::find_if(m_rooms.rbegin(), m_rooms.rend(),
                                 [&](const TableConfig& r) { return fits(r); });
        return room == m_rooms.rend() ? nullptr : &*room;
    }

private:
    std::vector<TableConfig> m_rooms;
    bool m_normal;
    int m_coins = 0;
};

// The format must hold exactly one int conversion. A result longer than 47 characters is cut, not
// overrun.
std::string frameName(const char* format, int n) {
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Two is the least width, not the greatest: 7 gives "07" and 100 hours give "100".
std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// Accepts null because a label is found by name in the layout and may be absent; the call then
// does nothing.
template <class T>
void setNumber(T* label, const std::string& text) {
    if (label) label->setStringValue(text);
}

}  // namespace

ScenePreload GameLayer::getPreLoad() {
    return ScenePreload{{}, &GameLayer::preLoad};
}

engine::Layer* GameLayer::preLoad() {
    return create();
}

GameLayer* GameLayer::create() {
    return createInitialised(new GameLayer());
}

// Registration happens here, before init, so the logic already knows the screen while its children
// are being built. The SDK gets the logic only when both exist.
GameLayer::GameLayer() {
    CGameLogic* logic = g_game.getLogic();
    if (logic) logic->m_pGameLayer = this;
    if (GameSDK* sdk = g_lobby.getGameSDK(); sdk && logic) sdk->regGame(logic);
    initGameSvrEvent();
}

GameLayer::~GameLayer() {
    CGameLogic* logic = g_game.getLogic();
    // Another screen may have registered itself before this one is destroyed; its pointer must
    // then stay.
    if (logic && logic->m_pGameLayer == this) logic->m_pGameLayer = nullptr;
    if (GameSDK* sdk = g_lobby.getGameSDK()) sdk->regGame(nullptr);
}

bool GameLayer::init() {
    if (!BaseLayer::init()) return false;
    m_pRoot = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (m_pRoot) {
        // The root takes touches itself, which is what feeds the swipe detection in onTouchEvent.
        m_pRoot->setTouchEnabled(true);
        m_pRoot->addTouchEventListener(this, engine::touchEventSelector(&GameLayer::onTouchEvent));
        addChild(m_pRoot, kRootZ, kTagRoot);
        findWidgets();
    } else {
        // A missing layout is no failure: init goes on, the widget pointers stay null and the
        // board, search panel and clock are still made.
        engine::log("game screen layout missing: %s", kLayoutFile);
    }

    m_pChessBorad = ChessBorad::create();
    // The board reports a hit cell to onBoardHit and asks for a redraw through updateChessBorad;
    // the screen keeps the board data.
    m_pChessBorad->setTarget(this, static_cast<SEL_ChessHit>(&GameLayer::onBoardHit),
                             engine::callfuncSelector(&GameLayer::updateChessBorad));
    addChild(m_pChessBorad, kBoardZ);
    m_pSearch = GameSearch::create();
    addChild(m_pSearch, kSearchZ);
    m_pClock = GameClock::create();
    m_pClock->setTarget(this, engine::callfuncNSelector(&GameLayer::clockCallBack));
    addChild(m_pClock, kClockZ);
    initPanels();

    std::vector<_gameConfig> configs;
    XMLParse::Instance()->getGameConfig(configs);
    // Only ids 0 and 1 matter here. If an id occurs twice the later entry wins, and if it is
    // absent the limit stays 0.
    for (const _gameConfig& c : configs) {
        if (c.id == kTimeOutTipsId) m_nTimeOutTips = c.timetips;
        if (c.id == kRepeatTipsId) m_nRepeatTips = c.timetips;
    }
    return true;
}

void GameLayer::findWidgets() {
    m_pAtlDizhu = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlDizhu");
    m_pAtlMenpiao = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlMenpiao");
    m_pAtlShi = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlShi");
    m_pAtlFen = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlFen");
    m_pAtlMiao = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlMiao");
    m_pAtlTotalSteps = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlTotalSteps");
    m_sptRegionDes = engine::findWidget<engine::ImageView>(m_pRoot, "m_sptRegionDes");
    m_sptSceneDes = engine::findWidget<engine::ImageView>(m_pRoot, "m_sptSceneDes");
    // Index 0 is the player's own view seat and 1 the opponent's; the widget names end in the same
    // digit.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        m_pSptHead[i] = engine::findWidget<engine::Widget>(m_pRoot, "m_pSptHead" + n);
        m_pSptHeadImg[i] = engine::findWidget<engine::ImageView>(m_pRoot, "m_pSptHeadImg" + n);
        m_labNickName[i] = engine::findWidget<engine::Text>(m_pRoot, "m_labNickName" + n);
        // Head and name stay hidden until setPlayerInfo fills the seat, so the layout's sample
        // content is not shown for an empty one.
        if (m_pSptHeadImg[i]) m_pSptHeadImg[i]->setVisible(false);
        if (m_labNickName[i]) m_labNickName[i]->setVisible(false);
    }
    (void)engine::findWidget<engine::Widget>(m_pRoot, "m_pBg");
    struct ButtonRoute {
        const char* name;
        engine::SEL_TouchEvent handler;
    };
    const ButtonRoute buttons[] = {
        {"m_btnSetting", engine::touchEventSelector(&GameLayer::onGameSetting)},
        {"m_btnClickHead0", engine::touchEventSelector(&GameLayer::onClickHead0)},
        {"m_btnClickHead1", engine::touchEventSelector(&GameLayer::onClickHead1)},
        {"m_btnRenshu", engine::touchEventSelector(&GameLayer::onClickLoss)},
        {"m_btnQiuhe", engine::touchEventSelector(&GameLayer::onClickPeace)},
        {"m_btnGetCoins", engine::touchEventSelector(&GameLayer::onClickCoins)},
    };
    // A button the layout lacks is passed over; the others still get their handlers.
    for (const ButtonRoute& b : buttons)
        if (auto* button = engine::findWidget<engine::Button>(m_pRoot, b.name))
            button->addTouchEventListener(this, b.handler);
}

// Maps event ids to handlers for onGameEvent. Ids 103 and 142 both refresh the own record. A new
// event needs just one more entry here.
void GameLayer::initGameSvrEvent() {
    m_screenEvents[103] = &GameLayer::onGameUserInfo;
    m_screenEvents[142] = &GameLayer::onGameUserInfo;
    m_screenEvents[106] = &GameLayer::onGameEventEnterTable;
    m_screenEvents[122] = &GameLayer::onGameEventKicked;
}

void GameLayer::onEnter() {
    BaseLayer::onEnter();
    GameSoundEff::Instance()->playBgMusic(kBackMusic, true);
    setTouchEnabled(true);
    // The search panel must know the screen before initTableInfo hands it the room.
    if (m_pSearch) m_pSearch->regGameLayer(this);
    initTableInfo();
    // Entering always starts from waiting, which also clears counters, marks and timers.
    setGameState(0, false);
    if (CGameLogic* logic = g_game.getLogic()) logic->SetLoop(true);
}

void GameLayer::onExit() {
    unschedule(engine::scheduleSelector(&GameLayer::updatePlayTime));
    BaseLayer::onExit();
    setTouchEnabled(false);
    // The loop is stopped before the children go.
    if (CGameLogic* logic = g_game.getLogic()) logic->SetLoop(false);
    removeLoading();
    removeAllChildrenWithCleanup(true);
    // The controller may still call in until the screen is gone.
    m_pRoot = nullptr;
    m_pAtlDizhu = m_pAtlMenpiao = m_pAtlShi = m_pAtlFen = m_pAtlMiao = m_pAtlTotalSteps = nullptr;
    m_sptRegionDes = m_sptSceneDes = nullptr;
    for (int i = 0; i < 2; ++i) {
        m_pSptHead[i] = nullptr;
        m_pSptHeadImg[i] = nullptr;
        m_labNickName[i] = nullptr;
    }
    m_pChessBorad = nullptr;
    m_pSearch = nullptr;
    m_pClock = nullptr;
    m_pShowChat = nullptr;
    m_pShowExp = nullptr;
}

void GameLayer::onKeyBack() {
    playClickSound();
    onExitTable();
}

void GameLayer::onGameEvent(int arg, int eventId, void* data) {
    // The base class sees each event first; ids without an entry in the map end there.
    BaseLayer::onGameEvent(arg, eventId, data);
    auto handler = m_screenEvents.find(eventId);
    if (handler != m_screenEvents.end()) (this->*handler->second)(data);
}

// The game state machine.

void GameLayer::setGameState(int state, bool animate, int seconds) {
    // A piece picked in one state is never the source of a tap in the next.
    deselect();
    // However the placement phase ends, its automatic submit goes with it.
    unschedule(engine::scheduleSelector(&GameLayer::placementTimeEnd));
    // Before a game begins no piece is shown; a game played on keeps what it showed.
    if (state < 2) std::memset(m_bPieceShown, 0, sizeof m_bPieceShown);
    // Waiting is a full reset: the counters and playing time return to zero, the clock is off, the
    // placement is locked and the board is set to its waiting layout. `seconds` and `animate` have
    // no effect in this branch.
    if (state < 1) {
        setTimer(kClockOff, 0);
        m_nHours = m_nMinutes = m_nSeconds = 0;
        m_nTotalSteps = 0;
        m_nTimeOuts = 0;
        m_nPeaceTimes = 0;
        m_bPlacementLocked = true;
        if (m_pChessBorad) m_pChessBorad->initChess(CHESS_TYPE_WAITING, m_board);
        updateChessBorad();
        setBottomBtnType(0);
        showPlacementMask(false);
        unschedule(engine::scheduleSelector(&GameLayer::updatePlayTime));
        showPlayTime();
        m_nGameState = state;
        return;
    }
    // The search panel lies above the board (z 122 over 112), so its touches are switched off at
    // once, even while its closing animation may still run.
    if (m_pSearch) {
        if (animate)
            m_pSearch->playAnimition();
        else
            m_pSearch->setVisible(false);
        m_pSearch->setTouchEnabled(false);
    }
    // Removing the timer first restarts its one-second interval and leaves a single timer. The
    // time itself is not reset, so it runs on from placement into play.
    unschedule(engine::scheduleSelector(&GameLayer::updatePlayTime));
    schedule(engine::scheduleSelector(&GameLayer::updatePlayTime), 1.0f);
    if (state == 1) {
        m_bPlacementLocked = false;
        if (m_pChessBorad) m_pChessBorad->initChess(CHESS_TYPE_DEFAULT, m_board);
        isNormalPlacement();
        m_remaining = initChessDistribute();
        updateChessBorad();
        scheduleOnce(engine::scheduleSelector(&GameLayer::placementTimeEnd), kPlacementSubmitSeconds);
        // -1 asks for the default: -1 gives 60 seconds, while 25 gives 25, as after a reconnect in
        // mid-phase.
        setTimer(2, seconds == -1 ? kPlacementSeconds : seconds);
        showPlacementMask(true);
        m_nGameState = 1;
        return;
    }
    m_bPlacementLocked = true;
    setBottomBtnType(2);
    m_remaining = initChessDistribute();
    showPlacementMask(false);
    // A piece picker left open from the placement phase would otherwise stay over the running
    // game.
    removeChildByTag(kTagChessSetting);
    CGameLogic* logic = g_game.getLogic();
    // The logic keeps the turn as a table seat, while the clock wants the seat as seen on this
    // screen, hence the conversion. Without a logic no seat's clock is chosen. Here -1 stands for
    // 20 seconds.
    setTimer(logic ? logic->SwitchViewSeatId(logic->m_nTurnSeat) : kClockOff,
             seconds == -1 ? kMoveSeconds : seconds);
    m_nGameState = state;
}

// m_nGameState is left as it is, so onExitTable and onChangeTable go on refusing until
// setGameState(0) arrives.
void GameLayer::closeGame() {
    deselect();
    unschedule(engine::scheduleSelector(&GameLayer::placementTimeEnd));
    m_bPlacementLocked = true;
    removeChildByTag(kTagChessSetting);
    setTimer(kClockOff, 0);
    removeChildByTag(kTagPeaceAndLoss, true);
}

bool GameLayer::isPlacementTimerPending() const {
    return isScheduled(engine::scheduleSelector(&GameLayer::placementTimeEnd));
}

// Takes the same path as a release of the finish button; ENDED is the touch type that stands for a
// completed tap.
void GameLayer::placementTimeEnd(float) {
    onFinishPlacement(nullptr, engine::TouchEventType::ENDED);
}

// The clock also runs for moves, so the state is tested: outside placement, a report from it does
// nothing here.
void GameLayer::clockCallBack(engine::Node*) {
    if (m_nGameState == 1) onFinishPlacement(nullptr, engine::TouchEventType::ENDED);
}

// Called once a second. The carry goes upwards: 0:59:59 becomes 1:00:00, and the hours have no
// limit of their own.
void GameLayer::updatePlayTime(float) {
    if (++m_nSeconds >= 60) {
        m_nSeconds = 0;
        if (++m_nMinutes >= 60) {
            m_nMinutes = 0;
            ++m_nHours;
        }
    }
    showPlayTime();
}

void GameLayer::showPlayTime() {
    setNumber(m_pAtlShi, twoDigits(m_nHours));
    setNumber(m_pAtlFen, twoDigits(m_nMinutes));
    setNumber(m_pAtlMiao, twoDigits(m_nSeconds));
}

void GameLayer::showTotalSteps() {
    setNumber(m_pAtlTotalSteps, int2string(m_nTotalSteps));
}

void GameLayer::resetTotalSteps() {
    setNumber(m_pAtlTotalSteps, "0");
}

// The sum is formed in long long, since overflow of int is undefined. INT_MAX plus 1 thus stays
// INT_MAX instead of turning negative.
int GameLayer::addCapped(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Mode 1 replaces the count, any other mode adds to it: with 3 counted and n = 2, mode 1 gives 2
// and mode 0 gives 5.
void GameLayer::addTimeOutNum(int n, int mode) {
    m_nTimeOuts = mode == 1 ? n : addCapped(m_nTimeOuts, n);
}

// Restores a game in progress. Call it after any setGameState(0), which would set the move count
// and the time back to zero; states 1 and up leave both alone.
void GameLayer::makeReconnect(const tagChessItem board[kBoardWidth][kBoardHeight], int seconds,
                              int steps) {
    // The array parameter is really a pointer, so the caller must supply a full board. Its cells
    // lie in one block and are copied as a flat run.
    std::copy(&board[0][0], &board[0][0] + kBoardWidth * kBoardHeight, &m_board[0][0]);
    updateChessBorad();
    // Neither a move count nor a time can be negative.
    m_nTotalSteps = std::max(steps, 0);
    showTotalSteps();
    seconds = std::max(seconds, 0);
    // For 3725 seconds: 1 hour, then 62 - 60 = 2 minutes, then 5 seconds left over.
    m_nHours = seconds / 3600;
    m_nMinutes = seconds / 60 - m_nHours * 60;
    m_nSeconds = seconds % 60;
    showPlayTime();
}

void GameLayer::initGameLayer() {
    if (m_pSearch) m_pSearch->initGameLayer(20);
}

void GameLayer::setTimer(int kind, int seconds) {
    if (m_pClock) m_pClock->setTimer(kind, seconds);
}

// Lock and buttons change together: locked shows the set used during play (2), unlocked the set
// for placing (1).
void GameLayer::setPlacementState(bool locked) {
    m_bPlacementLocked = locked;
    setBottomBtnType(locked ? 2 : 1);
}

// Table, seats and the own record.

void GameLayer::initTableInfo() {
    // Without a table the labels and the logic's scene id keep their last values.
    ITable* t = table();
    if (!t) return;
    const int room = t->getTableInfo().SenceID;
    if (CGameLogic* logic = g_game.getLogic()) logic->m_nSceneId = room;
    int ticket = 0;
    int stake = 0;
    std::string description;
    // A local copy, which keeps `open` valid until its fields have been read.
    const std::vector<TableConfig> rooms = g_lobby.getTableConfig();
    auto byId = [room](const TableConfig& r) { return r.scenetype == room; };
    auto open = std::find_if(rooms.begin(), rooms.end(), byId);
    if (open != rooms.end()) {
        ticket = open->ticket;
        stake = open->skin;
        description = open->desc;
    } else {
        // The lobby list does not know the room, so ticket and stake come from the manager's
        // configuration and the description from the local one. Each source may lack the room; the
        // values then stay 0 or empty.
        if (IGameManager* m = gameManager()) {
            const GsGameCfg cfg = m->getGameCfg();
            for (const GsTableCfg& type : cfg.TtList) {
                if (type.TypeID != room) continue;
                ticket = type.TipCoin;
                stake = type.Blind;
                break;
            }
        }
        if (g_pGameConfig) {
            const std::vector<TableConfig> local = g_pGameConfig->getTableConfigs();
            auto found = std::find_if(local.begin(), local.end(), byId);
            if (found != local.end()) description = found->desc;
        }
    }
    if (m_pSearch) m_pSearch->initTableInfo(room, description);
    setNumber(m_pAtlMenpiao, int2string(ticket));
    setNumber(m_pAtlDizhu, int2string(stake));
    // Normal rooms other than 1 have a picture of their own, so room 3 loads "game_bscene_3.png".
    if (g_lobby.getSceneType() == 0 && room != 1 && m_sptSceneDes)
        m_sptSceneDes->loadTexture(frameName("game_bscene_%d.png", room),
                                   engine::TextureResType::PLIST);
}

void GameLayer::setPlayerInfo(int viewSeat, PlayerInfo* player) {
    // The seat indexes arrays of two, so any other value must stop here; showPlayerCard relies on
    // this check.
    if (!player || (viewSeat != 0 && viewSeat != 1)) return;
    if (m_pSearch) m_pSearch->setPlayerInfo(viewSeat, player);
    // The own name and head come from the data saved on this device under the user id, the
    // opponent's from the record passed in.
    if (viewSeat == 0) {
        showPlayerCard(0, GameInfoSave::instance()->getNickName(player->UserID),
                       GameInfoSave::instance()->getHeadIndex(player->UserID));
    } else {
        showPlayerCard(1, player->NickName, string2int(player->HeadUrl));
    }
}

void GameLayer::showPlayerCard(int viewSeat, const std::string& name, int head) {
    if (engine::Text* label = m_labNickName[viewSeat]) {
        label->setVisible(true);
        label->setText(splitHeadString(name.c_str(), 4, ".."));
    }
    engine::ImageView* picture = m_pSptHeadImg[viewSeat];
    if (!picture) return;
    picture->setVisible(true);
    head = shownHeadIndex(head);
    if (head != kLayoutHead)
        picture->loadTexture(frameName("head_%d.png", head), engine::TextureResType::PLIST);
}

void GameLayer::clearPlayerInfo(int viewSeat) {
    if (viewSeat != 0 && viewSeat != 1) return;
    if (m_pSearch) m_pSearch->clearPlayerInfo(viewSeat);
    if (m_labNickName[viewSeat]) m_labNickName[viewSeat]->setVisible(false);
    if (m_pSptHeadImg[viewSeat]) m_pSptHeadImg[viewSeat]->setVisible(false);
}

// The mark goes to both places that can show it: the search panel while waiting and the result
// panel after a game.
void GameLayer::setPlayerReady(int viewSeat, bool ready) {
    if (viewSeat != 0 && viewSeat != 1) return;
    if (m_pSearch) m_pSearch->setPlayerReady(viewSeat, ready);
    setResultPanelReady(viewSeat, ready);
}

void GameLayer::onGameUserInfo(void*) {
    IGameManager* m = gameManager();
    CGameLogic* logic = g_game.getLogic();
    if (!m || !logic) return;
    const UserInfo user = m->getUserInfo();
    PlayerInfo me = logic->getMePlayerInfo();
    // Only a record the table holds is refreshed: a missing one stays missing.
    if (me.SeatID == -1) return;
    // `me` is a copy, so the new coins and VIP level reach the table's record only through
    // addPlayer below.
    me.Coin = user.gameInfo.Coin;
    me.VipLv = user.gameInfo.VipLv;
    logic->addPlayer(me);
}

void GameLayer::onGameEventEnterTable(void*) {
    g_lobby.setUpdateGameSDK(true);
    initTableInfo();
}

void GameLayer::onGameEventKicked(void* data) {
    // An event without data counts as reason 0, which starts neither a room change nor a purchase.
    const int reason = data ? static_cast<NormalReturn*>(data)->RetCode : 0;
    if (reason == kKickCoinTooMuch)
        scheduleOnce(engine::scheduleSelector(&GameLayer::coinTooMuch), kCoinTooMuchDelay);
    else if (reason == kKickCoinShort)
        onClickCoins(nullptr, engine::TouchEventType::ENDED);
    if (m_pSearch && m_pSearch->isVisible()) m_pSearch->clearHead();
}

// Rooms.

void GameLayer::enterGame() {
    // Tries the remembered room first, then the last fitting one, which becomes the new remembered
    // room. If the coins fit no room, no game is started and onCoinNotEnough takes over.
    IGameManager* m = gameManager();
    if (!m) return;
    CGameLogic* logic = g_game.getLogic();
    const RoomFit rooms;
    if (const TableConfig* room = rooms.remembered(rememberedRoom())) {
        m->startGame(room->scenetype, true);
        if (logic) logic->m_nSceneId = room->scenetype;
        return;
    }
    if (const TableConfig* room = rooms.last()) {
        const int id = room->scenetype;
        addLoading("");
        m->startGame(id, true);
        if (logic) logic->m_nSceneId = id;
        rememberRoom(id);
        return;
    }
    onCoinNotEnough(-1);
}

void GameLayer::changeTableGame() {
    const RoomFit rooms;
    const int remembered = rememberedRoom();
    // Matters only for scene type 0. There a remembered id of 0 or 11 goes straight to the last
    // fitting room; in other scene types such ids may still be used.
    const bool outsideNormal = remembered < kFirstNormalRoom || remembered > kLastNormalRoom;
    if (!(g_lobby.getSceneType() == 0 && outsideNormal)) {
        if (const TableConfig* room = rooms.remembered(remembered)) {
            // Without a seat there is no table to change from, so the request becomes an ordinary
            // entry through enterGame.
            if (!m_bSeated) {
                enterGame();
            } else if (ITable* t = table()) {
                t->reqChangeTable(room->scenetype, -1, -1);
            }
            return;
        }
    }
    if (const TableConfig* room = rooms.last()) {
        const int id = room->scenetype;
        addLoading("");
        if (ITable* t = table()) t->reqChangeTable(id, -1, -1);
        rememberRoom(id);
        return;
    }
    onCoinNotEnough(-1);
    if (m_pSearch) m_pSearch->showMenu(true);
}

// Runs two seconds after the kick. The remembered room is not tried; the last fitting one is taken
// and remembered. With no such room, or no manager, the player returns to the lobby.
void GameLayer::coinTooMuch(float) {
    IGameManager* m = gameManager();
    const RoomFit rooms;
    const TableConfig* room = rooms.last();
    if (!room || !m) {
        SceneControl::instance()->changeScene(kToLobby, true);
        return;
    }
    const int id = room->scenetype;
    addLoading("");
    m->startGame(id, false);
    if (CGameLogic* logic = g_game.getLogic()) logic->m_nSceneId = id;
    rememberRoom(id);
}

// Waiting, leaving and coins.

void GameLayer::onReady() {
    if (!m_bSeated) {
        enterGame();
        return;
    }
    if (ITable* t = table()) t->reqReady();
}

void GameLayer::onChangeTable() {
    // Changing tables is allowed only while waiting; from placement on the player just gets a
    // notice.
    if (m_nGameState != 0) {
        notice("CHANGE_TABLE");
        return;
    }
    // Set before the request, so the logic already knows of the change when replies arrive.
    if (CGameLogic* logic = g_game.getLogic()) logic->m_bChangingTable = true;
    changeTableGame();
}

void GameLayer::onExitTable() {
    if (m_nGameState >= 1) {
        notice("STR_ALERT_LEAVE");
        return;
    }
    CGameLogic* logic = g_game.getLogic();
    // A seated, logged-in player must first ask to leave, so the screen does not change here. In
    // the other cases there is no seat to give up and the lobby opens directly.
    if (g_lobby.getLoginState() && m_bSeated && logic) {
        logic->reqLeaveTable(false);
        return;
    }
    SceneControl::instance()->changeScene(kToLobby, true);
}

void GameLayer::onClickCoins(engine::Ref*, engine::TouchEventType type) {
    // Acts on release only. onGameEventKicked passes ENDED itself to get through this test.
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    BaseGamePlat* plat = g_lobby.getGamePlat();
    IGameManager* m = gameManager();
    if (!plat || !m) return;
    const std::map<int, ItemInfo> goods = plat->getGoodsItems();
    // An empty list must stop here because begin() is dereferenced below. The map is sorted by
    // key, so the item offered is the one with the lowest id.
    if (goods.empty()) return;
    setPayReason(g_pLangUtil ? g_pLangUtil->getStr("PAY_REASON_2") : std::string());
    plat->buyItemWithDlg(1, goods.begin()->first, m->getUserId(), "", "", false, false,
                         kPaySceneGameCoins, "", 0);
}

void GameLayer::notice(const char* key) {
    showNotice(key);
}

// The swipe to the side menu.

void GameLayer::onTouchEvent(engine::Ref*, engine::TouchEventType type) {
    if (!m_pRoot) return;
    // A touch is judged once, 0.1 seconds after it began, by the last position MOVED has stored
    // until then.
    if (type == engine::TouchEventType::BEGAN) {
        m_touchStart = m_pRoot->getTouchStartPos();
        m_touchMove = engine::Point(0, 0);
        scheduleOnce(engine::scheduleSelector(&GameLayer::slideCallback), kSlideDelay);
    } else if (type == engine::TouchEventType::MOVED) {
        m_touchMove = m_pRoot->getTouchMovePos();
    }
}

void GameLayer::slideCallback(float) {
    const float dx = m_touchMove.x - m_touchStart.x;
    const float dy = m_touchMove.y - m_touchStart.y;
    // From (100, 200) to (150, 210), dx is 50 and dy 10, so the menu opens. Without any move
    // m_touchMove is still (0, 0), dx is -100 and nothing happens. Mostly vertical or leftward
    // moves are ignored as well.
    if (std::abs(dx) > std::abs(dy) && dx > kSlideDistance) showControl(true);
}
