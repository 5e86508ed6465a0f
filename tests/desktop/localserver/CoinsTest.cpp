// What a game does to the players' coins, as each client reads it. The
// room's ticket (10) is taken when the game starts and the stake (10, or what
// the loser has when that is less) moves from the loser to the winner when it
// ends, in the server's records; each client is then told the new numbers
// everywhere it shows them: its profile (the lobby and the game screen's own
// coins), both players' records at the table (the seat cards), the coin
// ranking, its own place and today's star, all agreeing with the change the
// result panel shows. The game screen's ticket and stake, from the game
// configuration, are those the game takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ClientReader.h"
#include "JunQi.pb.h"
#include "LoadGameCfg.pb.h"
#include "Table.pb.h"
#include "TestEnv.h"
#include "TwoPlayerFixture.h"

namespace {

using testing_support::kBlue;
using testing_support::kRed;
using testing_support::layoutOf;
using testing_support::LocalClient;

constexpr int kRedId = 10001;
constexpr int kBlueId = 10002;
constexpr int kTicket = 10;
constexpr int kStake = 10;

enum class End { BlueSurrenders, RedSurrenders, Peace, BlueLeaves };

struct CoinCase {
    const char* what;
    int redCoins;  // before the game; blue has 8000
    End end;
    int redChange;  // on red's result panel; blue's is the opposite
};

// A player's numbers: coins, then games won, lost, drawn and left.
struct Tally {
    int coin, win, loss, equal, esc;
    bool operator==(const Tally& o) const {
        return coin == o.coin && win == o.win && loss == o.loss && equal == o.equal && esc == o.esc;
    }
};

std::ostream& operator<<(std::ostream& os, const Tally& t) {
    return os << t.coin << " coins " << t.win << "/" << t.loss << "/" << t.equal << "/" << t.esc;
}

Tally tallyOf(const PlayerInfo& p) {
    return {p.Coin, p.Win, p.Loss, p.Equal, p.Esc};
}

class CoinsTest : public testing_support::TwoPlayerFixture,
                  public ::testing::WithParamInterface<CoinCase> {
protected:
    void SetUp() override {
        const CoinCase& c = GetParam();
        std::string folder;
        if (c.redCoins != 5000) {
            // The shipped data with red's purse changed.
            std::filesystem::copy(testing_support::shippedServerData(), m_data.path(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
            std::ifstream in(m_data.file("players.json"));
            std::stringstream text;
            text << in.rdbuf();
            std::string players = text.str();
            const std::string from = "\"coin\": 5000";
            ASSERT_NE(players.find(from), std::string::npos);
            players.replace(players.find(from), from.size(),
                            "\"coin\": " + std::to_string(c.redCoins));
            m_data.write("players.json", players);
            folder = m_data.path();
        }
        ASSERT_NO_FATAL_FAILURE(start(localserver::JunqiTable::Options(), folder));
        redReads = std::make_unique<ClientReader>(red.get());
        blueReads = std::make_unique<ClientReader>(blue.get());
    }

    static void enter(LocalClient& client) {
        tutorial::Req_EnterTable request;
        request.set_roomid(-1);
        request.set_tableid(-1);
        request.set_seatid(-1);
        request.set_secenid(1);
        client.send(200, request);
    }

    // Every frame from the seating on is read as the client reads it, so
    // that the player records the 211s change are those the client holds.
    void playUntilTheEnd() {
        const CoinCase& c = GetParam();
        ASSERT_EQ(red->login(kRedId, "host-login-key"), 0);
        ASSERT_EQ(blue->login(kBlueId, "host-login-key-2"), 0);
        enter(*red);
        ASSERT_TRUE(redReads->readUntil([&] { return redReads->entered.size() == 1; }));
        enter(*blue);
        ASSERT_TRUE(blueReads->readUntil([&] { return blueReads->entered.size() == 1; }));
        ASSERT_TRUE(redReads->readUntil([&] { return redReads->entering.size() == 1; }));
        red->ready();
        blue->ready();
        for (ClientReader* r : {redReads.get(), blueReads.get()})
            ASSERT_TRUE(r->readUntil([&] { return r->gameStarts == 1 && r->stars.size() == 1; }));
        startCoins[0] = redReads->profiles.back().gameInfo.Coin;
        startCoins[1] = blueReads->profiles.back().gameInfo.Coin;
        red->sendGame(2002, layoutOf(0, kRed));
        blue->sendGame(2002, layoutOf(1, kBlue));
        JunQi::Ans_GameBegin begin;
        for (ClientReader* r : {redReads.get(), blueReads.get()})
            ASSERT_TRUE(r->readUntil([&] { return r->lastGame(2003, &begin); }));
        shuffle(localserver::JunqiTable::kMinStepsToFinish);

        JunQi::FinishGame finish;
        finish.set_type(c.end == End::Peace ? 0 : 1);
        switch (c.end) {
            case End::BlueSurrenders:
                finish.set_seatid(1);
                blue->sendGame(3003, finish);
                break;
            case End::RedSurrenders:
                finish.set_seatid(0);
                red->sendGame(3003, finish);
                break;
            case End::Peace: {
                finish.set_seatid(0);
                red->sendGame(3003, finish);
                JunQi::FinishGame offered;
                ASSERT_TRUE(
                    blueReads->readUntil([&] { return blueReads->lastGame(3003, &offered); }));
                JunQi::ConfirmFinish yes;
                yes.set_seatid(1);
                yes.set_isfinish(0);
                blue->sendGame(3004, yes);
                break;
            }
            case End::BlueLeaves: {
                tutorial::Req_LeaveTable leave;
                leave.set_roomid(1);
                leave.set_tableid(1);
                leave.set_isforce(1);
                blue->send(207, leave);
                break;
            }
        }
        for (ClientReader* r : {redReads.get(), blueReads.get()})
            ASSERT_TRUE(r->readUntil([&] { return r->gameEnds == 1 && r->stars.size() == 2; }));
    }

    // Every number the client shows of a user's coins, and the user's games.
    void expectEverywhere(const ClientReader& reader, int own, int userId, const Tally& want,
                          const char* when) {
        const char* who = own == userId ? "own" : "other's";
        PlayerInfo record;
        ASSERT_TRUE(reader.lastUpdate(userId, &record)) << when << ", " << who;
        EXPECT_EQ(tallyOf(record), want) << when << ", " << who << " seat card";
        const std::vector<RankMsg>& rows = reader.coinRanks.back().Msg;
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const RankMsg& m) { return m.UserID == userId; });
        ASSERT_NE(row, rows.end()) << when;
        EXPECT_EQ(row->Coin, want.coin) << when << ", " << who << " coin ranking row";
        if (own != userId) return;
        EXPECT_EQ(reader.profiles.back().gameInfo.Coin, want.coin) << when << ", profile";
        EXPECT_EQ(reader.ownRanks.back().Coins, want.coin) << when << ", own place";
    }

    testing_support::TempDir m_data;
    std::unique_ptr<ClientReader> redReads;
    std::unique_ptr<ClientReader> blueReads;
    int startCoins[2] = {0, 0};
};

TEST_P(CoinsTest, TheTicketAndTheStakeReachEveryPlaceTheClientShowsCoins) {
    const CoinCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(playUntilTheEnd());

    // After the start: the ticket is taken from both.
    EXPECT_EQ(startCoins[0], c.redCoins - kTicket);
    EXPECT_EQ(startCoins[1], 8000 - kTicket);
    // The ticket and the stake the game screen shows for the room.
    gamecfg::Req_GetGameCfg ask;
    ask.set_gameid(1001);
    red->send(315, ask);
    ASSERT_TRUE(redReads->readUntil([&] { return !redReads->gameCfgs.empty(); }));
    const std::vector<GsTableCfg>& rooms = redReads->gameCfgs[0].TtList;
    auto room =
        std::find_if(rooms.begin(), rooms.end(), [](const GsTableCfg& t) { return t.TypeID == 1; });
    ASSERT_NE(room, rooms.end());
    EXPECT_EQ(room->TipCoin, kTicket);
    EXPECT_EQ(room->Blind, kStake);

    // After the end: the result panel's change is the coins moved.
    JunQi::Ans_Result redResult, blueResult;
    ASSERT_TRUE(redReads->lastGame(4000, &redResult));
    ASSERT_TRUE(blueReads->lastGame(4000, &blueResult));
    EXPECT_EQ(redResult.coins(), c.redChange);
    EXPECT_EQ(blueResult.coins(), -c.redChange);
    Tally redWants{c.redCoins - kTicket + c.redChange, 3, 1, 0, 0};
    Tally blueWants{8000 - kTicket - c.redChange, 12, 7, 1, 0};
    bool redWon = c.end == End::BlueSurrenders || c.end == End::BlueLeaves;
    if (c.end == End::Peace) {
        ++redWants.equal;
        ++blueWants.equal;
    } else {
        ++(redWon ? redWants.win : redWants.loss);
        ++(redWon ? blueWants.loss : blueWants.win);
    }
    if (c.end == End::BlueLeaves) ++blueWants.esc;
    for (auto [reader, own] :
         {std::pair<ClientReader*, int>{redReads.get(), kRedId}, {blueReads.get(), kBlueId}}) {
        expectEverywhere(*reader, own, kRedId, redWants, c.what);
        expectEverywhere(*reader, own, kBlueId, blueWants, c.what);
        EXPECT_EQ(reader->stars.back().CoinCz, std::max(redWants.coin, blueWants.coin)) << c.what;
        EXPECT_EQ(reader->dropped, 0) << c.what;
    }
}

const CoinCase kCases[] = {
    {"blue surrenders", 5000, End::BlueSurrenders, 10},
    {"red surrenders", 5000, End::RedSurrenders, -10},
    {"peace", 5000, End::Peace, 0},
    {"blue leaves", 5000, End::BlueLeaves, 10},
    {"the loser has less than the stake", 15, End::RedSurrenders, -5},
};

INSTANTIATE_TEST_SUITE_P(Cases, CoinsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CoinCase>& info) {
                             return testing_support::caseName(info.param.what);
                         });

}  // namespace
