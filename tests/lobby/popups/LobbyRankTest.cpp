/*
 * Checks the ranking popup's three tabs against rankings the game manager has already cached. The
 * fixture scripts the server's four answers, launches to the lobby and waits until the values of
 * each answer can be read from the manager; the popup is opened after that. The tests then compare
 * the widgets with the same row tables the answers were built from. One test serves the rankings
 * twice, because it has to put the player's own user id into a row.
 */
#include "LobbyRank.h"

#include "GameInfoSave.h"
#include "ImageView.h"
#include "LobbyRankItem.h"
#include "NumberLabel.h"
#include "PopupFixture.h"
#include "Rank.pb.h"
#include "RankItemJRZX.h"
#include "TableViewCell.h"
#include "TestFrame.h"

namespace {

using testing_support::TestFrame;

// Command ids of the four answers serveRanks installs: own places, today's stars, coin ranking and
// points ranking.
constexpr int kMyRank = 100020;
constexpr int kTodayStars = 100021;
constexpr int kCoinRank = 100022;
constexpr int kPointRank = 100023;
constexpr int kRankTag = 201;
const char* const kLayoutHead = "Hall/common/head_default.png";

// One row serves both rankings: the coins tab shows coin, the points tab shows points. The sign of
// up picks the arrow, and picUrl is text that may start with a head number.
struct Row {
    const char* nick;
    const char* picUrl;
    int coin;
    int points;
    int up;
    int userId;
};

// Only the points rows carry a title.
void setTitle(rank::Rsp_PointsRankMsg* m) { m->set_titlename("Captain"); }
// Chosen by the type add_msg() returns. Without this empty overload rankBody would not compile for
// the coin list.
void setTitle(rank::Rsp_CoinRankMsg*) {}

// List is the message of a whole ranking. Rows are added in the order given, and that order is the
// ranking: the first row takes place 1.
template <class List>
std::string rankBody(const std::vector<Row>& rows) {
    List list;
    for (const Row& r : rows) {
        auto* m = list.add_msg();
        m->set_nickname(r.nick);
        m->set_picurl(r.picUrl);
        m->set_points(r.points);
        m->set_coin(r.coin);
        m->set_up(r.up);
        m->set_userid(r.userId);
        setTitle(m);
    }
    return list.SerializeAsString();
}

class LobbyRankTest : public popup_testing::PopupFixture {
protected:
    // Can be called again to change the rankings; the next request then has to get the new rows,
    // as the own-row test relies on.
    void serveRanks(const std::vector<Row>& coins, const std::vector<Row>& points) {
        rank::Rsp_MyRankMsg mine;
        // The own places and amounts differ from each other and from the row values, so a label
        // fed from the wrong field shows up.
        mine.set_coinrank(12);
        mine.set_coins(3456);
        mine.set_pointsrank(34);
        mine.set_points(789);
        rank::Rsp_jinrizhixingMsg stars;
        stars.set_nicknamecz("Rich");
        stars.set_picurlcz("7");
        stars.set_coincz(123456);
        stars.set_nicknameyq("Lucky");
        stars.set_picurlyq("25");
        stars.set_coinyq(98);
        const std::vector<std::pair<int, std::string>> answers = {
            {kMyRank, mine.SerializeAsString()},
            {kTodayStars, stars.SerializeAsString()},
            {kCoinRank, rankBody<rank::Rsp_CoinRankList>(coins)},
            {kPointRank, rankBody<rank::Rsp_PointsRankList>(points)},
        };
        for (const auto& a : answers) {
            std::string body = a.second;
            int cmd = a.first;
            // Captured by value, because the handler is called after this loop's locals are gone.
            m_server.answer(cmd, [cmd, body](const TestFrame&) {
                return std::vector<std::string>{TestFrame::answer(cmd, body)};
            });
        }
    }
    // In the lobby with every ranking cached.
    void launchWithRanks(const std::vector<Row>& coins, const std::vector<Row>& points) {
        // The answers have to stand before the launch, since the wait below counts on the rankings
        // being fetched without a further call.
        serveRanks(coins, points);
        launchToLobby();
        IGameManager* m = sdk()->getGameManager();
        // Each of the four answers has its own condition. With empty rankings the two size checks
        // may hold before anything has arrived, and the own place and the stars' coins are what
        // the wait then hangs on.
        ASSERT_TRUE(stepUntil([&] {
            return m->getCoinRank().Msg.size() == coins.size() &&
                   m->getPointRank().Msg.size() == points.size() &&
                   m->getSelfRank().CoinRank == 12 && m->getMRZX().CoinCz == 123456;
        }));
    }
    // Null when there is no cell at this index or its child 110 is not a ranking item, so callers
    // that loop over rows assert the result first.
    static LobbyRankItem* row(LobbyRank* rank, unsigned idx) {
        engine::TableViewCell* cell = rank->getTableView()->cellAtIndex(idx);
        return cell ? dynamic_cast<LobbyRankItem*>(cell->getChildByTag(110)) : nullptr;
    }
    // A missing or differently typed widget gives a text with its name, so the comparison fails
    // with a readable message instead of a null access.
    static std::string picture(const engine::Node* root, const std::string& name) {
        auto* image = dynamic_cast<engine::ImageView*>(find(root, name));
        return image ? image->getTextureFile() : "<no image " + name + ">";
    }
    static std::string number(const engine::Node* root, const std::string& name) {
        auto* label = dynamic_cast<engine::NumberLabel*>(find(root, name));
        return label ? label->getStringValue() : "<no number " + name + ">";
    }
    int ownId() { return sdk()->getGameManager()->getUserId(); }
};

// The rows cover the edge cases: heads with a plain number (3), no number (x), one above the limit
// (25) and the limit itself (19); up, down and unchanged arrows; and a fourth place, the first
// without a medal.
const std::vector<Row> kCoins = {
    {"Ann", "3", 9000, 10, 2, 501},  {"Bob", "x", 8000, 20, -1, 502},
    {"Cid", "25", 7000, 30, 0, 503}, {"Dee", "19", 6000, 40, 1, 504},
};
// Two rows against four in kCoins, so the row count alone tells which ranking the table shows.
const std::vector<Row> kPoints = {{"Eve", "4", 100, 900, 0, 601}, {"Fay", "5", 200, 800, 3, 602}};

TEST_F(LobbyRankTest, OpensOnTheCoinRankingWithMedalsPlacesAndOwnPlace) {
    launchWithRanks(kCoins, kPoints);
    // Counted before opening and compared at the end of the test: the popup must show what is
    // cached and not ask for these three again.
    size_t asked = m_server.count(kCoinRank) + m_server.count(kPointRank) + m_server.count(kMyRank);
    LobbyRank* rank = open(LobbyRank::create(), kRankTag);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getTab(), LobbyRank::kTabCoins);
    EXPECT_TRUE(shown(rank, "m_sptTopCoins"));
    EXPECT_FALSE(shown(rank, "m_sptTopPoints"));
    EXPECT_FALSE(shown(rank, "m_sptTopJRZX"));
    EXPECT_FALSE(rank->getStarCard()->isVisible());
    ASSERT_EQ(rank->getTableView()->getRowCount(), 4u);

