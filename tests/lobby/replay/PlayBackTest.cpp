/*
 * Checks the replay store against real files in a temporary folder: what it loads, what it skips
 * and what it deletes. Tests put files down through the game's own writer or as raw bytes, call
 * initData for a pass over the folder, and then compare the records and their action lists. Passes
 * add to the store, so several tests run more than one and look at what changed. The linked list
 * that holds a replay's actions is tested by itself at the end.
 */
#include "PlayBack.h"

#include <gtest/gtest.h>

#include <fstream>

#include "CFile.h"
#include "GameConfig.h"
#include "ReplayFiles.h"
#include "ReplayWriter.h"
#include "TestEnv.h"

namespace {

using replay_testing::Recorded;

class PlayBackTest : public ::testing::Test {
protected:
    // The store is a singleton that keeps its records between passes, so each test starts and ends
    // without one.
    void SetUp() override { PlayBack::destroyInstance(); }
    void TearDown() override { PlayBack::destroyInstance(); }

    int gameId() const { return g_pGameConfig ? g_pGameConfig->getGameID() : 0; }
    std::string folder() const { return CFile::getInstance()->getResPath(gameId()); }
    // The path the store gives a file of the folder.
    std::string pathOf(const std::string& name) const { return folder() + "/" + name; }
    // Joined without the slash that pathOf adds. Both spellings reach the same file, but a
    // record's path is compared as text and matches just the one from pathOf.
    bool exists(const std::string& name) const {
        return CFile::getInstance()->isFile(folder() + name);
    }
    // A file of the folder with these bytes.
    void put(const std::string& name, const std::string& bytes) const {
        // The folder does not exist until something is written. Binary mode keeps the bytes as
        // given, and the temporary stream closes at the end of its statement, so the file is
        // complete before the store reads it.
        if (!CFile::getInstance()->isFileExist(folder())) CFile::getInstance()->mkFile(folder().c_str());
        std::ofstream(folder() + name, std::ios::binary) << bytes;
    }
    // The replay files the game controller's writer makes of a recorded game.
    std::string write(const std::string& endTime, const std::vector<Recorded>& actions,
                      int result = 1) const {
        return ReplayWriter::write(replay_testing::redReplay(endTime, result,
                                                             replay_testing::sampleBoard(),
                                                             actions),
                                   1234, gameId());
    }
    // Points into the store's own vector, so the result must not be used after another pass or a
    // deletion. Null when no record has that path.
    const PlayBackModel* record(const std::string& name) const {
        for (const PlayBackModel& r : store().records())
            if (r.path == pathOf(name)) return &r;
        return nullptr;
    }
    PlayBack& store() const { return *PlayBack::getInstance(); }

