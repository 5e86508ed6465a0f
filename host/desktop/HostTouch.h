#pragma once

#include <string>

class GameLayer;

// The host's finger on the game screen: every command and the automatic
// player reach the game only through these touches, as a person would.
// Each answers false, with the reason in *why, when there is nothing to
// touch.
//
// Threads: main thread only.
namespace HostTouch {

// A tap on the centre of a board cell, where the board view draws it. When
// it answers true, *why is the line that says why the tap changed nothing
// (TapAnswer), or empty when it did something.
bool tapCell(int x, int y, std::string* why);
// A tap on the piece with that code in the open piece picker.
bool pickPiece(int code, std::string* why);
// Types the text into the open chat panel's edit box and taps its send button.
bool say(const std::string& text, std::string* why);
// A tap on face n (1-12, in the grid's order) of the open chat panel's faces.
bool face(int n, std::string* why);

}  // namespace HostTouch
