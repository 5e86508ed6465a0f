/*
 * Turns replay files into checked records and keeps them in memory beside the list of paths they
 * came from. initData lists the folder, and each new path goes through readFile for the bytes and
 * then readRecord for the checks; only a record that passes both is stored. clearData undoes this
 * for one path or for all, in memory first and then on disk. Both wait for the write queue before
 * listing the folder, so that the listing does not race with a replay being written.
 */
#include "PlayBack.h"

#include <json/value.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "CFile.h"
#include "GameConfig.h"
#include "JsonRead.h"
#include "Log.h"
#include "StringUtil.h"
#include "WriteQueue.h"

namespace {

// A static inside a function is built on first use, and holding a unique_ptr lets destroyInstance
// empty it so that getInstance can fill it again.
std::unique_ptr<PlayBack>& instance() {
    static std::unique_ptr<PlayBack> store;
    return store;
}

const int kActionMove = 0;
const int kLastColumn = 4;
const int kLastRow = 11;
const int kLastCode = 12;

// What the replay writer's atomic write names its file until the rename.
const char* const kTemporarySuffix = ".tmp";

// The strict size test keeps path.size() - n from wrapping around on a short path. "a.json.tmp"
// matches; a path that is just ".tmp" does not.
bool isTemporary(const std::string& path) {
    const size_t n = std::char_traits<char>::length(kTemporarySuffix);
    return path.size() > n && path.compare(path.size() - n, n, kTemporarySuffix) == 0;
}

// Columns 0 to 4 and rows 0 to 11 make 5 x 12 = 60 cells, the same number as kBoardFields.
bool onBoard(int x, int y) {
    return x >= 0 && x <= kLastColumn && y >= 0 && y <= kLastRow;
}

// A value a file may hold: roughly ten per action, plus the base.
engine::JsonLimits fileLimits() {
    engine::JsonLimits limits;
    limits.maxDepth = 8;
    limits.maxBytes = PlayBack::kMaxFileBytes;
    // With 4096 actions this allows 4096 * 10 + 64 = 41024 values, so the parser gives up on an
    // oversized document before readRecord counts its actions.
    limits.maxValues = static_cast<size_t>(PlayBack::kMaxActions) * 10 + 64;
    return limits;
}

}  // namespace

PlayBack* PlayBack::getInstance() {
    if (!instance()) instance() = std::make_unique<PlayBack>();
    return instance().get();
}

void PlayBack::destroyInstance() {
    instance().reset();
}

std::string PlayBack::folder() {
    // Without a configuration the folder is that of game id 0.
    return CFile::getInstance()->getResPath(g_pGameConfig ? g_pGameConfig->getGameID() : 0);
}

std::shared_ptr<MList> PlayBack::InitList() {
    return std::make_shared<MList>();
}

std::unique_ptr<MoveNode> PlayBack::MakeNode(int step) {
    auto node = std::make_unique<MoveNode>();
    node->step = step;
    return node;
}

std::unique_ptr<MoveNode> PlayBack::MakeNode(const Json::Value& action) {
    auto node = MakeNode(engine::jsonValue(action, "step", 0));
    node->action = engine::jsonValue(action, "action", 0);
    node->result = engine::jsonValue(action, "result", "");
    node->startX = engine::jsonValue(action, "startX", 0);
    node->startY = engine::jsonValue(action, "startY", 0);
    node->endX = engine::jsonValue(action, "endX", 0);
    node->endY = engine::jsonValue(action, "endY", 0);
    return node;
}

void PlayBack::InsterNode(MList& list, std::unique_ptr<MoveNode> node) {
    list.append(std::move(node));
}

