// The program the kill tests start and kill. "write" writes, round after
// round and through the product's own writers, a settings value, a stored
// placement, a replay answer and a resource pack, printing "begin <kind>
// <round> ..." before each write and "done <kind> <round>" once the writer
// reported it finished. "read" is the fresh process after a kill: it reads the
// folder back the way the product does and prints what it found.
//
//   kill_writer write <folder> <first round> <pack address>
//   kill_writer read <folder>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CGameLogic.h"
#include "ChessLayout.h"
#include "FileUtils.h"
#include "GameInfoSave.h"
#include "GameResDown.h"
#include "IGameEvent.h"
#include "JunQi.pb.h"
#include "KillRounds.h"
#include "Log.h"
#include "MainThread.h"
#include "PlacementStore.h"
#include "PlayBack.h"
#include "ReplayWriter.h"
#include "ZipFile.h"

namespace {

const char* const kSettingKey = "kill_value";
const int kSlots = 3;

// The flush matters because stdout to a pipe is buffered, and SIGKILL discards whatever is still
// in the buffer. Without it the test could find a value on disk whose begin line it had not seen.
void say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The test splits lines at blanks, so the piece text has to become one word before it is printed.
std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The system placement with its free pieces (all but flag, bomb and
// landmine) shuffled among their cells by the round.
void placementCodes(long round, int codes[PlacementStore::kEntries]) {
    PlacementStore::systemCodes(codes);
    std::vector<int> cells;
    for (int i = 0; i < PlacementStore::kEntries; ++i)
        if (codes[i] >= 2 && codes[i] <= 10) cells.push_back(i);
    // The state depends on the round alone, so a round gives the same placement in any process.
    // The unsigned arithmetic may wrap; round 0 starts from state 1.
    unsigned long state = static_cast<unsigned long>(round) * 2654435761u + 1;
    for (size_t i = cells.size(); i > 1; --i) {
        // A shuffle from the end: each step swaps cell i - 1 with one of the first i cells. The
        // index uses the high bits of the state, as the low bits of such a generator repeat
        // quickly. Only the collected cells are swapped, so the number of pieces of each kind
        // stays the same.
        state = state * 6364136223846793005ul + 1442695040888963407ul;
        std::swap(codes[cells[i - 1]], codes[cells[(state >> 33) % i]]);
    }
}

// Builds the bytes of a replay answer as a server would send them. The end time is the same text
// that write passes to ReplayWriter::fileName, which is how the file name can be known before the
// file exists.
std::string replayAnswer(long round, int actions) {
    JunQi::Ans_Replay replay;
    replay.set_gameendtime("round" + std::to_string(round));
    replay.set_armynickname("Killer");
    replay.set_result(1);
    replay.set_camp(0);
    std::string board;
    // Sixty numbers joined by "|", counting 0 to 12 over and over: "0|1|...|12|0|1...". The first
    // has no separator in front.
    for (int i = 0; i < 60; ++i) board += (i ? "|" : "") + std::to_string(i % 13);
    replay.set_chessboard(board);
    for (int n = 0; n < actions; ++n) {
        JunQi::ActionInfos* a = replay.add_actions();
        // Only the last action carries 1. With a single action, the first is also the last.
        a->set_action(n + 1 == actions ? 1 : 0);
        a->set_step(n + 1);
        a->set_result("1");
        a->set_startx(1 + n % 5);
        a->set_starty(5);
        a->set_endx(1 + n % 5);
        a->set_endy(6);
    }
    // The partial form does not check for required fields, so those left unset here do not stop
    // the message from being serialized.
    return replay.SerializePartialAsString();
}

// Gives 1 to 5 actions, for instance 3 for round 7. Neighbouring rounds differ, so a count taken
// from the wrong replay shows up.
int replayActions(long round) {
    return 1 + static_cast<int>(round % 5);
}

// The downloader's outcome of the request under way.
class PackWatch : public IGameEvent {
public:
    // These three ids end the wait in write, which takes 403 as success and the other two as
    // failure. Any other event is ignored.
    void onGameEvent(int, int id, void*) override {
        if (id == 403 || id == 404 || id == 400) outcome = id;
    }
    // 0 means no outcome yet, so write must set it back before each download.
    int outcome = 0;
};

// Runs until it is killed, and returns 1 only when a replay or pack fails. Each kind keeps the
// order begin line, write, done line: a begin line printed late would make a stored value look
// unknown, and a done line printed early would claim a write that may still be lost.
int write(long first, const std::string& packAddress) {
    CGameLogic logic;
    PackWatch watch;
    GameResDown::instance()->addListener(&watch);
    for (long round = first;; ++round) {
        say("begin settings " + std::to_string(round));
        // The done line follows at once, so the test expects the value to survive a kill from the
        // moment this call returns.
        GameInfoSave::instance()->setStringForKey(kSettingKey, kill_rounds::settingValue(round));
        say("done settings " + std::to_string(round));

        // Takes slots 1, 2 and 3 in turn: round 0 writes slot 1, round 2 slot 3, round 3 slot 1
        // again. From the fourth round on, each write replaces an older placement.
        const int slot = 1 + static_cast<int>(round % kSlots);
        int codes[PlacementStore::kEntries];
        placementCodes(round, codes);
        say("begin placement " + std::to_string(round) + " " + std::to_string(slot) + " " +
            withoutBlanks(PlacementStore::piecesText(codes)));
        PlacementStore::writePieces(slot, codes);
        say("done placement " + std::to_string(round));

        const std::string name =
            ReplayWriter::fileName("round" + std::to_string(round), 0, kill_rounds::kUserId);
        say("begin replay " + std::to_string(round) + " " + name + " " +
            std::to_string(replayActions(round)));
        logic.m_nMyUserId = kill_rounds::kUserId;
        // The answer goes through the game logic rather than straight to ReplayWriter. The write
        // counts as done only if the logic then names the expected file as its last replay.
        logic.parsePlayBackData(replayAnswer(round, replayActions(round)));
        if (logic.lastReplayFile() != name) {
            say("failed replay " + std::to_string(round));
            return 1;
        }
        say("done replay " + std::to_string(round));

        say("begin pack " + std::to_string(round));
        // Must come before the request. The 403 of the previous round would otherwise end the wait
        // at once, and a pack still under way would be reported done.
        watch.outcome = 0;
        GameResDown::instance()->downResFile(packAddress, kill_rounds::kGameId,
                                             static_cast<int>(round), "sound", "default");
        while (watch.outcome == 0) {
            // Runs the work queued for the main thread while waiting, and sleeps 200 microseconds
            // only when there was none. The wait has no time limit of its own.
            if (engine::drainMainThreadQueue() == 0) usleep(200);
        }
        if (watch.outcome != 403) {
            say("failed pack " + std::to_string(round) + " " + std::to_string(watch.outcome));
            return 1;
        }
        say("done pack " + std::to_string(round));
    }
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder that cannot be opened gives an empty list. Names with a leading dot are left out, which
// drops "." and ".." and also the ".unzip-" leftovers. Sorting makes the output independent of the
// order readdir happens to use.
std::vector<std::string> names(const std::string& folder) {
    std::vector<std::string> found;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (struct dirent* entry = ::readdir(dir))
            if (entry->d_name[0] != '.') found.push_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The length is compared first, because the subtraction would wrap around for a text shorter than
// the ending.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Only reports what it finds and returns 0 even for broken data; the verdict is left to the test,
// which knows what was written.
int read(const std::string& folder) {
    for (const std::string& name : names(folder))
        if (name.find(".damaged") != std::string::npos) say("settings damaged " + name);
    const std::string value = GameInfoSave::instance()->getStringForKey(kSettingKey, "");
    say(value.empty() ? std::string("settings none")
                      : "settings " + std::to_string(kill_rounds::settingRound(value)));

    for (int slot = 1; slot <= kSlots; ++slot) {
        int codes[PlacementStore::kEntries];
        const bool whole = PlacementStore::readPieces(slot, codes);
        // A failed readPieces does not tell an empty slot from a damaged one. The raw stored
        // string decides: text that cannot be read as pieces is "broken", no text at all is
        // "none".
        const bool written =
            !GameInfoSave::instance()->getStringForKey(PlacementStore::chessKey(slot).c_str(), "")
                 .empty();
        say("placement " + std::to_string(slot) + " " +
            (whole ? withoutBlanks(PlacementStore::piecesText(codes))
                   : written ? std::string("broken") : std::string("none")));
    }

    std::vector<std::string> skipped;
    // The sink holds a reference to the local vector, so it is removed right after initData. Lines
    // are collected first and printed later.
    engine::setLogSink([&](std::string_view line) {
        if (line.find("skipped") != std::string_view::npos) skipped.emplace_back(line);
    });
    PlayBack::getInstance()->initData();
    engine::setLogSink(nullptr);
    for (const std::string& line : skipped) say("replay skipped " + line);
    // A record without an action list prints -1, a count that no begun replay has.
    for (const PlayBackModel& record : PlayBack::getInstance()->records())
        say("replay " + record.filename + " " + std::to_string(record.actions ? record.actions->size() : -1));

    const std::string packs = GameResDown::instance()->getResPath(kill_rounds::kGameId);
    int parts = 0;
    // Needs its own loop because names() hides entries that start with a dot. The 7 is the length
    // of ".unzip-".
    if (DIR* dir = ::opendir(packs.c_str())) {
        while (struct dirent* entry = ::readdir(dir))
            parts += std::strncmp(entry->d_name, ".unzip-", 7) == 0 ? 1 : 0;
        ::closedir(dir);
    }
    say("parts " + std::to_string(parts));
    const std::string scratch = folder + "unzip/";
    for (const std::string& name : names(packs)) {
        const std::string path = packs + name;
        if (endsWith(name, ".tmp")) continue;  // never read as a pack or an entry
        if (endsWith(name, ".zip")) {
            // The archive is tested by unpacking all of it into a scratch folder, so the entries
            // in the pack folder stay as the kill left them.
            const bool whole = engine::ZipFile::extractAll(path, scratch);
            say("pack " + name + (whole ? " whole" : " broken"));
        } else {
            say("entry " + name + " " + std::to_string(kill_rounds::packEntryVersion(contents(path))));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[1] : "";
    // The argument counts include the program name: 5 for write, 3 for read. With two or fewer the
    // mode is empty, so argv[2] below is read only when it exists.
    if ((mode != "write" || argc != 5) && (mode != "read" || argc != 3)) {
        std::fprintf(stderr, "usage: kill_writer write <folder> <first round> <pack address>\n"
                             "       kill_writer read <folder>\n");
        return 2;
    }
    std::string folder = argv[2];
    // File names are appended directly to the folder, for example in the scratch path, so it has
    // to end in a slash.
    if (folder.empty() || folder.back() != '/') folder += '/';
    // Set before write or read first uses the product's stores, so that they work inside the test
    // folder.
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::setMainThread();
    return mode == "write" ? write(std::atol(argv[3]), argv[4]) : read(folder);
}
