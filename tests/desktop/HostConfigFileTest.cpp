/*
 * Writes small configuration files into a temporary folder and reads them back through
 * readHostConfigFile, checking the fields it fills, the default it keeps and the error text it
 * gives when it refuses.
 */
#include "HostConfigFile.h"

#include <gtest/gtest.h>

#include "TestEnv.h"

namespace {

using testing_support::TempDir;

TEST(HostConfigFile, ReadsTextsNumbersAndFlagsAndSkipsTheRest) {
    TempDir dir;
    // Neither the unknown key nor the line without "=" makes the read fail, unlike a bad number
    // for a known key.
    dir.write("host.conf",
              "# the user\r\nuserId=10002\nkey=k=with=equals\nnickName=\nplatType=3\n"
              "loginSucceeds=false\nunknownKey=whatever\nno equals sign here\n");
    HostConfig config;
    std::string error;
    ASSERT_TRUE(readHostConfigFile(dir.file("host.conf"), &config, &error)) << error;
    EXPECT_EQ(config.userId, "10002");
    EXPECT_EQ(config.key, "k=with=equals");  // only the first "=" separates
    EXPECT_EQ(config.nickName, "");
    EXPECT_EQ(config.platType, 3);
    EXPECT_FALSE(config.loginSucceeds);
    EXPECT_EQ(config.channel, "desktop");  // not given: the default stays
}

TEST(HostConfigFile, RefusesAMissingFileAFolderABadNumberAndAnOversizedFile) {
    TempDir dir;
    HostConfig config;
    std::string error;
    EXPECT_FALSE(readHostConfigFile(dir.file("missing.conf"), &config, &error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);

    // Emptied because the next case expects the same words, which a message left from the missing
    // file would satisfy.
    error.clear();
    EXPECT_FALSE(readHostConfigFile(dir.path(), &config, &error));  // a folder
    EXPECT_NE(error.find("cannot be read"), std::string::npos);

    dir.write("bad.conf", "platType=three\n");
    EXPECT_FALSE(readHostConfigFile(dir.file("bad.conf"), &config, &error));
    EXPECT_NE(error.find("platType"), std::string::npos);

    // 70 * 1024 is 71680 bytes, above the limit of 65536. The line has no "=", so only its size
    // can get the file refused.
    dir.write("big.conf", std::string(70 * 1024, 'x') + "\n");
    EXPECT_FALSE(readHostConfigFile(dir.file("big.conf"), &config, &error));
    EXPECT_NE(error.find("64 KiB"), std::string::npos);
}

}  // namespace
