// Files survive a kill: the writer program writes settings, stored
// placements, replay files and resource packs (fetched from a loopback HTTP
// server) through the product's writers and is killed with SIGKILL at seeded
// random points; after each kill a fresh process reads the folder back. What
// it reads must be whole (a value some round began to write), and nothing the
// writer reported done may be missing or older.
//
// JUNQI_KILL_COUNT (default 12) and JUNQI_KILL_SEED (default 20261230) set
// how many kills and where; longer runs are for by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "KillRounds.h"
#include "LoopbackHttpServer.h"
#include "TestEnv.h"
#include "ZipBuilder.h"

namespace {

using desktop_test::ChildProcess;

// Gives the fallback when the variable is unset or empty. Other text goes through atol, which
// reports no error and gives 0 for text that does not start with a number.
long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atol(text) : fallback;
}

// Splits at runs of whitespace, so a blank line gives an empty vector. Each field the writer
// prints must therefore be a single word.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// What the writers began and finished, over every run so far.
struct Written {
    // One past the highest round seen in any line. The next writer starts here, so a round that
    // was begun and then killed is not written again with the same number.
    long nextRound = 0;
    // Stays -1 until a done line arrives. That is below every round, so "not older than the last
    // done" holds for any value until then.
    long doneSettings = -1;
    std::set<long> begunSettings;
    std::map<int, long> doneSlot;                        // slot: last round done
    // If two rounds give a slot the same text, the later round replaces the earlier one. The age
    // check then compares with the newest round that could have written that text.
    std::map<int, std::map<std::string, long>> slotTexts;  // slot: text of a begun round
    // A done line carries only kind and round, so the slot named in the begin line is kept here
    // until its done line comes. replayName and replayActions serve replays in the same way.
    std::map<long, int> placementSlot;
    std::map<std::string, int> begunReplays, doneReplays;  // name: actions
    std::map<long, std::string> replayName;
    std::map<long, int> replayActions;
    long donePack = -1;
    std::set<long> begunPacks;