    // As a member it is set up before SetUp and goes after TearDown, so the store never meets
    // another test's files.
    testing_support::ScopedWritablePath m_writable;
};

std::vector<const MoveNode*> nodes(const PlayBackModel& r) {
    std::vector<const MoveNode*> out;
    // The list's head is a node without an action, so the walk starts at the one after it and ends
    // at null.
    for (const MoveNode* n = PlayBack::GetNext(PlayBack::GetHead(*r.actions)); n;
         n = PlayBack::GetNext(n))
        out.push_back(n);
    return out;
}

TEST_F(PlayBackTest, FilesOfTheWriterReadBackWithEveryField) {
    // Two games in one answer: two files, the second after the first's end.
    std::vector<Recorded> actions = replay_testing::sampleActions();
    // The second game counts its steps from 1 again; the end action before it is where the writer
    // cuts.
    actions.push_back({0, 1, "1", 0, 1, 0, 2});
    actions.push_back({1, 1, "3", 0, 1, 0, 2});
    const std::string last = write("2014-12-05 20:31:07", actions);
    // The name is made of the digits of the end time, the game's index within the answer and the
    // number given to the writer: 20141205203107, then 1, then _1234. The writer returns the last
    // file's name.
    ASSERT_EQ(last, "201412052031071_1234.json");

    store().initData();
    ASSERT_EQ(store().records().size(), 2u);
    ASSERT_EQ(store().loaded().size(), 2u);
    const PlayBackModel* first = record("201412052031070_1234.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->date, "2014-12-05 20:31:07");
    EXPECT_EQ(first->nickName, "Bob");
    EXPECT_EQ(first->result, 1);
    EXPECT_EQ(first->camp, 2);  // the replay's camp 0 is red
    EXPECT_EQ(first->chessBoard, replay_testing::boardText(replay_testing::sampleBoard()));
    EXPECT_EQ(first->filename, "201412052031070_1234.json");
    EXPECT_EQ(first->maxStep, 13);
    std::vector<const MoveNode*> got = nodes(*first);
    const std::vector<Recorded> want = replay_testing::sampleActions();
    ASSERT_EQ(got.size(), want.size());
    // The stored count must agree with the number of nodes reached by following the links.
    ASSERT_EQ(PlayBack::GetSize(*first->actions), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i]->action, want[i].action);
        EXPECT_EQ(got[i]->step, want[i].step);
        EXPECT_EQ(got[i]->result, want[i].result);
        EXPECT_EQ(got[i]->startX, want[i].sx);
        EXPECT_EQ(got[i]->startY, want[i].sy);
        EXPECT_EQ(got[i]->endX, want[i].ex);
        EXPECT_EQ(got[i]->endY, want[i].ey);
        // Checks the backward links as well; the first action leads back to the head node, not to
        // null.
        EXPECT_EQ(PlayBack::GetPrevious(got[i]), i ? got[i - 1] : PlayBack::GetHead(*first->actions));
    }
    EXPECT_EQ(PlayBack::GetTail(*first->actions), got.back());

    const PlayBackModel* second = record(last);
    ASSERT_NE(second, nullptr);
    // One move and one end: two actions, but a highest step of 1.
    EXPECT_EQ(second->maxStep, 1);
    EXPECT_EQ(PlayBack::GetSize(*second->actions), 2);
}

TEST_F(PlayBackTest, APassLoadsOnlyWhatIsNew) {
    // A pass that finds nothing must not keep later passes from picking up new files.
    store().initData();
    EXPECT_TRUE(store().records().empty());

    write("2014-12-05 20:31:07", replay_testing::sampleActions());
    store().initData();
    ASSERT_EQ(store().records().size(), 1u);
    // Holds the action list itself, so that the comparison after the next pass shows whether the
    // same list is still in use or was read again.
    const auto firstList = store().records()[0].actions;

    // A file changed after it was loaded is not read again; a new game is.
    put("201412052031070_1234.json", "{}");
    // The first file no longer holds a replay at this point. Had it been read again, its record
    // would be lost or changed.
    write("2014-12-06 10:00:00", replay_testing::sampleActions(), 0);
    store().initData();
    ASSERT_EQ(store().records().size(), 2u);
    EXPECT_EQ(store().records()[0].actions, firstList);
    EXPECT_EQ(store().records()[1].result, 0);
    // A third pass with nothing new must not add the same records twice.
    store().initData();
    EXPECT_EQ(store().records().size(), 2u);
}

struct Damaged {
    const char* what;
    std::string bytes;
};

// The board is a good one, so the number of actions is the sole reason to refuse the file. For n =
// 2 the list reads {"action":2},{"action":2}, with a comma before each entry but the first.
std::string manyActions(int n) {
    std::string text = "{\"actions\":[";
    for (int i = 0; i < n; ++i) text += std::string(i ? "," : "") + "{\"action\":2}";
    return text + "],\"base\":{\"chessBoard\":\"" +
           replay_testing::boardText(replay_testing::sampleBoard()) + "\"}}";
}

// Both arguments go in as raw JSON, so a board meant as text has to bring its own quotes.
std::string withBase(const std::string& actions, const std::string& board) {
    return "{\"actions\":" + actions + ",\"base\":{\"chessBoard\":" + board + "}}";
}