// Codes are written as they are checked, so after a false result the array may be partly filled
// and must not be used.
bool PlayBack::decodeBoard(const std::string& text, int codes[kBoardFields]) {
    std::vector<std::string> fields;
    StringUtil::split(text, "|", fields);
    if (fields.size() != static_cast<size_t>(kBoardFields)) return false;
    for (int i = 0; i < kBoardFields; ++i) {
        const std::string& f = fields[i];
        // The length and digit tests come before std::stoi, which would throw on an empty or
        // non-numeric field. "7", "07" and "12" pass; "+1" and "007" stop here, and "13" falls to
        // the range test below.
        if (f.empty() || f.size() > 2 ||
            !std::all_of(f.begin(), f.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        codes[i] = std::stoi(f);
        if (codes[i] > kLastCode) return false;
    }
    return true;
}

bool PlayBack::readFile(const std::string& path, std::string* bytes, std::string* reason) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        *reason = "cannot be read";
        return false;
    }
    // The size is tested before the file is opened, so an oversized file costs no read. The cast
    // makes the comparison unsigned.
    if (static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        *reason = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *reason = "cannot be read";
        return false;
    }
    // One byte more than the bound tells a file that grew since the stat.
    bytes->resize(kMaxFileBytes + 1);
    size_t got = std::fread(&(*bytes)[0], 1, bytes->size(), file);
    std::fclose(file);
    // Shrinks the buffer to what was really read; without it the parser would see trailing zero
    // bytes.
    bytes->resize(got);
    if (got > kMaxFileBytes) {
        *reason = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    return true;
}

// Works on a local record and moves it into *out only after the last check, so a refused file
// leaves the caller's record untouched. Each false return has set the reason that initData logs.
bool PlayBack::readRecord(const std::string& bytes, const std::string& path, PlayBackModel* out,
                          std::string* reason) {
    // A first byte of zero counts as empty too, so a file of zeros is reported as such rather than
    // as bad JSON.
    if (bytes.empty() || bytes[0] == '\0') {
        *reason = "empty";
        return false;
    }
    Json::Value root;
    if (!engine::parseJson(bytes, path, &root, fileLimits())) {
        *reason = "not JSON within the bounds";
        return false;
    }
    const Json::Value* actions = engine::jsonArray(root, "actions");
    if (!root.isObject() || (!root.isMember("base") && !root.isMember("actions")) || !actions) {
        *reason = "no replay (no \"actions\" array)";
        return false;
    }
    if (actions->size() > static_cast<Json::ArrayIndex>(kMaxActions)) {
        *reason = "more than " + std::to_string(kMaxActions) + " actions";
        return false;
    }
    auto list = InitList();
    // Highest step among the moves alone. Moves with steps 1, 2 and 3 followed by an end with step
    // 4 give 3.
    int maxStep = 0;
    for (Json::ArrayIndex i = 0; i < actions->size(); ++i) {
        const Json::Value& a = (*actions)[i];
        if (!a.isObject()) {
            *reason = "action " + std::to_string(i) + " is not an object";
            return false;
        }
        auto node = MakeNode(a);
        // The step is checked for every kind of action, while cells off the board refuse the file
        // only for a move.
        if (node->step < 0 || node->step > kMaxStep) {
            *reason = "action " + std::to_string(i) + " has step " + std::to_string(node->step);
            return false;
        }
        const bool startOn = onBoard(node->startX, node->startY);
        const bool endOn = onBoard(node->endX, node->endY);
        if (node->action == kActionMove) {
            if (!startOn || !endOn) {
                *reason = "move " + std::to_string(i) + " leaves the board";
                return false;
            }
            maxStep = std::max(maxStep, node->step);
        } else if (!startOn || !endOn) {
            // Ends and notices carry the last move's cells; one without a
            // cell on the board simply marks none.
            node->startX = node->startY = node->endX = node->endY = -1;
        }
        // Nodes are appended in array order; the steps are not used for sorting.
        InsterNode(*list, std::move(node));
    }

    // Stands in when "base" is missing, and is static so that the reference below stays valid. All
    // fields then take their defaults, and the empty board text makes decodeBoard refuse the file.
    static const Json::Value kNoBase(Json::objectValue);
    const Json::Value* found = engine::jsonObject(root, "base");
    const Json::Value& base = found ? *found : kNoBase;
    PlayBackModel record;
    record.date = engine::jsonValue(base, "date", "");
    record.nickName = engine::jsonValue(base, "nickName", "");
    record.chessBoard = engine::jsonValue(base, "chessBoard", "");
    record.filename = engine::jsonValue(base, "filename", "");
    record.result = engine::jsonValue(base, "result", 0);
    record.camp = engine::jsonValue(base, "camp", 0);
    // The codes serve only as a check here; the record keeps the board as text.
    int codes[kBoardFields];
    if (!decodeBoard(record.chessBoard, codes)) {
        *reason = "no starting board of 60 piece codes";
        return false;
    }
    record.maxStep = maxStep;
    record.actions = std::move(list);
    record.path = path;
    *out = std::move(record);
    return true;
}

// Can be called again at any time: known paths are passed over, so a later call adds just the new
// replays at the end of the list.
void PlayBack::initData() {
    // Replays are written on the write queue's thread and queued from this
    // one: once it is idle, no write is under way until this pass is over.
    WriteQueue::instance()->waitIdle();
    const std::vector<std::string> files = CFile::getInstance()->getFiles(folder());
    for (const std::string& path : files) {
        if (isTemporary(path)) {
            // Left by a write that never reached its rename (the process
            // died in it): none is under way now, so the file is stale.
            engine::log("replay %s removed: an unfinished write", path.c_str());
            std::remove(path.c_str());
            continue;
        }
        // The set is consulted only while there are records; with none, every listed file is read.
        if (!m_records.empty() && m_loadedSet.count(path)) continue;
        std::string bytes, reason;
        PlayBackModel record;
        // The || stops at the first failure, so readRecord sees only bytes that were read in full,
        // and the reason is that of the step that failed. The path is not remembered, which is
        // what makes the next pass try it again.
        if (!readFile(path, &bytes, &reason) || !readRecord(bytes, path, &record, &reason)) {
            engine::log("replay %s skipped: %s", path.c_str(), reason.c_str());
            continue;
        }
        // Record, path and set entry are added together; clearData has to remove all three, or a
        // deleted path would still count as loaded.
        m_records.push_back(std::move(record));
        m_loaded.push_back(path);
        m_loadedSet.insert(path);
    }
}

// The name is a copy on purpose of use: it stays valid even when the caller passes the path held
// by the very record erased below.
void PlayBack::clearData(std::string name) {
    // A replay still being written would come back after its deletion.
    WriteQueue::instance()->waitIdle();
    const std::vector<std::string> files = CFile::getInstance()->getFiles(folder());
    if (name.empty()) {
        m_records.clear();
        m_loaded.clear();
        m_loadedSet.clear();
        CFile::getInstance()->deleteResFile(files, "");
        return;
    }
    auto record = std::find_if(m_records.begin(), m_records.end(),
                               [&](const PlayBackModel& r) { return r.path == name; });
    if (record != m_records.end()) m_records.erase(record);
    auto path = std::find(m_loaded.begin(), m_loaded.end(), name);
    if (path != m_loaded.end()) {
        m_loaded.erase(path);
        // The set entry goes only when the vector holds no further copy of the path, so the two
        // keep agreeing on what is loaded.
        if (std::find(m_loaded.begin(), m_loaded.end(), name) == m_loaded.end())
            m_loadedSet.erase(name);
    }
    // Only the file of that very path: a path that merely contains the name
    // (another replay's, a longer name) is not this replay's.
    std::vector<std::string> gone;
    std::copy_if(files.begin(), files.end(), std::back_inserter(gone),
                 [&](const std::string& f) { return f == name; });
    // When the listing has no such file, the list passed on is empty, though the record has
    // already been forgotten.
    CFile::getInstance()->deleteResFile(gone, name);
}
