/*
 * Reads and writes property lists and checks that values survive the trip, that broken files are
 * refused with a reason, and that text XML cannot hold is repaired. Some tests parse text in
 * memory; others go through a file in a temporary folder, since a failure must name its file. The
 * last test also reads the written file with a separate reader, so that a mistake shared by this
 * writer and parser would show.
 */
#include "engine/files/property_list.h"

#include "support/independent_plist_reader.h"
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
    // Blanks between elements carry no meaning and are skipped. Entities and CDATA join into one
    // text, so the first string is "a < " followed by "<b>", while the content of data stays as
    // its encoded text.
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
    // The strings of blanks must survive although blanks between elements do not. 1 << 40 needs
    // more than 32 bits, and 1e-300 is too small for a float, so neither may pass through a
    // narrower type. The key beginning with z stands before "a", so sorting the keys would show.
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
    // A parser that recursed through 100,000 levels could exhaust the stack, so depth must be
    // refused before it gets that far.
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
        // The lone array is a valid property list, but this function asks for a dictionary at the
        // root and must refuse it.
        const Result<Dictionary> loaded = readDictionaryFile(dir.write("bad.plist", bad.xml));
        ASSERT_FALSE(loaded) << bad.reason;
        EXPECT_EQ(loaded.failure().file, dir.pathOf("bad.plist"));
        EXPECT_THAT(loaded.failure().reason, testing::HasSubstr(bad.reason));
    }
}

TEST(PropertyList, AFileCutOffAnywhereNeverPassesForWhole)
{
    const std::string xml = formatPropertyList(Dictionary{{"total", 1234}, {"tire", Array{"normal_tire"}}});
    // The longest piece stops just before the final '>', so each one lacks at least that
    // character. Blanks after it could be lost without harm and are not tried.
    for (std::size_t length = 0; length <= xml.rfind('>'); ++length)
        EXPECT_FALSE(parsePropertyList(xml.substr(0, length), "cut")) << length;
}

TEST(PropertyList, TextThatXmlCannotHoldIsRepairedAsItIsRead)
{
    const std::string fffd = "\uFFFD";
    // A byte that is not part of a well-formed UTF-8 character becomes one U+FFFD, so the cut-off
    // "\xE2\x82" gives two. A well-formed character or a reference that XML forbids becomes one as
    // a whole, so "&#1;" gives one. Tabs, line ends and valid characters pass unchanged.
    const struct {
        std::string stored, read;
    } cases[] = {
        {"caf\xC3\xA9 \xF0\x9F\x8F\x8E\t\n", "caf\xC3\xA9 \xF0\x9F\x8F\x8E\t\n"},
        {"caf\xE9!", "caf" + fffd + "!"},
        {"a\x01z\x1F", "a" + fffd + "z" + fffd},
        {"&#1;&#x1F;&#65;", fffd + fffd + "A"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD", fffd + fffd + fffd},
        {"\xED\xA0\x80", fffd + fffd + fffd},
        {"\xC0\xAF", fffd + fffd},
        {"\xE0\x80\xAF", fffd + fffd + fffd},
        {"\xE0\x9F\xBF", fffd + fffd + fffd},
        {"\xF0\x80\x80\xAF", fffd + fffd + fffd + fffd},
        {"\xF0\x8F\xBF\xBF", fffd + fffd + fffd + fffd},
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"\xE2\x82", fffd + fffd},
        {"\xFF\xFE", fffd + fffd},
    };
    // The loops build three things side by side: the damaged file, the dictionary it should load
    // as, and the text the separate reader should give for it once written again.
    std::string xml = "<plist><dict><key>bad \xFF key</key><array>";
    Dictionary expected{{"bad " + fffd + " key", Array()}};
    std::string independent = "bad " + fffd + " key=";
    for (const auto& c : cases) {
        xml += "<string>" + c.stored + "</string>";
        expected.find("bad " + fffd + " key")->array()->emplace_back(c.read);
        // Going by reference lets the address tell the last case, which ends the line; the others
        // are followed by a bar.
        independent += c.read + (&c == &std::end(cases)[-1] ? "\n" : "|");
    }
    xml += "</array>";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The same texts now serve as keys. The number keeps them apart, since different damaged
        // texts can read the same: several become three marks.
        const std::string key = "text " + std::to_string(i) + " " + cases[i].stored;
        xml += "<key>" + key + "</key><string>" + cases[i].stored + "</string>";
        const std::string readKey = "text " + std::to_string(i) + " " + cases[i].read;
        expected.set(readKey, cases[i].read);
        independent += readKey + "=" + cases[i].read + "\n";
    }
    xml += "</dict></plist>";

    const support::TempDir dir;
    const Result<Dictionary> loaded = readDictionaryFile(dir.write("hostile.plist", xml));
    ASSERT_TRUE(loaded) << loaded.failure().message();
    EXPECT_EQ(*loaded, expected);

    ASSERT_TRUE(writeDictionaryFile(dir.pathOf("written.plist"), *loaded));
    // The separate reader sees the repaired text, so the marks were written to the file and not
    // just kept in memory.
    EXPECT_EQ(support::readIndependently(dir.pathOf("written.plist")), independent);
}

} // namespace
} // namespace engine
