#pragma once

#include <string>

namespace JunQi {
class Ans_Replay;
}

// Turns a recorded game from the server (JunQi::Ans_Replay) into replay
// files: one JSON document per game, in the replay folder of the game id,
// each ending after an action 1 (the end of a game) or at the end of the list.
//
// A document: {"actions":[{"action","endX","endY","result","startX","startY",
// "step"}...],"base":{"camp","chessBoard","date","filename","nickName",
// "result"}}, compact, members in the byte order of their names, one line
// feed at the end. Cells are in the recording player's local view (the
// replay's own camp): (x - 1, y - 1) for camp 0, (5 - x, 12 - y) otherwise.
//
// The file name is the end time, the file's number within the answer, "_",
// the user id and ".json". Only letters, digits and "_" of the end time are
// kept, so no server text can name a path; a file is written through a
// temporary file and renamed, so a crash never leaves half a replay.
//
// Threads: any one thread at a time; the controller runs write() on the write
// queue's thread (ReplayWrites).
class ReplayWriter {
public:
    // One answer writes at most this many files; the rest is dropped.
    static const int kMaxFilesPerAnswer = 64;

    // Writes the files of one answer; answers the bare name of the last file
    // written, empty when none was (no actions, or every write failed).
    static std::string write(const JunQi::Ans_Replay& replay, int userId, int gameId);

    static std::string fileName(const std::string& endTime, int number, int userId);
    // The document of the actions [first, end) under the given file name.
    static std::string document(const JunQi::Ans_Replay& replay, int first, int end,
                                const std::string& name);
};
