/*
 * Fills a room card from its configuration, runs its countdown and turns a tap into a game start.
 * create() finds the widgets first and then writes the room's values; setDate() later picks the
 * ticket state and may start the timer behind tick(). The touch handlers share m_bTapValid: the
 * begin sets it, movement can only clear it, and the end acts on it.
 */
#include "LobbyItem.h"

#include <algorithm>
#include <cmath>

#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "ImageView.h"
#include "NumberLabel.h"
#include "Touch.h"
#include "Utils.h"
#include "Widget.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyScene.ExportJson";
constexpr int kTouchPriority = -112;
constexpr float kPressedScale = 1.05f;
constexpr float kTickSeconds = 1.0f;

}  // namespace

LobbyItem* LobbyItem::create(const TableConfig& room) {
    auto* item = new LobbyItem();
    // init() runs before autorelease(), so a card that fails is still owned here and is deleted
    // directly.
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->initLobbyItem(room);
    item->autorelease();
    return item;
}

bool LobbyItem::init() {
    if (!initCard(kLayoutFile, kTouchPriority)) return false;
    engine::Widget* root = getCardRoot();
    using engine::findWidget;
    using engine::NumberLabel;
    using engine::Widget;
    m_sptItemBg = findWidget<Widget>(root, "m_sptItemBg");
    m_sptSub = findWidget<Widget>(root, "m_sptSub");
    m_sptNoLimit = findWidget<Widget>(root, "m_sptNoLimit");
    m_sptRemianDHQ = findWidget<Widget>(root, "m_sptRemianDHQ");
    m_sptKaiqiang = findWidget<Widget>(root, "m_sptKaiqiang");
    m_sptSceneDes = findWidget<engine::ImageView>(root, "m_sptSceneDes");
    m_atlDownLimit = findWidget<NumberLabel>(root, "m_atlDownLimit");
    m_atlUpLimit = findWidget<NumberLabel>(root, "m_atlUpLimit");
    m_atlRemainDHQ = findWidget<NumberLabel>(root, "m_atlRemainDHQ");
    m_atlHour = findWidget<NumberLabel>(root, "m_atlHour");
    m_atlMin = findWidget<NumberLabel>(root, "m_atlMin");
    m_atlSec = findWidget<NumberLabel>(root, "m_atlSec");
    return true;
}

void LobbyItem::initLobbyItem(const TableConfig& room) {
    m_nSceneId = room.scenetype;
    if (m_atlDownLimit) m_atlDownLimit->setStringValue(int2string(room.goldlower));
    // The text is set first because the label's width places what follows. With the label at x 100
    // and 60 wide, and m_sptSub 20 wide, m_sptSub goes to 170, the upper limit to 190, and a 40
    // wide m_sptNoLimit to 210.
    if (m_sptSub && m_atlDownLimit) {
        const engine::Point& at = m_atlDownLimit->getPosition();
        m_sptSub->setPosition(engine::Point(
            at.x + m_atlDownLimit->getContentSize().width + m_sptSub->getContentSize().width / 2,
            at.y));
    }
    engine::Point sub = m_sptSub ? m_sptSub->getPosition() : engine::Point();
    float subWidth = m_sptSub ? m_sptSub->getContentSize().width : 0;
    // A goldup of zero or less means no upper limit, and m_sptNoLimit takes the number's place.
    bool upper = room.goldup > 0;
    if (m_atlUpLimit) {
        m_atlUpLimit->setVisible(upper);
        if (upper) {
            m_atlUpLimit->setStringValue(int2string(room.goldup));
            m_atlUpLimit->setPosition(engine::Point(sub.x + subWidth, sub.y));
        }
    }
    if (m_sptNoLimit) {
        m_sptNoLimit->setVisible(!upper);
        if (!upper)
            m_sptNoLimit->setPosition(engine::Point(
                sub.x + subWidth + m_sptNoLimit->getContentSize().width / 2, sub.y));
    }
    // Scene 1 keeps the picture the layout came with; scene 3 loads lobby_scene_3.png.
    if (m_nSceneId != 1 && m_sptSceneDes)
        m_sptSceneDes->loadTexture("lobby_scene_" + int2string(m_nSceneId) + ".png",
                                   engine::TextureResType::PLIST);
}

