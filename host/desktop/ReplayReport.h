#pragma once

#include <string>
#include <vector>

#include "BoardText.h"

class HostOutput;
class PlayBackLayer;

// Shows the replay viewer's board while it plays a record: the same board
// text as the game's (BoardText), the recording player's pieces in capitals
// whichever colour they had, under the line "replay: step N/M" with the
// viewer's state (playing, paused, ended), printed again after every step,
// so that a recorded game can be watched step by step in the terminal. The
// first board of the run, this or the game's, is followed by the legend. The
// record list page prints nothing here (its rows are a pop-up block).
//
// Threads: main thread only (it reads the node tree).
class ReplayReport {
public:
    // legendShown: whether the run has printed the legend, shared with the game's board.
    ReplayReport(HostOutput* output, bool* legendShown)
        : m_output(output), m_legendShown(legendShown) {}  // neither owned

    // Called after every frame and command; prints the board when it or its
    // step changed.
    void update();
    // Prints the board again when a replay is in view.
    void showAll();

    // The replay viewer of the running scene, or null.
    static PlayBackLayer* viewerOnStage();
    // The viewer's board: the recording player's side is drawn below and is
    // the own side (the viewer reads any camp but blue as red).
    static BoardPicture picture(const PlayBackLayer& viewer);
    // "replay: step 3/40, playing".
    static std::string title(const PlayBackLayer& viewer);

private:
    void show(bool always);

    HostOutput* m_output;  // not owned
    bool* m_legendShown;   // not owned
    std::vector<std::string> m_shown;  // plain, with its title
};
