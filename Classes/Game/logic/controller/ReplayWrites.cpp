/*
 * Counts writes in as they are queued and out as they finish, so that takeLast can block until the
 * count is back at zero.
 */
#include "ReplayWrites.h"

#include "JunQi.pb.h"
#include "ReplayWriter.h"
#include "WriteQueue.h"

void ReplayWrites::start(std::shared_ptr<const JunQi::Ans_Replay> replay, int userId,
                         int gameId) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before the job is posted, so a takeLast right after start already waits for it.
        ++m_pending;
    }
    WriteQueue::instance()->post([self = shared_from_this(), replay, userId, gameId] {
        self->finish(ReplayWriter::write(*replay, userId, gameId));
    });
}

void ReplayWrites::finish(const std::string& last) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty name leaves the one from an earlier write in place.
    if (!last.empty()) m_last = last;
    --m_pending;
    m_done.notify_all();
}

std::string ReplayWrites::takeLast() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_pending == 0; });
    std::string last;
    last.swap(m_last);
    return last;
}

int ReplayWrites::pending() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}
