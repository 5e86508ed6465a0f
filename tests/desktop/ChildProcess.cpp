/*
 * Starts a program with fork and exec and turns its standard output into lines, with a deadline on
 * the reading. Bytes go from the pipe through readChunk into m_pending; readLine cuts them at
 * newlines and keeps each line in m_lines. A negative m_out means the output has ended, which the
 * single and the group waits both test. finish reaps the process and sets m_ended, after which no
 * signal is sent.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace desktop_test {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because a negative timeout would make poll wait without end.
int millisLeft(Clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& stderrFile)
    : m_stderrFile(stderrFile) {
    int pipeFds[2];
    // Close-on-exec keeps these ends out of programs started later; a write end held there would
    // delay the end of output. The dup2 copies below lose the flag, so they survive the exec.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    int errFd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (errFd < 0) throw std::runtime_error("cannot write " + stderrFile);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid < 0) throw std::runtime_error("fork");
    // If execv fails, the child leaves with 127, which finish reports as its exit code; _exit
    // skips the exit handlers copied from the parent.
    if (m_pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(errFd);
    ::close(pipeFds[1]);
    m_out = pipeFds[0];
}

ChildProcess::~ChildProcess() {
    if (!m_ended) {
        terminate();
        finish(10000);
    }
    if (m_out >= 0) ::close(m_out);
}

bool ChildProcess::readLine(std::string* line, int limitMillis) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMillis);
    for (;;) {
        // Pending text is searched before the pipe is tried, so lines already read come out even
        // with a limit of 0 or after the close. A chunk "a\nb" yields "a" and leaves "b" waiting
        // for its newline.
        size_t newline = m_pending.find('\n');
        if (newline != std::string::npos) {
            *line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            m_lines.push_back(*line);
            return true;
        }
        if (m_out < 0) return false;
        pollfd p{m_out, POLLIN, 0};
        int ready = ::poll(&p, 1, millisLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        readChunk();
    }
}

void ChildProcess::readChunk() {
    char chunk[4096];
    ssize_t n = ::read(m_out, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) {
        ::close(m_out);
        m_out = -1;
        if (!m_pending.empty()) m_pending += '\n';  // the last line had no end
        return;
    }
    m_pending.append(chunk, static_cast<size_t>(n));
}

void ChildProcess::takeLines() {
    std::string line;
    while (readLine(&line, 0)) {
    }
}

size_t ChildProcess::firstToEnd(const std::vector<ChildProcess*>& programs, int limitMillis) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMillis);
    for (;;) {
        std::vector<pollfd> fds;
        for (size_t i = 0; i < programs.size(); ++i) {
            programs[i]->takeLines();
            if (programs[i]->m_out < 0) return i;
            // An ended program returns above, so fds[i] always belongs to programs[i].
            fds.push_back({programs[i]->m_out, POLLIN, 0});
        }
        int ready = ::poll(fds.data(), fds.size(), millisLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return programs.size();
        for (size_t i = 0; i < fds.size(); ++i)
            if (fds[i].revents) programs[i]->readChunk();
    }
}

std::vector<int> ChildProcess::finishAll(const std::vector<ChildProcess*>& programs, int limitMillis) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMillis);
    for (;;) {
        std::vector<pollfd> fds;
        // Ended programs are skipped here, so this list runs parallel to fds instead of programs.
        std::vector<ChildProcess*> open;
        for (ChildProcess* p : programs) {
            p->takeLines();
            if (p->m_out < 0) continue;
            fds.push_back({p->m_out, POLLIN, 0});
            open.push_back(p);
        }
        if (fds.empty()) break;
        int ready = ::poll(fds.data(), fds.size(), millisLeft(end));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;  // the time is up
        for (size_t i = 0; i < fds.size(); ++i)
            if (fds[i].revents) open[i]->readChunk();
    }
    std::vector<int> codes;
    // With a limit of 0, a program whose pipe is still open gets SIGTERM here.
    for (ChildProcess* p : programs) codes.push_back(p->finish(0));
    return codes;
}

bool ChildProcess::waitForLine(const std::string& text, int limitMillis, std::string* found) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMillis);
    std::string line;
    // Lines passed over are consumed: a later wait sees only what follows them.
    while (readLine(&line, millisLeft(end))) {
        if (line.find(text) == std::string::npos) continue;
        if (found) *found = line;
        return true;
    }
    return false;
}

int ChildProcess::finish(int limitMillis) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(limitMillis);
    std::string line;
    while (readLine(&line, millisLeft(end))) {
    }
    // The waitpid below has no limit of its own, so the signal must come first.
    if (m_out >= 0) {  // the output did not end in time
        terminate();
    }
    int status = 0;
    pid_t done = ::waitpid(m_pid, &status, 0);
    m_ended = true;
    if (done != m_pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void ChildProcess::terminate() {
    // Once reaped, the process number may belong to another process, hence the test of m_ended.
    if (!m_ended && m_pid > 0) ::kill(m_pid, SIGTERM);
}

void ChildProcess::kill() {
    if (!m_ended && m_pid > 0) ::kill(m_pid, SIGKILL);
}

std::string ChildProcess::output() const {
    std::string all;
    // Text without a newline yet is still in m_pending and does not appear here.
    for (const std::string& line : m_lines) all += line + "\n";
    return all;
}

std::string ChildProcess::errors() const {
    std::ifstream in(m_stderrFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace desktop_test
