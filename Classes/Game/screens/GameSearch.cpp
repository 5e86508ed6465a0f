/*
 * Runs the panel shown while a player waits for an opponent. init() looks up the widgets and
 * starts the spinner; setPlayerInfo() for seat 1 swaps the spinner for the opponent's card, and
 * clearPlayerInfo() or clearHead() swaps it back. The buttons pass their work to the registered
 * GameLayer and share its m_bStartPressed flag, which onStartClick() sets and setPlayerReady()
 * clears. setTime() and tick() keep the countdown. playAnimition() leads to onVSMovement(), which
 * hides the panel. Index 0 in the paired arrays is the own side, 1 the opponent.
 */
#include "GameSearch.h"

#include <cstdio>

#include "ActionInterval.h"
#include "Armature.h"
#include "BaseGamePlat.h"
#include "Button.h"
#include "GameInfoSave.h"
#include "GameLayer.h"
#include "GameSoundEff.h"
#include "GlobalValue.h"
#include "HeadNumber.h"
#include "HostActions.h"
#include "ImageView.h"
#include "LangUtil.h"
#include "NumberLabel.h"
#include "PlayerRecords.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"
#include "WidgetReader.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/GameSearch.ExportJson";
const char* const kVSArmature = "junqi VS03";
const char* const kVSMovement = "VS";
const int kTouchPriority = -122;
const float kSpinSeconds = 0.6f;
const float kSpinDegrees = -180;
// The blend while the VS animation plays (destination alpha), then the
// ordinary one (source alpha).
const engine::BlendFunc kVSBlend{1, 772};
const engine::BlendFunc kPlainBlend{1, 770};
// The head the layout shows already.
const int kLayoutHead = 1;

std::string headFrame(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "head_%d.png", index);
    return name;
}

template <class T>
void show(T* node, bool visible) {
    if (node) node->setVisible(visible);
}

template <class T>
void setText(T* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

GameSearch* GameSearch::create() {
    return createInitialised(new GameSearch());
}

bool GameSearch::init() {
    if (!WidgetLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    m_pRoot = engine::WidgetReader::widgetFromFile(kLayoutFile);
    if (!m_pRoot) {
        // A missing layout does not fail init(): the widget members stay null, and the panel shows
        // nothing but still swallows touches.
        engine::log("waiting panel layout missing: %s", kLayoutFile);
        return true;
    }
    m_pRoot->setTouchEnabled(true);
    addWidget(m_pRoot);
    m_sptDes = engine::findWidget<engine::ImageView>(m_pRoot, "m_sptDes");
    m_sptScene = engine::findWidget<engine::ImageView>(m_pRoot, "m_sptScene");
    const char* sides[2] = {"L", "R"};
    // For i = 1 the names become m_labRName, m_labRYXD, m_labRSL, m_sptRHead and m_sptReadySign1:
    // a letter picks the side in the first four, the index itself in the ready sign.
    for (int i = 0; i < 2; ++i) {
        const std::string s = sides[i];
        m_labName[i] = engine::findWidget<engine::Text>(m_pRoot, "m_lab" + s + "Name");
        m_labCoins[i] = engine::findWidget<engine::Text>(m_pRoot, "m_lab" + s + "YXD");
        m_labWinRate[i] = engine::findWidget<engine::Text>(m_pRoot, "m_lab" + s + "SL");
        m_sptHead[i] = engine::findWidget<engine::ImageView>(m_pRoot, "m_spt" + s + "Head");
        m_sptReady[i] = engine::findWidget<engine::Widget>(m_pRoot, "m_sptReadySign" + std::to_string(i));
    }
    m_layRHead = engine::findWidget<engine::Widget>(m_pRoot, "m_layRHead");
    m_laySearch = engine::findWidget<engine::Widget>(m_pRoot, "m_laySearch");
    m_sptSearch = engine::findWidget<engine::Widget>(m_pRoot, "m_sptSearch");
    m_sptVS = engine::findWidget<engine::Widget>(m_pRoot, "m_sptVS");
    m_pAtlTime = engine::findWidget<engine::NumberLabel>(m_pRoot, "m_pAtlTime");
    m_btnStart = engine::findWidget<engine::Button>(m_pRoot, "m_btnStart");
    m_btnChangeTable = engine::findWidget<engine::Button>(m_pRoot, "m_btnChangeTable");
    m_btnQuit = engine::findWidget<engine::Button>(m_pRoot, "m_btnQuit");
    if (m_btnStart)
        m_btnStart->addTouchEventListener(this, engine::touchEventSelector(&GameSearch::onStartClick));
    if (m_btnChangeTable)
        m_btnChangeTable->addTouchEventListener(
            this, engine::touchEventSelector(&GameSearch::onChangeTableClick));
    if (m_btnQuit)
        m_btnQuit->addTouchEventListener(this, engine::touchEventSelector(&GameSearch::onQuitClick));
    show(m_layRHead, false);
    showSearching();
    return true;
}

engine::Widget* GameSearch::widget(const std::string& name) const {
    return m_pRoot ? engine::Widget::seekByName(m_pRoot, name) : nullptr;
}

// Claims the touch whatever the widgets made of it; handing back the base class's answer could let
// a touch beside the buttons through to the board.
bool GameSearch::onTouchBegan(engine::Touch* touch) {
    WidgetLayer::onTouchBegan(touch);
    return true;
}

void GameSearch::showSearching() {
    show(m_layRHead, false);
    show(m_laySearch, true);
    if (!m_sptSearch) return;
    // Ends a running spin first, as this method is called repeatedly and two endless rotations
    // would add up to double speed. Half a turn takes 0.6 s, so a full one takes 1.2 s.
    m_sptSearch->stopAllActions();
    m_sptSearch->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kSpinSeconds, kSpinDegrees)));
}

