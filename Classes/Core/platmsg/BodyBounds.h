#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The entry bounds of received bodies (ListBounds.h), checked on the wire
// bytes before the body is parsed: a parse would build every entry first, and
// a 4 MiB body of empty entries builds two million of them. The schemas come
// from the descriptor set built into the library, so every list of every
// message is bounded at every depth: by its kind's bound when it has one, by
// ListBounds::kListEntries otherwise, and all lists of a body together by
// ListBounds::kEntriesPerBody.
//
// Threads: any; the schemas are built once, on first use, and only read after.
namespace platmsg {

// True when the bytes, read as a message of `type`'s type, keep every list
// within its bound. A body over a bound gives one log line through the
// protocol runtime's log ("<list>: more than <n> entries, body refused").
// Bytes that are no valid wire data give false where they are walked; a body
// too short to pass any bound, or of a type without lists, is not walked, and
// the parse after this check refuses what is no wire data. A type the schemas
// do not know is not checked.
bool withinListBounds(const google::protobuf::MessageLite& type, const void* data,
                      std::size_t size);

// The bound of the repeated field of that full name ("package.Message.Field"),
// or -1 when the schemas hold no such repeated field.
int listBound(const std::string& fieldFullName);

// The names of the bound table that name no list (or package) of the
// schemas; empty unless the table and the schemas have drifted apart.
std::vector<std::string> unresolvedListNames();

}  // namespace platmsg
