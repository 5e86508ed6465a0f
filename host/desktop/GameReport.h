#pragma once

#include <string>
#include <vector>

#include "BoardText.h"

class GameLayer;
namespace engine {
class Node;
class Widget;
}  // namespace engine

// Reads what the game screen shows, for the stage report and the automatic
// player: the game screen on stage, its board with the board view's marks,
// the game's state and turn, the seats, the clock, the piece picker, tips,
// chat bubbles and the result, each as the line a player would notice.
//
// Threads: main thread only (it reads the node tree and the controller).
class GameReport {
public:
    // The game screen of the running scene, or null.
    static GameLayer* gameOnStage();

    // The screen's board with the marks its board view shows.
    static BoardPicture picture(const GameLayer& game);
    // "board: playing, your move" and the like: the line above the board.
    static std::string boardTitle(const GameLayer& game);
    // Whether the board is in view (the waiting panel covers it).
    static bool boardInView(const GameLayer& game);

    // The game's lines: state, clock, picker, tips, chat, result.
    static void describe(const GameLayer& game, std::vector<std::string>* lines);
    // Who sits at the table: "seat: 1 Rival, ready". It reads the
    // controller's player list, which logs each read: callers space it out.
    static void describeSeats(const GameLayer& game, std::vector<std::string>* lines);
    // The nodes whose lines describe() gives: the stage report's walk skips
    // them (the board view and the chat bubbles).
    static bool reportedHere(const GameLayer& game, const engine::Node& node);

    // The local player is to move (state 2 and the controller's turn seat is
    // the own seat).
    static bool ownTurn(const GameLayer& game);

    // The first widget of that name under the node, shown or not.
    static engine::Widget* findWidget(const engine::Node* root, const std::string& name);
    // The node and every parent up to the scene are visible.
    static bool isShown(const engine::Node* node);
    // The piece codes the open piece picker offers, each with the point a
    // finger taps to choose it (design coordinates); empty without a picker.
    struct Offer {
        int code;
        float x;
        float y;
    };
    static std::vector<Offer> pickerOffers(const GameLayer& game);
    // The point of a cell's centre on the screen (design coordinates).
    static bool cellPoint(const GameLayer& game, int x, int y, float* px, float* py);
};
