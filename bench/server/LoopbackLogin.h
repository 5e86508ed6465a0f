#pragma once

#include <string>
#include <vector>

#include "GameConfig.h"
#include "TestFrame.h"
#include "TestGameServer.h"
#include "User.pb.h"

// What a benchmark needs to log the game manager in on a loopback server: the
// server answers every account login with success, and a configuration names
// it as the one server (no recommendation service: the manager falls back to
// it).
namespace bench_support {

inline void answerLogins(testing_support::TestGameServer& server) {
    server.answer(100, [](const testing_support::TestFrame&) {
        test::Ans_Login m;
        m.set_ret(0);
        m.set_retmsg("ok");
        m.set_time(1);
        return std::vector<std::string>{
            testing_support::TestFrame::answer(100, m.SerializeAsString())};
    });
}

inline void configureOneServer(GameConfig& config, int port) {
    std::string xml = "<root><servers><server serverid=\"1\" serverip=\"127.0.0.1\" serverport=\"" +
                      std::to_string(port) + "\"/></servers></root>";
    config.parseGameConfig(xml.data(), xml.size());
}

}  // namespace bench_support
