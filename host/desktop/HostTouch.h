#pragma once

#include <string>

class GameLayer;

// The host's finger on the screen: every command and the automatic player
// reach the game and the pop-ups only through these touches, as a person
// would. Each answers false, with the reason in *why, when there is nothing
// to touch.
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
// A tap on the field of the open edit box on top, then the text in place of
// what it held.
bool type(const std::string& text, std::string* why);
// A tap on row n (from 1, in its block's order) of the list of the open
// pop-up on top, or, with a name, on that widget of the row. A row out of
// its list's view is first dragged into it, from a place of the list where
// no row lies.
bool row(int n, const std::string& name, std::string* why);
// A tap on the named slider where it stands at the percent.
bool slide(const std::string& name, int percent, std::string* why);
// A tap on face n (1-12, in the grid's order) of the open chat panel's faces.
bool face(int n, std::string* why);

}  // namespace HostTouch
