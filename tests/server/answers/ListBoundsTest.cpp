#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AnswerContext.h"
#include "AnswerSamples.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "FrameCodec.h"
#include "Hall.pb.h"
#include "ListBounds.h"
#include "LoadGameCfg.pb.h"
#include "Mail.pb.h"
#include "Rank.pb.h"
#include "RecordingSinks.h"
#include "Room.pb.h"
#include "Ans_PushDialogBox.pb.h"
#include "GameItem.pb.h"
#include "Rsp_Stage.pb.h"
#include "RuntimeLog.h"
#include "Table.pb.h"
#include "TestEnv.h"
#include "TestFrame.h"

namespace {

using google::protobuf::RepeatedField;
using google::protobuf::RepeatedPtrField;
using BodyOf = std::function<std::string(int entries)>;

// The list filled with n copies of its first element (a sample's element
// has every required field).
template <class T>
void fill(RepeatedPtrField<T>* list, int n) {
    const T first = list->empty() ? T() : list->Get(0);
    list->Clear();
    list->Reserve(n);
    for (int i = 0; i < n; ++i) *list->Add() = first;
}
void fill(RepeatedField<int32_t>* list, int n) {
    list->Clear();
    for (int i = 0; i < n; ++i) list->Add(i);
}

// The command's sample answer with one of its lists grown to n entries.
template <class Msg, class Grow>
BodyOf grown(std::string (*sample)(), Grow grow) {
    return [sample, grow](int n) {
        Msg m;
        EXPECT_TRUE(m.ParseFromString(sample()));
        grow(m, n);
        return m.SerializeAsString();
    };
}

// A game configuration whose lists hold n entries in all: 16 stages and
// their tasks, no list past its own bound.
std::string configOfEntries(int n) {
    gamecfg::Ans_GetGameCfg sample;
    EXPECT_TRUE(sample.ParseFromString(answer_samples::body315()));
    gamecfg::Ans_GetGameCfg m;
    m.set_gameid(sample.gameid());
    m.set_serverid(sample.serverid());
    gamecfg::StageList stage = sample.stagelist().stagelist(0);
    stage.clear_award();
    auto* stages = m.mutable_stagelist()->mutable_stagelist();
    for (int i = 0; i < 16; ++i) *stages->Add() = stage;
    int tasks = n - 16;
    for (auto& stage : *stages) {
        const int here = std::min(tasks, ListBounds::kConfigEntries);
        fill(stage.mutable_tasklist(), here);
        tasks -= here;
    }
    return m.SerializeAsString();
}

struct Case {
    const char* list;  // as the log line names it
    int cmdId;
    int bound;
    BodyOf body;
    const char* call;  // the callback an accepted answer ends in
    bool whole = false;  // the bound of all lists of the body together
};

class ListBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeLog::install();
        context.serverId = 1;
        context.listener = &sinks;
        context.table = &sinks;
        context.caches = &caches;
    }

    // The road of a received body: parsed as the network thread does, then
    // dispatched as the frame tick does. False when the parse refused it.
    bool receive(int cmdId, const std::string& body, bool gzip = false) {
        MsgHead head;
        head.cmdId = cmdId;
        head.flags = gzip ? MsgHead::kFlagGzip : MsgHead::kFlagBody;
        const std::string bytes = gzip ? testing_support::gzip(body) : body;
        auto message = CommandTable::newAnswer(cmdId);
        if (FrameCodec::parseBody(head, bytes.data(), static_cast<int>(bytes.size()), *message) !=
            FrameCodec::BodyResult::Parsed)
            return false;
        CommandTable::dispatch(context, cmdId, *message);
        return true;
    }

    RecordingSinks sinks;
    LinkCaches caches;
    AnswerContext context;
};

