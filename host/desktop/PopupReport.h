#pragma once

#include <map>
#include <string>
#include <vector>

#include "Geometry.h"

class HostOutput;
namespace engine {
class Node;
}

// Shows each pop-up's list as a short block of text when the pop-up opens,
// and again when its rows change: a title ("pop-up LobbyMail, 2 rows:") and
// one line per row (a mail, a ranking, a good, a reward day, a replay, a
// stored placement, a head) with the row's visible texts in order, the
// buttons on it other than the row itself ("[m_btnDel]") and "(chosen)" on
// the row picked. The rows are numbered as they lie on the screen, top to
// bottom and left to right, which is the number "row N" takes. The stage
// report leaves the rows' own nodes to this block.
//
// Threads: main thread only (it reads the node tree).
class PopupReport {
public:
    explicit PopupReport(HostOutput* output) : m_output(output) {}  // not owned

    // Called after every frame and command; prints the blocks that changed.
    void update();
    // Prints every open pop-up's block again.
    void showAll();

    // One open pop-up and the rows of its list in their block's order.
    struct Popup {
        std::string name;  // its class
        engine::Node* node = nullptr;
        std::vector<engine::Node*> rows;
    };
    // The pop-ups open in the running scene, in tree order: one opened from
    // another comes after it.
    static std::vector<Popup> openPopups();
    // The blocks of the pop-ups open in the running scene, by pop-up class.
    static std::map<std::string, std::vector<std::string>> describe();
    // The rectangle a row (or a list's view) covers on the screen, in world
    // space: its table cell, or else its first widget with a size, depth
    // first (its own, or the root of its layout).
    static engine::Rect screenRect(const engine::Node& row);
    // Where a finger taps the row: the middle of that rectangle.
    static engine::Point rowPoint(const engine::Node& row);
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
