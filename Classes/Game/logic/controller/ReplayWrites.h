#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace JunQi {
class Ans_Replay;
}

// The replay writes of one game, run on the write queue so that the frame a
// game ends in does not wait for up to 64 files and their syncs. The
// controller keeps one of these per game; the jobs hold it too, so a job
// finishing after a new game has begun reports into the old game's record,
// which nobody reads any more.
//
// Threads: start() and takeLast() on the main thread; the jobs finish on the
// write thread. m_mutex guards m_pending and m_last.
class ReplayWrites : public std::enable_shared_from_this<ReplayWrites> {
public:
    // Queues the files of the answer (ReplayWriter::write) for the user and
    // game id.
    void start(std::shared_ptr<const JunQi::Ans_Replay> replay, int userId, int gameId);
    // Waits until every write started here has finished, then answers the
    // bare name of the last file written since the previous call, empty when
    // none was.
    std::string takeLast();
    // Writes started and not yet finished.
    int pending();

private:
    void finish(const std::string& last);

    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_pending = 0;
    std::string m_last;
};
