#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop_test {

// A program the test starts, with its standard output read line by line
// through a pipe and its standard error kept in a file (shown when a test
// fails). Reads wait on the pipe (poll), never on a clock of their own.
// The destructor stops the program (SIGTERM) if it still runs.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& stderrFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line of output; false at the end of the output or when the
    // limit passes first.
    bool readLine(std::string* line, int limitMillis);
    // Reads lines until one contains the text; every line read is kept.
    bool waitForLine(const std::string& text, int limitMillis, std::string* found = nullptr);
    // Reads to the end of the output and answers the exit code (-1 when the
    // program was ended by a signal or did not end within the limit).
    int finish(int limitMillis);
    void terminate();
    // Ends the program at once (SIGKILL), as a crash or a power cut would.
    void kill();
    // Reads the outputs of several programs at once until all have ended
    // (none stalls on a full pipe while another is read), stops those still
    // running at the limit, and answers their exit codes as finish does.
    static std::vector<int> finishAll(const std::vector<ChildProcess*>& programs, int limitMillis);
    // Reads the outputs of several programs at once until the output of one
    // ends (it has ended or closed it); answers its index, or the number of
    // programs when the limit passes first.
    static size_t firstToEnd(const std::vector<ChildProcess*>& programs, int limitMillis);

    const std::vector<std::string>& lines() const { return m_lines; }
    std::string output() const;
    std::string errors() const;

private:
    // One read of what the pipe holds (it is ready); at its end the pipe is closed.
    void readChunk();
    // Every whole line read so far goes to the lines.
    void takeLines();

    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_pending;
    std::vector<std::string> m_lines;
    std::string m_stderrFile;
    bool m_ended = false;
};

}  // namespace desktop_test
