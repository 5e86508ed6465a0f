#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "EncounterReport.h"
#include "Node.h"
#include "PopupReport.h"
#include "ReplayReport.h"

class HostOutput;

// Turns what is on stage into the lines a player would notice, and prints
// what changed since the last frame: the screen ("screen: lobby (layer 0,
// Lobby)"), the loading overlay, pop-ups, visible texts, what takes taps
// (buttons, and pictures that do), sliders and switches with their state and
// edit boxes with their text, by widget name, whether the player is logged
// in and the rooms offered, and on the game screen what GameReport reads
// (state, seats, clock, picker, tips, chat, result). A line that goes away is
// printed with "gone: " in front; a control's new value replaces its line. The
// board is printed whole (BoardText) whenever anything on it changes, and
// each pop-up as its block of rows (PopupReport), and the replay viewer's
// board after every step (ReplayReport); the first board of the run, the
// game's or the replay's, is followed by the legend. A game's start says the
// colour the player plays ("colour: you play red, the opponent blue"), each
// encounter and each piece shown is told in words (EncounterReport), and the
// board a game ended with stays the last one printed until the next game
// begins (behind the result panel the screen turns the board face down).
//
// Threads: main thread only (it reads the node tree).
class StageReport {
public:
    explicit StageReport(HostOutput* output)
        : m_output(output), m_popups(output), m_replay(output, &m_legendShown) {}  // not owned

    // Called after every frame and command; prints only the differences.
    void update();
    // Prints every current line again.
    void showAll();

    // The lines for the stage as it is now, in tree order.
    std::vector<std::string> describe();

private:
    static constexpr int kSeatsEvery = 15;  // updates between two reads of the seats

    // The board in view as lines, with its title; empty when none is.
    std::vector<std::string> boardLines(bool colour, std::string* title);
    void showBoard(bool always);
    // The game's start and end, and its encounters.
    void followGame();

    HostOutput* m_output;  // not owned
    PopupReport m_popups;
    ReplayReport m_replay;
    std::vector<std::string> m_shown;
    std::string m_screenClass;  // of the screen last on stage
    std::string m_screenLine;
    std::vector<std::string> m_boardShown;  // plain, with its title
    bool m_legendShown = false;
    EncounterReport m_encounters;
    int m_gameState = -1;  // of the game screen on stage; -1 without one
    // From a game's end to the next game's start: the last board printed
    // stays, as printed (plain and shown), once one is in view.
    bool m_gameOver = false;
    std::vector<std::string> m_lastBoard;
    std::vector<std::string> m_lastBoardShown;
    std::vector<std::string> m_seatLines;
    int m_seatsAge = 0;
};

// What `find` answers for a node's class, found the first time the class is
// asked about (the reports ask of every node on stage every frame). Each
// `find` keeps its own answers, by the class's type name. Main thread only,
// as the reports are.
template <typename Find>
const std::invoke_result_t<Find, const engine::Node&>& classFact(const engine::Node& node,
                                                                  Find find) {
    static std::unordered_map<const char*, std::invoke_result_t<Find, const engine::Node&>> facts;
    const char* type = typeid(node).name();
    auto known = facts.find(type);
    if (known == facts.end()) known = facts.emplace(type, find(node)).first;
    return known->second;
}

// The class name of an object of the program ("LoadingScene").
const std::string& classNameOf(const engine::Node& node);

// dynamic_cast<const T*>(&node), whose failures compare type names: whether a
// class is a T is a class fact, and no class of the program inherits
// virtually, so a known T is reached with a static_cast.
template <typename T>
const T* nodeAs(const engine::Node& node) {
    static_assert(std::is_base_of_v<engine::Node, T>, "a node class");
    const bool isT = classFact(
        node, [](const engine::Node& n) { return dynamic_cast<const T*>(&n) != nullptr; });
    return isT ? static_cast<const T*>(&node) : nullptr;
}

// A named picture that takes taps as a button does (the daily reward's claim).
bool isTappablePicture(const engine::Node& node);
