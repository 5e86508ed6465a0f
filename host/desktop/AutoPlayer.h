#pragma once

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "ChessTypes.h"

class GameLayer;
class HostOutput;
namespace engine {
class Node;
}

// The automatic player: plays the game through the screen as a person
// would, by touches only (cells where the board view draws them, buttons by
// name), never by calling the controller. In the lobby it claims (or
// closes) the daily reward that covers it, then takes a quick start (until it has once sat at a table: back in the lobby it stays
// there, unless a lost connection put it there); with the connection lost
// it logs in again through the lobby's dialog; at the table it presses start; in the placement it makes a few
// seeded swaps of its own pieces and completes the placement; on its turn it
// picks a legal move from the rules engine (a seeded choice that prefers a
// capture) and taps the piece, then the target; it refuses peace offers and
// after a result it is ready for the next game, unless it has played the
// games it was given ("auto: 1 game played, the automatic player stops"). Each touch is printed
// ("auto: cell 1 3"), and at most one is made per pause.
//
// Threads: main thread only.
class AutoPlayer {
public:
    using Clock = std::chrono::steady_clock;

    struct Move {
        ChessPoint from;
        ChessPoint to;
        bool capture;  // the target holds an opponent's piece
    };

    // games: after that many games it touches nothing more (0: no end).
    AutoPlayer(unsigned seed, std::chrono::milliseconds pause, int games,
               HostOutput* output);  // not owned

    // Looks at the stage and makes at most one touch when the pause is over.
    void update(Clock::time_point now);

    // Every move of the local side on the board ("own colour" as the rules
    // read it), in board order.
    static std::vector<Move> legalMoves(const tagChessItem board[kBoardWidth][kBoardHeight]);
    // One of the moves: a capture three times in four when there is one,
    // else a step towards the opponent half of the time, else any. The moves
    // must not be empty.
    static Move choose(const std::vector<Move>& moves, std::mt19937& random);
    // A permitted placement swap of two own pieces; false when none is found.
    static bool chooseSwap(const tagChessItem board[kBoardWidth][kBoardHeight], std::mt19937& random,
                           ChessPoint* a, ChessPoint* b);

private:
    // One touch, when one is due; the pause it asks for before the next.
    bool act(std::chrono::milliseconds* pause);
    bool actInGame(GameLayer& game, std::chrono::milliseconds* pause);
    bool tap(const std::string& widget);
    // The widget of that name under the node, not any other of its name.
    bool tapIn(const engine::Node* root, const std::string& widget);
    bool tapCell(ChessPoint cell);

    std::mt19937 m_random;
    std::chrono::milliseconds m_pause;
    HostOutput* m_output;  // not owned
    Clock::time_point m_next{};
    // The second tap of a move or a swap, while its first is selected.
    bool m_pending = false;
    ChessPoint m_pendingFrom = kNoChessPoint;
    ChessPoint m_pendingTo = kNoChessPoint;
    int m_swapsLeft = 0;
    int m_lastState = -1;
    int m_gamesLeft;  // negative: no end
    bool m_seated = false;  // the game screen was on stage once
    bool m_connectionLost = false;  // logged out by a lost connection since it last sat
};
