/*
 * Builds protobuf answer bodies, one function per message, for tests to wrap in a frame with
 * TestFrame::answer. The functions share no state, and each returns the serialised bytes without a
 * command id, so the caller has to pair a body with the right one.
 */
#pragma once

#include <string>

#include "Hall.pb.h"
#include "Room.pb.h"
#include "Table.pb.h"
#include "User.pb.h"

// Serialised answers of a game server, as the manager's tests send them.
inline std::string loginBody(int code) {
    test::Ans_Login m;
    m.set_ret(code);
    m.set_retmsg(code == 0 ? "ok" : "refused");
    m.set_time(1000);
    return m.SerializeAsString();
}

inline std::string userBody(const std::string& nick, int coin, int vip = 0, int level = 0) {
    test::Ans_Pro_GetUserInfo m;
    auto* b = m.mutable_baseinfo();
    b->set_gold(0);
    b->set_nikename(nick);
    b->set_picurl("3");
    b->set_loginnum(1);
    b->set_loginip(0);
    b->set_lastlogintime(0);
    b->set_createtime(0);
    auto* g = m.mutable_gameinfo();
    // The braced list deduces a single pointer-to-member type, so a setter with a different
    // parameter type cannot join it and needs its own call, as the ones below have.
    for (auto setter : {&test::Ans_GameInfo::set_points, &test::Ans_GameInfo::set_win,
                        &test::Ans_GameInfo::set_loss, &test::Ans_GameInfo::set_equal,
                        &test::Ans_GameInfo::set_esc, &test::Ans_GameInfo::set_org,
                        &test::Ans_GameInfo::set_title, &test::Ans_GameInfo::set_orgstate,
                        &test::Ans_GameInfo::set_gametime})
        (g->*setter)(0);
    g->set_coin(coin);
    g->set_viplv(vip);
    g->set_curactivelevel(level);
    return m.SerializeAsString();
}

// The players in each of scenes 1 to `scenes`.
inline std::string playerCountsBody(int scenes) {
    tutorial::Ans_GetPlayerNum m;
    // The two repeated fields run in parallel and are matched by index: 2 scenes give ids 1, 2
    // with counts 1000, 1001.
    for (int i = 0; i < scenes; ++i) {
        m.add_senceids(i + 1);
        m.add_nums(1000 + i);
    }
    return m.SerializeAsString();
}

inline std::string tableListBody(int gameId, int sceneId, int tables) {
    tutorial::Ans_Pro_GetTableListInfo m;
    m.set_gameid(gameId);
    m.set_senceid(sceneId);
    // For 3 tables this gives ids 1 to 3, names T1 to T3 and player counts 0, 1, 2; for 0 the list
    // stays empty.
    for (int i = 0; i < tables; ++i) {
        auto* t = m.add_infos();
        t->set_roomid(1);
        t->set_tableid(i + 1);
        t->set_tablename("T" + std::to_string(i + 1));
        t->set_propid(0);
        t->set_playernum(i);
        t->set_standnum(0);
    }
    return m.SerializeAsString();
}

inline std::string enterTableBody(int gameId, int sceneId, int roomId, int tableId) {
    tutorial::Ans_Pro_OnEnterTable m;
    m.set_gameid(gameId);
    m.set_senceid(sceneId);
    m.set_roomid(roomId);
    m.set_tableid(tableId);
    m.set_tablename("Table " + std::to_string(tableId));
    m.set_tabletype(2);
    return m.SerializeAsString();
}