void GameSearch::initGameLayer(int seconds) {
    showMenu(true);
    // The game start cleared the own ready mark, which disabled it.
    setBtnEnable(m_btnStart, true);
    setTime(seconds);
    showSearching();
    show(m_sptReady[0], false);
    show(m_sptReady[1], false);
}

void GameSearch::initTableInfo(int room, std::string) {
    // Room 1 and scene types other than 0 keep the texture in place. Room 3 loads
    // game_scene_3.png, as a frame of an already loaded sprite sheet.
    if (g_lobby.getSceneType() != 0 || room == 1 || !m_sptScene) return;
    char name[32];
    std::snprintf(name, sizeof name, "game_scene_%d.png", room);
    m_sptScene->loadTexture(name, engine::TextureResType::PLIST);
}

// Widened before the sum and the product: 30000000 wins times 100 is 3000000000, too big for a
// 32-bit int. The division drops the fraction, so 2 wins and 1 loss give 66.
int GameSearch::winRate(int win, int loss) {
    const long long games = static_cast<long long>(win) + loss;
    if (games < 1) return 0;
    return static_cast<int>(static_cast<long long>(win) * 100 / games);
}

void GameSearch::setPlayerInfo(int viewSeat, PlayerInfo* player) {
    if (!player || (viewSeat != 0 && viewSeat != 1)) return;
    std::string name;
    int head = 0;
    // The opponent's name and head come from the record itself, the head as text to be parsed; the
    // own ones come from GameInfoSave by UserID.
    if (viewSeat == 1) {
        name = splitHeadString(player->NickName.c_str(), 8, "..");
        head = string2int(player->HeadUrl);
        show(m_layRHead, true);
        show(m_laySearch, false);
        if (m_sptSearch) m_sptSearch->stopAllActions();
    } else {
        name = splitHeadString(GameInfoSave::instance()->getNickName(player->UserID).c_str(), 6, "..");
        head = GameInfoSave::instance()->getHeadIndex(player->UserID);
    }
    setBtnEnable(m_btnStart, true);
    setText(m_labName[viewSeat], name);
    setText(m_labCoins[viewSeat], int2string(player->Coin));
    setText(m_labWinRate[viewSeat], int2string(winRate(player->Win, player->Loss)) + "%");
    head = shownHeadIndex(head);
    if (head != kLayoutHead && m_sptHead[viewSeat])
        m_sptHead[viewSeat]->loadTexture(headFrame(head), engine::TextureResType::PLIST);
}

// Resets just the opponent's side, seat 1. The ready mark goes too, as it would otherwise still
// show for the next opponent; clearHead() leaves the marks alone.
void GameSearch::clearPlayerInfo(int viewSeat) {
    if (viewSeat != 1) return;
    showSearching();
    show(m_sptReady[1], false);
}

void GameSearch::clearHead() {
    showSearching();
}

