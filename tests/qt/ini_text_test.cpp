#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/qt/ini_text.h"

namespace vclock::qt::ini {
namespace {

using namespace std::string_literals;

// Values as users and the clock give them: times in several regional forms,
// blanks at the ends, the characters the text itself uses, escapes that are
// not escapes, non-ASCII letters, control characters and long values.
const std::vector<std::string> kValues = {
    "",
    "12:00:00 PM",
    "3/25/2001 7:30:00 AM",
    "\xEC\x98\xA4\xED\x9B\x84 7:30:00",    // Korean
    "7:30:00\xE2\x80\xAF" "PM",            // a narrow no-break space before PM
    " leading and trailing ",
    "   ",
    "a=b; c # d [Alarm] ,e",
    "; looks like a comment",
    "# so does this",
    "[Popup]",
    "back\\slash \\n \\x41 not escapes\\",
    "\"quoted\"",
    "\"",
    "@at first",
    "@@two",
    "@",
    "Gr\xC3\xBC\xC3\x9F" "e, \xE6\x99\x82\xE8\xA8\x88, \xF0\x9F\x95\xB0",
    "\ttab at both ends\t",
    "line\nbreak\r\nand\rreturn",
    "nul\0" "7f and \x01" "2\x7F" "a"s,
    "not UTF-8: \xFF\xFE\xC0",
    "\xEF\xBB\xBF" "a byte-order mark first",
    std::string(100000, 'x'),
};

TEST(IniText, EveryValueReadsBackAsWrittenOnALineOfItsOwn) {
    const std::string others = "; kept\n[Alarm]\nother=1\n[Popup]\nokornot=true\n";
    for (const std::string& start : {std::string(), others}) {
        for (const std::string& value : kValues) {
            SCOPED_TRACE(value.substr(0, 40));
            const std::string text = withValue(start, "Alarm", "currentime", value);
            EXPECT_EQ(valueIn(text, "Alarm", "currentime"), value);
            // One line more than before (two with a new section and a blank line before it).
            const std::size_t lines = std::count(text.begin(), text.end(), '\n');
            EXPECT_EQ(lines, start.empty() ? 2u : 6u) << text.substr(0, 200);
            EXPECT_EQ(valueIn(text, "Popup", "okornot"), start.empty() ? "" : "true");
            // Written again, it changes nothing.
            EXPECT_EQ(withValue(text, "Alarm", "currentime", value), text);
        }
    }
}

// The value lines earlier versions of the clock wrote, each with the value
// it stands for: quotes for blanks at the ends and for ';', ',' and '=',
// backslash escapes (a hex digit after an escape is escaped too), "@@" for
// a leading '@'.
const std::vector<std::pair<std::string, std::string>> kEarlierLines = {
    {"currentime=12:00:00 PM", "12:00:00 PM"},
    {"currentime=3/25/2001 7:30:00 AM", "3/25/2001 7:30:00 AM"},
    {"okornot=true", "true"},
    {"currentime=", ""},
    {"currentime=\xEC\x98\xA4\xED\x9B\x84 7:30:00", "\xEC\x98\xA4\xED\x9B\x84 7:30:00"},
    {"currentime=7:30:00\xE2\x80\xAFPM", "7:30:00\xE2\x80\xAFPM"},
    {"currentime=\" leading and trailing \"", " leading and trailing "},
    {"currentime=\"a;b, c\"", "a;b, c"},
    {"currentime=\"x=y\"", "x=y"},
    {"currentime=#hash", "#hash"},
    {"currentime=back\\\\slash\\\\", "back\\slash\\"},
    {"currentime=\\\"quoted\\\"", "\"quoted\""},
    {"currentime=@@at", "@at"},
    {"currentime=\"@@at first, x\"", "@at first, x"},
    {"currentime=Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x95\xB0", "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x95\xB0"},
    {"currentime=\\ttab\\t", "\ttab\t"},
    {"currentime=line\\nbreak\\r\\n", "line\nbreak\r\n"},
    {"currentime=nul\\0\\x37\\x66", "nul\0" "7f"s},
    {"currentime=\\x1\\x32\\x1f\\x66", "\x01" "2\x1f" "f"},
    {"currentime=\\a\\b\\f\\v", "\a\b\f\v"},
};

TEST(IniText, ReadsTheFilesEarlierVersionsWrote) {
    for (const auto& [line, value] : kEarlierLines) {
        const std::string key = line.substr(0, line.find('='));
        EXPECT_EQ(valueIn("[Alarm]\n" + line + "\n", "Alarm", key), value) << line;
        // Stored again, the value is the same.
        EXPECT_EQ(valueIn(withValue("[Alarm]\n" + line + "\n", "Alarm", key, value), "Alarm", key), value) << line;
    }
}

// A file as people edit it: comments, blanks, stray lines, indentation,
// spaces around '=', a section given twice, a header gone wrong, a key
// before any section, and no line end at the end.
const std::string kHandWritten =
    "; a comment first\n"
    "early=before any section\n"
    "[Alarm]\n"
    "  currentime = 7:30:00 AM   \n"
    "# hash comment=not a key\n"
    ";currentime=commented out\n"
    "a line without an equals sign\n"
    "=no key\n"
    "\n"
    "[Other]\n"
    "kept = yes ; not a comment\n"
    "[Alarm\n"
    "currentime=under a broken header\n"
    "[ Alarm ]\n"
    "second=from a second block\n"
    "currentime=8:15:00 AM\n"
    "\n"
    "[Popup]\n"
    "okornot=true";

TEST(IniText, ReadsHandWrittenFiles) {
    const std::vector<std::pair<std::pair<const char*, const char*>, std::string>> expected = {
        {{"Alarm", "currentime"}, "8:15:00 AM"},
        {{"Alarm", "second"}, "from a second block"},
        {{"Other", "kept"}, "yes ; not a comment"},
        {{"Popup", "okornot"}, "true"},
        {{"Alarm", "early"}, ""},
        {{"Alarm", "#hash comment"}, ""},
        {{"Alarm", "missing"}, ""},
        {{"Missing", "currentime"}, ""},
    };
    // As written, with Windows line ends and a byte-order mark, and with a
    // line of binary junk that is no line at all.
    std::string crlf;
    for (char c : kHandWritten) crlf += c == '\n' ? "\r\n" : std::string(1, c);
    const std::string junk = "[Al\0arm]\ncurrentime=9:\0" "09\n"s;
    for (const std::string& text : {kHandWritten, "\xEF\xBB\xBF" + crlf, junk + kHandWritten.substr(18)}) {
        for (const auto& [address, value] : expected) {
            EXPECT_EQ(valueIn(text, address.first, address.second), value) << address.first << "/" << address.second;
        }
    }
    EXPECT_EQ(valueIn(junk, "Alarm", "currentime"), "");
}

TEST(IniText, StoringChangesOnlyTheLineOfTheValue) {
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // The line that gives the value, up to the value's end.
    EXPECT_EQ(withValue(kHandWritten, "Alarm", "currentime", "9:09:00 AM"),
              replaced(kHandWritten, "currentime=8:15:00 AM", "currentime=9:09:00 AM"));
    EXPECT_EQ(withValue("[Alarm]\n  currentime = 7:30:00 AM  \n", "Alarm", "currentime", " x "),
              "[Alarm]\n  currentime = \" x \"\n");
    EXPECT_EQ(withValue("[Alarm]\ncurrentime=\n[Popup]\n", "Alarm", "currentime", "7:30:00 AM"),
              "[Alarm]\ncurrentime=7:30:00 AM\n[Popup]\n");
    // A new key after the last key line of the section's last block.
    EXPECT_EQ(withValue(kHandWritten, "Alarm", "added", "x"),
              replaced(kHandWritten, "currentime=8:15:00 AM\n", "currentime=8:15:00 AM\nadded=x\n"));
    EXPECT_EQ(withValue(kHandWritten, "Popup", "added", "x"), kHandWritten + "\nadded=x\n");
    EXPECT_EQ(withValue("[Alarm]\n\n[Popup]\n", "Alarm", "currentime", "x"), "[Alarm]\ncurrentime=x\n\n[Popup]\n");
    // A new section at the end, after a blank line; the first line's ends.
    EXPECT_EQ(withValue("[Alarm]\ncurrentime=x\n", "Popup", "okornot", "true"),
              "[Alarm]\ncurrentime=x\n\n[Popup]\nokornot=true\n");
    EXPECT_EQ(withValue("\xEF\xBB\xBF[Alarm]\r\ncurrentime=x", "Popup", "okornot", "true"),
              "\xEF\xBB\xBF[Alarm]\r\ncurrentime=x\r\n\r\n[Popup]\r\nokornot=true\r\n");
    EXPECT_EQ(withValue("", "Alarm", "currentime", "12:00:00 PM"), "[Alarm]\ncurrentime=12:00:00 PM\n");
    // A carriage return alone ends no line, but at the very end it is half
    // of one.
    EXPECT_EQ(withValue("[Popup]\r", "Alarm", "currentime", "x"), "[Popup]\r\n\n[Alarm]\ncurrentime=x\n");
    EXPECT_EQ(withValue("[Popup]\r\nokornot=true\r", "Popup", "x", "y"), "[Popup]\r\nokornot=true\r\nx=y\r\n");
}

TEST(IniText, WithoutNulLinesKeepsEveryOtherLineAsItIs) {
    EXPECT_EQ(withoutNulLines("a\0b\r\n[Alarm]\r\nx=\0\r\ncurrentime=1\r\n\0"s), "[Alarm]\r\ncurrentime=1\r\n");
    EXPECT_EQ(withoutNulLines("k=v\n\nno end"), "k=v\n\nno end");
}

// Breaks texts the ways hand editing breaks them and stores a value into
// each: the value reads back, every other value reads as before, and the
// text changed within one line at most (a value replaced) or only by lines
// put in whole.
TEST(IniText, MutatedTextsKeepEverythingButTheValueStored) {
    const std::vector<std::string> seeds = {kHandWritten, "\xEF\xBB\xBF[Alarm]\r\ncurrentime=7:30:00 AM\r\n[Popup]\r\nokornot=true\r\n",
                                            "[Alarm]\ncurrentime=\" a\\\\b \\\"c\\\" \"\n[Popup]\nokornot=@@x\n"};
    const std::vector<std::pair<const char*, const char*>> addresses = {
        {"Alarm", "currentime"}, {"Alarm", "second"}, {"Popup", "okornot"}, {"Other", "kept"}};
    static const std::string kAlphabet = "[]=;#\"\\@ \t\r\n\0x0aF\xC3\xA9\xEF\xBB\xBF"s;
    std::mt19937 random(29);
    const auto below = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % n); };
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[below(seeds.size())];
        for (std::size_t edits = 1 + below(6); edits > 0; --edits) {
            const std::size_t at = below(text.size() + 1);
            switch (below(3)) {
                case 0: if (at < text.size()) text.erase(at, 1 + below(4)); break;
                case 1: text.insert(at, 1, kAlphabet[below(kAlphabet.size())]); break;
                default: if (at < text.size()) text[at] = kAlphabet[below(kAlphabet.size())]; break;
            }
        }
        // A value cut from the text itself, as odd as the text is.
        const std::size_t from = below(text.size());
        const std::string value = text.substr(from, below(text.size() - from + 1));
        const auto [section, key] = addresses[below(addresses.size())];
        SCOPED_TRACE(::testing::Message() << section << "/" << key << " = [" << value << "] in [" << text << "]");

        const std::string stored = withValue(text, section, key, value);
        ASSERT_EQ(valueIn(stored, section, key), value) << stored;
        for (const auto& [otherSection, otherKey] : addresses) {
            if (otherSection == section && otherKey == key) continue;
            ASSERT_EQ(valueIn(stored, otherSection, otherKey), valueIn(text, otherSection, otherKey)) << stored;
        }
        std::size_t same = 0;
        while (same < text.size() && same < stored.size() && text[same] == stored[same]) ++same;
        std::size_t sameEnd = 0;
        while (sameEnd < text.size() - same && sameEnd < stored.size() - same &&
               text[text.size() - 1 - sameEnd] == stored[stored.size() - 1 - sameEnd]) {
            ++sameEnd;
        }
        ASSERT_EQ(text.substr(same, text.size() - same - sameEnd).find('\n'), std::string::npos) << stored;
    }
}

}  // namespace
}  // namespace vclock::qt::ini
