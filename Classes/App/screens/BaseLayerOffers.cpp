// What the base screen offers and shows on its own: quick start with its room
// choice, the coin-shortage purchase offer and the host's payment order, the
// server's pushes and notice banners, the reward coin shower and the
// downloadable sound pack.
#include "BaseLayer.h"

#include <algorithm>
#include <string>

#include "ActionInstant.h"
#include "ActionInterval.h"
#include "Armature.h"
#include "BaseGamePlat.h"
#include "CVSound.h"
#include "Director.h"
#include "GameConfig.h"
#include "GameInfoSave.h"
#include "GameResDown.h"
#include "GameSDK.h"
#include "GameSoundEff.h"
#include "GameStrings.h"
#include "GlobalValue.h"
#include "HostActions.h"
#include "HostEventRecords.h"
#include "Label.h"
#include "RoomChoice.h"
#include "LangUtil.h"
#include "Layer.h"
#include "Log.h"
#include "Scale9Sprite.h"
#include "SceneControl.h"
#include "Sprite.h"
#include "Utils.h"

namespace {

constexpr int kLobbyLayer = 0;
// The pay scene of an offer made because coins ran short.
constexpr int kPaySceneCoinShortage = 200001;
// Siblings draw in z order, so a notice banner at 8000 covers a payment dialog at 5000, which in
// turn covers the coins at 1000.
constexpr int kPayDlgZ = 5000;
constexpr int kPayDlgTag = 500;
constexpr int kBannerZ = 8000;
// Coins take the tags 2000 to 2079, one each. coinMoveStart looks up coins left from an earlier
// shower by these tags, so no other child of the screen may use that range.
constexpr int kFirstCoinTag = 2000;
constexpr int kCoinCount = 80;
constexpr int kCoinZ = 1000;
constexpr int kCoinSound = 406;

}  // namespace

void BaseLayer::OnQuickStart(engine::Ref*) {
    GameSDK* sdk = g_lobby.getGameSDK();
    if (!sdk) return;
    IGameManager* manager = sdk->getGameManager();
    int coins = manager->getUserInfo().gameInfo.Coin;
    // The list stays in a named local until the function ends, because the chosen room is a bare
    // pointer that may refer into it.
    std::vector<TableConfig> rooms = g_lobby.getTableConfig();
    const TableConfig* room = quickStartRoom(rooms, coins);
    if (!room) {
        onCoinNotEnough(-1);
        return;
    }
    addLoading("");
    manager->startGame(room->scenetype, true);
    // onCoinNotEnough(-1) reads this id back, so a later coin shortage without a scene of its own
    // is priced by the room started here.
    GameInfoSave::instance()->setIntegerForKey(KEY_GAME_SCENE_ID.c_str(), room->scenetype);
    g_lobby.setSceneType(0);
}

void BaseLayer::onCoinNotEnough(int sceneId) {
    // The loading overlay goes before any check, so it is gone even when no offer can be made.
    removeLoading();
    // -1 stands for the scene saved last. With nothing saved the id becomes 0, and an offer then
    // needs a room whose scenetype is 0.
    if (sceneId == -1)
        sceneId = GameInfoSave::instance()->getIntegerForKey(KEY_GAME_SCENE_ID.c_str(), 0);
    std::vector<TableConfig> rooms = g_lobby.getTableConfig();
    auto room = std::find_if(rooms.begin(), rooms.end(), [sceneId](const TableConfig& r) {
        return r.scenetype == sceneId;
    });
    BaseGamePlat* plat = g_lobby.getGamePlat();
    GameSDK* sdk = g_lobby.getGameSDK();
    if (room == rooms.end() || !plat || !sdk) return;
    // The room's lower limit drives the choice of goods, not the player's shortfall: with
    // goldlower at 5000, coinShortageGoods gets 5000 whatever the player holds.
    int minimum = room->goldlower;
    std::map<int, ItemInfo> goods = plat->getGoodsItems();
    const ItemInfo* choice = coinShortageGoods(goods, minimum);
    if (!choice) return;
    // Reason and flag are set before the purchase call, because onPlatPersonalized reads both when
    // the host's order arrives. Without language data the reason is empty, but the flag is still
    // set.
    m_payReason = g_pLangUtil ? g_pLangUtil->getStr("PAY_REASON_3") : std::string();
    m_bPayReasonPending = true;
    plat->buyItemWithDlg(1, choice->goodsid, sdk->getGameManager()->getUserId(), m_payReason, "",
                         false, true, kPaySceneCoinShortage, "", 0);
}

