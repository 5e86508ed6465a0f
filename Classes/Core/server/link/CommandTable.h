#pragma once

#include <memory>
#include <vector>

struct AnswerContext;
namespace google {
namespace protobuf {
class MessageLite;
}
}  // namespace google

// The command catalogue as the server link needs it, one row per command id
// the client knows: which protocol message answers it (none for requests whose
// answers are dropped), and which handler the dispatch calls with it.
//
// Threads: the table is constant; every function may be called from any
// thread. dispatch runs the handler on the caller's thread (the main thread).
namespace CommandTable {

using AnswerFactory = google::protobuf::MessageLite* (*)();
// A handler may take the received message's content over (the dispatch frees
// the message afterwards).
using AnswerHandler = void (*)(AnswerContext&, google::protobuf::MessageLite&);

struct Command {
    int cmdId;
    const char* handler;    // the handler's name; null when there is none
    AnswerFactory answer;   // null: no answer type
    AnswerHandler handle;   // null: nothing is dispatched
};

// Every row, ordered by command id.
const std::vector<Command>& commands();
// The row of a command id, or null for an id the catalogue does not know.
const Command* find(int cmdId);

// A new, empty message of the command's answer type, or null.
std::unique_ptr<google::protobuf::MessageLite> newAnswer(int cmdId);

// Every id with an answer type, in catalogue order, and 199, which is
// registered without one so that its frames are skipped.
const std::vector<int>& registrationList();

// Calls the command's handler with a received message; false (nothing done)
// for a command without a handler. A message of another type than the row's
// reaches no handler. The handler may move content out of the message.
bool dispatch(AnswerContext& context, int cmdId, google::protobuf::MessageLite& message);
// The same with a message that stays as it is: the handler gets a copy.
bool dispatch(AnswerContext& context, int cmdId, const google::protobuf::MessageLite& message);

}  // namespace CommandTable
