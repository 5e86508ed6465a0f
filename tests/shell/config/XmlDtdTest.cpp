/*
 * Checks that documents with a document type declaration are refused in the three places that read
 * XML here: the server document, the local game_config.xml and a text table. withDtds() puts five
 * kinds of declaration in front of a body, and each test runs its reader over all five. Besides
 * the empty result each test looks for the log message, because broken XML could give an empty
 * result too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigTestEnv.h"
#include "GameConfig.h"
#include "LangUtil.h"
#include "TestEnv.h"

using shell_testing::parse;
using shell_testing::ScopedAssets;
using testing_support::LogCapture;

namespace {

// Ten levels of ten references each: 10^10 characters in the one attribute
// that names the last entity.
std::string entityBomb() {
    std::string dtd = "<!ENTITY e0 \"xxxxxxxxxx\">\n";
    for (int i = 1; i < 10; ++i) {
        dtd += "<!ENTITY e" + std::to_string(i) + " \"";
        // For i = 1 this writes "&e0;" ten times, so e1 stands for 100 characters, and each
        // further level multiplies by ten up to e9. The document itself stays small; only
        // expanding it would be costly.
        for (int j = 0; j < 10; ++j) dtd += "&e" + std::to_string(i - 1) + ";";
        dtd += "\">\n";
    }
    return dtd;
}

// Documents whose every variant of a DTD is refused before it is read.
std::vector<std::pair<const char*, std::string>> withDtds(const std::string& root,
                                                          const std::string& body) {
    // Left open after the root name so that each row can finish the declaration in its own way.
    // The bodies may use &e9;, which only the first row declares.
    const std::string head = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root;
    return {
        {"entities in attributes", head + " [\n" + entityBomb() + "]>\n" + body},
        {"parameter entity", head + " [<!ENTITY % p \"<!ENTITY q 'x'>\"> %p;]>\n" + body},
        {"external entity", head + " [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n" + body},
        {"external DTD only", head + " SYSTEM \"http://127.0.0.1:1/c.dtd\">\n" + body},
        {"empty internal subset", head + " []>\n" + body},
    };
}

TEST(XmlDtdTest, TheServerDocumentWithADtdIsRefused) {
    ScopedAssets assets;
    assets.write("game_config.xml", "<c><game gameid=\"1001\" confversion=\"7\"/></c>");
    GameConfig config;
    const std::string good =
        "<gameconfig><regions><region senceid=\"1\" normalpic=\"a.png\" touchpic=\"b.png\" "
        "spacey=\"1\" sencetype=\"0\" name=\"N\" desc=\"D\"/></regions></gameconfig>";
    // One region is loaded first, so the first refusal has something to clear: a refused document
    // must not leave the regions of the previous one behind.
    ASSERT_EQ(parse(config, good), 1);
    ASSERT_EQ(config.getRegionInfos().size(), 1u);
    const std::string body =
        "<gameconfig><regions><region senceid=\"1\" normalpic=\"a.png\" touchpic=\"b.png\" "
        "spacey=\"1\" sencetype=\"0\" name=\"&e9;\" desc=\"&e9;&e9;\"/></regions></gameconfig>";
    for (const auto& [name, text] : withDtds("gameconfig", body)) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(parse(config, text), 0);
        EXPECT_TRUE(config.getRegionInfos().empty());
        EXPECT_TRUE(log.contains(
            "the game config document has a document type declaration, which it must not have; "
            "refused"));
        // getNode reads the kept text with the same rule.
        EXPECT_EQ(config.getNode("regions"), nullptr);
    }
}

TEST(XmlDtdTest, TheLocalConfigurationAndTheTextTableWithADtdAreRefused) {
    const std::string localBody = "<config><game gameid=\"&e9;\" confversion=\"7\"/></config>";
    for (const auto& [name, text] : withDtds("config", localBody)) {
        SCOPED_TRACE(name);
        // The file is written and the log capture is running before GameConfig is built, so the
        // reading is covered whether it happens in the constructor or in getGameID().
        ScopedAssets assets;
        assets.write("game_config.xml", text);
        LogCapture log;
        GameConfig config;
        EXPECT_EQ(config.getGameID(), -1);
        EXPECT_TRUE(log.contains("game_config.xml has a document type declaration"));
    }
    const std::string tipsBody = "<tips><tipstr id=\"A\" str=\"&e9;\"/></tips>";
    for (const auto& [name, text] : withDtds("tips", tipsBody)) {
        SCOPED_TRACE(name);
        ScopedAssets assets;
        assets.write("tips.xml", text);
        LogCapture log;
        LangUtil lang;
        lang.addFile("tips.xml");
        EXPECT_EQ(lang.getStr("A"), "");
        EXPECT_TRUE(log.contains("tips.xml has a document type declaration"));
    }
}

}  // namespace