// The cast is unchecked, so data must point to a PayOrder. The order is copied first, and the rest
// of the method no longer depends on the caller's object.
void BaseLayer::onPlatPersonalized(void* data) {
    if (!data) return;
    PayOrder order = *static_cast<PayOrder*>(data);
    engine::log("desc =%s,orders=%s,goodsid", order.desc.c_str(), order.order.c_str());
    const PayDlgHooks& hooks = payDlgHooks();
    engine::Node* dialog = hooks.create ? hooks.create() : nullptr;
    if (dialog) {
        // The same tag goes to the child and to the stack, so the stack entry leads back to this
        // dialog.
        addChild(dialog, kPayDlgZ, kPayDlgTag);
        pushStack(kPayDlgTag);
        if (hooks.setPayDecs)
            hooks.setPayDecs(dialog, order.htmlMsg, m_payReason, order.order, order.goodsid,
                             m_bPayReasonPending);
    }
    // The flag covers one order only. It is cleared after the dialog has received it, and also
    // when no dialog could be built, so a later order does not count as a coin-shortage one.
    m_bPayReasonPending = false;
}

// Types 1, 2 and 5 lead to the purchase offer for the last saved room, 0 carries text to show and
// 6 shows a fixed message. Other types are ignored.
void BaseLayer::updatePushMsg(const PushMsg& push) {
    BaseGamePlat* plat = g_lobby.getGamePlat();
    switch (push.type) {
        case 1:
        case 2:
        case 5:
            onCoinNotEnough(-1);
            break;
        case 0:
            removeLoading();
            // The toast appears only while the lobby is the current layer; the push text goes to
            // the host on every layer.
            if (plat && SceneControl::instance()->getCurrentLayer() == kLobbyLayer)
                plat->doAction(HostAction::Toast, push.Content);
            if (plat) plat->doAction(HostAction::PushText, push.Content);
            break;
        case 6:
            if (plat && g_pLangUtil)
                plat->doAction(HostAction::Toast, g_pLangUtil->getStr("KICKED_REASON_6"));
            break;
        default:
            break;
    }
}

void BaseLayer::showNotify(NotifyStru notice) {
    engine::log("%s enter", "showNotify");
    if (notice.Type == 100) {
        showGiftNotify(notice);
        return;
    }
    // Type 5 needs a message; type 6 needs a message and at least one parameter, since Param[0]
    // names its picture. Anything else clears the busy flag at once, as no banner will run to
    // clear it later.
    bool shown = (notice.Type == 5 || notice.Type == 6) && !notice.Msg.empty() &&
                 !(notice.Type == 6 && notice.Param.empty());
    if (!shown) {
        m_bNoticeBusy = false;
        return;
    }
    engine::Size win = engine::Director::getInstance().getWinSize();
    float w = win.width;
    float h = win.height;
    engine::Point centre(w / 2, h / 2);
    engine::Layer* banner = engine::Layer::create();
    banner->setPosition(engine::Point(0, 0));
    engine::Scale9Sprite* back = engine::Scale9Sprite::create(
        RES_HALL_COMMON + "topGongGaoBG.png", engine::Rect(0, 0.4f * h, w, 0.347f * h));
    if (back) {
        back->setAnchorPoint(engine::Point(0.5f, 0.5f));
        back->setPosition(centre);
        banner->addChild(back, 0);
    }
    engine::Label* text = engine::Label::create(notice.Msg, "", 25);
    banner->addChild(text, 1);
    if (notice.Type == 5) {
        text->setAnchorPoint(engine::Point(0.5f, 0.5f));
        text->setPosition(centre);
    } else {
        // Text and picture meet at the centre: the text starts there and runs right, while the
        // picture has its right edge there and lies to the left.
        text->setAnchorPoint(engine::Point(0, 0));
        text->setPosition(centre);
        engine::Sprite* picture = engine::Sprite::create(getActivePath(notice.Param[0]));
        // getActivePath does not check that the downloaded file exists, so a picture that fails to
        // load is replaced by the bundled one here.
        if (!picture) picture = engine::Sprite::create(RES_HALL_COMMON + "activemoren.png");
        if (picture) {
            picture->setAnchorPoint(engine::Point(1.0f, 0.5f));
            picture->setPosition(centre);
            banner->addChild(picture, 1);
        }
    }
    // The children are placed relative to the banner, so moving it moves them all. With a height
    // of 720 the banner slides from 360 to 72, which takes the text centre from 720, the top edge,
    // down to 432. It rests there for 2 seconds, then endShowNotify removes it.
    banner->setPosition(engine::Point(0, h / 2));
    addChild(banner, kBannerZ);
    banner->runAction(engine::Sequence::create(
        engine::MoveTo::create(1.0f, engine::Point(0, 0.1f * h)), engine::DelayTime::create(2.0f),
        engine::CallFuncN::create(this, engine::callfuncNSelector(&BaseLayer::endShowNotify))));
}

