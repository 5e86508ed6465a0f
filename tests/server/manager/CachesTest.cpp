/*
 * Checks what the game manager remembers from server answers and what those answers make it do
 * next. CachesTest needs no connection: it passes answers straight to the manager's handlers
 * through mgr() and reads the result back with the getters, while seen counts the events raised.
 * LoggedInCachesTest logs in to a TestGameServer first and counts the requests that arrive there
 * by command number. Requests go out asynchronously, so those tests take a count beforehand where
 * login may have sent the same command, and use a later request as a marker to show that nothing
 * else was sent.
 */
#include <string>
#include <vector>

#include "Achieve.pb.h"
#include "First7DayGiving.pb.h"
#include "ManagerFixture.h"

using testing_support::TestGameServer;
using testing_support::waitFor;

namespace {

class CachesTest : public ManagerFixture {
protected:
    // Builds a day list from {day, state} pairs, keeping their order, so Row[1] is the second pair
    // given. In these tests state 1 is a day that can be taken and state 2 one already taken.
    static NewSevenQuery days(std::vector<std::pair<int, int>> dayStates, bool disabled) {
        NewSevenQuery q;
        for (auto [day, state] : dayStates) {
            NewSevenDay d;
            d.Day = day;
            d.State = state;
            q.Row.push_back(d);
        }
        q.Disabled = disabled;
        return q;
    }
    // Each call starts a new login. Calling it twice with one id is how a test logs the same user
    // in again.
    void initUser(int userId) {
        configure({});
        PlatUserInfo user = hostUser(userId);
        sdk->init(7, &user);
    }
    // Sets just the level and the VIP level; the other fields keep the defaults of UserInfo.
    UserInfo userAtLevel(int level, int vip = 0) {
        UserInfo u;
        u.gameInfo.CurActiveLevel = level;
        u.gameInfo.VipLv = vip;
        return u;
    }
};

TEST_F(CachesTest, GettersBeforeAnyAnswer) {
    IGameManager* m = sdk->getGameManager();
    DailyGiving relief = m->getPcbhRemain();
    EXPECT_EQ(relief.Remain, 0);
    EXPECT_EQ(relief.Total, 0);
    EXPECT_EQ(relief.PerGiveCoin, 0);
    EXPECT_EQ(relief.LastBankrupTime, 0);
    // Here, as for the user id and the level below, -1 stands for not yet known, which keeps it
    // apart from a real 0.
    EXPECT_EQ(relief.BankrupVerFlag, -1);
    EXPECT_EQ(m->getFares(), 0);
    EXPECT_EQ(m->getUserId(), -1);
    EXPECT_EQ(m->getUserInfo().gameInfo.CurActiveLevel, -1);
    EXPECT_EQ(m->getUserInfo().baseInfo.NikeName, "");
    // The two first-days lists start out differently: the seven-day one disabled, the three-day
    // one not.
    EXPECT_TRUE(m->getContinueLogin().Disabled);
    EXPECT_FALSE(m->get3dayLogin().Disabled);
    EXPECT_EQ(m->getRegPwd(), "");
    EXPECT_EQ(m->getPayCoinAward(), 0);
    EXPECT_TRUE(m->getCoinRank().Msg.empty() && m->getCoinRank().MsgYesterday.empty());
    EXPECT_TRUE(m->getPointRank().Msg.empty());
    EXPECT_TRUE(m->getAchieveRank().Msg.empty());
    EXPECT_TRUE(m->getGlamourValRank().UserGlamourMsg.empty());
    EXPECT_TRUE(m->getPetFetchList().UserPetFetchList.empty());
    EXPECT_TRUE(m->getRankAward().RankAwardMsg.empty());
    EXPECT_TRUE(m->getTableList().tables.empty());
    EXPECT_EQ(m->getEnterTableInfo().TableName, "");
    EXPECT_TRUE(m->getScenePlayerNum().SenceIDs.empty());
    EXPECT_TRUE(m->isconfirm());
    EXPECT_EQ(m->getLoginRet().Ret, 0);
    EXPECT_TRUE(m->getCheapItem().empty());
    // A key that was never set reads as an empty string.
    EXPECT_EQ(m->getSwitchByKey("any"), "");
}

TEST_F(CachesTest, GettersHandOutCopies) {
    TableList list;
    list.tables.resize(2);
    mgr().onTableList(1, list);
    TableList copy = mgr().getTableList();
    copy.tables.clear();
    // Clearing the fetched list leaves both tables in the cache.
    EXPECT_EQ(mgr().getTableList().tables.size(), 2u);

    UserInfo user;
    user.baseInfo.NikeName = "Cy";
    mgr().onUserGameInfo(1, user);
    UserInfo u = mgr().getUserInfo();
    u.baseInfo.NikeName = "changed";
    EXPECT_EQ(mgr().getUserInfo().baseInfo.NikeName, "Cy");
}

// The level-up check: nothing while the level is unknown, for another
// player, for a level not above the cached one, or in the first login of a
// user; fired once the same user logs in again.
TEST_F(CachesTest, LevelRiseIsReportedOnlyForAKnownLevelOfTheSameUser) {
    initUser(42);
    // No user info has come in yet, so the cached level is still -1 and there is nothing to
    // compare 5 with.
    mgr().onUserLevelUp(-1, 5);
    EXPECT_EQ(seen.count(148), 0u) << "level still unknown";
    mgr().onUserGameInfo(1, userAtLevel(3));
    mgr().onUserLevelUp(-1, 4);
    EXPECT_EQ(seen.count(148), 0u) << "first login of this user";

    // A second init with the same id keeps the cached level 3, which the event below reports as
    // the old level.
    initUser(42);  // the same user again
    int levels[2] = {0, 0};
    // The event data is read as two ints, the old level and then the new one, and copied while the
    // hook runs.
    seen.hooks[148] = [&](void* d) {
        levels[0] = static_cast<int*>(d)[0];
        levels[1] = static_cast<int*>(d)[1];
    };
    mgr().onUserLevelUp(-1, 3);
    mgr().onUserLevelUp(77, 9);
    EXPECT_EQ(seen.count(148), 0u) << "equal level, other player";
    // 5 is above the cached 3, so the event carries {3, 5} and the cache moves to 5.
    mgr().onUserLevelUp(42, 5);
    ASSERT_EQ(seen.count(148), 1u);
    EXPECT_EQ(levels[0], 3);
    EXPECT_EQ(levels[1], 5);
    EXPECT_EQ(mgr().getUserInfo().gameInfo.CurActiveLevel, 5);

    initUser(43);  // another user: changed again
    // 8 is above the cached 5, yet nothing fires, because this is the first login of user 43.
    mgr().onUserLevelUp(-1, 8);
    EXPECT_EQ(seen.count(148), 1u);
}

TEST_F(CachesTest, UserChangePatchesOnlyWhatChanged) {
    UserInfo u;
    u.gameInfo.Coin = 100;
    u.gameInfo.Points = 7;
    u.gameInfo.CurActiveVal = 2;
    mgr().onUserGameInfo(1, u);
    UserInfoChg chg;
    // A change of 0 means the value beside it is ignored: Coin stays 100 although the message says
    // 555.
    chg.Chgcoin = 0;
    chg.Coin = 555;
    chg.Chgpoints = 3;
    chg.Points = 10;
    // The change field only marks the value as changed; it is not added. The cached 2 becomes 6,
    // the value sent, not 2 + 1 = 3.
    chg.ChgActiveVal = 1;
    chg.ActiveVal = 6;
    mgr().onUserInfoChange(chg);
    EXPECT_EQ(mgr().getUserInfo().gameInfo.Coin, 100);
    EXPECT_EQ(mgr().getUserInfo().gameInfo.Points, 10);
    EXPECT_EQ(mgr().getUserInfo().gameInfo.CurActiveVal, 6);
}

TEST_F(CachesTest, FirstDaysListsAreDisabledUnlessADayCanBeTaken) {
    // Disabled is worked out from the rows: no day has state 1, so the list is disabled although
    // the server sent false. The three-day list below shows the reverse, with one day in state 1
    // and true sent.
    mgr().on7DayQuery(days({{1, 2}, {2, 2}}, false));
    EXPECT_TRUE(mgr().getContinueLogin().Disabled) << "whatever the server sent";
    mgr().on3DayQuery(days({{1, 2}, {2, 1}}, true));
    EXPECT_FALSE(mgr().get3dayLogin().Disabled);

    mgr().on7DayQuery(days({{1, 1}, {2, 0}}, true));
    NewSevenGive gift;
    gift.Day = 2;
    // One gift is applied to both lists: day 2 is marked as taken in each, and each is disabled.
    mgr().onGet7Day(gift);
    NewSevenQuery seven = mgr().getContinueLogin();
    NewSevenQuery three = mgr().get3dayLogin();
    // Disabled even though day 1 of this list still has state 1: taking a gift closes the list
    // whatever is left in it.
    EXPECT_TRUE(seven.Disabled);
    EXPECT_TRUE(three.Disabled);
    EXPECT_EQ(seven.Row[1].State, 2);
    EXPECT_EQ(seven.Row[0].State, 1) << "other days unchanged";
    EXPECT_EQ(three.Row[1].State, 2);
    EXPECT_EQ(mgr().getNewSevenGive().Day, 2);
}

TEST_F(CachesTest, ItemUpdatesPatchTheFirstItemOfTheirIdOnly) {
    PropItemList items;
    // The values are id, type and amount. Id 5 appears twice so that the test can tell a patch of
    // the first match from a patch of every match.
    items.List = {{5, 1, 10}, {5, 1, 20}, {6, 1, 30}};
    mgr().onPropList(items);
    PropUpdateItem updates;
    updates.List = {{5, 2, 11}, {9, 9, 99}};
    mgr().onPropUpdate(updates);
    const PropItemList& after = mgr().propList();
    ASSERT_EQ(after.List.size(), 3u) << "an unknown id adds nothing";
    EXPECT_EQ(after.List[0].Type, 2);
    EXPECT_EQ(after.List[0].Amount, 11);
    EXPECT_EQ(after.List[1].Amount, 20) << "only the first of an id";
    EXPECT_EQ(after.List[2].Amount, 30);
}

TEST_F(CachesTest, TableConfigurationLookup) {
    GsGameCfg cfg;
    cfg.TtList.resize(2);
    cfg.TtList[0].TypeID = 3;
    cfg.TtList[0].TipCoin = 10;
    cfg.TtList[1].TypeID = 3;
    cfg.TtList[1].TipCoin = 20;
    mgr().onGameCfg(cfg);
    GsTableCfg out;
    // A marker value that shows whether a failed lookup writes to its output.
    out.TipCoin = -7;
    EXPECT_FALSE(mgr().getGsTableCfg(4, out));
    EXPECT_EQ(out.TipCoin, -7) << "untouched";
    EXPECT_TRUE(mgr().getGsTableCfg(3, out));
    EXPECT_EQ(out.TipCoin, 10) << "the first of that id";
}

TEST_F(CachesTest, RankAwardTakenClearsItsTypeOnly) {
    QueryRankAward awards;
    // The first value is CanGet and the last the rank type. Types 2, 3 and 2 let the test see that
    // every entry of the taken type is cleared, unlike item updates, which stop at the first
    // match.
    awards.RankAwardMsg = {{1, 100, 2}, {1, 50, 3}, {1, 70, 2}};
    mgr().onQueryRankAward(awards);
    GetRankAwark got;
    got.RankType = 2;
    mgr().onGetRankAwark(got);
    QueryRankAward after = mgr().getRankAward();
    EXPECT_EQ(after.RankAwardMsg[0].CanGet, 0);
    EXPECT_EQ(after.RankAwardMsg[1].CanGet, 1);
    EXPECT_EQ(after.RankAwardMsg[2].CanGet, 0);
    // A type that is not in the list must change nothing.
    got.RankType = 9;
    mgr().onGetRankAwark(got);
    EXPECT_EQ(mgr().getRankAward().RankAwardMsg[1].CanGet, 1);
}

TEST_F(CachesTest, ARankingAnswerReplacesBothLists) {
    RankList first;
    first.Msg.resize(3);
    first.MsgYesterday.resize(2);
    mgr().onCoinRank(first);
    RankList second;
    second.Msg.resize(1);
    // The second answer has no rows for yesterday, so the two old ones must go as well: the cache
    // is replaced, not merged.
    mgr().onCoinRank(second);
    EXPECT_EQ(mgr().getCoinRank().Msg.size(), 1u);
    EXPECT_TRUE(mgr().getCoinRank().MsgYesterday.empty());
}

TEST_F(CachesTest, VipAndGradeGiftsClearTheirCanGet) {
    ReqVipGiving vip;
    vip.CanGet = 1;
    vip.GivingCoin = 30;
    mgr().onReqVip(vip);
    // The answer is left at its defaults; its arrival alone clears CanGet, and the amount of 30
    // stays readable.
    mgr().onGetVip(GetVipGiving());
    EXPECT_EQ(mgr().getVipGiving().CanGet, 0);
    EXPECT_EQ(mgr().getVipGiving().GivingCoin, 30);
    QueryGradeGiving grade;
    grade.CanGet = 1;
    mgr().onReqGradeGiving(grade);
    mgr().onGetGradeGiving(GetGradeGiving());
    EXPECT_EQ(mgr().getGradeGiving().CanGet, 0);
}

// With a logged-in server: what the answers ask for in turn.
class LoggedInCachesTest : public CachesTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before loginOn can use it.
        CachesTest::SetUp();
        loginOn(server);
    }
    TestGameServer server;
};