    void take(const std::string& line) {
        std::vector<std::string> w = words(line);
        if (w.size() < 3) return;
        const long round = std::atol(w[2].c_str());
        nextRound = std::max(nextRound, round + 1);
        const bool begin = w[0] == "begin";
        if (w[1] == "settings") {
            if (begin) begunSettings.insert(round);
            else doneSettings = round;
        } else if (w[1] == "placement") {
            // For round 7 the line reads "begin placement 7 2 <text>", five words. A begin line of
            // another length matches neither branch and is ignored.
            if (begin && w.size() == 5) {
                const int slot = std::atoi(w[3].c_str());
                placementSlot[round] = slot;
                slotTexts[slot][w[4]] = round;
            } else if (!begin) {
                // Needs the begin line of the same round to have been taken first, because
                // operator[] would otherwise create slot 0. The lines must therefore be taken in
                // the order they were printed.
                doneSlot[placementSlot[round]] = round;
            }
        } else if (w[1] == "replay") {
            if (begin && w.size() == 5) {
                replayName[round] = w[3];
                replayActions[round] = std::atoi(w[4].c_str());
                begunReplays[w[3]] = replayActions[round];
            } else if (!begin) {
                doneReplays[replayName[round]] = replayActions[round];
            }
        } else if (w[1] == "pack") {
            if (begin) begunPacks.insert(round);
            else donePack = round;
        }
    }
};

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The number in the requested name is the round that the writer passed as the version.
        // Both entries are built from it, so each unpacked file tells which pack it came from.
        m_http.server().Get(R"(/packs/R7_sound_(\d+)_default\.zip)",
                            [](const httplib::Request& request, httplib::Response& response) {
                                const long v = std::atol(request.matches[1].str().c_str());
                                response.set_content(
                                    testing_support::zipBytes(
                                        {{"a.txt", kill_rounds::packEntry(v, 'a')},
                                         {"b.txt", kill_rounds::packEntry(v, 'b')}}),
                                    "application/zip");
                            });
        // Started only after the route is in place, so no request can arrive before there is an
        // answer for it.
        m_http.start();
    }

    // Checks one reading against everything written so far.
    void check(const std::vector<std::string>& lines, const Written& w, int kill) {
        SCOPED_TRACE("after kill " + std::to_string(kill));
        bool sawSettings = false;
        std::map<std::string, int> replays;
        std::map<char, long> entries;
        for (const std::string& line : lines) {
            std::vector<std::string> f = words(line);
            ASSERT_FALSE(f.empty());
            if (f[0] == "settings") {
                ASSERT_EQ(f.size(), 2u) << line;
                ASSERT_NE(f[1], "damaged") << line;
                sawSettings = true;
                if (f[1] == "none") {
                    // Finding no value is right only while no settings write has been reported
                    // done.
                    EXPECT_EQ(w.doneSettings, -1) << "a setting written whole was lost";
                    continue;
                }
                const long round = std::atol(f[1].c_str());
                // With round 7 done and round 8 begun, both 7 and 8 pass, since the kill may fall
                // on either side of the write. Round 6 was begun too, but fails the next check as
                // older than 7.
                EXPECT_TRUE(w.begunSettings.count(round)) << "a half-written setting read: " << line;
                EXPECT_GE(round, w.doneSettings) << "a setting written whole was lost";
            } else if (f[0] == "placement") {
                ASSERT_EQ(f.size(), 3u) << line;
                const int slot = std::atoi(f[1].c_str());
                EXPECT_NE(f[2], "broken") << "a stored placement half written: " << line;
                auto done = w.doneSlot.find(slot);
                // Neither word is a placement text, so the lookup below is skipped. "broken" has
                // already failed above, and fails again here if the slot had a finished write.
                if (f[2] == "none" || f[2] == "broken") {
                    EXPECT_EQ(done, w.doneSlot.end()) << "a placement written whole was lost";
                    continue;
                }
                auto texts = w.slotTexts.find(slot);
                ASSERT_NE(texts, w.slotTexts.end()) << "a placement nobody wrote: " << line;
                auto begun = texts->second.find(f[2]);
                ASSERT_NE(begun, texts->second.end()) << "a placement nobody wrote: " << line;
                if (done != w.doneSlot.end()) {
                    // If round 4 was done in this slot and round 7 begun, the texts of 4 and 7
                    // pass, while a text last begun in round 1 fails.
                    EXPECT_GE(begun->second, done->second) << "an older placement: " << line;
                }
            } else if (f[0] == "replay") {
                ASSERT_EQ(f.size(), 3u) << line;
                ASSERT_NE(f[1], "skipped") << line;
                replays[f[1]] = std::atoi(f[2].c_str());
            } else if (f[0] == "pack") {
                // The last word is the reader's verdict after it has unpacked the archive. No line
                // demands that an archive be there, only that one found under its final name is
                // whole.
                EXPECT_EQ(f.back(), "whole") << "a pack read as present is damaged: " << line;
            } else if (f[0] == "parts") {
                // At most the one the last kill left: each unzip removes older ones.
                EXPECT_LE(std::atoi(f[1].c_str()), 1) << "unzip leftovers pile up: " << line;
            } else if (f[0] == "entry") {
                ASSERT_EQ(f.size(), 3u) << line;
                const long v = std::atol(f[2].c_str());
                EXPECT_TRUE(w.begunPacks.count(v)) << "a half-written pack entry: " << line;
                EXPECT_GE(v, w.donePack) << "an unpacked entry older than the last pack: " << line;
                // Keyed by the first letter of the file name, a or b. The two versions are not
                // compared with each other, since a kill during unpacking may leave one entry new
                // and the other old.
                entries[f[1][0]] = v;
            }
        }
        EXPECT_TRUE(sawSettings);
        for (const auto& [name, actions] : replays) {
            auto begun = w.begunReplays.find(name);
            ASSERT_NE(begun, w.begunReplays.end()) << "a replay nobody wrote: " << name;
            // Each replay is held to the action count announced in its begin line, so a file that
            // reads back with fewer actions fails.
            EXPECT_EQ(actions, begun->second) << name;
        }
        // A replay that was begun but not done may be present or absent. Only the finished ones
        // must all be there.
        for (const auto& [name, actions] : w.doneReplays)
            EXPECT_TRUE(replays.count(name)) << "a replay written whole was lost: " << name;
        // Before the first pack is done, no entries or just one may be on disk, so both are
        // demanded only from then on.
        if (w.donePack >= 0) {
            EXPECT_EQ(entries.size(), 2u) << "the entries of an unpacked pack were lost";
        }
    }

    testing_support::LoopbackHttpServer m_http;
    testing_support::TempDir m_dir;
};

