#include "engine/files/property_list.h"

#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string plist(const std::string& body)
{
    return "<plist version=\"1.0\">" + body + "</plist>";
}

TEST(PropertyList, ReadsEveryStandardElement)
{
    const Result<Value> root = parsePropertyList(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "plist.dtd">
        <plist version="1.0"><dict>
            <!-- a remark -->
            <key>text</key> <string>a &lt; <![CDATA[<b>]]></string>
            <key>list</key> <array> <integer>-7</integer> <real>2.5e-1</real> <true/> <false/> </array>
            <key>empty</key> <dict>  </dict>
            <key>bytes</key> <data>AAEC</data>
        </dict></plist>)",
                                                 "memory");
    ASSERT_TRUE(root) << root.failure().message();
    EXPECT_EQ(*root, Value(Dictionary{{"text", "a < <b>"},
                                      {"list", Array{-7, 0.25, true, false}},
                                      {"empty", Dictionary()},
                                      {"bytes", "AAEC"}}));
}

TEST(PropertyList, WhatIsWrittenReadsBackTheSameAndInOrder)
{
    const Dictionary saved{
        {"z <&> key", "「ターボ」 & \"more\"\n"},
        {"blanks", Array{"", " ", " padded "}},
        {"numbers", Array{std::int64_t{1} << 40, 0.1F, 1e-300, 3.0}},
        {"a", Dictionary{{"nested", Array()}}},
    };
    const support::TempDir dir;
    ASSERT_TRUE(writeDictionaryFile(dir.pathOf("save.xml"), saved));

    const Result<Dictionary> loaded = readDictionaryFile(dir.pathOf("save.xml"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(loaded->begin()->key, "z <&> key");
}

TEST(PropertyList, AMalformedFileIsAFailureThatNamesItAndTheReason)
{
    std::string opening, closing;
    for (int level = 0; level < 100'000; ++level) {
        opening += "<array>";
        closing += "</array>";
    }
    const struct {
        std::string xml;
        const char* reason;
    } cases[] = {
        {"", "not XML"},
        {"<html/>", "not <plist>"},
        {plist(""), "exactly one value"},
        {plist("<dict/><dict/>"), "exactly one value"},
        {plist("<array/>"), "not a dictionary"},
        {plist("<dict><key>exp</key></dict>"), "\"exp\" has no value"},
        {plist("<dict><string>stray</string></dict>"), "has no key"},
        {plist("<dict><key>a</key><float>1</float></dict>"), "<float>"},
        {plist(opening + closing), "too deeply"},
    };
    const support::TempDir dir;
    for (const auto& bad : cases) {
        const Result<Dictionary> loaded = readDictionaryFile(dir.write("bad.plist", bad.xml));
        ASSERT_FALSE(loaded) << bad.reason;
        EXPECT_EQ(loaded.failure().file, dir.pathOf("bad.plist"));
        EXPECT_THAT(loaded.failure().reason, testing::HasSubstr(bad.reason));
    }
}

TEST(PropertyList, AFileCutOffAnywhereNeverPassesForWhole)
{
    const std::string xml = formatPropertyList(Dictionary{{"total", 1234}, {"tire", Array{"normal_tire"}}});
    for (std::size_t length = 0; length <= xml.rfind('>'); ++length)
        EXPECT_FALSE(parsePropertyList(xml.substr(0, length), "cut")) << length;
}

} // namespace
} // namespace engine