TEST_F(LoggedInCachesTest, BecomingVipAsksForTheRankingsOnce) {
    // Login may already have sent some of these requests, so the checks below compare with counts
    // taken here instead of with fixed numbers.
    size_t myRank = server.count(100020);
    size_t coin = server.count(100022);
    size_t pet = server.count(100033);
    size_t vip = server.count(100050);
    mgr().onUserGameInfo(1, userAtLevel(1, 0));
    // The VIP level going from 0 to 3 is what sets off the requests; the same level 3 sent again
    // further down must not.
    mgr().onUserGameInfo(1, userAtLevel(1, 3));
    ASSERT_TRUE(waitFor([&] { return server.count(100050) == vip + 1; }));
    ASSERT_TRUE(waitFor([&] { return server.count(100020) == myRank + 2; }))
        << "once in the rankings, once alone";
    EXPECT_EQ(server.count(100022), coin + 1);
    EXPECT_EQ(server.count(100033), pet + 1);
    mgr().onUserGameInfo(1, userAtLevel(1, 3));
    mgr().reqVipReq();  // a marker that everything before it went out
    ASSERT_TRUE(waitFor([&] { return server.count(100050) == vip + 2; }));
    EXPECT_EQ(server.count(100020), myRank + 2) << "no second burst";
}

