/*
 * Feeds hand-built protobuf answers to CommandTable::dispatch and checks both the calls on
 * listener and table, recorded as lines of text in call order, and the contents of the caches. The
 * recorder is emptied for each dispatch, while the caches live through a whole test, so the player
 * tests first enter a table and then change its players. Many expected lines are rendered from
 * records filled by copyRecord; the copying itself is checked against literal values near the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerContext.h"
#include "AnswerHandlers.h"
#include "Ans_PushDialogBox.pb.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "DailyAtt.pb.h"
#include "Hall.pb.h"
#include "LoadGameCfg.pb.h"
#include "Match.pb.h"
#include "Normal.pb.h"
#include "PayAward.pb.h"
#include "Rank.pb.h"
#include "RecordingSinks.h"
#include "Rsp_Stage.pb.h"
#include "Table.pb.h"
#include "User.pb.h"

namespace {

// gradelv is fixed at 2, the level that the onUserLevelUp(10,2) lines below expect, and the
// nickname follows the id: user 10 is "n10". Each gift id adds one gift with the same three
// counts, so gifts differ only in id.
tutorial::Ans_TablePlayerInfo player(int userId, int seat, int coin,
                                     std::vector<int> giftIds = {}) {
    tutorial::Ans_TablePlayerInfo p;
    p.set_userid(userId);
    p.set_seatid(seat);
    p.set_nickname("n" + std::to_string(userId));
    p.set_coin(coin);
    p.set_gradelv(2);
    for (int id : giftIds) {
        auto* g = p.add_mygiftlist();
        g->set_id(id);
        g->set_sendnum(1);
        g->set_receivenum(2);
        g->set_remainnum(3);
    }
    return p;
}

// The handlers driven straight through the command table, no socket: one
// recorder as listener and table, server id 1, extra 7.
struct Handlers : ::testing::Test {
    Handlers() {
        context.serverId = 1;
        context.extra = 7;
        context.listener = &sinks;
        context.table = &sinks;
        context.caches = &caches;
    }
    // Clearing first makes the result the calls of this one message. The check is an EXPECT, so
    // the calls come back even when dispatch returns false.
    std::vector<std::string> dispatch(int cmdId, const google::protobuf::MessageLite& m) {
        sinks.clear();
        EXPECT_TRUE(CommandTable::dispatch(context, cmdId, m)) << cmdId;
        return sinks.events();
    }
    void enter(std::vector<tutorial::Ans_TablePlayerInfo> players) {
        tutorial::Ans_Pro_OnEnterTable m;
        m.set_gameid(7);
        m.set_senceid(1);
        m.set_roomid(2);
        m.set_tableid(3);
        m.set_tablename("t");
        m.set_tabletype(0);
        // A negative seat marks a looker here: player(12, -1, 0) goes to the lookers, seat 0 and
        // above to the players.
        for (auto& p : players) *(p.seatid() < 0 ? m.add_lookers() : m.add_players()) = p;
        dispatch(Cmd::kEnterTable, m);
    }
    // Partial serialization skips the check for required fields, which lets a delta carry as
    // little as one coin value.
    std::vector<std::string> change(int userId, const tutorial::Ans_TablePlayerInfo& delta) {
        return change(userId, delta.SerializePartialAsString());
    }
    std::vector<std::string> change(int userId, const std::string& infos) {
        tutorial::Ans_Pro_TablePlayerInfoChange m;
        m.set_userid(userId);
        m.set_infos(infos);
        return dispatch(Cmd::kPlayerUpdate, m);
    }
    std::vector<int> cachedUsers() const {
        std::vector<int> ids;
        for (const auto& p : caches.players()) ids.push_back(p.userid());
        return ids;
    }
    static PlayerInfo record(const tutorial::Ans_TablePlayerInfo& m) {
        PlayerInfo r;
        copyRecord(m, r);
        return r;
    }

    RecordingSinks sinks;
    LinkCaches caches;
    AnswerContext context;
};

std::string playerText(const PlayerInfo& p) {
    return record_text::text(p);
}

// The cases form a chain: each delta meets the record the one before it left, so the coin goes
// 100, 555, 555, 7, 1. Adding or moving a case changes what later ones must expect.
TEST_F(Handlers, PlayerChangeMergesIntoTheCachedRecord) {
    enter({player(10, 0, 100, {1, 2}), player(11, 1, 200)});
    struct Case {
        const char* name;
        tutorial::Ans_TablePlayerInfo delta;
        tutorial::Ans_TablePlayerInfo expected;
    };
    tutorial::Ans_TablePlayerInfo coinOnly;
    coinOnly.set_coin(555);
    tutorial::Ans_TablePlayerInfo withGifts;
    // No coin is set here, so the 555 of the previous case has to survive. The gift with id 9 is
    // borrowed from a throwaway player.
    withGifts.set_nickname("renamed");
    *withGifts.add_mygiftlist() = player(0, 0, 0, {9}).mygiftlist(0);
    tutorial::Ans_TablePlayerInfo whole = player(10, 1, 7, {4, 5});
    tutorial::Ans_TablePlayerInfo otherUser;
    // User 99 must not reach the cached record, yet the rest of the delta counts: afterOther keeps
    // user 10 and takes coin 1.
    otherUser.set_userid(99);
    otherUser.set_coin(1);

    tutorial::Ans_TablePlayerInfo afterCoin = player(10, 0, 555, {1, 2});
    tutorial::Ans_TablePlayerInfo afterGifts = player(10, 0, 555, {9});
    afterGifts.set_nickname("renamed");
    tutorial::Ans_TablePlayerInfo afterWhole = player(10, 1, 7, {4, 5});
    tutorial::Ans_TablePlayerInfo afterOther = afterWhole;
    afterOther.set_coin(1);
    // Applied one after the other to user 10.
    const Case cases[] = {
        {"a delta with only Coin changes only Coin, gifts kept", coinOnly, afterCoin},
        {"a delta with gifts replaces the whole gift list", withGifts, afterGifts},
        {"a whole record replaces every field", whole, afterWhole},
        {"the delta cannot move the record to another user", otherUser, afterOther},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInfo expected = record(c.expected);
        // Each change tells the table first and then reports the level, even when, as in these
        // cases, it stays 2.
        EXPECT_EQ(change(10, c.delta),
                  (std::vector<std::string>{"table.onPlayerUpdate(1," + playerText(expected) + ")",
                                            "onUserLevelUp(10,2)"}));
        ASSERT_NE(caches.getPlayer(10), nullptr);
        EXPECT_EQ(caches.getPlayer(10)->SerializeAsString(), c.expected.SerializeAsString());
        EXPECT_EQ(cachedUsers(), (std::vector<int>{11, 10})) << "the changed player moves last";
    }
}

TEST_F(Handlers, PlayerChangeForAnUnknownUserOrABadDeltaIsDropped) {
    enter({player(10, 0, 100, {1})});
    tutorial::Ans_TablePlayerInfo delta;
    delta.set_coin(5);
    EXPECT_TRUE(change(12, delta).empty());
    EXPECT_TRUE(change(10, std::string("\x50\x05\x0b", 3)).empty()) << "cut short";
    EXPECT_TRUE(change(10, std::string("\xff\xff\xff", 3)).empty());
    // A failed protobuf parse can leave the fields read before the error in its target, so the
    // cached record is looked at after both bad bodies: still coin 100 and one gift.
    EXPECT_EQ(caches.getPlayer(10)->coin(), 100) << "nothing merged from a bad delta";
    EXPECT_EQ(caches.getPlayer(10)->mygiftlist_size(), 1);
    EXPECT_EQ(cachedUsers(), std::vector<int>{10});
}

TEST_F(Handlers, EnterTableReplacesThePlayerCacheAndEachRecordHasItsOwnGifts) {
    enter({player(1, 0, 1), player(2, 1, 1)});
    enter({player(10, 0, 100, {1, 2}), player(11, 1, 200, {3}), player(12, -1, 0)});
    // Users 1 and 2 are gone, and looker 12 follows the seated players.
    EXPECT_EQ(cachedUsers(), (std::vector<int>{10, 11, 12}));
    tutorial::Ans_Pro_OnEnterTable m;
    m.set_gameid(7);
    m.set_senceid(1);
    m.set_roomid(2);
    m.set_tableid(3);
    m.set_tablename("t");
    m.set_tabletype(0);
    *m.add_players() = player(10, 0, 100, {1, 2});
    *m.add_players() = player(11, 1, 200, {3});
    EnterTable expected;
    copyRecord(m, expected);
    ASSERT_EQ(expected.players.size(), 2u);
    // Two gifts, then one: a gift list carried from one record into the next would give the second
    // player three.
    EXPECT_EQ(expected.players[0].MyGiftList.size(), 2u);
    EXPECT_EQ(expected.players[1].MyGiftList.size(), 1u);
    std::vector<std::string> calls = dispatch(Cmd::kEnterTable, m);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "table.onEnterTable(1," + record_text::text(expected) + ")")
        << "the table hears it first";
    EXPECT_EQ(calls[1], "onEnterTable(" + record_text::text(expected) + ")");
}

// Each table list replaces the cached one whole, however the lengths differ,
// and the listener hears exactly the new list.
TEST_F(Handlers, EachTableListReplacesTheCachedOneWhole) {
    // Table ids count from 1 within a list, and playernum follows as id % 3, so three tables hold
    // 1, 2 and 0 players.
    auto list = [](int sceneId, std::vector<std::string> names) {
        tutorial::Ans_Pro_GetTableListInfo m;
        m.set_gameid(7);
        m.set_senceid(sceneId);
        int id = 0;
        for (const std::string& name : names) {
            auto* t = m.add_infos();
            t->set_roomid(sceneId);
            t->set_tableid(++id);
            t->set_tablename(name);
            t->set_propid(0);
            t->set_playernum(id % 3);
            t->set_standnum(0);
        }
        return m;
    };
    // The order matters: 3, 1, 0 and 2 tables make the list shrink, empty and grow again, so an
    // entry left from a longer list would show.
    const std::vector<tutorial::Ans_Pro_GetTableListInfo> answers = {
        list(1, {"a", "b", "a table name longer than a short string keeps"}),
        list(2, {"only one"}),
        list(3, {}),
        list(4, {"x", "y"}),
    };
    for (const auto& m : answers) {
        TableList expected;
        copyRecord(m, expected);
        EXPECT_EQ(dispatch(Cmd::kTableList, m),
                  std::vector<std::string>{"onTableList(1," + record_text::text(expected) + ")"});
        EXPECT_EQ(record_text::text(caches.tableList), record_text::text(expected));
    }
}

TEST_F(Handlers, PlayerLeaveAndEnterKeepOneCachedRecordPerUser) {
    enter({player(10, 0, 100)});
    tutorial::Ans_Pro_AddTablePlayer add;
    *add.mutable_player() = player(11, 1, 5);
    dispatch(Cmd::kPlayerEnter, add);
    *add.mutable_player() = player(10, -1, 6);
    dispatch(Cmd::kPlayerEnter, add);
    // User 10 was cached first. Its second entry, now with seat -1, drops the old record and adds
    // the new one at the end, instead of leaving two.
    EXPECT_EQ(cachedUsers(), (std::vector<int>{11, 10}));
    tutorial::Ans_Pro_DelTablePlayer del;
    del.set_userid(11);
    EXPECT_EQ(dispatch(Cmd::kPlayerLeave, del),
              std::vector<std::string>{"table.onPlayerLeave(1,11)"});
    // The table also hears of a leaving user who was not cached; the cache is left alone.
    del.set_userid(404);
    EXPECT_EQ(dispatch(Cmd::kPlayerLeave, del),
              std::vector<std::string>{"table.onPlayerLeave(1,404)"});
    EXPECT_EQ(cachedUsers(), std::vector<int>{10});
}

TEST_F(Handlers, UserInfoTellsTheLevelFirstAndKeepsTheProfileWithoutListener) {
    test::Ans_Pro_GetUserInfo m;
    auto* base = m.mutable_baseinfo();
    base->set_gold(1);
    base->set_nikename("nick");
    base->set_picurl("p");
    base->set_loginnum(2);
    base->set_loginip(3);
    base->set_lastlogintime(4);
    base->set_createtime(5);
    auto* game = m.mutable_gameinfo();
    // The list needs one common pointer type, so only setters with the same parameter type can
    // join it. These ten fields get 9; the level and the bank coin are set apart because the test
    // reads them back.
    for (auto setter : {&test::Ans_GameInfo::set_coin, &test::Ans_GameInfo::set_points,
                        &test::Ans_GameInfo::set_win, &test::Ans_GameInfo::set_loss,
                        &test::Ans_GameInfo::set_equal, &test::Ans_GameInfo::set_esc,
                        &test::Ans_GameInfo::set_org, &test::Ans_GameInfo::set_title,
                        &test::Ans_GameInfo::set_orgstate, &test::Ans_GameInfo::set_gametime})
        (game->*setter)(9);
    game->set_curactivelevel(4);
    game->set_bankcoin(77);
    std::vector<std::string> calls = dispatch(Cmd::kUserinfo, m);
    ASSERT_EQ(calls.size(), 2u);
    // The level 4 comes from curactivelevel, reported with -1 where a player change puts the user
    // id.
    EXPECT_EQ(calls[0], "onUserLevelUp(-1,4)");
    // rfind with position 0 can match only at the start, so this compares the prefix and ignores
    // the rest of the line.
    EXPECT_EQ(calls[1].rfind("onUserGameInfo(1,{baseInfo={Gold=1,NikeName=nick", 0), 0u);
    context.listener = nullptr;
    base->set_gold(50);
    EXPECT_TRUE(dispatch(Cmd::kUserinfo, m).empty());
    EXPECT_EQ(caches.userInfo.baseInfo.Gold, 50);
    EXPECT_EQ(caches.userInfo.gameInfo.BankCoin, 77);
    EXPECT_EQ(caches.userInfo.gameInfo.CurActiveLevel, 4);
}

TEST_F(Handlers, ValuesPassAsTheServerSentThem) {
    tutorial::Ans_PushDialogBoxMsg push;
    // 0x23 is 35, but the record shows type 3, the low hex digit alone.
    push.set_params(0x23);
    push.set_content("c");
    EXPECT_EQ(dispatch(Cmd::kPushBoxMsg, push),
              std::vector<std::string>{"onPushDialogBox(1,{type=3,Content=c,Extra=[]})"});

    tutorial::Ans_NotifyTrusteeship trustee;
    trustee.set_userid(4);
    trustee.set_sign(5);
    EXPECT_EQ(dispatch(Cmd::kNotifyTrustee, trustee),
              std::vector<std::string>{"table.onTrustee(4,true)"});

    // The 7 in the expected line is context.extra and the 1 after it the server id; an isgameing
    // of 2 reads as true.
    test::Ans_Login login;
    login.set_ret(0);
    login.set_retmsg("");
    login.set_time(1);
    login.set_isgameing(2);
    EXPECT_EQ(dispatch(Cmd::kLogin, login),
              std::vector<std::string>{"onLoginRet(7,1,{Ret=0,RetMsg=,Time=1,IsGameing=true})"});

    tutorial::Ans_Pro_Chat chat;
    chat.set_fromuserid(3);
    chat.set_msg("plain");
    chat.set_fromnickname("x");
    // An empty dmsg leaves msg as the text. Below, a dmsg that isn't empty wins, although msg
    // still says plain.
    chat.set_dmsg("");
    EXPECT_EQ(dispatch(Cmd::kChat, chat),
              std::vector<std::string>{
                  "table.onPlayerChat(1,{FromUserID=3,text=plain,FromNickName=x,"
                  "PubToUserID=[],ChatCoin=0})"});
    chat.set_dmsg("\xff\xfe not utf-8");
    // dispatch is handed the finished message, so the trip over the wire is checked apart, with an
    // empty message of the command's type.
    auto parsed = CommandTable::newAnswer(Cmd::kChat);
    ASSERT_TRUE(parsed->ParseFromString(chat.SerializeAsString())) << "texts are bytes";
    EXPECT_EQ(dispatch(Cmd::kChat, chat),
              std::vector<std::string>{
                  "table.onPlayerChat(1,{FromUserID=3,text=\xff\xfe not utf-8,FromNickName=x,"
                  "PubToUserID=[],ChatCoin=0})"});

    tutorial::Ans_Pro_NotifySitDown sit;
    sit.set_userid(3);
    sit.set_seatid(1 << 30);
    EXPECT_EQ(dispatch(Cmd::kPlayerSitDown, sit),
              std::vector<std::string>{"table.onPlayerSitDown(1,3,1073741824)"});
}

TEST_F(Handlers, RecordsKeepWhatTheirFieldsSay) {
    proto::Rsp_NewGetMyStageInfo stage;
    stage.set_id(1);
    stage.set_playtype(0);
    stage.set_showawardbutton(0);
    stage.set_isfail(0);
    auto* task = stage.add_tasklist();
    task->set_taskid(2);
    // 2^32 + 5 is 4294967301, and cutting it to 32 bits leaves 5. In the same way 7 * 2^32 + 9
    // leaves 9 for num, which moves from the nested mytask up into the task's record.
    task->set_realitypro((int64_t{1} << 32) + 5);
    task->set_targetpro(-1);
    task->set_status(0);
    task->mutable_mytask()->set_type(3);
    task->mutable_mytask()->set_num((int64_t{7} << 32) + 9);
    NewMyStageInfo stageRecord;
    copyRecord(stage, stageRecord);
    ASSERT_EQ(stageRecord.TaskList.size(), 1u);
    EXPECT_EQ(stageRecord.TaskList[0].RealityPro, 5) << "the low 32 bits";
    EXPECT_EQ(stageRecord.TaskList[0].TargetPro, -1);
    EXPECT_EQ(stageRecord.TaskList[0].Num, 9);

    proto::Rsp_GetMyPayAwardMsg pay;
    pay.set_paysum(6.5f);
    GetMyPayAwardMsg payRecord;
    copyRecord(pay, payRecord);
    EXPECT_EQ(payRecord.PaySum, 6.5f);

    match::Ans_GameStartToNotify notify;
    notify.set_currentparam(1.5f);
    GameStartToNotify notifyRecord;
    copyRecord(notify, notifyRecord);
    EXPECT_EQ(notifyRecord.CurrentParam, 1.5f);

    // Nothing is set in this message or the next, so the records show the defaults: -1 for
    // EndIndex and Status, 0 for IsOut.
    match::Ans_GetMatchPlayerList players;
    MatchPlayerList playersRecord;
    copyRecord(players, playersRecord);
    EXPECT_EQ(playersRecord.EndIndex, -1) << "the field's default";
    match::UserCurMatchingInfo current;
    UserCurMatchInfo currentRecord;
    copyRecord(current, currentRecord);
    EXPECT_EQ(currentRecord.Status, -1);
    EXPECT_EQ(currentRecord.IsOut, 0);

    rank::Rsp_CoinRankList coins;
    coins.add_msg()->set_nickname("a");
    RankList coinRecord;
    copyRecord(coins, coinRecord);
    ASSERT_EQ(coinRecord.Msg.size(), 1u);
    EXPECT_EQ(coinRecord.Msg[0].Titlename, "");

    // Each field has a number of its own, so a swap would show. The 6 of reserve is not carried
    // over: Spare stays 0.
    tutorial::Ans_GetDailyAttStatus att;
    att.set_att(1);
    att.set_curkeep(2);
    att.set_maxkeep(3);
    att.set_time(4);
    att.set_canget(5);
    att.set_reserve(6);
    KeepLogin keep;
    copyRecord(att, keep);
    EXPECT_EQ(record_text::text(keep), "{CanGet=5,MaxKeep=3,CurKeep=2,Att=1,Spare=0}");
}


TEST_F(Handlers, AMessageOfAnotherTypeReachesNoHandler) {
    tutorial::Ans_NormalReturn wrong;
    wrong.set_retcode(0);
    wrong.set_retmsg("");
    sinks.clear();
    // Called directly, as the fixture's dispatch expects true. For a wrong type only the silence
    // is checked, not the return value; the three calls below must return false.
    CommandTable::dispatch(context, Cmd::kMyRank, wrong);
    EXPECT_TRUE(sinks.events().empty());
    EXPECT_FALSE(CommandTable::dispatch(context, Cmd::kHeartBeat, wrong));
    EXPECT_FALSE(CommandTable::dispatch(context, Cmd::kTrustee, wrong));
    EXPECT_FALSE(CommandTable::dispatch(context, 424242, wrong));
}

}  // namespace
