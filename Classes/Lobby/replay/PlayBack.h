#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "MList.h"
#include "PlayBackModel.h"

namespace Json {
class Value;
}

// The replay store: reads the replay files the game controller writes into
// the replay folder ("F" + the game id under the writable path) into records,
// keeps them for the life of the process and deletes files on request. One
// store for the process (getInstance), made on first use by the replay viewer.
//
// Every file is checked before it becomes a record: at most kMaxFileBytes,
// JSON whose members have the kinds the writer gives them (a member of
// another kind counts as missing), at most kMaxActions actions, each an
// object, a move's cells on the board and its step within 0 to kMaxStep, and
// a starting board of exactly 60 piece codes 0 to 12. A file that fails is
// skipped with one log line "replay <path> skipped: <reason>" and tried
// again on the next pass; it never stops the others. A file named as the
// writer's temporary file ("<name>.tmp") is no replay: a write killed before
// its rename leaves it, and the pass that finds it removes it.
//
// Threads: main thread only.
class PlayBack {
public:
    static constexpr size_t kMaxFileBytes = 1024 * 1024;
    static constexpr int kMaxActions = 4096;
    static constexpr int kMaxStep = 65535;
    static constexpr int kBoardFields = 60;

    static PlayBack* getInstance();
    // Drops the one store; the next getInstance makes a fresh one (tests).
    static void destroyInstance();

    PlayBack() = default;
    PlayBack(const PlayBack&) = delete;
    PlayBack& operator=(const PlayBack&) = delete;

    // Loads every file of the replay folder not loaded yet, in listing order,
    // and removes the temporary files of unfinished writes. Both this and
    // clearData() first wait for the replay writes still queued.
    void initData();
    // Forgets the record with that path and deletes its file; with an empty
    // name forgets every record and deletes every file of the folder.
    void clearData(std::string name);

    const std::vector<PlayBackModel>& records() const { return m_records; }
    const std::vector<std::string>& loaded() const { return m_loaded; }
    // The folder of the configured game id.
    static std::string folder();

    // The record of one file's bytes; false (with the reason) when the file
    // is no replay or fails a bound.
    static bool readRecord(const std::string& bytes, const std::string& path, PlayBackModel* out,
                           std::string* reason);
    // The 60 codes of a starting board ("|" between them); false unless there
    // are exactly 60, each a decimal 0 to 12.
    static bool decodeBoard(const std::string& text, int codes[kBoardFields]);

    // The list operations of the action lists.
    static std::shared_ptr<MList> InitList();
    static std::unique_ptr<MoveNode> MakeNode(int step);
    // Fills a node from one action object: a missing (or wrongly typed)
    // integer reads as 0, a missing result as empty.
    static std::unique_ptr<MoveNode> MakeNode(const Json::Value& action);
    static void InsterNode(MList& list, std::unique_ptr<MoveNode> node);
    static const MoveNode* GetHead(const MList& list) { return list.head(); }
    static const MoveNode* GetTail(const MList& list) { return list.tail(); }
    static int GetSize(const MList& list) { return list.size(); }
    static const MoveNode* GetNext(const MoveNode* node) { return node ? node->next : nullptr; }
    static const MoveNode* GetPrevious(const MoveNode* node) {
        return node ? node->previous : nullptr;
    }
    static bool IsEmpty(const MList& list) { return list.empty(); }

private:
    // The file's bytes, or false (with the reason) past the size bound or
    // when it cannot be read.
    static bool readFile(const std::string& path, std::string* bytes, std::string* reason);

    std::vector<PlayBackModel> m_records;
    std::vector<std::string> m_loaded;
    std::unordered_set<std::string> m_loadedSet;  // the same paths, for the lookup
};
