// The replay files of a game end are written in the background; the end and
// the background entry points return only once they are on disk, so a
// program that ends right after loses none of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppEntry.h"
#include "CFile.h"
#include "CGameLogic.h"
#include "JunQi.pb.h"
#include "ReplayWriter.h"
#include "TestEnv.h"

namespace {

std::string answerOfGames(int games) {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("2026-12-30 09:00:00");
    replay.set_armynickname("Bob");
    replay.set_camp(0);
    replay.set_chessboard("1");
    for (int g = 0; g < games; ++g) {
        JunQi::ActionInfos* a = replay.add_actions();
        a->set_action(1);
        a->set_step(1);
        a->set_result("1");
    }
    return replay.SerializePartialAsString();
}

TEST(FileWritesAtEndTest, TheEndAndTheBackgroundWaitForQueuedReplayFiles) {
    struct Case {
        const char* entry;
        void (*call)();
    };
    const Case cases[] = {{"junqi_onDestroy", &junqi_onDestroy}, {"junqi_onPause", &junqi_onPause}};
    for (const Case& c : cases) {
        testing_support::ScopedWritablePath writable;
        testing_support::LogCapture quiet;
        CGameLogic logic;
        logic.m_nMyUserId = 42;
        logic.parsePlayBackData(answerOfGames(ReplayWriter::kMaxFilesPerAnswer));
        c.call();
        // Straight after the call, without asking the controller (which waits).
        const std::vector<std::string> files =
            CFile::getInstance()->getFiles(CFile::getInstance()->getResPath(0));
        EXPECT_EQ(files.size(), static_cast<size_t>(ReplayWriter::kMaxFilesPerAnswer)) << c.entry;
        for (const std::string& path : files)
            EXPECT_EQ(path.find(".tmp"), std::string::npos) << c.entry << ": " << path;
    }
}

}  // namespace
