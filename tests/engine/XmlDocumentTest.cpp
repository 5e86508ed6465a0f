/*
 * Pins down which documents the XML parser accepts under its two doctype modes, and that sprite
 * sheets may carry a plain doctype but no entities. The first test runs a table of texts through a
 * helper that turns a parse into a comparable string, then checks the logged reasons. The second
 * works one level up, through PlistValue, and reuses one value for a good and a bad sheet.
 */
#include "XmlDocument.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>

#include "PlistValue.h"
#include "TestEnv.h"

namespace {

using engine::parseXmlDocument;
using engine::PlistValue;
using engine::XmlDtd;
using testing_support::LogCapture;

const char kSheetHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

std::string parseText(const std::string& text, XmlDtd dtd) {
    engine::XmlDoc doc = parseXmlDocument(text.data(), text.size(), "doc", dtd);
    // A null document gives the same word whatever the cause, so the table cannot tell reasons
    // apart; the log checks further down do that.
    if (!doc) return "refused";
    xmlChar* content = xmlNodeGetContent(xmlDocGetRootElement(doc.get()));
    std::string out = reinterpret_cast<const char*>(content);
    xmlFree(content);
    return out;
}

TEST(XmlDocumentTest, EntitiesAndDoctypesAreRefusedAsEachModeSays) {
    // Every level repeats the one below eight times: a is 10 characters, b 80, c 640 and d 5120,
    // so the attribute alone would expand to 40960.
    const std::string bomb =
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<r v=\"&d;&d;&d;&d;&d;&d;&d;&d;\">&d;</r>";
    // The doctype only names an outside DTD and declares nothing inline, so NoEntities accepts it,
    // and the predefined entities in the body still decode.
    const std::string external =
        "<!DOCTYPE r SYSTEM \"http://127.0.0.1:1/r.dtd\"><r>&lt;ok&amp;</r>";
    // Nothing refers to u; declaring it is enough for a refusal.
    const std::string unparsed =
        "<!DOCTYPE r [<!NOTATION n SYSTEM \"n\"><!ENTITY u SYSTEM \"u\" NDATA n>]><r/>";
    const std::string plain = "<?xml version=\"1.0\"?><r>&lt;ok&amp;</r>";
    struct Row {
        const std::string& text;
        const char* refuse;      // under XmlDtd::Refuse
        const char* noEntities;  // under XmlDtd::NoEntities
    };
    const Row rows[] = {
        {bomb, "refused", "refused"},
        {external, "refused", "<ok&"},
        {unparsed, "refused", "refused"},
        {plain, "<ok&", "<ok&"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(parseText(row.text, XmlDtd::Refuse), row.refuse);
        EXPECT_EQ(parseText(row.text, XmlDtd::NoEntities), row.noEntities);
    }
    LogCapture log;
    parseText(bomb, XmlDtd::Refuse);
    parseText(bomb, XmlDtd::NoEntities);
    parseText("<r>", XmlDtd::Refuse);
    EXPECT_TRUE(
        log.contains("doc has a document type declaration, which it must not have; refused"));
    EXPECT_TRUE(log.contains("doc declares entities, which it must not; refused"));
    EXPECT_TRUE(log.contains("doc is not well-formed XML: "));
}

TEST(XmlDocumentTest, SpriteSheetsKeepTheirDoctypeLineButNoEntities) {
    PlistValue value;
    EXPECT_TRUE(PlistValue::parse(std::string(kSheetHead) +
                                      "<plist version=\"1.0\"><dict><key>k</key><string>v</string>"
                                      "</dict></plist>",
                                  &value, "a.plist"));
    EXPECT_EQ(value["k"].asString(), "v");

    LogCapture log;
    EXPECT_FALSE(PlistValue::parse(
        "<!DOCTYPE plist [<!ENTITY a \"aaaa\">]><plist><dict><key>k</key><string>&a;</string>"
        "</dict></plist>",
        &value, "b.plist"));
    // The value held the first sheet's dict until now, so a failed parse must not leave the old
    // contents behind.
    EXPECT_FALSE(value.isDict());
    EXPECT_TRUE(log.contains("b.plist declares entities"));
}

}  // namespace
