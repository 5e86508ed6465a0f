/*
 * Fills one row of the ranking from a RankMsg and a place. init loads the layout and keeps
 * pointers to its widgets; after that setRankState draws the place and setRankList draws the rest,
 * in either order, since they touch different widgets. Both set visibility in both directions, so
 * a row filled earlier can be filled again without traces of its last entry.
 */
#include "LobbyRankItem.h"

#include "GameInfoSave.h"
#include "GameSDK.h"
#include "GlobalValue.h"
#include "HeadNumber.h"
#include "ImageView.h"
#include "NumberLabel.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyRankItem.ExportJson";
constexpr int kMedalPlaces = 3;
constexpr unsigned kNameWidth = 8;

}  // namespace

LobbyRankItem* LobbyRankItem::create() {
    return createInitialised(new LobbyRankItem());
}

bool LobbyRankItem::init() {
    if (!initPopup(kLayoutFile, 0, false, "")) return false;
    m_pSptRankImg = widgetAs<engine::ImageView>("m_sptRankImg");
    m_pSptRankNum = widgetAs<engine::NumberLabel>("m_sptRankNum");
    m_pSptRankCoins = widget("m_sptRankCoins");
    m_pSptRankPoints = widget("m_sptRankPoints");
    m_pSptUp = widget("m_sptUp");
    m_pSptDown = widget("m_sptDown");
    m_pSptEqul = widget("m_sptEqul");
    m_pLabCoins = widgetAs<engine::Text>("m_labCoins");
    m_pLabPoints = widgetAs<engine::Text>("m_labPoints");
    m_pLabNickName = widgetAs<engine::Text>("m_labNickName");
    m_head = HeadImage(widgetAs<engine::ImageView>("m_sptHead"));
    return true;
}

// Place 2 shows rank_no_2.png and hides the number; place 4, and also 0 or less, hides the medal
// and shows the place as a number.
void LobbyRankItem::setRankState(int place) {
    bool medal = place >= 1 && place <= kMedalPlaces;
    setShown(m_pSptRankImg, medal);
    setShown(m_pSptRankNum, !medal);
    if (medal && m_pSptRankImg)
        m_pSptRankImg->loadTexture("rank_no_" + int2string(place) + ".png",
                                   engine::TextureResType::PLIST);
    if (!medal && m_pSptRankNum) m_pSptRankNum->setStringValue(int2string(place));
}

void LobbyRankItem::setRankList(const RankMsg& entry, int tab) {
    bool coins = tab == 1;
    setShown(m_pSptRankCoins, coins);
    setShown(m_pSptRankPoints, !coins);
    // Only the label of the shown side is written; the other keeps its old text under a hidden
    // widget.
    if (coins)
        setLabel(m_pLabCoins, entry.Coin);
    else
        setLabel(m_pLabPoints, entry.Points);

    // The three tests exclude each other, so one arrow or the equal sign shows for any value of
    // Up.
    setShown(m_pSptUp, entry.Up > 0);
    setShown(m_pSptDown, entry.Up < 0);
    setShown(m_pSptEqul, entry.Up == 0);

    std::string name = entry.NickName;
    int head = shownHeadIndex(entry.PicUrl);
    IGameManager* manager = gameManager();
    int ownId = manager ? manager->getUserId() : 0;
    // Without a manager ownId is 0, so the manager is tested too: otherwise an entry with UserID 0
    // would pass for the player's own.
    if (manager && entry.UserID == ownId) {
        // The own row shows what this device stored, not the ranking's copy.
        name = GameInfoSave::instance()->getNickName(ownId);
        head = shownHeadIndex(GameInfoSave::instance()->getHeadIndex(ownId));
    }
    setLabel(m_pLabNickName, splitHeadString(name.c_str(), kNameWidth, ".."));
    m_head.show(head);
}
