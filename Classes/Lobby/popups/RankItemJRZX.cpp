/*
 * Fills the card of the two star players, using one routine for both halves. init looks up the
 * widgets of each half by name into a Half, and setJRZXInfo later writes a TodayStar into them, so
 * init must have succeeded first.
 */
#include "RankItemJRZX.h"

#include "HeadNumber.h"
#include "ImageView.h"
#include "NumberLabel.h"
#include "ScreenKit.h"
#include "Text.h"
#include "Utils.h"

namespace {

const char* const kLayoutFile = "Hall/LobbyLayer/LobbyRankJRZX.ExportJson";

}  // namespace

RankItemJRZX* RankItemJRZX::create() {
    return createInitialised(new RankItemJRZX());
}

bool RankItemJRZX::init() {
    if (!initPopup(kLayoutFile, 0, false, "")) return false;
    m_cz = findHalf("m_labCZNickName", "m_atlCZ", "m_sptHeadCZ", "m_sptYXDCZ");
    m_yq = findHalf("m_labYQNickName", "m_atlYQ", "m_sptHeadYQ", "m_sptYXDYQ");
    return true;
}

// The four names must belong to the same half, as nothing here checks that they match.
RankItemJRZX::Half RankItemJRZX::findHalf(const char* nameLabel, const char* coinLabel,
                                          const char* head, const char* coinIcon) const {
    Half half;
    half.name = widgetAs<engine::Text>(nameLabel);
    half.coins = widgetAs<engine::NumberLabel>(coinLabel);
    half.head = HeadImage(widgetAs<engine::ImageView>(head));
    half.coinIcon = widgetAs<engine::ImageView>(coinIcon);
    return half;
}

void RankItemJRZX::setJRZXInfo(const TodayStar& stars) {
    showHalf(m_cz, stars.NickNameCz, stars.CoinCz, stars.PicUrlCz);
    showHalf(m_yq, stars.NickNameYq, stars.CoinYq, stars.PicUrlYq);
}

void RankItemJRZX::showHalf(Half& half, const std::string& name, int coins,
                            const std::string& picUrl) {
    setLabel(half.name, name);
    if (half.coins) {
        // The number is set before its width is read: at x 100 and 60 wide, it puts the icon at x
        // 160, and a longer number pushes it further right.
        half.coins->setStringValue(int2string(coins));
        if (half.coinIcon) {
            const engine::Point& at = half.coins->getPosition();
            half.coinIcon->setPosition(
                engine::Point(at.x + half.coins->getContentSize().width, at.y));
        }
    }
    // Runs even when the coin label is missing, so the head does not depend on it.
    half.head.show(shownHeadIndex(picUrl));
}
