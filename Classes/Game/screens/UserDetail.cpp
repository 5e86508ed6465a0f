/*
 * Fills a player information panel from a PlayerInfo and the seat it was opened for. init loads
 * the layout, so it must have run before setPlayerInfo looks up the widgets. Seat 0 is the
 * player's own view, with its own set of labels and some values taken from local storage and the
 * game manager; for other seats the name and head come from the passed record.
 */
#include "UserDetail.h"

#include <string>

#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "HeadNumber.h"
#include "IGameManager.h"
#include "ImageView.h"
#include "ScreenKit.h"
#include "Utils.h"
#include "Widget.h"

namespace {

const char* const kLayoutFile = "Game/GameLayer/UserDetail.ExportJson";
const int kTouchPriority = -124;
// The head the layout already shows.
const int kLayoutHead = 1;

}  // namespace

UserDetail* UserDetail::create() {
    return createInitialised(new UserDetail());
}

bool UserDetail::init() {
    if (!PopupLayer::init()) return false;
    setPopupTouch(kTouchPriority, true);
    loadLayout(kLayoutFile);
    setBackground(widget("m_sptBG"));
    return true;
}

void UserDetail::setPlayerInfo(PlayerInfo player, int viewSeat) {
    const bool own = viewSeat == 0;
    std::string name;
    int head = 0;
    if (own) {
        GameInfoSave* store = GameInfoSave::instance();
        // The own name and head are read from the settings store by user id, not from the record's
        // NickName and HeadUrl.
        name = splitHeadString(store->getNickName(player.UserID).c_str(), 4, "..");
        head = store->getHeadIndex(player.UserID);
        IGameManager* manager = g_lobby.getGameSDK() ? g_lobby.getGameSDK()->getGameManager()
                                                     : nullptr;
        if (manager) {
            setWidgetText(widget("m_labDHQ"), std::to_string(manager->getFares()));
            setWidgetText(widget("m_labID0"), std::to_string(manager->getUserId()));
        }
    } else {
        name = splitHeadString(player.NickName.c_str(), 4, "..");
        head = string2int(player.HeadUrl);
    }
    setShown(widget("m_labDes0"), own);
    setShown(widget("m_labDes1"), !own);
    setWidgetText(widget("m_labNickName"), name);
    // The index is mapped before the comparison, so the test and the file name use the head really
    // shown. A result of 3 loads "head_3.png" from the loaded sprite frames, while 1 leaves the
    // layout's picture alone.
    head = shownHeadIndex(head);
    if (head != kLayoutHead) {
        if (auto* picture = widgetAs<engine::ImageView>("m_sptHead"))
            picture->loadTexture("head_" + std::to_string(head) + ".png",
                                 engine::TextureResType::PLIST);
    }
    // The layout holds each number label twice: the win count goes to "m_labWin0" in the own view
    // and to "m_labWin" for another player.
    const char* suffix = own ? "0" : "";
    const struct {
        const char* label;
        int value;
    } numbers[] = {
        {"m_labYXD", player.Coin},
        {"m_labJF", player.Points},
        {"m_labWin", player.Win},
        {"m_labLos", player.Loss},
    };
    for (const auto& n : numbers)
        setWidgetText(widget(std::string(n.label) + suffix), std::to_string(n.value));
}