void BaseLayer::endShowNotify(engine::Node* banner) {
    if (banner) banner->removeFromParentAndCleanup(true);
    m_bNoticeBusy = false;
}

std::string BaseLayer::getActivePath(std::string name) {
    engine::log("%s enter", "getActivePath");
    // A name from the server never leaves the activity folder.
    bool safeName = !name.empty() && name.find('/') == std::string::npos &&
                    name.find("..") == std::string::npos;
    if (g_pGameConfig && safeName) {
        // A missing "active" entry and version 0 both mean that no activity pack is in use, and
        // the bundled picture is returned.
        auto version = g_pGameConfig->m_resVersions.find("active");
        if (version != g_pGameConfig->m_resVersions.end() && version->second != 0)
            return GameResDown::instance()->getResPath(g_pGameConfig->getGameID()) + PATH_ACTIVE +
                   name + ".png";
    }
    return RES_HALL_COMMON + "activemoren.png";
}

void BaseLayer::coinMoveStart() {
    engine::Size win = engine::Director::getInstance().getWinSize();
    int longest = 0;
    for (int tag = kFirstCoinTag; tag < kFirstCoinTag + kCoinCount; ++tag) {
        float delay = static_cast<float>(random(0, 2));
        float x = static_cast<float>(random(0, win.width));
        engine::Node* coin = getChildByTag(tag);
        // A coin still present from an earlier shower is reused with a new delay and position. Its
        // end callback was connected when it was created, so it is not connected again.
        if (!coin) {
            engine::Armature* armature = engine::Armature::create("goldcoins");
            if (!armature) continue;
            armature->getAnimation()->setMovementEventCallFunc(
                this, engine::movementEventSelector(&BaseLayer::coinMoveEnd));
            addChild(armature, kCoinZ, tag);
            coin = armature;
        }
        coin->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFuncN::create(this, engine::callfuncNSelector(&BaseLayer::playGoldCoin))));
        coin->setPosition(engine::Point(x, win.height / 2));
        longest = std::max(longest, static_cast<int>(delay));
    }
    // One sound serves the whole shower, half a second after the longest delay in whole seconds: a
    // longest delay of 2 gives 2.5.
    scheduleOnce(engine::scheduleSelector(&BaseLayer::onFrameEvent), longest + 0.5f);
}

void BaseLayer::playGoldCoin(engine::Node* coin) {
    auto* armature = dynamic_cast<engine::Armature*>(coin);
    if (!armature) return;
    // The number completes the movement name, so 3 plays "gold coins03".
    int n = static_cast<int>(random(1, 7));
    armature->getAnimation()->play("gold coins0" + std::to_string(n));
}

void BaseLayer::coinMoveEnd(engine::Armature* coin, engine::MovementEventType type,
                            const std::string&) {
    // Any event but START removes the coin, so even a looping movement is shown only once. The
    // next shower then creates a new coin for the free tag.
    if (type == engine::MovementEventType::START || !coin) return;
    coin->removeFromParentAndCleanup(true);
}

void BaseLayer::onFrameEvent(float) {
    GameSoundEff::Instance()->playSoundEff(kCoinSound);
}

void BaseLayer::loadSoundFromWeb() {
    if (!g_pGameConfig) return;
    int gameId = g_pGameConfig->getGameID();
    auto found = g_pGameConfig->m_resVersions.find("sound");
    int version = found == g_pGameConfig->m_resVersions.end() ? 0 : found->second;
    GameResDown* down = GameResDown::instance();
    bool present = down->isFileExist(gameId, version, "sound", "default");
    engine::log("GameResDown:%s", down->getResPath(gameId).c_str());
    // Version 0, also used when the configuration has no "sound" entry, means there is no pack to
    // map or fetch.
    if (version == 0) return;
    if (present) {
        InitSound(0);
        return;
    }
    std::string url = g_pGameConfig->getWebUrl("gameresurl");
    // Nothing is mapped here after a download starts; onGsUnzipFinish does that once the pack is
    // unpacked.
    down->downResFile(url, gameId, version, "sound", "default");
    engine::log("gameresurl:%s", url.c_str());
}

void BaseLayer::onGsUnzipFinish(void* data) {
    engine::log("%s enter", "onGsUnzipFinish");
    if (!data || !g_pGameConfig) return;
    // Other games' packs and other modules may be reported here too, so both fields must match
    // before the sounds are mapped.
    const DownRes& pack = *static_cast<DownRes*>(data);
    // On the sound table's own timer: the mapping still happens when this
    // screen has gone within the second.
    if (pack.gameid == g_pGameConfig->getGameID() && pack.module == "sound")
        CVSound::Instance()->scheduleMapSounds(1.0f);
}

void BaseLayer::InitSound(float) {
    // The sound table maps and logs every entry of the global sound map.
    CVSound::Instance()->mapSounds();
}
