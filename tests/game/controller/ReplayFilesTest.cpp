// Replay files: the document as written byte for byte and read back, the
// names from unsafe end times, and failed writes. The files are written on
// the write queue's thread, so every look at the folder waits for it.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "CFile.h"
#include "ControllerFixture.h"
#include "JsonRead.h"
#include "ReplayWriter.h"
#include "WriteQueue.h"

namespace {

// Builds an answer in which only the action codes differ: each action runs from server cell (5,12)
// to (5,11), and the steps count from 1. An action code of 1 ends a game, so the list also decides
// how the answer is split into files.
JunQi::Ans_Replay replay(const std::string& endTime, int camp, std::vector<int> actions) {
    JunQi::Ans_Replay m;
    m.set_gameendtime(endTime);
    m.set_armynickname("Bob \"B\"");
    m.set_result(1);
    m.set_camp(camp);
    m.set_chessboard("6,3,12");
    int step = 0;
    for (int action : actions) {
        JunQi::ActionInfos* a = m.add_actions();
        a->set_action(action);
        a->set_step(++step);
        a->set_result("1");
        a->set_startx(5);
        a->set_starty(12);
        a->set_endx(5);
        a->set_endy(11);
    }
    return m;
}

class ReplayFilesTest : public ControllerFixture {
protected:
    std::string folder() const { return CFile::getInstance()->getResPath(1001); }
    std::string read(const std::string& name) const {
        // Without the wait the file might not exist yet or be half written. A file that cannot be
        // opened gives an empty string, not a failure, so callers must compare the text or parse
        // it.
        WriteQueue::instance()->waitIdle();
        std::ifstream in(folder() + name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Json::Value parsed(const std::string& name) const {
        Json::Value doc;
        EXPECT_TRUE(engine::parseJson(read(name), name, &doc)) << name;
        return doc;
    }
    bool exists(const std::string& name) const {
        WriteQueue::instance()->waitIdle();
        struct stat st {};
        return ::stat((folder() + name).c_str(), &st) == 0;
    }
    std::vector<std::string> files() const {
        WriteQueue::instance()->waitIdle();
        std::vector<std::string> names;
        // Cuts the path after its last slash. If there is none, npos + 1 wraps to 0 and the whole
        // string is kept.
        for (const std::string& path : CFile::getInstance()->getFiles(folder()))
            names.push_back(path.substr(path.rfind('/') + 1));
        // The order in which a folder is listed is not fixed, so the names are sorted before they
        // are compared.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ReplayFilesTest, TheDocumentAsWrittenAndReadBack) {
    deliver(4001, replay("2014-12-05 20:31:07", 1, {0, 1}));
    // The name is the end time's digits, 20141205203107, then the file's number within the answer,
    // 0, then "_" and the user id 42.
    EXPECT_EQ(logic->lastReplayFile(), "201412052031070_42.json");
    const std::string text = read("201412052031070_42.json");
    // For camp 1 the start (5,12) becomes (5-5, 12-12) = (0,0) and the end (5,11) becomes (0,1).
    // The keys come out in alphabetical order and the text ends with a newline; both are part of
    // the expected bytes.
    EXPECT_EQ(text,
              "{\"actions\":["
              "{\"action\":0,\"endX\":0,\"endY\":1,\"result\":\"1\",\"startX\":0,\"startY\":0,\"step\":1},"
              "{\"action\":1,\"endX\":0,\"endY\":1,\"result\":\"1\",\"startX\":0,\"startY\":0,\"step\":2}],"
              "\"base\":{\"camp\":1,\"chessBoard\":\"6,3,12\",\"date\":\"2014-12-05 20:31:07\","
              "\"filename\":\"201412052031070_42.json\",\"nickName\":\"Bob \\\"B\\\"\",\"result\":1}}\n");

    Json::Value doc = parsed("201412052031070_42.json");
    const Json::Value& base = doc["base"];
    EXPECT_TRUE(base["result"].isInt()) << "the base's result is a number";
    EXPECT_EQ(base["nickName"].asString(), "Bob \"B\"");
    const Json::Value& first = doc["actions"][0];
    EXPECT_TRUE(first["result"].isString()) << "an action's result is a text";
    EXPECT_EQ(first["step"].asInt(), 1);
}

TEST_F(ReplayFilesTest, CellsInTheRecordingPlayersView) {
    for (int camp : {0, 1}) {
        deliver(4001, replay("t", camp, {0}));
        // Both camps write the same name, so the second round reads the file that replaced the
        // first; the wait inside read keeps it from seeing the old one.
        Json::Value doc = parsed("t0_42.json");
        const Json::Value& a = doc["actions"][0];
        // Camp 0 subtracts one, (5,12) to (4,11); camp 1 turns the board round, (5,12) to (0,0).
        // The base stores camp 0 as 2 and camp 1 as 1.
        const int expected[2][4] = {{4, 11, 4, 10}, {0, 0, 0, 1}};
        EXPECT_EQ(a["startX"].asInt(), expected[camp][0]);
        EXPECT_EQ(a["startY"].asInt(), expected[camp][1]);
        EXPECT_EQ(a["endX"].asInt(), expected[camp][2]);
        EXPECT_EQ(a["endY"].asInt(), expected[camp][3]);
        EXPECT_EQ(doc["base"]["camp"].asInt(), camp == 0 ? 2 : 1);
    }
}

TEST_F(ReplayFilesTest, EachGameEndClosesAFile) {
    // The codes split after each 1: {0,0,1} goes to file 0 and {0,1} to file 1. The last file
    // written gives lastReplayFile its name.
    deliver(4001, replay("2015-01-02 03:04:05", 0, {0, 0, 1, 0, 1}));
    EXPECT_EQ(files(), (std::vector<std::string>{"201501020304050_42.json", "201501020304051_42.json"}));
    EXPECT_EQ(parsed("201501020304050_42.json")["actions"].size(), 3u);
    EXPECT_EQ(parsed("201501020304051_42.json")["actions"].size(), 2u);
    EXPECT_EQ(logic->lastReplayFile(), "201501020304051_42.json");

    deliver(4001, replay("x", 0, {0, 0}));
    EXPECT_EQ(parsed("x0_42.json")["actions"].size(), 2u)
        << "actions after the last end form one more file";

    // The same end time again overwrites the files of the same numbers.
    deliver(4001, replay("x", 1, {1}));
    EXPECT_EQ(parsed("x0_42.json")["actions"].size(), 1u);
}

TEST_F(ReplayFilesTest, AnAnswerWithoutActionsWritesNothing) {
    // A name set beforehand shows that the answer left it alone; an empty one could not be told
    // from one that had been cleared.
    logic->m_lastReplayFile = "kept.json";
    deliver(4001, replay("2015", 0, {}));
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(logic->lastReplayFile(), "kept.json");
}

TEST_F(ReplayFilesTest, NamesKeepOnlyLettersDigitsAndUnderscores) {
    struct Case {
        const char* endTime;
        const char* name;
    };
    // Separators, dots, spaces and the bytes of non-ASCII text are dropped, so "../../etc/passwd"
    // cannot lead out of the folder. In the last row "12" is left and file number 0 follows it,
    // giving 120; an empty time leaves just the number.
    const Case cases[] = {
        {"2014-12-05 20:31:07", "201412052031070_42.json"},
        {"../../etc/passwd", "etcpasswd0_42.json"},
        {"a/b\\c.d_e", "abcd_e0_42.json"},
        {"", "0_42.json"},
        {"\xe4\xb8\xad 12", "120_42.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplayWriter::fileName(c.endTime, 0, kMe), c.name) << c.endTime;
        deliver(4001, replay(c.endTime, 0, {1}));
        EXPECT_EQ(logic->lastReplayFile(), c.name);
        EXPECT_TRUE(exists(c.name)) << c.name;
    }
    // The minus sign of the user id goes as well, so -5 appears as 5 after file number 3.
    EXPECT_EQ(ReplayWriter::fileName("t", 3, -5), "t3_5.json") << "the fixed removals still apply";
}

TEST_F(ReplayFilesTest, AFailedWriteLeavesNoFileAndNoName) {
    // A plain file where the replay folder belongs: nothing can be written in it.
    std::ofstream(m_writable.path() + "F1001") << "not a folder";
    logic->m_lastReplayFile = "before.json";
    deliver(4001, replay("2016", 0, {1}));
    EXPECT_EQ(logic->lastReplayFile(), "before.json");
    ::remove((m_writable.path() + "F1001").c_str());

    // A folder under the file's name: the rename fails and the temporary file goes.
    ASSERT_EQ(::mkdir(folder().c_str(), 0700), 0);
    // The two actions below make two files, numbers 0 and 1. The folder blocks only number 0, so
    // number 1 must still be written and become the last name. files() does not list the folder
    // itself.
    ASSERT_EQ(::mkdir((folder() + "20160_42.json").c_str(), 0700), 0);
    deliver(4001, replay("2016", 0, {1, 1}));
    EXPECT_EQ(logic->lastReplayFile(), "20161_42.json") << "only the file that was written";
    EXPECT_EQ(files(), std::vector<std::string>{"20161_42.json"}) << "no temporary file left";
}

TEST_F(ReplayFilesTest, OneAnswerWritesABoundedNumberOfFiles) {
    testing_support::LogCapture log;
    // Each action is a 1 and closes a file of its own, so the answer asks for ten files more than
    // the limit.
    deliver(4001, replay("b", 0, std::vector<int>(ReplayWriter::kMaxFilesPerAnswer + 10, 1)));
    EXPECT_EQ(files().size(), static_cast<size_t>(ReplayWriter::kMaxFilesPerAnswer));
    EXPECT_TRUE(log.contains("the rest dropped"));
}

}  // namespace
