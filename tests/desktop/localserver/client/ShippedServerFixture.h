#pragma once

#include <gtest/gtest.h>

#include <string>

#include "LocalServer.h"

namespace testing_support {

// The data folder the local server ships with, in the source tree.
std::string shippedServerData();

// The local server in the test process on free ports, from its shipped data;
// it stops with the fixture.
//
// Threads: the test's thread (the server runs its own).
class ShippedServerFixture : public ::testing::Test {
protected:
    // Starts the server with these options and the shipped data (unless the
    // options name another folder); a failed start is a fatal failure.
    void startServer(localserver::LocalServer::Options options = {});

    localserver::LocalServer m_server;
};

}  // namespace testing_support