TEST_F(LoggedInCachesTest, SignInAwardUpdatesTheStreakAndAsksAgain) {
    KeepLogin k;
    k.CanGet = 1;
    k.CurKeep = 4;
    k.MaxKeep = 4;
    mgr().onKeepLogin(1, k);
    size_t asked = server.count(312);
    // The streak grows from 4 to 5 and takes the maximum with it, since 5 is above the old 4. The
    // award can no longer be taken, and command 312 is sent again to refresh the state.
    mgr().onKeepLoginGet(1, 50);
    KeepLogin after = mgr().getKeepLoginInfo();
    EXPECT_EQ(after.CurKeep, 5);
    EXPECT_EQ(after.MaxKeep, 5);
    EXPECT_EQ(after.CanGet, 0);
    ASSERT_TRUE(waitFor([&] { return server.count(312) == asked + 1; }));
}

TEST_F(LoggedInCachesTest, FirstDaysGiftIsAskedOnceUntilTheListsComeAgain) {
    // Day 1 is already taken and days 2 and 3 are open, so the request must name day 2.
    mgr().on7DayQuery(days({{1, 2}, {2, 1}, {3, 1}}, false));
    mgr().on3DayQuery(days({{1, 1}}, false));
    mgr().reqNewer7Day();
    ASSERT_TRUE(waitFor([&] { return server.count(100011) == 1; }));
    act::Req_GetMsg req;
    ASSERT_TRUE(req.ParseFromString(lastBody(server, 100011)));
    EXPECT_EQ(req.day(), 2) << "the first day that can be taken";
    NewSevenGive gift;
    gift.Day = 2;
    mgr().onGet7Day(gift);
    // Neither call may send anything, although day 3 of one list and day 1 of the other were never
    // taken.
    mgr().reqNewer7Day();
    mgr().reqNewer3Day();
    size_t vip = server.count(100050);
    mgr().reqVipReq();  // a marker: the frames before it have arrived with it
    ASSERT_TRUE(waitFor([&] { return server.count(100050) == vip + 1; }));
    EXPECT_EQ(server.count(100011), 1u) << "both lists are spent after a gift";
    // A fresh list with an open day lifts the block. The three-day request uses command 100011 as
    // well, so the same counter goes to 2.
    mgr().on3DayQuery(days({{1, 1}}, false));
    mgr().reqNewer3Day();
    ASSERT_TRUE(waitFor([&] { return server.count(100011) == 2; }));
}

}  // namespace
