/*
 * Builds the game server and the HTTP services over one loaded data set and takes them down again.
 * start creates the parts in the order they depend on each other, and stop copes with a start that
 * failed halfway. In between, changeProfile and creditPurchase pass their work through
 * m_frames->call and return the protocol's reason text.
 */
#include "LocalServer.h"

#include <mutex>

#include "GameIds.h"

namespace localserver {

LocalServer::~LocalServer() {
    stop();
}

bool LocalServer::start(const Options& options, std::string* error) {
    // One line at a time from the serving threads.
    auto lock = std::make_shared<std::mutex>();
    // Copies of m_log share the one mutex through the shared_ptr, so their lines still exclude
    // each other.
    auto sink = options.log;
    m_log = [lock, sink](const std::string& line) {
        if (!sink) return;
        std::lock_guard<std::mutex> guard(*lock);
        sink(line);
    };
    if (!m_data.load(options.dataFolder, error)) return false;
    m_protocol = std::make_unique<GameProtocol>(m_data, m_log, options.game, options.wallClock);
    m_frames = std::make_unique<FrameServer>(m_protocol.get(), options.frameLimits, m_log);
    if (options.faults.on()) {
        m_faults = std::make_unique<FaultInjector>(options.faults);
        // The lambdas below keep this bare pointer. m_faults is declared before m_protocol and
        // m_frames, so it is destroyed after them.
        FaultInjector* faults = m_faults.get();
        m_protocol->setLoginRefusal([faults] { return faults->refuseLogin(); });
        m_frames->setFaults(faults, [](const LocalFrame& answer) {
            return GameProtocol::errorFrame(answer.cmdId, static_cast<uint32_t>(answer.extra),
                                            game_ids::kFaultMode, "an error on purpose (fault mode)");
        });
        m_log("fault mode: " + FaultInjector::describe(options.faults));
    }
    // Comes before the HTTP services because they are given the port really taken, which for
    // gamePort 0 is known only now.
    if (!m_frames->start(options.gamePort, error)) return false;
    RecordDesk* desk = this;
    m_http = std::make_unique<HttpServices>(m_data, m_log, options.httpLimits, desk);
    return m_http->start(options.httpPort, m_frames->port(), error);
}

std::string LocalServer::changeProfile(const GameProtocol::ProfileChange& change) {
    std::string why;
    bool ran = m_frames->call(
        [&](std::vector<FrameHandler::Out>& out) { why = m_protocol->changeProfile(change, out); },
        kDeskMillis);
    return ran ? why : "the game server did not answer in time";
}

std::string LocalServer::creditPurchase(const GameProtocol::Purchase& purchase, int* coin) {
    std::string why;
    bool ran = m_frames->call(
        [&](std::vector<FrameHandler::Out>& out) {
            why = m_protocol->creditPurchase(purchase, out, coin);
        },
        kDeskMillis);
    return ran ? why : "the game server did not answer in time";
}

void LocalServer::stop() {
    // HTTP stops first, since its requests reach the records through m_frames.
    if (m_http) m_http->stop();
    if (m_frames) m_frames->stop();
}

}  // namespace localserver
