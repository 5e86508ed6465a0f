#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "JunQi.pb.h"
#include "JunqiTable.h"
#include "LocalClient.h"
#include "ShippedServerFixture.h"

namespace testing_support {

// Six rows of one side in the server's 0-based rows: red's (seat 0) rows 0
// to 5 from its back row, blue's (seat 1) rows 6 to 11 from its front row.
using Layout = std::array<std::array<int, 5>, 6>;

// Red's field marshal stands on the right of its front row; blue's column 4
// holds only what red's field marshal takes, up to the flag.
extern const Layout kRed;
extern const Layout kBlue;

struct Cell {
    int x, y;  // 0-based, the server's orientation
};

JunQi::Req_Layout layoutOf(int seat, const Layout& rows);
JunQi::Req_PlayChess moveOf(int seat, Cell from, Cell to);
// The frames' commands, a game message as "302/<game id>", an error frame
// marked "!".
std::string commands(const std::vector<TestFrame>& frames);
// A test case's name from its description: its letters and digits.
std::string caseName(const char* what);
// Move i of a game where red's engineer and blue's go into a camp and back
// by turns: its start (end 0) or its target (end 1).
Cell shuffleMove(int i, int end);

// The first game message of that id among the frames, parsed.
template <class Msg>
bool gameIn(const std::vector<TestFrame>& frames, int gameCmdId, Msg* out) {
    for (const TestFrame& f : frames) {
        tutorial::Pro_GameMsg carrier;
        if (LocalClient::gameMessage(f, &carrier) && carrier.gamecmdid() == gameCmdId)
            return out->ParseFromString(carrier.parambytes());
    }
    return false;
}

// The shipped local server with two raw protocol clients, red (player 10001)
// and blue (player 10002), and the steps that take them to a game at one
// table of scene 1.
//
// Threads: the test's thread.
class TwoPlayerFixture : public ShippedServerFixture {
protected:
    // dataFolder empty: the shipped data.
    void start(const localserver::JunqiTable::Options& game = localserver::JunqiTable::Options(),
               const std::string& dataFolder = std::string());
    // Both logged in and at one table: red on seat 0, blue on seat 1.
    void seatBoth();
    // Both ready; each waits for the start, so that what it sends next finds
    // the placement phase whichever connection the server reads first.
    void readyBoth();
    // Seated, both ready, both placed: play begins with red to move.
    void startGame(const Layout& redLayout = kRed, const Layout& blueLayout = kBlue);
    // A move that must be allowed; what the mover and the other side are told.
    void play(int seat, Cell from, Cell to, JunQi::Ans_PlayChess* moverSees = nullptr,
              JunQi::Ans_PlayChess* otherSees = nullptr);
    // Both move a piece into a camp and back until the game has that many moves.
    void shuffle(int moves);
    // A request that must be refused with an error frame on 302.
    void expectRefused(LocalClient& client, const std::string& why);
    // The frames up to and including the first of the command (a game id for 302).
    std::vector<TestFrame> framesUntil(LocalClient& client, uint32_t cmdId, int gameCmdId = -1);

    std::unique_ptr<LocalClient> red;
    std::unique_ptr<LocalClient> blue;
};

}  // namespace testing_support
