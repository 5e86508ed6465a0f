#pragma once

#include <deque>
#include <string>
#include <vector>

#include "CThread.h"
#include "DownRes.h"
#include "GameEventProducer.h"
#include "IGameEvent.h"

// The resource-pack downloader. Requests are queued and handled one by one on
// a worker thread: a pack file "R<game>_<module>_<version>_<variant>.zip" is
// looked for in the game's folder (writable path + "V" + game id + "/"); a
// missing one is downloaded (older packs of the same game and module are
// removed first) and every pack is then unzipped into that folder.
//
// Events, all with argument 0, reach the listeners on the main thread in the
// order they happened, each with its own copy of the data: 400 download
// failed, 401 download finished, 403 unzipped (DownRes), 404 unzip failed
// (DownRes), 405 pack already present (DownRes), 406 progress (DownProgress).
// A pack that fails to unzip (not a zip, damaged, or with an entry that would
// land outside the folder) is removed, so the next request fetches it again
// and isFileExist() never reports a pack that failed.
//
// Threads: downResFile(), the listener calls and the name helpers are for the
// main thread; Run() and onGameEvent() run on the download thread. The queue
// and the busy flag are guarded by one process-wide mutex, never held during a
// download or an unzip. A worker thread runs while the queue has requests; it
// ends when the queue is empty, and a request that finds it ending joins it
// before starting the next one, so no request is left waiting.
class GameResDown : public IGameEvent, public GameEventProducer, public CThread {
public:
    static GameResDown* instance();

    GameResDown(const GameResDown&) = delete;
    GameResDown& operator=(const GameResDown&) = delete;

    // Queues one pack and starts the worker when it is idle. A download past
    // the limits (by default 256 MiB and 10 minutes) fails (400).
    void downResFile(std::string url, int gameid, int version, std::string module,
                     std::string variant,
                     const engine::TransferLimits& limits = engine::TransferLimits::forPacks());

    // The pack file is in the game's folder.
    bool isFileExist(int gameid, int version, std::string module, std::string variant);
    // Writable path + "V" + game id + "/" (not created here).
    std::string getResPath(int gameid);
    // "R%d_%s_%d_%s.zip", at most 63 characters.
    std::string getFileName(int gameid, int version, std::string module, std::string variant);
    std::vector<std::string> getFiles(std::string folder);
    void deleteResFile(std::vector<std::string> paths, std::string text);
    bool isFileExist(std::string path);
    bool isFile(std::string path);

    void Run() override;
    // The downloader's events, on the download thread.
    void onGameEvent(int arg, int id, void* data) override;

    // Tests: called on the download thread after a run has given up the busy
    // flag, just before the thread ends. Null removes it.
    using RunEndHook = void (*)();
    static void setRunEndHookForTest(RunEndHook hook);

private:
    GameResDown();
    ~GameResDown() override;

    void handleCurrent();
    void unzipCurrent();
    void post(int id);
    template <class Data>
    void post(int id, const Data& data);

    DownRes m_curRes;             // download thread only
    std::deque<DownRes> m_queue;  // guarded by the queue mutex
    bool m_busy = false;          // guarded by the queue mutex
};