const std::vector<Case>& cases() {
    using namespace answer_samples;
    using namespace ListBounds;
    static const std::vector<Case> all = {
        {"tutorial.Ans_Pro_OnEnterTable.Players", Cmd::kEnterTable, kTableSeats,
         grown<tutorial::Ans_Pro_OnEnterTable>(body200, [](auto& m, int n) { fill(m.mutable_players(), n); }),
         "table.onEnterTable"},
        {"tutorial.Ans_Pro_OnEnterTable.Lookers", Cmd::kEnterTable, kTableLookers,
         grown<tutorial::Ans_Pro_OnEnterTable>(body200, [](auto& m, int n) { fill(m.mutable_lookers(), n); }),
         "table.onEnterTable"},
        {"tutorial.Ans_TablePlayerInfo.MyGiftList", Cmd::kEnterTable, kGiftKinds,
         grown<tutorial::Ans_Pro_OnEnterTable>(body200, [](auto& m, int n) {
             fill(m.mutable_lookers(0)->mutable_mygiftlist(), n);
         }),
         "table.onEnterTable"},
        {"tutorial.Ans_Pro_Chat.PubToUserID", Cmd::kChat, kTablePeople,
         grown<tutorial::Ans_Pro_Chat>(body202, [](auto& m, int n) { fill(m.mutable_pubtouserid(), n); }),
         "table.onPlayerChat"},
        {"tutorial.Ans_Pro_GetTableListInfo.Infos", Cmd::kTableList, kTables,
         grown<tutorial::Ans_Pro_GetTableListInfo>(body201, [](auto& m, int n) { fill(m.mutable_infos(), n); }),
         "onTableList"},
        {"rank.Rsp_CoinRankList.Msg", Cmd::kCoinRank, kRankRows,
         grown<rank::Rsp_CoinRankList>(body100022, [](auto& m, int n) { fill(m.mutable_msg(), n); }),
         "onCoinRank"},
        {"mail.Rsp_MailsListMsg.Mail", Cmd::kMailContent, kMails,
         grown<mail::Rsp_MailsListMsg>(body131, [](auto& m, int n) { fill(m.mutable_mail(), n); }),
         "onMailList"},
        {"tutorial.Ans_ItemList.List", Cmd::kPropList, kItems,
         grown<tutorial::Ans_ItemList>(body108, [](auto& m, int n) { fill(m.mutable_list(), n); }),
         "onPropList"},
        {"tutorial.Ans_GetPlayerNum.Nums", Cmd::kScenePlayerNum, kScenes,
         grown<tutorial::Ans_GetPlayerNum>(body216, [](auto& m, int n) { fill(m.mutable_nums(), n); }),
         "onScenePlayerNum"},
        {"tutorial.Ans_PushDialogBoxMsg.Extra", Cmd::kPushBoxMsg, kTexts,
         grown<tutorial::Ans_PushDialogBoxMsg>(body107, [](auto& m, int n) { fill(m.mutable_extra(), n); }),
         "onPushDialogBox"},
        {"gamecfg.StageList.TaskList", Cmd::kGameCfg, kConfigEntries,
         grown<gamecfg::Ans_GetGameCfg>(body315, [](auto& m, int n) {
             fill(m.mutable_stagelist()->mutable_stagelist(0)->mutable_tasklist(), n);
         }),
         "onGameCfg"},
        {"proto.Rsp_GetMyStageMsg.StageList", Cmd::kUnlockLevels, kListEntries,
         grown<proto::Rsp_GetMyStageMsg>(body170, [](auto& m, int n) { fill(m.mutable_stagelist(), n); }),
         "onUnlockLevels"},
        {"gamecfg.Ans_GetGameCfg", Cmd::kGameCfg, kEntriesPerBody, configOfEntries, "onGameCfg",
         true},
    };
    return all;
}

std::string refusal(const Case& c) {
    return std::string("protocol runtime: ") + c.list + (c.whole ? ": lists of" : ":") +
           " more than " + std::to_string(c.bound) + (c.whole ? " entries in all" : " entries") +
           ", body refused";
}

