#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Achieve.pb.h"
#include "Game.pb.h"
#include "Hall.pb.h"
#include "ManagerFixture.h"
#include "User.pb.h"

using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

// One facade request and the command it must put on the current link.
struct RequestRow {
    const char* name;
    std::function<void(IGameManager&)> call;
    uint32_t cmd;
};

const std::vector<RequestRow>& requestRows() {
    static int mailIds[2] = {11, 12};
    static const std::vector<RequestRow> rows = {
        {"reqMailCount", [](IGameManager& m) { m.reqMailCount(); }, 130},
        {"reqMailContent", [](IGameManager& m) { m.reqMailContent(0); }, 131},
        {"reqDelMail", [](IGameManager& m) { m.reqDelMail(mailIds, 2); }, 132},
        {"reqContinueLogin", [](IGameManager& m) { m.reqContinueLogin(); }, 100010},
        {"req3dayLogin", [](IGameManager& m) { m.req3dayLogin(); }, 100012},
        {"reqSetAchieve", [](IGameManager& m) { m.reqSetAchieve(3, 0); }, 122},
        {"reqOnline", [](IGameManager& m) { m.reqOnline(); }, 216},
        {"reqKeepLoginAward", [](IGameManager& m) { m.reqKeepLoginAward(); }, 312},
        {"getKeepLoginAward", [](IGameManager& m) { m.getKeepLoginAward(); }, 313},
        {"reqPcbh", [](IGameManager& m) { m.reqPcbh(1); }, 119},
        {"reqSearchTable", [](IGameManager& m) { m.reqSearchTable(4); }, 215},
        {"reqMyFare", [](IGameManager& m) { m.reqMyFare(); }, 100001},
        {"reqApllyFare", [](IGameManager& m) { m.reqApllyFare("k", 2); }, 100002},
        {"reqGameRemainFare", [](IGameManager& m) { m.reqGameRemainFare(); }, 100003},
        {"reqStarFare", [](IGameManager& m) { m.reqStarFare(1); }, 100004},
        {"reqMatchCancle", [](IGameManager& m) { m.reqMatchCancle(5); }, 200002},
        {"reqMatchExit", [](IGameManager& m) { m.reqMatchExit(5); }, 200003},
        {"reqMatchApplyInfo", [](IGameManager& m) { m.reqMatchApplyInfo(); }, 200004},
        {"reqMatchUserInfo", [](IGameManager& m) { m.reqMatchUserInfo(5); }, 200006},
        {"reqMatchPlayers", [](IGameManager& m) { m.reqMatchPlayers(5, 0, 9); }, 200007},
        {"reqMatchInfo", [](IGameManager& m) { m.reqMatchInfo(5); }, 200010},
        {"reqMatchCfg", [](IGameManager& m) { m.reqMatchCfg(); }, 200011},
        {"reqMultMatchInfo", [](IGameManager& m) { m.reqMultMatchInfo({1, 2}); }, 200019},
        {"reqPropList", [](IGameManager& m) { m.reqPropList(); }, 108},
        {"reqUseProp", [](IGameManager& m) { m.reqUseProp(3); }, 109},
        {"reqSaleProp", [](IGameManager& m) { m.reqSaleProp(3); }, 110},
        {"reqPropEffect", [](IGameManager& m) { m.reqPropEffect(); }, 112},
        {"reqBuyProp", [](IGameManager& m) { m.reqBuyProp(3, 2); }, 113},
        {"reqMoneyBuyProp", [](IGameManager& m) { m.reqMoneyBuyProp(); }, 114},
        {"reqQuTimeLimitProp", [](IGameManager& m) { m.reqQuTimeLimitProp(); }, 140},
        {"reqGetTimeLimitProp", [](IGameManager& m) { m.reqGetTimeLimitProp(8); }, 141},
        {"reqGetAchieveAward", [](IGameManager& m) { m.reqGetAchieveAward(2); }, 145},
        {"reqVipReq", [](IGameManager& m) { m.reqVipReq(); }, 100050},
        {"reqVipGet", [](IGameManager& m) { m.reqVipGet(); }, 100051},
        {"reqFirstPayMsg", [](IGameManager& m) { m.reqFirstPayMsg(); }, 151},
        {"reqFirstPayGiving", [](IGameManager& m) { m.reqFirstPayGiving(); }, 152},
        {"reqGradeGivingReq", [](IGameManager& m) { m.reqGradeGivingReq(); }, 100060},
        {"reqGradeGivingGet", [](IGameManager& m) { m.reqGradeGivingGet(); }, 100061},
        {"reqExChangeCoins", [](IGameManager& m) { m.reqExChangeCoins(2); }, 160},
        {"reqUnlockLevels", [](IGameManager& m) { m.reqUnlockLevels(); }, 170},
        {"reqCurrentLevelInfo", [](IGameManager& m) { m.reqCurrentLevelInfo(1); }, 171},
        {"reqStartLevelGame", [](IGameManager& m) { m.reqStartLevelGame(1); }, 172},
        {"reqRestartLevelGame", [](IGameManager& m) { m.reqRestartLevelGame(1); }, 173},
        {"reqLevelAward", [](IGameManager& m) { m.reqLevelAward(1); }, 178},
        {"reqLevelStar", [](IGameManager& m) { m.reqLevelStar(); }, 179},
        {"reqOpenLevelMode", [](IGameManager& m) { m.reqOpenLevelMode(true); }, 180},
        {"reqMyPetInfo", [](IGameManager& m) { m.reqMyPetInfo(); }, 192},
        {"reqSearchThings", [](IGameManager& m) { m.reqSearchThings(1); }, 193},
        {"reqFetchAwards", [](IGameManager& m) { m.reqFetchAwards(1); }, 194},
        {"reqStopSearchThing", [](IGameManager& m) { m.reqStopSearchThing(1); }, 195},
        {"reqRiseLevel", [](IGameManager& m) { m.reqRiseLevel(); }, 196},
        {"reqFeedFull", [](IGameManager& m) { m.reqFeedFull(); }, 197},
        {"reqSearchCountAwards", [](IGameManager& m) { m.reqSearchCountAwards(1); }, 198},
        {"reqFareExchange", [](IGameManager& m) { m.reqFareExchange(1, 2); }, 199},
        {"reqChangePetname", [](IGameManager& m) { m.reqChangePetname("Rex"); }, 600},
        {"reqNormalPrayMammon", [](IGameManager& m) { m.reqNormalPrayMammon(); }, 153},
        {"reqGetPushBox", [](IGameManager& m) { m.reqGetPushBox(); }, 154},
        {"reqMyGiftMsg", [](IGameManager& m) { m.reqMyGiftMsg(); }, 161},
        {"reqContinueWin", [](IGameManager& m) { m.reqContinueWin(); }, 186},
        {"reqQureyMoneytree", [](IGameManager& m) { m.reqQureyMoneytree(); }, 155},
        {"reqGetMoneytree", [](IGameManager& m) { m.reqGetMoneytree(2); }, 156},
        {"reqQureyCrazytree", [](IGameManager& m) { m.reqQureyCrazytree(); }, 157},
        {"reqGetCrazytree", [](IGameManager& m) { m.reqGetCrazytree(); }, 158},
        {"reqPayAwardInfo", [](IGameManager& m) { m.reqPayAwardInfo(); }, 190},
        {"reqMyPayAwardMsg", [](IGameManager& m) { m.reqMyPayAwardMsg(3); }, 191},
        {"reqLimitItem", [](IGameManager& m) { m.reqLimitItem(); }, 322},
        {"reqGameFrindsInfo", [](IGameManager& m) { m.reqGameFrindsInfo({"a", "b"}); }, 100034},
        {"reqGameFrindsGiving", [](IGameManager& m) { m.reqGameFrindsGiving(9, 1); }, 605},
        {"reqRank", [](IGameManager& m) { m.reqRank(); }, 100033},
        {"reqMyRank", [](IGameManager& m) { m.reqMyRank(); }, 100020},
        {"reqJinRiZhiXing", [](IGameManager& m) { m.reqJinRiZhiXing(); }, 100021},
        {"reqAchieveRank", [](IGameManager& m) { m.reqAchieveRank(4); }, 100024},
        {"reqPaycoinAward", [](IGameManager& m) { m.reqPaycoinAward(); }, 100032},
        {"reqQueryRankAward", [](IGameManager& m) { m.reqQueryRankAward(2); }, 100070},
        {"reqGetRankAward", [](IGameManager& m) { m.reqGetRankAward(2); }, 100071},
        {"reqEnterRoom", [](IGameManager& m) { m.reqEnterRoom(1, 2, 3, false); }, 200},
        {"reqAchieveList", [](IGameManager& m) { m.reqAchieveList(-1); }, 120},
        {"reqTableList", [](IGameManager& m) { m.reqTableList(7, 3, {}); }, 201},
    };
    return rows;
}

