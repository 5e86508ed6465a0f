// Byte-level helpers for the item, reward and activity schema tests.
#pragma once

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "WireBytes.h"

namespace item_reward_test {

using platmsg_test::bytes;
using platmsg_test::hex;

// The encoding without any top-level occurrence of field `number`.
inline std::string withoutField(const std::string& wire, int number) {
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const uint8_t*>(wire.data()),
                                              static_cast<int>(wire.size()));
    std::string out;
    for (;;) {
        const int start = in.CurrentPosition();
        const uint32_t tag = in.ReadTag();
        if (tag == 0) break;
        if (!WireFormatLite::SkipField(&in, tag)) std::abort();  // the tests only feed sound bytes
        if (WireFormatLite::GetTagFieldNumber(tag) != number)
            out.append(wire, start, in.CurrentPosition() - start);
    }
    return out;
}

template <class T, class F>
std::shared_ptr<const google::protobuf::MessageLite> make(F fill) {
    auto m = std::make_shared<T>();
    fill(*m);
    return m;
}

// What the message holds of its own fields, written again. The runtime keeps
// skipped fields for a later write; the client never writes a received message
// again, so the skipped bytes are left out here.
template <class T>
std::string knownBytes(const google::protobuf::MessageLite& m) {
    T copy = static_cast<const T&>(m);
    copy.mutable_unknown_fields()->clear();
    return copy.SerializePartialAsString();
}

}  // namespace item_reward_test
