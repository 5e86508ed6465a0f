/*
 * Splits one server answer into single games and saves each as its own JSON file. The write step
 * walks the action list once, cutting after each game-end action, then names the slice, builds its
 * document and hands both to CFile. All games of an answer share its end time, camp, nickname and
 * result; only the actions, the number and the file name differ. No state is kept between calls.
 */
#include "ReplayWriter.h"

#include <json/json.h>

#include <cstdint>

#include "CFile.h"
#include "CGameLogic.h"
#include "JunQi.pb.h"
#include "Log.h"

namespace {

// The end of a recorded game.
const int kActionGameEnd = 1;

// A server cell in the recording player's view, wide: the numbers are the
// server's and are written as they come out.
int64_t localX(int64_t x, int camp) {
    // For camp 0, x 1 to 5 becomes 0 to 4; for the other camp the board is turned, so x 5 becomes
    // 0 and x 1 becomes 4. Nothing is clamped: x 0 gives -1 or 5.
    return camp == 0 ? x - 1 : 5 - x;
}

int64_t localY(int64_t y, int camp) {
    return camp == 0 ? y - 1 : 12 - y;
}

bool keptInName(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

// End time "12:30", number 0 and user 7 give "12300_7.json". The number keeps games of one answer
// from overwriting each other.
std::string ReplayWriter::fileName(const std::string& endTime, int number, int userId) {
    std::string time;
    for (char c : endTime)
        if (keptInName(c)) time += c;
    std::string name = time + std::to_string(number) + "_" + std::to_string(userId) + ".json";
    CGameLogic::createFileName(name);
    return name;
}

std::string ReplayWriter::document(const JunQi::Ans_Replay& replay, int first, int end,
                                   const std::string& name) {
    const int camp = replay.camp();
    Json::Value actions(Json::arrayValue);
    for (int i = first; i < end; ++i) {
        const JunQi::ActionInfos& a = replay.actions(i);
        Json::Value action(Json::objectValue);
        action["action"] = a.action();
        action["endX"] = Json::Int64(localX(a.endx(), camp));
        action["endY"] = Json::Int64(localY(a.endy(), camp));
        action["result"] = a.result();
        action["startX"] = Json::Int64(localX(a.startx(), camp));
        action["startY"] = Json::Int64(localY(a.starty(), camp));
        action["step"] = a.step();
        actions.append(action);
    }
    Json::Value base(Json::objectValue);
    // The file has its own camp numbering: camp 0 is stored as 2, any other as 1.
    base["camp"] = camp == 0 ? 2 : 1;
    base["chessBoard"] = replay.chessboard();
    base["date"] = replay.gameendtime();
    base["filename"] = name;
    base["nickName"] = replay.armynickname();
    base["result"] = replay.result();
    Json::Value root(Json::objectValue);
    root["actions"] = actions;
    root["base"] = base;

    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, root) + "\n";
}

std::string ReplayWriter::write(const JunQi::Ans_Replay& replay, int userId, int gameId) {
    std::string last;
    const int count = replay.actions_size();
    int i = 0;
    for (int n = 0; i < count; ++n) {
        if (n == kMaxFilesPerAnswer) {
            engine::log("replay: more than %d games in one answer; the rest dropped",
                        kMaxFilesPerAnswer);
            break;
        }
        const int first = i;
        // The index moves past the action just tested, so the end action stays in its game and
        // every pass takes at least one. Actions 0, 0, 1, 0 give the slices [0, 3) and [3, 4).
        while (i < count && replay.actions(i++).action() != kActionGameEnd) {
        }
        std::string name = fileName(replay.gameendtime(), n, userId);
        // A failed write does not stop the loop, and the name of the last success is kept.
        if (CFile::getInstance()->saveFile(name, document(replay, first, i, name), gameId))
            last = name;
        else
            engine::log("replay: %s not written", name.c_str());
    }
    return last;
}
