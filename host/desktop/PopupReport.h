#pragma once

#include <map>
#include <string>
#include <vector>

class HostOutput;
namespace engine {
class Node;
}

// Shows each lobby pop-up as a short block of text when it opens, and again
// when its rows change: a title ("pop-up LobbyMail, 2 rows:") and one line per
// row (a mail, a ranking, a good, a reward day, a replay, a stored placement)
// with the row's visible texts in order. The stage report leaves the rows'
// own nodes to this block.
//
// Threads: main thread only (it reads the node tree).
class PopupReport {
public:
    explicit PopupReport(HostOutput* output) : m_output(output) {}  // not owned

    // Called after every frame and command; prints the blocks that changed.
    void update();
    // Prints every open pop-up's block again.
    void showAll();

    // The blocks of the pop-ups open in the running scene, by pop-up class.
    static std::map<std::string, std::vector<std::string>> describe();
    // A row of a pop-up's list, whose texts the block shows.
    static bool isRow(const engine::Node& node);
    // The nodes the stage report's walk leaves out: the rows, and the pieces
    // of the replay viewer's and the placement editor's boards (one line each
    // would say nothing).
    static bool reportedHere(const engine::Node& node);
    // A pop-up of its own (not one of a list's rows).
    static bool isPopup(const engine::Node& node);

private:
    HostOutput* m_output;  // not owned
    std::map<std::string, std::vector<std::string>> m_shown;
};
