// The whole client under a misbehaving server: two desktop hosts (the real
// program, each with its Java VM and its automatic player) play games through
// the local server in its fault mode (drops, stalls past the heartbeat, split
// and merged writes, delays, error frames, refused logins); and a local
// server killed mid-game and started again on the same ports.
//
// JUNQI_FAULT_GAMES (3) and JUNQI_FAULT_SEED (1) set the games and the
// server's fault seed, for long runs by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DesktopRun.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::has;
using desktop_test::kLimitMillis;
using desktop_test::kPlayerConfig;
using desktop_test::kRivalConfig;
using desktop_test::LocalServerProcess;
using desktop_test::startHost;
using testing_support::TempDir;

// A game, stalls and reconnections included, ends well within this (under a
// sanitizer on a loaded machine too); three of them stay within ctest's limit.
constexpr int kSecondsPerGame = 240;
// The longest wait a host's script takes.
constexpr int kMostWaitSeconds = 3600;
const char* const kLost = "The connection to the server was lost";

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// One cell of a printed board: empty, the own piece (its letters), or the
// opponent's (its letters when known, else empty).
struct Cell {
    enum Owner { None, Mine, Theirs } owner = None;
    std::string piece;
    bool operator==(const Cell& o) const { return owner == o.owner && piece == o.piece; }
};
using Board = std::vector<Cell>;  // x * 12 + y

Cell cellOf(const std::string& text) {
    Cell c;
    if (text == " ." || text == "()") return c;
    const bool lower = text[0] >= 'a' && text[0] <= 'z';
    c.owner = text == "##" || lower ? Cell::Theirs : Cell::Mine;
    if (text != "##") c.piece = text;
    if (lower)
        for (char& ch : c.piece) ch = static_cast<char>(ch - 'a' + 'A');
    return c;
}

// The boards of play a host printed while on one game screen, the last one
// printed at each step.
struct Segment {
    int firstStep = -1;
    std::map<int, Board> steps;
    // Every step but the last: a drop may cut the last one short.
    std::map<int, Board> checkable() const {
        std::map<int, Board> all = steps;
        if (!all.empty()) all.erase(std::prev(all.end()));
        return all;
    }
};

// A board is printed as its title, the column line, six rows, a rule and six
// rows: " 11   ##  ##  ..", each cell's two letters at 6 + 4x.
std::vector<Segment> segmentsOf(const std::vector<std::string>& lines) {
    std::vector<Segment> segments;
    bool open = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A new screen or a new game: its placement may not be printed
        // while the waiting panel still covers the board.
        if (line.rfind("screen: ", 0) == 0 || line.rfind("board: placement", 0) == 0 ||
            line == "game: waiting" || line == "game: placement") {
            open = false;
            continue;
        }
        if (line.rfind("board: playing", 0) != 0) continue;
        const size_t at = line.rfind(", step ");
        if (at == std::string::npos || i + 15 > lines.size()) continue;
        const int step = std::atoi(line.c_str() + at + 7);
        Board board(5 * 12);
        int rows = 0;
        for (size_t r = i + 2; r < i + 15; ++r) {
            const std::string& row = lines[r];
            if (row.find("---") != std::string::npos) continue;
            if (row.size() < 4 * 4 + 8) break;
            const int y = std::atoi(row.substr(0, 3).c_str());
            for (int x = 0; x < 5; ++x) board[x * 12 + y] = cellOf(row.substr(6 + 4 * x, 2));
            ++rows;
        }
        if (rows != 12) continue;
        if (open && step < segments.back().steps.rbegin()->first) open = false;
        if (!open) {
            segments.emplace_back();
            segments.back().firstStep = step;
            open = true;
        }
        segments.back().steps[step] = board;
    }
    return segments;
}

// The two players' boards of one moment agree: the same cells taken, seen
// from the other side, each piece the other's to the one and the own to the
// other, and a piece one knows is the piece the other has there.
bool agree(const Board& a, const Board& b) {
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 12; ++y) {
            const Cell& p = a[x * 12 + y];
            const Cell& q = b[(4 - x) * 12 + (11 - y)];
            if (p.owner == Cell::None || q.owner == Cell::None) {
                if (p.owner != q.owner) return false;
                continue;
            }
            if (p.owner == q.owner) return false;
            if (!p.piece.empty() && !q.piece.empty() && p.piece != q.piece) return false;
        }
    return true;
}