TEST_F(PlayBackTest, DamagedFilesAreSkippedWithALogLineOnEveryPass) {
    const std::string board = "\"" + replay_testing::boardText(replay_testing::sampleBoard()) + "\"";
    // A correct move, used where the damage is in the board or the base, so that the file is not
    // refused for its action.
    const std::string move = "{\"action\":0,\"step\":1,\"result\":\"1\",\"startX\":0,"
                             "\"startY\":1,\"endX\":0,\"endY\":2}";
    const std::string whole = ReplayWriter::document(
        replay_testing::redReplay("2014-12-05 20:31:07", 1, replay_testing::sampleBoard(),
                                  replay_testing::sampleActions()),
        0, 15, "cut.json");
    // One 0 and 58 more make 59 codes, one short of the 60 cells of a 5 by 12 board.
    std::string board59 = "\"0";
    for (int i = 1; i < 59; ++i) board59 += "|0";
    board59 += "\"";
    // Each entry breaks one thing. The byte 0 case gives its length because the string would
    // otherwise end at that byte. The limits for actions and size are passed by exactly one. For
    // code 13, substr(2) drops the opening quote and the first digit, and the new text puts them
    // back changed.
    const std::vector<Damaged> cases = {
        {"empty", ""},
        {"first byte 0", std::string("\0{}", 3)},
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"root an array", "[1,2]"},
        {"no actions or base", "{\"other\":[]}"},
        {"actions an object", withBase("{}", board)},
        {"an action a number", withBase("[1]", board)},
        {"move off the board", withBase("[{\"action\":0,\"result\":\"1\",\"startX\":5,"
                                        "\"startY\":1,\"endX\":0,\"endY\":2}]", board)},
        {"move to row 12", withBase("[{\"action\":0,\"result\":\"1\",\"startX\":0,"
                                    "\"startY\":1,\"endX\":0,\"endY\":12}]", board)},
        {"negative step", withBase("[{\"action\":0,\"step\":-1,\"startX\":0,\"startY\":1,"
                                   "\"endX\":0,\"endY\":2}]", board)},
        {"too many actions", manyActions(PlayBack::kMaxActions + 1)},
        {"board of 59", withBase("[" + move + "]", board59)},
        {"board code 13", withBase("[" + move + "]", "\"13" + board.substr(2))},
        {"board a number", withBase("[" + move + "]", "5")},
        {"no base", "{\"actions\":[" + move + "]}"},
        {"base an array", "{\"actions\":[" + move + "],\"base\":[" + board + "]}"},
        {"too large", std::string(PlayBack::kMaxFileBytes + 1, ' ')},
        {"nested deep", std::string(100, '[') + std::string(100, ']')},
    };
    // Good files are written before and after the damaged ones, to show that a bad file does not
    // end the pass.
    write("2014-12-05 20:31:07", replay_testing::sampleActions());
    for (size_t i = 0; i < cases.size(); ++i) put("bad" + std::to_string(i) + ".json", cases[i].bytes);
    write("2014-12-06 10:00:00", replay_testing::sampleActions());

    // A skipped file is not remembered as loaded, so the second pass tries it and logs it again.
    // The capture is made anew each time, or the first pass's lines would satisfy the second.
    for (int pass = 0; pass < 2; ++pass) {
        testing_support::LogCapture log;
        store().initData();
        EXPECT_EQ(store().records().size(), 2u);
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            EXPECT_TRUE(log.contains("replay " + pathOf("bad" + std::to_string(i) + ".json") +
                                     " skipped: "));
        }
    }
    EXPECT_EQ(store().loaded().size(), 2u);
}

