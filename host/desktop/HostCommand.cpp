/*
 * Parses a typed line into a HostCommand and queues commands for the main thread. parse keeps no
 * state and does not fail: a faulty line comes back as Kind::Bad with the reason in text, and a
 * blank or comment line as Kind::None. In CommandQueue one mutex guards the deque; the waits only
 * tell that a command is there, and take removes it, oldest first.
 */
#include "HostCommand.h"

#include "BoardText.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

std::string trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::string();
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

bool smallInt(const std::string& word, int low, int high, int* out) {
    // Three characters at most keep strtol far from overflow. They also refuse padded numbers such
    // as "0012".
    if (word.empty() || word.size() > 3) return false;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // Anything left after the digits is refused: "12a", and also "1 2", which face can pass
    // because it hands over its rest unsplit. On false, *out is unchanged.
    if (*end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

// The words of the text; false when it has more than max.
bool wordsOf(const std::string& text, size_t max, std::vector<std::string>* words) {
    // The size is tested before each push, so with max 2 a third word gives false while the first
    // two are already in the list.
    std::istringstream in(text);
    for (std::string word; in >> word; words->push_back(word))
        if (words->size() == max) return false;
    return true;
}

}  // namespace

HostCommand HostCommand::parse(const std::string& line) {
    HostCommand c;
    std::string text = trimmed(line);
    if (text.empty() || text[0] == '#') return c;
    size_t space = text.find_first_of(" \t");
    std::string word = text.substr(0, space);
    // Only the ends are trimmed; spaces inside stay, so "say good  game" keeps both of them.
    std::string rest = space == std::string::npos ? std::string() : trimmed(text.substr(space));

    struct Plain {
        const char* word;
        Kind kind;
    };
    static const Plain kPlain[] = {
        {"back", Kind::Back},   {"background", Kind::Background}, {"foreground", Kind::Foreground},
        {"show", Kind::Show},   {"quit", Kind::Quit},             {"help", Kind::Help},
    };
    for (const Plain& p : kPlain) {
        if (word != p.word) continue;
        // These words stand alone: "quit now" is bad rather than a quit.
        c.kind = rest.empty() ? p.kind : Kind::Bad;
        if (!rest.empty()) c.text = word + " takes nothing after it";
        return c;
    }
    struct Texted {
        const char* word;
        Kind kind;
    };
    static const Texted kTexted[] = {
        {"tap", Kind::Tap}, {"say", Kind::Say}, {"type", Kind::Type}, {"wait", Kind::Wait},
    };
    for (const Texted& t : kTexted) {
        if (word != t.word) continue;
        c.kind = rest.empty() ? Kind::Bad : t.kind;
        c.text = rest.empty() ? word + " needs a text" : rest;
        return c;
    }
    std::vector<std::string> words;
    if (word == "row") {
        // The empty test must come before words[0], as wordsOf accepts an empty rest.
        if (wordsOf(rest, 2, &words) && !words.empty() && smallInt(words[0], 1, 999, &c.code)) {
            c.kind = Kind::Row;
            if (words.size() == 2) c.text = words[1];
        } else {
            c.kind = Kind::Bad;
            c.text = "row needs the row's number (1-999), and may name a button of the row";
        }
        return c;
    }
    if (word == "slide") {
        if (wordsOf(rest, 2, &words) && words.size() == 2 && smallInt(words[1], 0, 100, &c.code)) {
            c.kind = Kind::Slide;
            c.text = words[0];
        } else {
            c.kind = Kind::Bad;
            c.text = "slide needs a slider's name and a percent 0-100";
        }
        return c;
    }
    if (word == "pick") {
        // A code of 0 means that no piece was recognised.
        c.code = BoardText::codeOf(rest);
        c.kind = c.code ? Kind::Pick : Kind::Bad;
        if (!c.code) c.text = "pick needs a piece: two letters (EN) or a code 1-12";
        return c;
    }
    if (word == "face") {
        c.kind = smallInt(rest, 1, 12, &c.code) ? Kind::Face : Kind::Bad;
        if (c.kind == Kind::Bad) c.text = "face needs a number 1-12";
        return c;
    }
    if (word == "cell") {
        // "cell 2 6" gives x 2 and y 6. In "cell 2 12" x is already set when the row fails, so x
        // and y count only with Kind::Cell.
        if (wordsOf(rest, 2, &words) && words.size() == 2 && smallInt(words[0], 0, 4, &c.x) &&
            smallInt(words[1], 0, 11, &c.y)) {
            c.kind = Kind::Cell;
        } else {
            c.kind = Kind::Bad;
            c.text = "cell needs a column 0-4 and a row 0-11";
        }
        return c;
    }
    c.kind = Kind::Bad;
    c.text = "unknown command \"" + word + "\" (help lists them)";
    return c;
}

const char* HostCommand::helpText() {
    return "commands: tap NAME | row N [NAME] | type TEXT | slide NAME PERCENT | cell X Y | "
           "pick PIECE | say TEXT | face N | back | background | foreground | show | wait TEXT | "
           "quit | help";
}

void CommandQueue::push(HostCommand command) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_commands.push_back(std::move(command));
    }
    // Notified after the lock is released, so the woken thread need not wait for it. One wake-up
    // is enough because only the main thread waits.
    m_pushed.notify_one();
}

bool CommandQueue::waitUntil(std::chrono::steady_clock::time_point when) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate returns at once when a command is already queued and sleeps on after a
    // spurious wake-up. False means the queue was still empty when the time came.
    return m_pushed.wait_until(lock, when, [this] { return !m_commands.empty(); });
}

void CommandQueue::waitForCommand() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_pushed.wait(lock, [this] { return !m_commands.empty(); });
}

bool CommandQueue::take(HostCommand* out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Tested under the same lock as the pop, so front() is not reached on an empty queue.
    if (m_commands.empty()) return false;
    *out = std::move(m_commands.front());
    m_commands.pop_front();
    return true;
}