// Each stretch of a game one host watched has, among the other host's
// stretches that share steps with it, one that agrees at every shared step
// (the same game). Answers what does not, for the failure message.
std::string disagreements(const std::vector<Segment>& ours, const std::vector<Segment>& theirs,
                          const char* who) {
    std::string found;
    for (const Segment& s : ours) {
        const std::map<int, Board> mine = s.checkable();
        bool shared = false, partner = false;
        for (const Segment& t : theirs) {
            const std::map<int, Board> other = t.checkable();
            int common = 0, same = 0;
            for (const auto& [step, board] : mine) {
                auto it = other.find(step);
                if (it == other.end()) continue;
                ++common;
                same += agree(board, it->second);
            }
            shared |= common > 0;
            partner |= common > 0 && same == common;
        }
        if (shared && !partner)
            found += std::string(who) + ": the stretch from step " + std::to_string(s.firstStep) +
                     " agrees with no stretch of the other host\n";
    }
    return found;
}

// Games the host saw end: play followed by the waiting state, as its
// automatic player counts them.
int gamesEnded(const ChildProcess& p) {
    int n = 0;
    bool playing = false;
    for (const std::string& line : p.lines()) {
        if (line.rfind("screen: ", 0) == 0) playing = false;
        if (line.rfind("game: ", 0) != 0) continue;
        n += playing && line == "game: waiting";
        playing = line == "game: playing";
    }
    return n;
}

// Every time the host left the game screen (its automatic player never
// leaves a table), it was the lost-connection road: the lobby says the
// connection was lost, and the player is back at a table later, unless the
// test stopped the host before (cutShort).
std::string roadFaults(const ChildProcess& p, bool cutShort, int* roads) {
    std::string found;
    bool seated = false, out = false, told = false;
    for (const std::string& line : p.lines()) {
        if (line.rfind("screen: game (layer 100", 0) == 0) {
            if (out && !told) found += "back at a table without the lost connection said\n";
            seated = true;
            out = false;
        } else if (line.rfind("screen: lobby", 0) == 0 && seated && !out) {
            out = true;
            told = false;
            ++*roads;
        } else if (out && line.find(kLost) != std::string::npos) {
            told = true;
        }
    }
    if (out && !cutShort) found += "left in the lobby after a lost connection\n";
    return found;
}

bool sanitizerReport(const std::string& errors) {
    return errors.find("runtime error") != std::string::npos ||
           errors.find("Sanitizer") != std::string::npos;
}

TEST(FaultyServer, TwoAutomaticPlayersPlayGamesThroughDropsStallsSplitsDelaysErrorsAndRefusals) {
    const int games = fromEnvironment("JUNQI_FAULT_GAMES", 3);
    const int seed = fromEnvironment("JUNQI_FAULT_SEED", 1);
    TempDir dir;
    // A few of each per game: a game writes some hundreds of frames to each player.
    LocalServerProcess server(
        dir, {"--faults",
              "drop=0.003,stall=0.0005,split=0.05,merge=0.05,delay=0.01,error=0.003,"
              "refuse-login=0.3",
              "--fault-seed", std::to_string(seed)});
    ASSERT_TRUE(server.ready()) << server.errors();
    server.writeAssets(dir, "assets");
    const int seconds = kSecondsPerGame * games;
    const std::string script = "wait auto: the games are played\nquit\n";
    auto options = [&](int which) {
        return std::vector<std::string>{"--auto", std::to_string(seed * 2 + which), "--auto-pause",
                                        "60", "--auto-games", std::to_string(games)};
    };
    const int waitSeconds = std::min(seconds, kMostWaitSeconds);
    auto player = startHost(dir, "player", kPlayerConfig, script, "assets", waitSeconds, options(0));
    auto rival = startHost(dir, "rival", kRivalConfig, script, "assets", waitSeconds, options(1));
    std::vector<ChildProcess*> hosts = {player.get(), rival.get()};

    // The first to play its games ends; the other may then wait at the
    // table for a partner who is gone, and is stopped.
    const size_t first = ChildProcess::firstToEnd(hosts, (seconds + 120) * 1000);
    ASSERT_LT(first, hosts.size()) << "neither host played its games in time\n"
                                   << player->output() << rival->output();
    ChildProcess& done = *hosts[first];
    ChildProcess& other = *hosts[1 - first];
    EXPECT_EQ(done.finish(kLimitMillis), 0) << done.output() << done.errors();
    const bool otherDone = has(other, "auto: the games are played");
    other.terminate();
    other.finish(kLimitMillis);

    int roads = 0, resumes = 0;
    std::vector<std::vector<Segment>> segments;
    for (ChildProcess* host : hosts) {
        SCOPED_TRACE(host == player.get() ? "player" : "rival");
        EXPECT_FALSE(sanitizerReport(host->errors())) << host->errors();
        const bool cutShort = host != &done && !otherDone;
        const std::string faults = roadFaults(*host, cutShort, &roads);
        EXPECT_EQ(faults, "") << host->output();
        segments.push_back(segmentsOf(host->lines()));
        for (const Segment& s : segments.back()) resumes += s.firstStep > 0;
    }
    EXPECT_TRUE(has(done, "auto: the games are played")) << done.output();
    EXPECT_EQ(disagreements(segments[0], segments[1], "player") +
                  disagreements(segments[1], segments[0], "rival"),
              "")
        << player->output() << rival->output();
    const std::string log = server.errors();
    EXPECT_FALSE(sanitizerReport(log)) << log;
    EXPECT_NE(log.find("fault: connection "), std::string::npos) << log;
    const auto faultLines = [&log](const char* kind) {
        int n = 0;
        for (size_t at = log.find(kind); at != std::string::npos; at = log.find(kind, at + 1)) ++n;
        return n;
    };
    std::cout << "faulty server, seed " << seed << ": games ended " << gamesEnded(*player)
              << " (player) " << gamesEnded(*rival) << " (rival), " << roads
              << " lost-connection roads, " << resumes << " games resumed; faults: "
              << faultLines(": drop (") << " drops, " << faultLines(": stall (") << " stalls, "
              << faultLines(": split (") << " splits, " << faultLines(": merge (") << " merges, "
              << faultLines(": delay (") << " delays, " << faultLines(": error (") << " errors, "
              << faultLines("refused on purpose") << " logins refused\n";
}

