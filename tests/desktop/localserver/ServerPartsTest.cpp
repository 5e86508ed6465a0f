// Small parts of the local server that its services stand on: the digest
// its signatures are checked with, and the calls other threads make on the
// game server's thread.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

#include "FrameServer.h"
#include "Md5.h"

namespace {

using localserver::FrameHandler;
using localserver::FrameServer;

TEST(Md5Test, KnownDigestsAcrossTheBlockBoundaries) {
    // The 56 bytes need padding into a second 64-byte block (56 + 1 marker byte + 8 length bytes =
    // 65), while the 80-byte text fills one block with data and carries 16 bytes into the next.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        // 56 bytes: the length no longer fits the first block.
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) EXPECT_EQ(localserver::md5Hex(c.first), c.second) << c.first;
    EXPECT_TRUE(localserver::sameText("abc", "abc"));
    EXPECT_FALSE(localserver::sameText("abc", "abd"));
    // A shared prefix must not pass for equality when the lengths differ.
    EXPECT_FALSE(localserver::sameText("abc", "ab"));
}

class QuietHandler : public FrameHandler {
public:
    void onOpen(int) override {}
    void onFrame(int, const localserver::LocalFrame&, std::vector<Out>&) override {}
    void onClose(int, std::vector<Out>&) override {}
    bool wantsClose(int) override { return false; }
};

TEST(FrameServerCallTest, ACallRunsOnTheServingThreadAndOneNotTakenUpNeverRuns) {
    QuietHandler handler;
    // Atomic because the serving thread increments it and the test's thread reads it.
    std::atomic<int> ran{0};
    {
        // This server is never started, so no thread can take the call up and it must come back
        // false. The count is read only at the end, so a late run, even during destruction, would
        // make it 2.
        FrameServer idle(&handler);
        EXPECT_FALSE(idle.call([&](std::vector<FrameHandler::Out>&) { ++ran; }, 50));
    }
    FrameServer server(&handler);
    std::string error;
    ASSERT_TRUE(server.start(0, &error)) << error;
    std::thread::id caller = std::this_thread::get_id();
    std::thread::id serving;
    // The plain variable serving is read after the call returns true, which relies on the function
    // having finished by then.
    EXPECT_TRUE(server.call(
        [&](std::vector<FrameHandler::Out>&) {
            serving = std::this_thread::get_id();
            ++ran;
        },
        30000));
    EXPECT_EQ(ran, 1) << "the cancelled call never ran";
    EXPECT_NE(serving, caller);
    server.stop();
}

}  // namespace