// One folder serves all the kills, so each writer starts on what the previous kill left behind.
// Written also runs through the whole loop, and losses are judged against every run so far.
TEST_F(KillTest, NothingHalfWrittenIsReadAndNothingFinishedIsLost) {
    const long kills = envNumber("JUNQI_KILL_COUNT", 12);
    const long seed = envNumber("JUNQI_KILL_SEED", 20261230);
    std::printf("kills %ld, seed %ld\n", kills, seed);
    // The seed fixes the drawn line counts and delays. The exact instant of each kill still
    // depends on how fast the writer runs.
    std::mt19937 random(static_cast<unsigned>(seed));
    const std::string folder = m_dir.file("data/");
    Written written;
    for (int kill = 0; kill < kills; ++kill) {
        // Some kills land early in a run (leftovers of the last kill met on
        // start), most a few rounds in.
        const int lines = std::uniform_int_distribution<int>(1, 40)(random);
        // A full round prints eight lines, so up to 40 lines means about five rounds. The extra
        // delay of up to 3 ms moves the kill away from the moment a line is printed and into the
        // work between lines.
        const int micros = std::uniform_int_distribution<int>(0, 3000)(random);
        {
            // The writer lives in its own block, so it is killed, finished and destroyed before
            // the reader opens the folder.
            ChildProcess writer({JUNQI_KILL_WRITER, "write", folder,
                                 std::to_string(written.nextRound), m_http.url("/packs/")},
                                m_dir.file("writer.err"));
            std::string line;
            int read = 0;
            while (read < lines && writer.readLine(&line, 60000)) ++read;
            usleep(static_cast<useconds_t>(micros));
            writer.kill();
            // Called before lines() is read, so that output printed between the last readLine and
            // the kill is counted too. Missing a begin line would make a good value look like one
            // nobody wrote.
            writer.finish(60000);
            // Every line the writer printed before it died counts.
            for (const std::string& l : writer.lines()) {
                // A "failed" line means that a writer of the product reported an error by itself,
                // which a kill does not explain, so the test ends here.
                ASSERT_EQ(l.find("failed"), std::string::npos) << l << writer.errors();
                written.take(l);
            }
        }
        ChildProcess reader({JUNQI_KILL_WRITER, "read", folder}, m_dir.file("reader.err"));
        ASSERT_EQ(reader.finish(60000), 0) << reader.errors();
        check(reader.lines(), written, kill);
        // A failed ASSERT inside check returns from check only, so the loop has to look for
        // failures itself. It stops at the first bad reading, before another writer can change the
        // folder.
        if (HasFatalFailure() || HasNonfatalFailure()) {
            ADD_FAILURE() << "reader output:\n" << reader.output();
            return;
        }
    }
    // Reached only when every reading passed. The totals show how much was really written and
    // finished between the kills.
    std::printf("rounds begun %ld, settings done %ld, pack done %ld, replays done %zu\n",
                written.nextRound, written.doneSettings, written.donePack,
                written.doneReplays.size());
}

}  // namespace