// A write killed before its rename leaves its temporary file: a whole
// document under a name that is no replay's. It is never listed, and the
// store removes it when it reads the folder (no write runs meanwhile: both
// are the main thread's).
TEST_F(PlayBackTest, TemporaryFilesOfAnInterruptedWriteAreRemovedNotListed) {
    // This game has its finished file; a cut temporary file is put beside it below and must go
    // without taking the real one along.
    const std::string name = write("2014-12-05 20:31:07", replay_testing::sampleActions());
    const std::string whole = ReplayWriter::document(
        replay_testing::redReplay("2014-12-06 10:00:00", 1, replay_testing::sampleBoard(),
                                  replay_testing::sampleActions()),
        0, 15, "201412061000000_1234.json");
    // The content is a complete replay, so nothing but the name can keep it off the list.
    put("201412061000000_1234.json.tmp", whole);
    put(name + ".tmp", whole.substr(0, 20));
    put("notes.tmp.json", whole);  // a name that only holds the suffix is a file like any other

    store().initData();
    // The finished game and notes.tmp.json: the suffix counts at the end of a name, not in the
    // middle.
    ASSERT_EQ(store().records().size(), 2u);
    for (const PlayBackModel& r : store().records()) EXPECT_EQ(r.path.find(".json.tmp"), std::string::npos);
    EXPECT_NE(record(name), nullptr);
    EXPECT_NE(record("notes.tmp.json"), nullptr);
    EXPECT_FALSE(exists("201412061000000_1234.json.tmp"));
    EXPECT_FALSE(exists(name + ".tmp"));
    EXPECT_TRUE(exists(name));

    // The next game's file, once written, is read as any other.
    write("2014-12-06 10:00:00", replay_testing::sampleActions());
    // The removed temporary file had this game's name with .tmp added; that must not stop the real
    // file from being loaded.
    store().initData();
    EXPECT_EQ(store().records().size(), 3u);
}

TEST_F(PlayBackTest, MembersOfAnotherKindCountAsMissing) {
    const std::string board = replay_testing::boardText(replay_testing::sampleBoard());
    // Every wrong member has a value that could be converted: step as text, result as a number,
    // camp as a fraction. None of them is converted; each takes its default, and the file is still
    // accepted.
    put("kinds.json",
        "{\"actions\":[{\"action\":0,\"step\":\"3\",\"result\":1,\"startX\":0,\"startY\":1,"
        "\"endX\":0,\"endY\":2},{\"action\":2,\"step\":1,\"result\":\"0|1|5\",\"startX\":-1,"
        "\"startY\":-1,\"endX\":7,\"endY\":0}],\"base\":{\"date\":\"1\",\"nickName\":5,"
        "\"result\":\"1\",\"camp\":1.5,\"chessBoard\":\"" + board + "\",\"filename\":[]}}");
    store().initData();
    ASSERT_EQ(store().records().size(), 1u);
    const PlayBackModel& r = store().records()[0];
    EXPECT_EQ(r.date, "1");  // a short date is kept as it is
    EXPECT_EQ(r.nickName, "");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.camp, 0);
    EXPECT_EQ(r.filename, "");
    EXPECT_EQ(r.maxStep, 0);  // the move's step was text
    std::vector<const MoveNode*> got = nodes(r);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->result, "");
    // A notice off the board marks no cell.
    EXPECT_EQ(got[1]->startX, -1);
    // The end column 7 is off the board, yet the file is kept: the same in a move would have it
    // skipped. The cell is simply unset.
    EXPECT_EQ(got[1]->endX, -1);
    EXPECT_EQ(got[1]->result, "0|1|5");
}

TEST_F(PlayBackTest, OnlyEndsAndNoticesGiveMaxStepZero) {
    // Steps 4 and 5 belong to a notice and an end, so they do not raise the maximum, which is
    // taken from moves.
    write("2014-12-05 20:31:07", {{2, 4, "0|1|5", 0, 1, 0, 2}, {1, 5, "3", 0, 1, 0, 2}});
    store().initData();
    ASSERT_EQ(store().records().size(), 1u);
    EXPECT_EQ(store().records()[0].maxStep, 0);
}

TEST_F(PlayBackTest, NoFolderGivesNoRecord) {
    testing_support::LogCapture log;
    // Nothing has been written yet, so the folder itself is missing. The pass logs that and ends
    // without a record.
    store().initData();
    EXPECT_TRUE(store().records().empty());
    EXPECT_TRUE(log.contains("file path is null"));
}