void GameSearch::setPlayerReady(int viewSeat, bool ready) {
    if (viewSeat != 0 && viewSeat != 1) return;
    if (viewSeat == 0) {
        setBtnEnable(m_btnStart, false);
        if (m_pGameLayer) m_pGameLayer->m_bStartPressed = false;
        setTime(0);
    }
    show(m_sptReady[viewSeat], ready);
}

void GameSearch::setBtnEnable(engine::Button* button, bool enabled) {
    if (!button) return;
    button->setTouchEnabled(enabled);
    button->setBright(enabled);
}

void GameSearch::showMenu(bool visible) {
    show(m_btnStart, visible);
    show(m_btnQuit, visible);
    show(m_btnChangeTable, visible);
}

// With 3 the panel shows 3, 2 and 1 for a second each, then tick() hides the number and stops
// itself. With 0 the number is hidden and the timer stopped at once.
void GameSearch::setTime(int seconds) {
    m_nSecondsLeft = seconds;
    if (seconds == 0) {
        show(m_pAtlTime, false);
        unschedule(engine::scheduleSelector(&GameSearch::tick));
        return;
    }
    schedule(engine::scheduleSelector(&GameSearch::tick), 1.0f);
    if (m_pAtlTime) {
        m_pAtlTime->setStringValue(int2string(seconds));
        m_pAtlTime->setVisible(true);
    }
}

void GameSearch::tick(float) {
    m_nSecondsLeft -= 1;
    if (m_nSecondsLeft <= 0) {
        show(m_pAtlTime, false);
        unschedule(engine::scheduleSelector(&GameSearch::tick));
        return;
    }
    if (m_pAtlTime) m_pAtlTime->setStringValue(int2string(m_nSecondsLeft));
}

// Needs the data for kVSArmature registered beforehand, as create() gets a name and no file. The
// still VS picture is hidden so that it does not show behind the animation, and the callback is
// set before play() so that it is in place when the movement ends.
void GameSearch::playAnimition() {
    show(m_sptVS, false);
    engine::Armature* vs = engine::Armature::create(kVSArmature);
    if (!vs) return;
    engine::Point at;
    if (m_sptVS) at = m_sptVS->getPosition();
    if (m_pAtlTime) at = at + m_pAtlTime->getPosition();
    vs->setPosition(at);
    addChild(vs);
    vs->setBlendFunc(kVSBlend);
    vs->getAnimation()->setMovementEventCallFunc(
        this, engine::movementEventSelector(&GameSearch::onVSMovement));
    vs->getAnimation()->play(kVSMovement);
}

void GameSearch::onVSMovement(engine::Armature* armature, engine::MovementEventType type,
                              const std::string&) {
    // Other movement events are passed over, so the panel stays up until the animation is
    // complete. The still picture is switched on again inside the hidden panel, ready for its next
    // use.
    if (type != engine::MovementEventType::COMPLETE) return;
    setVisible(false);
    show(m_sptVS, true);
    if (!armature) return;
    armature->setBlendFunc(kPlainBlend);
    armature->removeFromParentAndCleanup(true);
}

bool GameSearch::isStartPressed() const {
    return m_pGameLayer && m_pGameLayer->m_bStartPressed;
}

void GameSearch::notice(const char* key) {
    showNotice(key);
}

void GameSearch::onStartClick(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (!m_pGameLayer) return;
    // Set before onReady(): if the own ready mark arrived inside that call, setting the flag
    // afterwards would leave it on and keep the change-table button blocked.
    m_pGameLayer->m_bStartPressed = true;
    m_pGameLayer->onReady();
}

void GameSearch::onChangeTableClick(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (isStartPressed() || !m_pGameLayer) return;
    // Without a login only the notice appears; the buttons and the countdown stay as they are.
    if (!g_lobby.getLoginState()) {
        notice("STR_CAN_NOT_CHANGE_TABLE");
        return;
    }
    // Hidden before the change, so that a change that finds no room can show
    // the buttons again.
    showMenu(false);
    setTime(0);
    m_pGameLayer->onChangeTable();
}

// Does not ask isStartPressed(), so quitting works even while the own ready mark is awaited.
void GameSearch::onQuitClick(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::ENDED) return;
    playClickSound();
    if (m_pGameLayer) m_pGameLayer->onExitTable();
}
