#pragma once

#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Byte strings written the way the wire formats are described: hex pairs
// separated by blanks ("08 FF 01").
namespace platmsg_test {

inline std::string bytes(const std::string& hexPairs) {
    std::string out;
    std::string digits;
    for (char c : hexPairs) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            out.push_back(static_cast<char>(std::strtoul(digits.c_str(), nullptr, 16)));
            digits.clear();
        }
    }
    return out;
}

inline std::string hex(const std::string& data) {
    std::string out;
    char buf[3];
    for (unsigned char c : data) {
        if (!out.empty()) {
            out += ' ';
        }
        std::snprintf(buf, sizeof buf, "%02X", c);
        out += buf;
    }
    return out;
}

// Builds a message of type M filled by `fill`, as its base type, so one table
// can hold cases of many message types.
using Factory = std::function<std::unique_ptr<google::protobuf::MessageLite>()>;

template <class M, class Fill>
Factory make(Fill fill) {
    return [fill] {
        auto m = std::make_unique<M>();
        fill(*m);
        return std::unique_ptr<google::protobuf::MessageLite>(std::move(m));
    };
}

// A new, empty message of the same type.
inline std::unique_ptr<google::protobuf::MessageLite> fresh(
    const google::protobuf::MessageLite& like) {
    return std::unique_ptr<google::protobuf::MessageLite>(like.New());
}

// The ten-byte varint that every negative int32 takes, here -1.
inline const std::string kMinusOne = "FF FF FF FF FF FF FF FF FF 01";

// Collects the protobuf runtime's own log lines while it lives (and keeps the
// expected parse failures of a test out of its output).
class RuntimeLogCapture {
public:
    RuntimeLogCapture() : m_previous(google::protobuf::SetLogHandler(&handler)) {
        s_lines().clear();
    }
    ~RuntimeLogCapture() { google::protobuf::SetLogHandler(m_previous); }
    RuntimeLogCapture(const RuntimeLogCapture&) = delete;
    RuntimeLogCapture& operator=(const RuntimeLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return s_lines(); }

private:
    google::protobuf::LogHandler* m_previous;

    static std::vector<std::string>& s_lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void handler(google::protobuf::LogLevel, const char*, int, const std::string& message) {
        s_lines().push_back(message);
    }
};

}  // namespace platmsg_test