TEST(FaultyServer, AServerKilledMidGameIsSaidLostAndTheLobbyIsUsableWhenItComesBack) {
    TempDir dir;
    auto server = std::make_unique<LocalServerProcess>(dir);
    ASSERT_TRUE(server->ready()) << server->errors();
    server->writeAssets(dir, "assets");
    const std::vector<std::string> ports = {"--game-port", std::to_string(server->gamePort()),
                                            "--http-port", std::to_string(server->httpPort())};
    // Each plays one game to its result: the one cut short by the kill does not count.
    const std::string script = "wait auto: the games are played\nquit\n";
    auto options = [](const char* seed) {
        return std::vector<std::string>{"--auto", seed, "--auto-pause", "60", "--auto-games", "1"};
    };
    auto player = startHost(dir, "player", kPlayerConfig, script, "assets", kSecondsPerGame, options("21"));
    ASSERT_TRUE(player->waitForLine("screen: game (layer 100", kLimitMillis)) << player->output();
    auto rival = startHost(dir, "rival", kRivalConfig, script, "assets", kSecondsPerGame, options("22"));
    ASSERT_TRUE(player->waitForLine("board: playing, your move, step 4", kSecondsPerGame * 1000))
        << player->output();
    server->kill();
    const size_t killedAt = player->lines().size();
    ASSERT_TRUE(player->waitForLine(kLost, kLimitMillis)) << player->output();
    // The same ports, a fresh server: what the first knew is gone with it.
    TempDir second;
    server = std::make_unique<LocalServerProcess>(second, ports);
    ASSERT_TRUE(server->ready()) << server->errors();

    std::vector<int> codes =
        ChildProcess::finishAll({player.get(), rival.get()}, (kSecondsPerGame + 60) * 1000);
    EXPECT_EQ(codes[0], 0) << player->output() << player->errors();
    EXPECT_EQ(codes[1], 0) << rival->output() << rival->errors();
    // After the kill: the lobby, the login again through its dialog, a quick
    // start and a whole new game to its end.
    std::vector<std::string> road = {"screen: lobby (layer 0", "auto: tap m_btnOK", "login: online",
                                     "auto: tap m_btnQuckStart", "screen: game (layer 100",
                                     "board: placement",
                                     "auto: the games are played"};
    for (const ChildProcess* host : {player.get(), rival.get()}) {
        SCOPED_TRACE(host == player.get() ? "player" : "rival");
        EXPECT_TRUE(has(*host, kLost)) << host->output();
        size_t next = 0;
        const size_t from = host == player.get() ? killedAt : 0;
        for (size_t i = from; i < host->lines().size() && next < road.size(); ++i)
            if (host->lines()[i].find(road[next]) != std::string::npos) ++next;
        EXPECT_EQ(next, road.size()) << "missing after the kill: " << road[std::min(next, road.size() - 1)]
                                     << "\n" << host->output();
        EXPECT_FALSE(sanitizerReport(host->errors())) << host->errors();
    }
}

}  // namespace