TEST_F(PlayBackTest, DeletingOneReplayRemovesItsRecordAndOnlyItsFile) {
    write("2014-12-05 20:31:07", replay_testing::sampleActions());
    write("2014-12-06 10:00:00", replay_testing::sampleActions());
    const std::string name = "201412052031070_1234.json";
    // A longer name that holds the deleted path is another file.
    put(name + ".keep", "not a replay");
    // The extra file would be lost if deletion matched by the beginning of a name instead of the
    // whole path.
    store().initData();
    ASSERT_EQ(store().records().size(), 2u);

    store().clearData(pathOf(name));
    ASSERT_EQ(store().records().size(), 1u);
    EXPECT_EQ(store().records()[0].filename, "201412061000000_1234.json");
    // The list of loaded files must shrink together with the records, so that the two stay in
    // step.
    EXPECT_EQ(store().loaded().size(), 1u);
    EXPECT_FALSE(exists(name));
    EXPECT_TRUE(exists(name + ".keep"));
    EXPECT_TRUE(exists("201412061000000_1234.json"));

    // Deleted meanwhile elsewhere: the copy a viewer holds keeps its actions.
    PlayBackModel copy = store().records()[0];
    // Clears the whole store and the folder, the .keep file included, while the copy is still
    // held.
    store().clearData("");
    EXPECT_TRUE(store().records().empty());
    EXPECT_TRUE(store().loaded().empty());
    EXPECT_TRUE(CFile::getInstance()->getFiles(folder()).empty());
    // The copy shares ownership of its action list, so the fifteen actions outlive the store's
    // record. A viewer can go on playing a replay that was deleted.
    EXPECT_EQ(PlayBack::GetSize(*copy.actions), 15);

    // A new pass finds nothing, which shows that the files went and not just the records.
    store().initData();
    EXPECT_TRUE(store().records().empty());
}

TEST(MListTest, TheListOperationsKeepLinksAndCount) {
    MList list;
    EXPECT_TRUE(list.empty());
    // An empty list has its head node as tail, so appending needs no special case for the first
    // node.
    EXPECT_EQ(list.tail(), list.head());
    list.append(PlayBack::MakeNode(2));
    list.pushFront(PlayBack::MakeNode(1));
    list.append(PlayBack::MakeNode(4));
    // At this point the list is 1, 2, 4. Three steps from the head lead to node 4, and 3 goes in
    // before it.
    list.insertBefore(list.head()->next->next->next, PlayBack::MakeNode(3));
    // Four steps from the head now lead to node 4, the tail. Inserting after it must move the tail
    // on to 5.
    list.insertAfter(list.head()->next->next->next->next, PlayBack::MakeNode(5));
    ASSERT_EQ(list.size(), 5);
    for (int n = 1; n <= 5; ++n) {
        // Positions count from 1, as the head is no element. Values equal to positions make any
        // wrong link visible.
        ASSERT_NE(list.locate(n), nullptr);
        EXPECT_EQ(list.locate(n)->step, n);
        EXPECT_EQ(list.locate(n)->action, 0);
        // A new node is a move without a cell: action 0 and coordinate -1.
        EXPECT_EQ(list.locate(n)->startX, -1);
    }
    EXPECT_EQ(list.locate(0), nullptr);
    EXPECT_EQ(list.locate(6), nullptr);
    EXPECT_EQ(list.tail()->step, 5);
    // The removed node passes to the caller as a unique_ptr. The node before it becomes the tail,
    // and its next link must be cleared.
    std::unique_ptr<MoveNode> last = list.removeTail();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->step, 5);
    EXPECT_EQ(list.tail()->step, 4);
    EXPECT_EQ(list.tail()->next, nullptr);
    EXPECT_EQ(list.size(), 4);
    list.clear();
    EXPECT_TRUE(list.empty());
    // Removing from an empty list gives null and must not take away the head.
    EXPECT_EQ(list.removeTail(), nullptr);
}

}  // namespace
