/*
 * Lets a test compare what the controller did to the screen with a plain list of strings. The
 * overrides format their arguments with n, b and cell and hand the line to add, which appends it
 * to `lines`; take empties that list, so each take covers only the calls after the one before.
 * Placements and boards are copied into members before their line is added. Those copies hold the
 * latest call's values and, like userActions, are not reset by take.
 */
#pragma once

#include <string>
#include <vector>

#include "ChessTypes.h"
#include "IGameLayer.h"

// A game screen that writes every call the controller makes as one line,
// arguments in the order passed ("setTimer 1 20"); boards and lists are
// kept apart for the tests that look into them.
class RecordingGameLayer : public IGameLayer {
public:
    using Lines = std::vector<std::string>;

    void initGameLayer() override { add("initGameLayer"); }
    void setPlayerInfo(int viewSeat, PlayerInfo* player) override {
        // The name is copied into the line and the pointer is not kept, so a later change to the
        // record does not alter what was recorded. A null player gives "setPlayerInfo 0 null"
        // instead of a crash.
        add("setPlayerInfo " + n(viewSeat) + " " + (player ? player->NickName : "null"));
    }
    void clearPlayerInfo(int viewSeat) override { add("clearPlayerInfo " + n(viewSeat)); }
    void setPlayerReady(int viewSeat, bool ready) override {
        add("setPlayerReady " + n(viewSeat) + " " + b(ready));
    }
    void setGameState(int state, bool animate, int seconds) override {
        add("setGameState " + n(state) + " " + b(animate) + " " + n(seconds));
    }
    void setPlacementState(bool sent) override { add("setPlacementState " + b(sent)); }
    void setTimer(int viewSeat, int seconds) override {
        add("setTimer " + n(viewSeat) + " " + n(seconds));
    }
    void addTimeOutNum(int count, int mode) override {
        add("addTimeOutNum " + n(count) + " " + n(mode));
    }
    void setPeaceTime(int count, int mode) override {
        add("setPeaceTime " + n(count) + " " + n(mode));
    }
    void setPlacement(std::vector<tagChessItem> cells, std::vector<ChessPoint> points) override {
        placedCells = cells;
        placedPoints = points;
        // The line holds only the number of cells; a test that cares about the cells or the points
        // reads the two copies.
        add("setPlacement " + n(static_cast<int>(cells.size())));
    }
    void placementFinish(eGameTips tip) override { add("placementFinish " + n(tip)); }
    void showGameTips(eGameTips tip, int a, int c) override {
        add("showGameTips " + n(tip) + " " + n(a) + " " + n(c));
    }
    void setUserAction(ChessPoint from, ChessPoint to, ChessAction outcome, tagChessItem survivor,
                       std::vector<ChessPoint> path) override {
        ++userActions;
        // A move with outcome 0 and survivor {2,5,2} reads "setUserAction (1,3) (1,4) 0 {2,5,2}".
        // The path's cells follow in their order, and an empty path adds nothing.
        std::string line = "setUserAction " + cell(from) + " " + cell(to) + " " + n(outcome) +
                           " {" + n(survivor.color) + "," + n(survivor.code) + "," +
                           n(survivor.state) + "}";
        for (const ChessPoint& p : path) line += " " + cell(p);
        add(line);
    }
    void showChess(int x, int y, int code) override {
        add("showChess " + n(x) + " " + n(y) + " " + n(code));
    }
    void confirmPeace() override { add("confirmPeace"); }
    void canNotPeaceOrLoss(int kind, int reason) override {
        add("canNotPeaceOrLoss " + n(kind) + " " + n(reason));
    }
    void makeReconnect(const tagChessItem board[kBoardWidth][kBoardHeight], int gameTime,
                       int steps) override {
        copyBoard(board);
        add("makeReconnect " + n(gameTime) + " " + n(steps));
    }
    void showResult(const tagChessItem board[kBoardWidth][kBoardHeight], int isWin,
                    int resultInfo, int coins, std::string names[2]) override {
        // The copy must be made during the call, because the array belongs to the caller. `names`
        // is really a pointer and must lead to two strings, as both are read.
        copyBoard(board);
        add("showResult " + n(isWin) + " " + n(resultInfo) + " " + n(coins) + " " + names[0] +
            " " + names[1]);
    }
    void resetTotalSteps() override { add("resetTotalSteps"); }
    void initTableInfo() override { add("initTableInfo"); }
    void enterGame() override { add("enterGame"); }
    // Only the length is recorded, so an empty body reads "gameMessage 0" and two bodies of equal
    // length look the same.
    void gameMessage(std::string bytes) override { add("gameMessage " + n(static_cast<int>(bytes.size()))); }
    void StartShowChat(int viewSeat, std::string text) override {
        add("StartShowChat " + n(viewSeat) + " " + text);
    }
    void ShowExp(int viewSeat, int number) override {
        add("ShowExp " + n(viewSeat) + " " + n(number));
    }

    // The calls since the last take, and forgets them.
    Lines take() {
        Lines out;
        // Swapping with an empty list hands the lines over and leaves the member empty in one
        // step.
        out.swap(lines);
        return out;
    }

    Lines lines;
    int userActions = 0;  // setUserAction calls, ever
    std::vector<tagChessItem> placedCells;
    std::vector<ChessPoint> placedPoints;
    tagChessItem board[kBoardWidth][kBoardHeight] = {};

private:
    void add(const std::string& line) { lines.push_back(line); }
    // An array parameter is a pointer to columns and cannot be assigned whole, hence the loop over
    // the cells. Inside this method `b` is the board and hides the static b below.
    void copyBoard(const tagChessItem b[kBoardWidth][kBoardHeight]) {
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kBoardHeight; ++y) board[x][y] = b[x][y];
    }
    static std::string n(int v) { return std::to_string(v); }
    static std::string b(bool v) { return v ? "true" : "false"; }
    static std::string cell(ChessPoint p) { return "(" + n(p.x) + "," + n(p.y) + ")"; }
};
