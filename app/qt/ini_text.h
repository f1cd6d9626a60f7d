#pragma once

#include <string>
#include <string_view>

// The settings file's text: "[section]" and "key=value" lines, without the
// blanks around names and values; every other line (comments begin with ';'
// or '#') is kept as it is. Lines may end in "\r\n"; a UTF-8 byte-order mark
// is skipped; a line with a NUL byte is no line. The last line giving a key
// holds its value. Values are written with backslash escapes for '\', '"'
// and control characters, quoted when they begin or end with a blank, with
// "@@" for a leading '@': any bytes read back as written, and so do the
// files earlier versions wrote. Names are words without '=' or brackets.
namespace vclock::qt::ini {

// The value at section/key, or "" when there is none.
std::string valueIn(std::string_view text, std::string_view section, std::string_view key);

// `text` with `value` at section/key: in the line that gave it, in a new
// line after the section's last, or in a new section at the end. The other
// lines stay byte for byte; new ones end as the first line does.
std::string withValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

std::string withoutNulLines(std::string_view text);

}  // namespace vclock::qt::ini
