#pragma once

#include <string>
#include <vector>

class HostOutput;
namespace engine {
class Node;
}

// Turns what is on stage into the lines a player would notice, and prints
// what changed since the last frame: the screen ("screen: lobby (layer 0,
// StartLobbyLayer)"), the loading overlay, pop-ups, visible texts and buttons
// by widget name, whether the player is logged in and the rooms offered. A line that goes
// away is printed with "gone: " in front.
//
// Threads: main thread only (it reads the node tree).
class StageReport {
public:
    explicit StageReport(HostOutput* output) : m_output(output) {}  // not owned

    // Called after every frame and command; prints only the differences.
    void update();
    // Prints every current line again.
    void showAll();

    // The lines for the stage as it is now, in tree order.
    std::vector<std::string> describe();

private:
    HostOutput* m_output;  // not owned
    std::vector<std::string> m_shown;
    std::string m_screenClass;  // of the screen last on stage
    std::string m_screenLine;
};

// The class name of an object of the program ("StartLobbyLayer").
std::string classNameOf(const engine::Node& node);