void LobbyItem::setDate(int, int remain, int nexttime) {
    // Stops the countdown of an earlier call, so a negative remain leaves no timer running.
    unschedule(engine::scheduleSelector(&LobbyItem::tick));
    if (remain < 0) {
        if (m_sptKaiqiang) m_sptKaiqiang->setVisible(true);
        if (m_sptRemianDHQ) m_sptRemianDHQ->setVisible(false);
        if (m_atlRemainDHQ) m_atlRemainDHQ->setStringValue(int2string(remain));
        return;
    }
    if (m_sptKaiqiang) m_sptKaiqiang->setVisible(false);
    if (m_sptRemianDHQ) m_sptRemianDHQ->setVisible(true);
    // nexttime is on the same clock as gettime(): 1000 at time 940 gives 60. A time already past
    // gives 0, and the upper bound keeps the narrowing to int in range.
    long left = static_cast<long>(nexttime) - gettime();
    m_nCountdown = static_cast<int>(std::max(0L, std::min<long>(left, INT32_MAX)));
    schedule(engine::scheduleSelector(&LobbyItem::tick), kTickSeconds);
}

void LobbyItem::tick(float) {
    if (m_nCountdown == 0) {
        unschedule(engine::scheduleSelector(&LobbyItem::tick));
        return;
    }
    showTime();
    --m_nCountdown;
}

// Hours do not wrap at 24: 3725 shows as 1, 2 and 5, while 90000 shows 25 hours.
void LobbyItem::showTime() {
    if (m_atlSec) m_atlSec->setStringValue(int2string(m_nCountdown % 60));
    if (m_atlMin) m_atlMin->setStringValue(int2string(m_nCountdown / 60 % 60));
    if (m_atlHour) m_atlHour->setStringValue(int2string(m_nCountdown / 3600));
}

bool LobbyItem::onTouchBegan(engine::Touch* touch) {
    m_touchBegin = touch->getLocation();
    m_bTapValid = isOnBox(m_sptItemBg, m_touchBegin);
    if (m_sptItemBg) m_sptItemBg->setScale(m_bTapValid ? kPressedScale : 1.0f);
    // True even for a touch off the background; m_bTapValid alone decides whether it can become a
    // tap.
    return true;
}

void LobbyItem::onTouchMoved(engine::Touch* touch) {
    const engine::Point& at = touch->getLocation();
    // On a background 200 wide, a shift of 50 voids the tap and 49 does not; moving back does not
    // restore it.
    float quarter = m_sptItemBg ? m_sptItemBg->getContentSize().width / 4 : 0;
    if (std::fabs(at.x - m_touchBegin.x) >= quarter || std::fabs(at.y - m_touchBegin.y) >= quarter)
        m_bTapValid = false;
    if (m_sptItemBg) m_sptItemBg->setScale(isOnBox(m_sptItemBg, at) ? kPressedScale : 1.0f);
}

void LobbyItem::onTouchEnded(engine::Touch* touch) {
    if (m_sptItemBg) m_sptItemBg->setScale(1.0f);
    if (!m_bTapValid || !isOnBox(m_sptItemBg, touch->getLocation())) return;
    m_bTapValid = false;
    retain();  // the callback may rebuild the list this card is in
    // callTarget() drops its own hold when it returns, but m_nSceneId is still read below, so the
    // outer one must last until the end.
    callTarget();
    if (GameSDK* sdk = g_lobby.getGameSDK()) sdk->getGameManager()->startGame(m_nSceneId, true);
    GameInfoSave::instance()->setIntegerForKey(KEY_GAME_SCENE_ID.c_str(), m_nSceneId);
    release();
}

void LobbyItem::onTouchCancelled(engine::Touch*) {
    m_bTapValid = false;
    if (m_sptItemBg) m_sptItemBg->setScale(1.0f);
}
