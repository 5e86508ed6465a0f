/*
 * Pulls frames one at a time and turns them into callbacks on this same object, which the context
 * names as both listener and table, so a readUntil condition sees the lists grow between frames.
 */
#include "ClientReader.h"

#include "CommandTable.h"
#include "Game.pb.h"

void ClientReader::onGameMessage(int, const tutorial::Pro_GameMsg* message) {
    gameMessages.push_back({message->gamecmdid(), message->parambytes()});
}

void ClientReader::read(const testing_support::TestFrame& frame) {
    commands.push_back(static_cast<int>(frame.cmdId));
    auto answer = CommandTable::newAnswer(static_cast<int>(frame.cmdId));
    // The null test must stand before the parse, which goes through the pointer. A frame dropped
    // here is still listed in commands.
    if (frame.kind == testing_support::TestFrame::kKindError || !answer ||
        !answer->ParseFromString(frame.body)) {
        ++dropped;
        return;
    }
    AnswerContext context;
    context.extra = frame.extra;
    context.listener = this;
    context.table = this;
    context.caches = &caches;
    CommandTable::dispatch(context, static_cast<int>(frame.cmdId), *answer);
}

bool ClientReader::lastUpdate(int userId, PlayerInfo* out) const {
    for (auto p = updated.rbegin(); p != updated.rend(); ++p)
        if (p->UserID == userId) {
            *out = *p;
            return true;
        }
    return false;
}

// A condition that already holds reads nothing, leaving waiting frames for the next call.
bool ClientReader::readUntil(const std::function<bool()>& done) {
    while (!done()) {
        testing_support::TestFrame frame;
        if (!m_client->receive(&frame)) return false;
        read(frame);
    }
    return true;
}
