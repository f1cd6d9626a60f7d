#include "app/qt/ini_text.h"

#include <algorithm>
#include <charconv>

namespace vclock::qt::ini {
namespace {

constexpr std::size_t npos = std::string_view::npos;
// The escapes' letters, and the bytes they stand for.
constexpr std::string_view kEscapeLetters = "0abtnvfr\"\\";
constexpr std::string_view kEscapedBytes{"\0\a\b\t\n\v\f\r\"\\", 10};

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    return first == npos ? s.substr(s.size()) : s.substr(first, s.find_last_not_of(" \t") + 1 - first);
}

// Calls visit(line without its end, where the next line begins) for each line.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    for (std::size_t at = 0, next; at < text.size(); at = next) {
        const std::size_t lineFeed = std::min(text.find('\n', at), text.size());
        next = std::min(lineFeed + 1, text.size());
        visit(text.substr(at, lineFeed - (lineFeed > at && text[lineFeed - 1] == '\r') - at), next);
    }
}

// Where the value at section/key is written, and where a new key of the section goes.
struct Place {
    std::string_view value;          // to the end of the last line giving it; no data() when none does
    std::size_t sectionEnd = npos;   // after the section's header or its last key line
    std::string lineEnd = "\n";      // the first line's
};

Place find(std::string_view text, std::string_view section, std::string_view key) {
    Place place;
    bool inSection = false;
    forEachLine(text, [&](std::string_view line, std::size_t next) {
        if (line.data() == text.data()) {
            if (text[next - 1] == '\n') place.lineEnd = text.substr(line.size(), next - line.size());
            if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        }
        const std::string_view content = trimmed(line);
        const std::size_t equals = content.find('=');
        if (line.find('\0') != npos || content.starts_with(';') || content.starts_with('#')) return;
        if (content.starts_with('[')) {
            inSection = content.ends_with(']') && trimmed(content.substr(1, content.size() - 2)) == section;
            if (inSection) place.sectionEnd = next;
        } else if (inSection && equals != npos && equals > 0) {
            place.sectionEnd = next;
            const std::string_view value = trimmed(content.substr(equals + 1));
            if (trimmed(content.substr(0, equals)) == key) place.value = line.substr(value.data() - line.data());
        }
    });
    return place;
}

std::string escaped(std::string_view value) {
    std::string out = value.starts_with('@') ? "@" : "";
    for (const char c : value) {
        const std::size_t named = kEscapedBytes.find(c);
        if (named != npos) {
            out += {'\\', kEscapeLetters[named]};
        } else if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            out += {'\\', 'x', "0123456789abcdef"[(c >> 4) & 0xF], "0123456789abcdef"[c & 0xF]};
        } else {
            out += c;
        }
    }
    return out.starts_with(' ') || out.ends_with(' ') ? '"' + out + '"' : out;
}

// Also reads what earlier versions wrote: "\x" with one hex digit, quotes anywhere.
std::string unescaped(std::string_view written) {
    std::string out;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const char next = i + 1 < written.size() ? written[i + 1] : '\0';
        const char* digits = written.data() + std::min(i + 2, written.size());
        unsigned char byte = 0;
        const auto hex = std::from_chars(digits, written.data() + std::min(i + 4, written.size()), byte, 16);
        if (written[i] == '\\' && next == 'x' && hex.ptr != digits) {
            out += static_cast<char>(byte);
            i = hex.ptr - written.data() - 1;
        } else if (written[i] == '\\' && kEscapeLetters.find(next) != npos) {
            out += kEscapedBytes[kEscapeLetters.find(next)];
            ++i;
        } else if (written[i] != '"') {  // quotes only keep blanks at the ends
            out += written[i];
        }
    }
    return out.starts_with("@@") ? out.substr(1) : out;
}

}  // namespace

std::string valueIn(std::string_view text, std::string_view section, std::string_view key) {
    return unescaped(trimmed(find(text, section, key).value));
}

std::string withValue(std::string_view text, std::string_view section, std::string_view key, std::string_view value) {
    const Place place = find(text, section, key);
    const std::size_t valueAt = place.value.data() ? place.value.data() - text.data() : npos;
    if (valueAt != npos) return std::string(text).replace(valueAt, place.value.size(), escaped(value));
    std::string lines = std::string(key) + '=' + escaped(value) + place.lineEnd;
    if (place.sectionEnd == npos) {
        lines = (text.empty() ? "" : place.lineEnd) + '[' + std::string(section) + ']' + place.lineEnd + lines;
    }
    const std::size_t at = std::min(place.sectionEnd, text.size());
    // The line before ends first ("\r" at the end of the text is half its end).
    if (at > 0 && text[at - 1] != '\n') lines = (text[at - 1] == '\r' ? "\n" : place.lineEnd) + lines;
    return std::string(text).insert(at, lines);
}

std::string withoutNulLines(std::string_view text) {
    std::string out;
    forEachLine(text, [&](std::string_view line, std::size_t next) {
        const std::size_t begin = line.data() - text.data();
        if (line.find('\0') == npos) out += text.substr(begin, next - begin);
    });
    return out;
}

}  // namespace vclock::qt::ini
