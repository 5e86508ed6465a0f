/*
 * Starts the local server for a test, falling back to the source tree's data folder when the
 * options name none.
 */
#include "ShippedServerFixture.h"

#include "TestEnv.h"

namespace testing_support {

std::string shippedServerData() {
    return sourceDir() + "tools/localserver/data";
}

void ShippedServerFixture::startServer(localserver::LocalServer::Options options) {
    if (options.dataFolder.empty()) options.dataFolder = shippedServerData();
    std::string error;
    ASSERT_TRUE(m_server.start(options, &error)) << error;
}

}  // namespace testing_support