// Past its bound a list refuses the whole body with one log line, and nothing
// reaches a sink or the link's caches; at the bound it is handled as usual.
TEST_F(ListBoundsTest, EachListIsRefusedPastItsBound) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.list);
        sinks.clear();
        const size_t cachedPlayers = caches.players().size();
        {
            testing_support::LogCapture log;
            EXPECT_FALSE(receive(c.cmdId, c.body(c.bound + 1)));
            EXPECT_TRUE(log.contains(refusal(c))) << refusal(c);
        }
        EXPECT_TRUE(sinks.events().empty());
        EXPECT_EQ(caches.players().size(), cachedPlayers);

        ASSERT_TRUE(receive(c.cmdId, c.body(c.bound)));
        ASSERT_FALSE(sinks.events().empty());
        EXPECT_EQ(sinks.events()[0].rfind(std::string(c.call) + "(", 0), 0u) << sinks.events()[0];
    }
}

// The count does not depend on the encoding: a packed list and a gzip body
// are counted as their entries.
TEST_F(ListBoundsTest, PackedListsAndGzipBodiesAreCountedByEntry) {
    std::string values;
    for (int i = 0; i <= ListBounds::kScenes; ++i) values.push_back(static_cast<char>(i & 0x7f));
    std::string body = std::string("\x12", 1);  // Nums, length-delimited
    body.push_back(static_cast<char>(0x80 | (values.size() & 0x7f)));
    body.push_back(static_cast<char>(values.size() >> 7));
    body += values;
    EXPECT_FALSE(receive(Cmd::kScenePlayerNum, body));
    body[1] = static_cast<char>(0x80 | ((values.size() - 1) & 0x7f));
    body.pop_back();
    EXPECT_TRUE(receive(Cmd::kScenePlayerNum, body));

    const Case& lookers = cases()[1];
    EXPECT_FALSE(receive(Cmd::kEnterTable, lookers.body(lookers.bound + 1), true));
    EXPECT_TRUE(receive(Cmd::kEnterTable, lookers.body(lookers.bound), true));
}

// The people of an accepted enter answer reach the table, the listener and
// the link's cache, each once.
TEST_F(ListBoundsTest, AnEnterAnswerAtTheBoundReachesEverySink) {
    const Case& lookers = cases()[1];
    tutorial::Ans_Pro_OnEnterTable m;
    ASSERT_TRUE(m.ParseFromString(lookers.body(lookers.bound)));
    for (int i = 0; i < m.lookers_size(); ++i) m.mutable_lookers(i)->set_userid(1000 + i);
    ASSERT_TRUE(receive(Cmd::kEnterTable, m.SerializeAsString()));
    EXPECT_EQ(caches.players().size(), static_cast<size_t>(m.players_size() + m.lookers_size()));
    ASSERT_EQ(sinks.events().size(), 2u);
    // "table.onEnterTable(1,{...})" and "onEnterTable({...})": the same record.
    EXPECT_EQ(sinks.events()[0].substr(sinks.events()[0].find(",{") + 1),
              sinks.events()[1].substr(sinks.events()[1].find("({") + 1));
}

// Players who come one push at a time fill a table up to its bound of
// people; past it a newcomer is dropped with a log line, while those already
// there still change.
TEST_F(ListBoundsTest, PlayersComingOneByOneStopAtTheBoundOfATable) {
    tutorial::Ans_Pro_AddTablePlayer add;
    ASSERT_TRUE(add.ParseFromString(answer_samples::body210()));
    for (int i = 0; i < ListBounds::kTablePeople; ++i) {
        add.mutable_player()->set_userid(5000 + i);
        ASSERT_TRUE(receive(Cmd::kPlayerEnter, add.SerializeAsString()));
    }
    sinks.clear();
    add.mutable_player()->set_userid(4999);
    {
        testing_support::LogCapture log;
        EXPECT_TRUE(receive(Cmd::kPlayerEnter, add.SerializeAsString()));
        EXPECT_TRUE(log.contains("player enter dropped for user 4999: the table holds 528 people"));
    }
    EXPECT_TRUE(sinks.events().empty());
    EXPECT_EQ(caches.players().size(), static_cast<size_t>(ListBounds::kTablePeople));

    add.mutable_player()->set_userid(5000);
    EXPECT_TRUE(receive(Cmd::kPlayerEnter, add.SerializeAsString()));
    ASSERT_EQ(sinks.events().size(), 1u);
    EXPECT_EQ(sinks.events()[0].rfind("table.onPlayerEnter(", 0), 0u);
}

}  // namespace