class ForwardedRequestsTest : public ManagerFixture {};

TEST_F(ForwardedRequestsTest, WithoutALinkNothingIsSentAndNothingFails) {
    configure({});
    for (const auto& row : requestRows()) row.call(*sdk->getGameManager());
    mgr().sendPrivateMessage(0, 1, nullptr);
    mgr().reqChangeUserInfo(UserChangeInfo());
    mgr().reqGameCfg();
    mgr().reqNewGameCfg();
    step();
    EXPECT_TRUE(seen.events.empty());
}

TEST_F(ForwardedRequestsTest, EachRequestGoesToTheCurrentLinkAsItsCommand) {
    TestGameServer server;
    loginOn(server);
    std::map<uint32_t, size_t> expected;
    for (const auto& row : requestRows()) expected[row.cmd] = server.count(row.cmd);
    for (const auto& row : requestRows()) {
        ++expected[row.cmd];
        row.call(*sdk->getGameManager());
    }
    for (const auto& row : requestRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(waitFor([&] { return server.count(row.cmd) >= expected[row.cmd]; }));
    }
    // The logout goes last: the link closes after it.
    mgr().loginOut();
    EXPECT_TRUE(waitFor([&] { return server.count(101) == 1; }));
}

TEST_F(ForwardedRequestsTest, ArgumentsTheManagerAddsOrDrops) {
    TestGameServer server;
    loginOn(server, 55);
    IGameManager& m = *sdk->getGameManager();

    size_t achieve = server.count(120);
    m.reqAchieveList(-1);
    ASSERT_TRUE(waitFor([&] { return server.count(120) == achieve + 1; }));
    tutorial::Req_AchieveList own;
    ASSERT_TRUE(own.ParseFromString(lastBody(server, 120)));
    EXPECT_EQ(own.userid(), 55);
    m.reqAchieveList(12345);
    ASSERT_TRUE(waitFor([&] { return server.count(120) == achieve + 2; }));
    tutorial::Req_AchieveList other;
    ASSERT_TRUE(other.ParseFromString(lastBody(server, 120)));
    EXPECT_EQ(other.userid(), 12345);

    size_t lists = server.count(201);
    m.reqTableList(7, 3, {});
    ASSERT_TRUE(waitFor([&] { return server.count(201) == lists + 1; }));
    tutorial::Req_GetTableList tables;
    ASSERT_TRUE(tables.ParseFromString(lastBody(server, 201)));
    EXPECT_EQ(tables.senceid(), 3);
    EXPECT_EQ(tables.gameid(), 7) << "the manager's game id, not the ignored 7";

    // An empty message still travels as present, empty bytes.
    test::Req_GetUserInfo zero;  // every field unset: zero bytes
    mgr().sendPrivateMessage(4, 31, &zero);
    ASSERT_TRUE(waitFor([&] { return server.count(320) == 1; }));
    tutorial::GamePrivateMsg wrapper;
    ASSERT_TRUE(wrapper.ParseFromString(lastBody(server, 320)));
    EXPECT_EQ(wrapper.gamecmdid(), 31);
    EXPECT_TRUE(wrapper.has_parambytes());
    EXPECT_EQ(wrapper.parambytes(), "");
    for (const auto& f : server.received()) {
        if (f.cmdId == 320) {
            EXPECT_EQ(f.extra, 4);
        }
    }
}

}  // namespace
