/*
 * Finds the replay viewer in the running scene, turns its board into text under a title line and
 * prints it. update and showAll both go through show and differ only in whether a text equal to
 * the last one is skipped. The legend flag belongs to the caller, so a legend printed elsewhere is
 * not repeated here.
 */
#include "ReplayReport.h"

#include "ChessModel.h"
#include "Director.h"
#include "HostOutput.h"
#include "PlayBackLayer.h"
#include "Scene.h"
#include "TransitionScene.h"

namespace {

PlayBackLayer* findViewer(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* viewer = dynamic_cast<PlayBackLayer*>(child)) return viewer;
        if (PlayBackLayer* found = findViewer(child)) return found;
    }
    return nullptr;
}

}  // namespace

PlayBackLayer* ReplayReport::viewerOnStage() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        if (transition->getInScene()) scene = transition->getInScene();
    return scene ? findViewer(scene) : nullptr;
}

BoardPicture ReplayReport::picture(const PlayBackLayer& viewer) {
    static_assert(PlayBackLayer::kBoardWidth == kBoardWidth && PlayBackLayer::kBoardHeight == kBoardHeight,
                  "the viewer's board is the game's");
    BoardPicture picture;
    picture.ownColour = viewer.getRecord().camp == CHESS_COLOR_BLUE ? CHESS_COLOR_BLUE : CHESS_COLOR_RED;
    for (int x = 0; x < kBoardWidth; ++x) {
        for (int y = 0; y < kBoardHeight; ++y) {
            ChessModel piece = viewer.getShownChess(x, y);
            // Such a cell holds no piece, and the picture keeps its default there.
            if (piece.id < 1 || piece.id > CHESS_DILEI) continue;
            // A recording shows every piece face up.
            picture.cells[x][y] = {static_cast<unsigned char>(piece.color),
                                   static_cast<unsigned char>(piece.id),
                                   static_cast<unsigned char>(CELL_FACE_UP)};
        }
    }
    return picture;
}

std::string ReplayReport::title(const PlayBackLayer& viewer) {
    // Ended is asked first, so it wins whatever isPlaying says.
    std::string state = viewer.isEnded() ? "ended" : viewer.isPlaying() ? "playing" : "paused";
    return "replay: step " + std::to_string(viewer.getStep()) + "/" +
           std::to_string(viewer.getMaxStep()) + ", " + state;
}

void ReplayReport::show(bool always) {
    PlayBackLayer* viewer = viewerOnStage();
    if (!viewer || viewer->isRecordPage()) {
        // Forgetting the last text makes the same board print again when the viewer returns.
        m_shown.clear();
        return;
    }
    BoardPicture board = picture(*viewer);
    std::vector<std::string> plain = BoardText::render(board, false);
    // The title is part of the comparison, so a new step or state prints even if no piece moved.
    plain.insert(plain.begin(), title(*viewer));
    if (!always && plain == m_shown) return;
    std::vector<std::string> shown = plain;
    if (m_output->colour()) {
        shown = BoardText::render(board, true);
        shown.insert(shown.begin(), plain.front());
    }
    // Stored before the legend is added; with it, the next comparison would differ and print the
    // same board twice.
    m_shown = plain;
    if (!*m_legendShown) {
        *m_legendShown = true;
        BoardText::appendLegend(&plain, &shown);
    }
    m_output->block(plain, shown);
}

void ReplayReport::update() {
    show(false);
}

void ReplayReport::showAll() {
    show(true);
}
