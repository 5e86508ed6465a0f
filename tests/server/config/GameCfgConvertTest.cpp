/*
 * Feeds configuration messages through CommandTable::dispatch and checks the plain structures that
 * reach the listener. The fixture joins a listener, caches and a context; a test builds a message,
 * sends it and reads the listener straight afterwards, so dispatch has to deliver before it
 * returns. The cases cover defaults for absent fields, list order, nested lists and notices
 * without content. Input values are mostly distinct, so that a swapped field or crossed list shows
 * up as a wrong number.
 */
#include <gtest/gtest.h>

#include "AnswerContext.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameCfgConvert.h"
#include "IGameServerEvent.h"
#include "LoadGameCfg.pb.h"
#include "LoadGameCfgV2.pb.h"

namespace {

// Keeps the last bundles it was given.
struct ConfigListener : IGameServerEvent {
    void onGameCfg(GsGameCfg cfg) override {
        // The bundle arrives by value and is moved in, replacing the previous one whole; the
        // counter tells a fresh delivery from a leftover.
        game = std::move(cfg);
        ++games;
    }
    void onNewGameCfg(GsNewGameCfg cfg) override {
        second = std::move(cfg);
        ++seconds;
    }
    // Both notices raise the same counter, so a test that sends one of each expects 2.
    void onGameCfgUpdate() override { ++updates; }
    void onNewGameCfgUpdate() override { ++updates; }
    GsGameCfg game;
    GsNewGameCfg second;
    int games = 0;
    int seconds = 0;
    int updates = 0;
};

struct Converters : ::testing::Test {
    Converters() {
        // Differs from the server id 2 that the messages carry, so the ServerID check proves that
        // the value comes from the message and not from the context.
        context.serverId = 3;
        context.listener = &listener;
        context.caches = &caches;
    }
    void send(int cmdId, const google::protobuf::MessageLite& m) {
        // A failed ASSERT leaves only this helper; the calling test continues, which is why the
        // callers go on to check the listener's counters or contents.
        ASSERT_TRUE(CommandTable::dispatch(context, cmdId, m));
    }
    ConfigListener listener;
    LinkCaches caches;
    AnswerContext context;
};

// The smallest message these tests send; anything more is added by the test, so an unexpected
// value can be traced to a default.
gamecfg::Ans_GetGameCfg idsOnly() {
    gamecfg::Ans_GetGameCfg m;
    m.set_gameid(7);
    m.set_serverid(2);
    return m;
}

TEST_F(Converters, AnAnswerWithOnlyItsIdsGivesDefaultsAndCurNumOne) {
    send(Cmd::kGameCfg, idsOnly());
    ASSERT_EQ(listener.games, 1);
    const GsGameCfg& c = listener.game;
    EXPECT_EQ(c.GameID, 7);
    EXPECT_EQ(c.ServerID, 2);
    // The one numeric default here that is not 0: without a pmcfg part CurNum becomes 1, while a
    // pmcfg part that carries 0 keeps the 0, as the next test shows.
    EXPECT_EQ(c.CurNum, 1);
    EXPECT_EQ(c.DayMaxNum, 0);
    EXPECT_EQ(c.LowUserCoin, 0);
    EXPECT_EQ(c.PlayCount, 0);
    EXPECT_EQ(c.VipPlayCount, 0);
    EXPECT_EQ(c.BgCfg.TriggerCoin, 0);
    EXPECT_TRUE(c.BgCfg.DelayTimes.empty());
    EXPECT_TRUE(c.PerInfos.empty());
    EXPECT_TRUE(c.TtList.empty());
    EXPECT_TRUE(c.StageList.empty());
    EXPECT_TRUE(c.GiftList.empty());
    EXPECT_TRUE(c.ContinueWinList.empty());
    EXPECT_TRUE(c.PAwardList.empty());
}

// Covers three rules of an achievement entry: an item id that was not sent reads -1, dependencies
// keep their order, and the vip amounts do not reach the result.
TEST_F(Converters, EntriesKeepTheirDefaultsAndDropTheVipAmounts) {
    gamecfg::Ans_GetGameCfg m = idsOnly();
    auto* a = m.add_achievelist();
    a->set_id(1);
    a->set_achievetype(2);
    a->set_achievesubtype(3);
    a->set_showtype(4);
    a->set_name("n");
    a->set_desc("d");
    a->set_neednum(5);
    // Added as 8 and then 6, so a conversion that sorted the list would fail the comparison.
    a->add_depends(8);
    a->add_depends(6);
    a->set_isautoaward(1);
    a->set_picid("p");
    a->set_coins(10);
    // Far from the ordinary amounts on purpose: if they were added or copied over, Coins would not
    // stay 10 and Points would not stay 0.
    a->set_vipcoins(1000);
    a->set_vippoints(2000);
    m.mutable_pmcfg()->set_daymaxnum(3);
    m.mutable_pmcfg()->set_lowusercoin(4);
    m.mutable_pmcfg()->set_curnum(0);
    send(Cmd::kGameCfg, m);
    ASSERT_EQ(listener.game.AchieveList.size(), 1u);
    const GsGameAchieveCfg& cfg = listener.game.AchieveList[0];
    EXPECT_EQ(cfg.Itemid, -1) << "the field's default";
    EXPECT_EQ(cfg.Coins, 10);
    EXPECT_EQ(cfg.Points, 0);
    EXPECT_EQ(cfg.Depends, (std::vector<int>{8, 6}));
    EXPECT_EQ(listener.game.CurNum, 0) << "a sent CurNum is kept, even 0";
    // Calling the converter directly must give the same list as the trip through dispatch; the
    // next line gives it an empty entry to show that the -1 needs no other field.
    EXPECT_EQ(convert::getAchieveCfg(*a).Depends, cfg.Depends);
    EXPECT_EQ(convert::getAchieveCfg(gamecfg::GameAchieveCfg()).Itemid, -1);
    EXPECT_EQ(listener.game.DayMaxNum, 3);
}

TEST_F(Converters, StagesKeepTheirAwardsAndTasksInOrder) {
    gamecfg::Ans_GetGameCfg m = idsOnly();
    auto* stage = m.mutable_stagelist()->add_stagelist();
    stage->set_id(1);
    stage->set_stageid(2);
    stage->set_type(3);
    stage->set_name("s");
    stage->set_isautoaward(0);
    // Award i carries type i and number 10 + i, giving 10, 11 and 12, so the later loop checks
    // order as well as count.
    for (int i = 0; i < 3; ++i) {
        auto* award = stage->add_award();
        award->set_type(i);
        award->set_num(10 + i);
    }
    // The neighbouring ids 4, 5 and 6 differ, so reading the main id or the map id into
    // NextBranchID would not give 5.
    stage->set_nextmainid(4);
    stage->set_nextbranchid(5);
    stage->set_mapid(6);
    for (int i = 0; i < 2; ++i) {
        auto* task = stage->add_tasklist();
        task->set_taskid(20 + i);
        task->set_descr("t" + std::to_string(i));
        task->set_starlevel(1);
        task->set_nexttaskid(0);
        task->set_coin(0);
        task->set_point(0);
        task->set_fare(0);
    }
    stage->set_taskawarddesc("desc");
    // The trailing underscore comes from the protobuf generator, because typeid is a C++ keyword.
    // The values go in descending, so keeping 9 before 8 shows that nothing sorts them.
    m.add_ttlist()->set_typeid_(9);
    m.add_ttlist()->set_typeid_(8);
    send(Cmd::kGameCfg, m);
    ASSERT_EQ(listener.game.StageList.size(), 1u);
    const Level_StageList& s = listener.game.StageList[0];
    ASSERT_EQ(s.Award.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.Award[i].Num, 10 + i);
    ASSERT_EQ(s.TaskList.size(), 2u);
    EXPECT_EQ(s.TaskList[1].TaskID, 21);
    EXPECT_EQ(s.TaskList[1].Descr, "t1");
    EXPECT_EQ(s.NextBranchID, 5);
    EXPECT_EQ(s.TaskAwardDesc, "desc");
    ASSERT_EQ(listener.game.TtList.size(), 2u);
    EXPECT_EQ(listener.game.TtList[0].TypeID, 9);
    EXPECT_EQ(listener.game.TtList[1].TypeID, 8);
}

// Fills each nested list with at least one entry and follows it to its place in the result, then
// sends a bare answer to the same listener.
TEST_F(Converters, TheSecondConfigurationCopiesEveryNestedList) {
    gamecfg::Ans_GetGameV2Cfg m;
    m.set_gameid(7);
    m.set_serverid(2);
    // Derives the fields from one number: 20 gives type 20, subtype 21, num 22 and desc "g20".
    // Each list below uses its own number, so an entry that lands in the wrong list is recognised
    // by its values.
    auto goods = [](gamecfg::FirstWeekPackageMsgV2* g, int n) {
        g->set_type(n);
        g->set_subtype(n + 1);
        g->set_num(n + 2);
        g->set_desc("g" + std::to_string(n));
    };
    auto* module = m.mutable_modulepropcfg()->add_moduleproplist();
    module->set_gameid(7);
    module->set_moduleid(1);
    module->set_moduledesc("m");
    module->set_config("c");
    auto* pet = m.mutable_petcfg();
    auto* level = pet->mutable_petlevelcfg()->add_petlist();
    level->set_levelid(1);
    goods(level->add_needgoods(), 10);
    goods(level->add_needgoods(), 20);
    level->set_nextlevelid(2);
    // Sits beside the level list in the message but directly in PetCfg in the result: the
    // converter flattens the level, area, times and exchange groups into one structure.
    pet->mutable_petlevelcfg()->set_hungerresettime(99);
    auto* area = pet->mutable_petareacfg()->add_petarealist();
    area->set_areaid(3);
    area->set_hungeruse(1);
    area->set_areatime(2);
    area->set_minlevel(1);
    auto* fix = area->add_petareafixawardlist();
    fix->set_levelid(1);
    fix->set_coins(50);
    goods(area->add_randomawards(), 30);
    area->set_areaname("a");
    auto* times = pet->mutable_petsetimesawardcfg()->add_petlist();
    times->set_times(4);
    goods(times->add_awards(), 40);
    pet->mutable_petexchagecfg()->set_needfare(8);
    // Two levels of repeated entries in one expression: an exchange entry is added, and then a
    // needed good inside it.
    goods(pet->mutable_petexchagecfg()->add_exchagegoods()->add_needgoods(), 50);
    send(Cmd::kNewGameCfg, m);
    ASSERT_EQ(listener.seconds, 1);
    const GsNewGameCfg& c = listener.second;
    ASSERT_EQ(c.ModulePropList.size(), 1u);
    EXPECT_EQ(c.ModulePropList[0].Config, "c");
    ASSERT_EQ(c.PetCfg.PetList.size(), 1u);
    ASSERT_EQ(c.PetCfg.PetList[0].NeedGoods.size(), 2u);
    EXPECT_EQ(c.PetCfg.PetList[0].NeedGoods[1].Desc, "g20");
    EXPECT_EQ(c.PetCfg.PetList[0].NeedGoods[1].Num, 22);
    EXPECT_EQ(c.PetCfg.HungerResetTime, 99);
    ASSERT_EQ(c.PetCfg.PetAreaList.size(), 1u);
    // Indexing without a size check relies on the lists being filled above; an empty list here
    // would be undefined behaviour and not a clean test failure.
    EXPECT_EQ(c.PetCfg.PetAreaList[0].PetAreaFixAwardList[0].Coins, 50);
    EXPECT_EQ(c.PetCfg.PetAreaList[0].RandomAwards[0].Type, 30);
    EXPECT_EQ(c.PetCfg.PetAreaList[0].AreaName, "a");
    EXPECT_EQ(c.PetCfg.PetSeTimesAwardList[0].Awards[0].SubType, 41);
    EXPECT_EQ(c.PetCfg.NeedFare, 8);
    EXPECT_EQ(c.PetCfg.ExchageGoods[0].NeedGoods[0].Desc, "g50");

    // Only the ids are set, so whatever the lists hold after this answer would have to be left
    // over from the one before.
    gamecfg::Ans_GetGameV2Cfg bare;
    bare.set_gameid(7);
    bare.set_serverid(2);
    send(Cmd::kNewGameCfg, bare);
    EXPECT_TRUE(listener.second.PetCfg.PetList.empty()) << "each answer builds its lists anew";
    EXPECT_TRUE(listener.second.ModulePropList.empty());
}

// A notice only tells the listener that something changed; the configuration itself does not come
// with it, so the games counter stays 0.
TEST_F(Converters, UpdateNoticesCarryNothing) {
    send(Cmd::kGameCfgUpdate, gamecfg::Notify_GameCfgUpdated());
    send(Cmd::kNewGameCfgUpdate, gamecfg::Notify_Game_V2_CfgUpdated());
    EXPECT_EQ(listener.updates, 2);
    EXPECT_EQ(listener.games, 0);
}

}  // namespace
