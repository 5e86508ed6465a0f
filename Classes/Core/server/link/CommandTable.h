#pragma once

#include <vector>

namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The command catalogue as the server link needs it: which protocol message
// answers each command id, and which ids a new connection registers.
namespace CommandTable {

// A new, empty message of the command's answer type (the caller owns it), or
// null for an id without one.
google::protobuf::MessageLite* newAnswer(int cmdId);

// Every id with an answer type, in catalogue order, and 199, which is
// registered without one so that its frames are skipped.
const std::vector<int>& registrationList();

}  // namespace CommandTable
