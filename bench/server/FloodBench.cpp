// A server that floods one link for a few seconds, against the link's real
// network thread and a pump at 60 frames a second: memory must stay flat
// while the server sends far more than the main thread handles (one message
// a frame), and every frame handled must be the next one sent.
//
// Flood/tiny: 18-byte frames. Flood/gzip4MiB: 8 KB-ish gzip frames that
// inflate to almost 4 MiB each. Counters: frames sent (whole frames the
// kernel took) and handled, the most the receive queue held (messages, MiB),
// and the resident memory after the first second, at its highest after that
// and at the end (rss_first_mb, rss_max_mb, rss_end_mb): flat means no growth
// once the queue is full.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "GameServer.h"
#include "GameServerManager.h"
#include "Log.h"
#include "Normal.pb.h"
#include "TestFrame.h"
#include "TestGameServer.h"

using testing_support::TestFrame;
using testing_support::TestGameServer;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);

double residentMiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

std::string tinyFrame() {
    return TestFrame::answer(305, std::string("\x08\x00", 2));
}

std::string inflatingFrame() {
    tutorial::Ans_NormalReturn m;
    m.set_retcode(0);
    m.set_retmsg(std::string((4u << 20) - 1024, 'z'));
    return TestFrame::gzipAnswer(101, m.SerializeAsString());
}

void Flood(benchmark::State& state, std::string (*makeFrame)(), int cmdId) {
    const std::string frame = makeFrame();
    // Many frames a write, so the sender is never the bottleneck.
    std::string chunk;
    while (chunk.size() < 64 * 1024) chunk += frame;
    const long framesPerChunk = static_cast<long>(chunk.size() / frame.size());

    const std::string handledLine = "parse message cmdId:" + std::to_string(cmdId);
    std::atomic<long> handled{0};
    engine::setLogSink([&](std::string_view line) {
        if (line == handledLine) ++handled;
    });

    for (auto _ : state) {
        TestGameServer server;
        std::atomic<bool> stop{false};
        std::atomic<long> sent{0};
        size_t mostMessages = 0, mostBytes = 0;
        double rssFirst = 0, rssMax = 0, rssEnd = 0;
        {
            GameServerManager map;
            map.addGameServer(1, 7, "127.0.0.1", server.port(), true, nullptr);
            GameServer* link = map.getGameServer(1, 7);
            map.startNetworkThread();
            if (!server.waitForConnection(1)) {
                state.SkipWithError("no loopback connection");
                break;
            }
            // A blocking send: it waits while we do not read, and fails once
            // the map has closed the connection.
            std::thread sender([&] {
                while (!stop && server.send(chunk)) sent += framesPerChunk;
            });
            Clock::time_point start = Clock::now();
            Clock::time_point next = start;
            while (Clock::now() - start < std::chrono::seconds(4)) {
                map.onGameServerUpdate();
                mostMessages = std::max(mostMessages, link->queuedMessages());
                mostBytes = std::max(mostBytes, link->queuedBytes());
                double rss = residentMiB();
                if (Clock::now() - start < std::chrono::seconds(1))
                    rssFirst = rss;
                else
                    rssMax = std::max(rssMax, rss);
                rssEnd = rss;
                next += kFrame;
                std::this_thread::sleep_until(next);
            }
            stop = true;
            // Leaving the scope closes the connection: the sender's write fails.
            map.delGameServer(1, 7);
            sender.join();
        }
        state.counters["sent"] = static_cast<double>(sent);
        state.counters["handled"] = static_cast<double>(handled);
        state.counters["queue_max"] = static_cast<double>(mostMessages);
        state.counters["queue_max_mb"] = static_cast<double>(mostBytes) / (1024.0 * 1024.0);
        state.counters["rss_first_mb"] = rssFirst;
        state.counters["rss_max_mb"] = rssMax;
        state.counters["rss_end_mb"] = rssEnd;
        handled = 0;
    }
    engine::setLogSink({});
}

BENCHMARK_CAPTURE(Flood, tiny, &tinyFrame, 305)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Flood, gzip4MiB, &inflatingFrame, 101)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
