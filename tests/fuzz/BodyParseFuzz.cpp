// Any bytes as a received body of any answer type: the gzip body (inflated
// as gzip only, bounded, then the full parse), the plain full parse and the
// partial parse with and without a clear. No crash, no read outside the
// bytes, a full parse never leaves a required field unset, and a partial
// parse keeps whole fields only: what it holds reads back the same.
#include <google/protobuf/message_lite.h>
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CommandTable.h"
#include "FuzzSupport.h"
#include "ProtoUtil.h"

namespace {

using fuzzing::require;

using google::protobuf::MessageLite;

const std::vector<int>& typedIds() {
    static const std::vector<int> ids = [] {
        std::vector<int> out;
        for (int cmdId : CommandTable::registrationList())
            if (CommandTable::newAnswer(cmdId)) out.push_back(cmdId);
        return out;
    }();
    return ids;
}

// The message's bytes parse back, partially, into the same message.
void requireWhole(const MessageLite& m, const char* what) {
    const std::string bytes = m.SerializePartialAsString();
    std::unique_ptr<MessageLite> again(m.New());
    require(platmsg::parsePartialFromString(*again, bytes, true), what);
    require(again->SerializePartialAsString() == bytes, what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::quiet();
    google::protobuf::SetLogHandler(nullptr);  // a line for every body without its required fields
    return 0;
}

// A byte for the answer type, a byte for the way it is read, a chunk that a
// merge starts from, the rest for the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Input in(data, size);
    const int cmdId = typedIds()[in.byte() % typedIds().size()];
    const uint8_t how = in.byte();
    const std::string first = in.chunk();
    const std::string body = in.rest();
    std::unique_ptr<MessageLite> m = CommandTable::newAnswer(cmdId);
    switch (how % 4) {
        case 0: {
            std::size_t inflated = 0;
            if (!platmsg::parseGzipBody(*m, body.data(), body.size(), platmsg::kMaxInflatedBodySize,
                                        &inflated))
                break;
            require(inflated <= platmsg::kMaxInflatedBodySize, "inflated past the cap");
            require(m->IsInitialized(), "a gzip body without its required fields");
            break;
        }
        case 1:
            if (platmsg::parsePlainBody(*m, body.data(), body.size()))
                require(m->IsInitialized(), "a body without its required fields");
            break;
        case 2:
            platmsg::parsePartialFromString(*m, body, true);
            requireWhole(*m, "a partial parse kept a cut field");
            break;
        default:
            platmsg::parsePartialFromString(*m, first, true);
            platmsg::parsePartialFromString(*m, body, false);
            requireWhole(*m, "a merge kept a cut field");
            break;
    }
    return 0;
}
