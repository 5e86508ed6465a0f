/*
 * Keeps at most one cached player per user id: adding removes the old record and appends the new
 * one. Lookups scan the list in order. Adding or removing may move records, so a pointer from
 * getPlayer must not be used afterwards.
 */
#include "AnswerContext.h"

#include <algorithm>
#include <utility>

namespace {

auto byUser(int userId) {
    return [userId](const tutorial::Ans_TablePlayerInfo& p) { return p.userid() == userId; };
}

}  // namespace

tutorial::Ans_TablePlayerInfo* LinkCaches::getPlayer(int userId) {
    auto it = std::find_if(m_players.begin(), m_players.end(), byUser(userId));
    return it == m_players.end() ? nullptr : &*it;
}

void LinkCaches::delPlayers(int userId) {
    auto it = std::find_if(m_players.begin(), m_players.end(), byUser(userId));
    if (it != m_players.end()) m_players.erase(it);
}

void LinkCaches::addPlayers(const tutorial::Ans_TablePlayerInfo& player) {
    // Copy first: the argument may be one of the cached records.
    addPlayers(tutorial::Ans_TablePlayerInfo(player));
}

void LinkCaches::addPlayers(tutorial::Ans_TablePlayerInfo&& player) {
    // Moved out before the removal, which could otherwise destroy or shift the record the argument
    // refers to.
    tutorial::Ans_TablePlayerInfo taken(std::move(player));
    delPlayers(taken.userid());
    m_players.push_back(std::move(taken));
}
