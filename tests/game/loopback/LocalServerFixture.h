#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ChessSideColors.h"
#include "GameConfig.h"
#include "LocalGameClient.h"
#include "ShippedServerFixture.h"
#include "TestEnv.h"

// The local server in this process on free ports, and its two players as
// two clients: Ann (10001, seated first) and Rival (10002), both logged in,
// at one table of scene 1 with their controllers registered.
class LocalServerFixture : public testing_support::ShippedServerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(startServer());
        m_previousConfig = g_pGameConfig;
        m_config = std::make_unique<GameConfig>();
        std::string xml = "<root><servers><server serverid=\"1\" serverip=\"127.0.0.1\" serverport=\"" +
                          std::to_string(m_server.gamePort()) + "\"/></servers></root>";
        ASSERT_EQ(m_config->parseGameConfig(xml.data(), xml.size()), 1);
        g_pGameConfig = m_config.get();
        a = std::make_unique<LocalGameClient>(10001, "host-login-key", "Player");
        b = std::make_unique<LocalGameClient>(10002, "host-login-key-2", "Rival");
    }

    void TearDown() override {
        a.reset();
        b.reset();
        chessSideColors() = ChessSideColors();
        g_pGameConfig = m_previousConfig;
        m_server.stop();
    }

    // Both log in and sit down, the first before the second.
    void seatBoth() {
        a->login();
        b->login();
        ASSERT_TRUE(stepBoth(*a, *b, [&] { return a->saw(102) && b->saw(102); }));
        a->enterTable();
        ASSERT_TRUE(stepBoth(*a, *b, [&] { return a->saw(106); }));
        a->attach();
        b->enterTable();
        ASSERT_TRUE(stepBoth(*a, *b, [&] { return b->saw(106); }));
        b->attach();
    }

    testing_support::ScopedWritablePath m_writable;
    std::unique_ptr<LocalGameClient> a;
    std::unique_ptr<LocalGameClient> b;

private:
    GameConfig* m_previousConfig = nullptr;
    std::unique_ptr<GameConfig> m_config;
};