    // Places 1 to 3 show their medal, place 4 its number.
    for (unsigned i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        LobbyRankItem* item = row(rank, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(shown(item, "m_sptRankImg"), i < 3);
        EXPECT_EQ(shown(item, "m_sptRankNum"), i == 3);
        // Index 0 is place 1 and expects rank_no_1.png; index 3 has no medal to compare.
        if (i < 3) {
            EXPECT_EQ(picture(item, "m_sptRankImg"), "rank_no_" + std::to_string(i + 1) + ".png");
        }
        EXPECT_TRUE(shown(item, "m_sptRankCoins"));
        EXPECT_FALSE(shown(item, "m_sptRankPoints"));
        EXPECT_EQ(text(item, "m_labCoins"), std::to_string(kCoins[i].coin));
        EXPECT_EQ(text(item, "m_labNickName"), kCoins[i].nick);
        // Exactly one of the three signs is shown for a row: Ann with 2 gets up, Bob with -1 down,
        // Cid with 0 equal.
        EXPECT_EQ(shown(item, "m_sptUp"), kCoins[i].up > 0);
        EXPECT_EQ(shown(item, "m_sptDown"), kCoins[i].up < 0);
        EXPECT_EQ(shown(item, "m_sptEqul"), kCoins[i].up == 0);
    }
    EXPECT_EQ(number(row(rank, 3), "m_sptRankNum"), "4");
    // Heads: the number at the start of the address, above 19 its remainder
    // of division by 2; an address without a number keeps the layout's picture.
    EXPECT_EQ(picture(row(rank, 0), "m_sptHead"), "head_3.png");
    // Bob's address is "x", so no head number can be read from it.
    EXPECT_EQ(picture(row(rank, 1), "m_sptHead"), kLayoutHead);
    // Cid's 25 is above 19, and 25 % 2 = 1; Dee's 19 below is still used as it stands.
    EXPECT_EQ(picture(row(rank, 2), "m_sptHead"), "head_1.png");
    EXPECT_EQ(picture(row(rank, 3), "m_sptHead"), "head_19.png");

    // These two labels take turns: the points tab shows the second and hides the first.
    EXPECT_TRUE(shown(rank, "m_labTopYXD"));
    EXPECT_FALSE(shown(rank, "m_labTopDHQ"));
    EXPECT_EQ(text(rank, "m_labMyRank"), "12");
    EXPECT_EQ(text(rank, "m_labMyCoins"), "3456");
    EXPECT_EQ(m_server.count(kCoinRank) + m_server.count(kPointRank) + m_server.count(kMyRank),
              asked);
}

TEST_F(LobbyRankTest, ThePointsTabShowsThePointsRankingAndOwnPoints) {
    launchWithRanks(kCoins, kPoints);
    LobbyRank* rank = open(LobbyRank::create(), kRankTag);
    ASSERT_NE(rank, nullptr);
    tap(find(rank, "m_btnRankPoints"));
    EXPECT_EQ(rank->getTab(), LobbyRank::kTabPoints);
    EXPECT_TRUE(shown(rank, "m_sptTopPoints"));
    EXPECT_FALSE(shown(rank, "m_sptTopCoins"));
    ASSERT_EQ(rank->getTableView()->getRowCount(), 2u);
    for (unsigned i = 0; i < 2; ++i) {
        LobbyRankItem* item = row(rank, i);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(shown(item, "m_sptRankPoints"));
        EXPECT_FALSE(shown(item, "m_sptRankCoins"));
        EXPECT_EQ(text(item, "m_labPoints"), std::to_string(kPoints[i].points));
        EXPECT_EQ(text(item, "m_labNickName"), kPoints[i].nick);
    }
    EXPECT_FALSE(shown(rank, "m_labTopYXD"));
    EXPECT_TRUE(shown(rank, "m_labTopDHQ"));
    // The place uses one label for both rankings, which changes from 12 to 34, while coins and
    // points have a label each.
    EXPECT_EQ(text(rank, "m_labMyRank"), "34");
    EXPECT_EQ(text(rank, "m_labMyPoints"), "789");

    // Going back must refill the table and the place label, not just switch the heading.
    tap(find(rank, "m_btnRankCoins"));
    EXPECT_EQ(rank->getTab(), LobbyRank::kTabCoins);
    EXPECT_EQ(rank->getTableView()->getRowCount(), 4u);
    EXPECT_EQ(text(rank, "m_labMyRank"), "12");
}

TEST_F(LobbyRankTest, TodaysStarsShowNamesCoinsAndHeads) {
    launchWithRanks(kCoins, kPoints);
    LobbyRank* rank = open(LobbyRank::create(), kRankTag);
    ASSERT_NE(rank, nullptr);
    tap(find(rank, "m_btnRankMRZX"));
    EXPECT_EQ(rank->getTab(), LobbyRank::kTabStars);
    // The stars are not table rows: a single card takes the table's place, so one is visible while
    // the other is hidden.
    RankItemJRZX* card = rank->getStarCard();
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(rank->getTableView()->isVisible());
    EXPECT_TRUE(shown(rank, "m_sptTopJRZX"));
    EXPECT_FALSE(shown(rank, "m_sptTopCoins"));
    EXPECT_EQ(text(card, "m_labCZNickName"), "Rich");
    EXPECT_EQ(text(card, "m_labYQNickName"), "Lucky");
    EXPECT_EQ(number(card, "m_atlCZ"), "123456");
    EXPECT_EQ(number(card, "m_atlYQ"), "98");
    // Each coin icon sits right behind its number.
    for (auto names : {std::make_pair("m_atlCZ", "m_sptYXDCZ"), std::make_pair("m_atlYQ", "m_sptYXDYQ")}) {
        // The icon's place depends on how wide the number turns out; six digits (123456) and two
        // (98) check it at different widths.
        engine::Widget* digits = find(card, names.first);
        engine::Widget* icon = find(card, names.second);
        EXPECT_FLOAT_EQ(icon->getPosition().x,
                        digits->getPosition().x + digits->getContentSize().width);
        EXPECT_FLOAT_EQ(icon->getPosition().y, digits->getPosition().y);
    }
    EXPECT_EQ(picture(card, "m_sptHeadCZ"), "head_7.png");
    EXPECT_EQ(picture(card, "m_sptHeadYQ"), "head_1.png");  // 25 as its remainder

    // Only the own place's labels follow the tab.
    EXPECT_EQ(text(rank, "m_labMyRank"), "12");
}

// The own row shows the nickname and head this device stored (a stored index
// above 19 becomes its remainder modulo 2), shortened to 8 display units.
TEST_F(LobbyRankTest, TheOwnRowShowsTheStoredNicknameAndHead) {
    std::vector<Row> coins = kCoins;
    serveRanks(coins, kPoints);
    launchToLobby();
    // The own id is read once the lobby is reached, so the rankings served before the launch
    // cannot contain it yet.
    int me = ownId();
    coins[1].userId = me;
    serveRanks(coins, kPoints);
    // The first rankings are cached by now; only a new request brings in the row with the own id.
    sdk()->getGameManager()->reqRank();
    // Waiting for the size alone would end at once, as the old ranking has four rows too; the user
    // id tells the new one apart.
    ASSERT_TRUE(stepUntil([&] {
        auto list = sdk()->getGameManager()->getCoinRank().Msg;
        return list.size() == 4 && list[1].UserID == me;
    }));
    // Both values are stored under the own user id and before the popup opens, so its rows can
    // pick them up when they are filled.
    GameInfoSave::instance()->setNickName(me, "ABCDEFGHIJKLMNOPQ");
    GameInfoSave::instance()->setHeadIndex(me, 25);

    LobbyRank* rank = open(LobbyRank::create(), kRankTag);
    ASSERT_NE(rank, nullptr);
    // The 17 letters come back as the first 15 and two dots, in place of the server's "Bob". The
    // head comes from the stored 25, as 25 % 2 = 1, not from the row's "x".
    EXPECT_EQ(text(row(rank, 1), "m_labNickName"), "ABCDEFGHIJKLMNO..");
    EXPECT_EQ(picture(row(rank, 1), "m_sptHead"), "head_1.png");
    // Another player's row keeps the name the server sent.
    EXPECT_EQ(text(row(rank, 0), "m_labNickName"), "Ann");
}

TEST_F(LobbyRankTest, AnEmptyRankingShowsNoRowsButTheOwnPlace) {
    launchWithRanks({}, {});
    LobbyRank* rank = open(LobbyRank::create(), kRankTag);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getTableView()->getRowCount(), 0u);
    // The own place comes in an answer of its own, so it does not need a row in the ranking.
    EXPECT_EQ(text(rank, "m_labMyRank"), "12");
    EXPECT_EQ(text(rank, "m_labMyCoins"), "3456");
}

TEST_F(LobbyRankTest, ClosesByItsButtonOrATouchOutsideItsBox) {
    launchWithRanks(kCoins, kPoints);
    const std::vector<std::function<void(LobbyRank*)>> ways = {
        [](LobbyRank* r) { tap(find(r, "m_btnClose")); },
        [](LobbyRank*) { engine::InputSimulator::touchAt({3, 20}); },
    };
    for (const auto& close : ways) {
        // Each way closes the popup, so every turn needs a new one.
        LobbyRank* rank = open(LobbyRank::create(), kRankTag);
        ASSERT_NE(rank, nullptr);
        engine::InputSimulator::touchAt({288, 60});  // inside the box, below the list
        EXPECT_TRUE(isOpen(kRankTag));
        close(rank);
        step();
        EXPECT_FALSE(isOpen(kRankTag));
    }
}

}  // namespace
