#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ReceivedMessage.h"

// Spent received messages of one connection, kept by command for the next
// frame of that command: parsing replaces the whole content, and a kept
// message already has the memory its lists and texts need, so a body parses
// into it as fast as into a reused message. What is kept is bounded: no
// message that ever held more than one frame's worth, and a fixed total over
// the most each kept message has held (a cleared list keeps its memory).
//
// Made with std::make_shared: every message handed out holds the pool, so it
// lives as long as the last of them.
//
// Threads: take() on the network thread, give() wherever a message is freed
// (the main thread after its dispatch); one lock guards the spares, held only
// to push or pop one.
class MessagePool : public std::enable_shared_from_this<MessagePool> {
public:
    static constexpr std::size_t kLargestKept = 64 * 1024;  // serialised bytes
    static constexpr std::size_t kBudget = 512 * 1024;
    // Counted for every kept message, so that empty ones are bounded too.
    static constexpr std::size_t kPerMessage = 128;

    MessagePool() = default;
    MessagePool(const MessagePool&) = delete;
    MessagePool& operator=(const MessagePool&) = delete;

    // A message of the prototype's type to parse the command's body into: a
    // kept one, or a new one. Its content is unspecified until parsed.
    ReceivedMessage take(int cmdId, const google::protobuf::MessageLite& prototype);
    // Keeps the message for its command, or deletes it. `held`: the most it
    // held before this use, or, when `measured`, including this use (else the
    // message is measured here).
    void give(int cmdId, google::protobuf::MessageLite* message, std::size_t held,
              bool measured = false);

    std::size_t keptBytes() const;

private:
    struct Kept {
        std::unique_ptr<google::protobuf::MessageLite> message;
        std::size_t held;  // the most it has held, serialised bytes
    };
    mutable std::mutex m_mutex;
    std::unordered_map<int, std::vector<Kept>> m_spares;
    std::size_t m_bytes = 0;
};
