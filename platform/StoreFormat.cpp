#include "platform/StoreFormat.h"

#include "platform/Utf.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kHeader = "# Tarvelon saved values, format 1";
constexpr std::string_view kTrailer = "# end";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void appendHex(std::string& out, unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

enum class Field { Name, Text };

std::string escape(std::u16string_view text, Field field) {
    std::string out;
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        out += utf16ToUtf8(text.substr(runStart, end - runStart));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool pairedHigh =
            isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]);
        if (pairedHigh) {
            ++i;
            continue;
        }
        const bool special =
            c < 0x20 || c == 0x7F || c == u'%' ||
            (field == Field::Name && (c == u'=' || c == u'[' || c == u']' || c == u'#'));
        if (!special && !isSurrogate(c))
            continue;
        flushRun(i);
        out += '%';
        if (isSurrogate(c)) {
            out += 'u';
            appendHex(out, c, 4);
        } else {
            appendHex(out, c, 2);
        }
        runStart = i + 1;
    }
    flushRun(text.size());
    return out;
}

std::optional<unsigned> parseHex(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

std::optional<std::u16string> unescape(std::string_view text) {
    std::u16string out;
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto flushRun = [&](std::size_t end) {
        auto run = utf8ToUtf16(text.substr(runStart, end - runStart));
        if (!run)
            return false;
        out += *run;
        return true;
    };
    while (i < text.size()) {
        if (text[i] != '%') {
            ++i;
            continue;
        }
        if (!flushRun(i))
            return std::nullopt;
        const bool wide = i + 1 < text.size() && text[i + 1] == 'u';
        const std::size_t digits = wide ? 4 : 2;
        const std::size_t start = i + (wide ? 2 : 1);
        if (start + digits > text.size())
            return std::nullopt;
        const auto value = parseHex(text.substr(start, digits));
        if (!value)
            return std::nullopt;
        out += static_cast<char16_t>(*value);
        i = start + digits;
        runStart = i;
    }
    if (!flushRun(text.size()))
        return std::nullopt;
    return out;
}

} // namespace

std::string formatStore(const StoreValues& values) {
    std::string out{kHeader};
    out += '\n';
    for (const auto& [keyPath, names] : values) {
        out += '[';
        out += escape(keyPath, Field::Name);
        out += "]\n";
        for (const auto& [name, text] : names) {
            out += escape(name, Field::Name);
            out += '=';
            out += escape(text, Field::Text);
            out += '\n';
        }
    }
    out += kTrailer;
    out += '\n';
    return out;
}

std::optional<StoreValues> parseStore(std::string_view text) {
    StoreValues values;
    std::map<std::u16string, std::u16string>* section = nullptr;
    bool sawHeader = false;
    bool sawTrailer = false;
    // Text editors may add a byte-order mark, save CRLF line ends or drop the last line end;
    // the closing line still tells a complete file from a cut-off one.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (sawTrailer)
            return std::nullopt; // anything after the closing line
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!sawHeader) {
            if (line != kHeader)
                return std::nullopt;
            sawHeader = true;
        } else if (line == kTrailer) {
            sawTrailer = true;
        } else if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            auto keyPath = unescape(line.substr(1, line.size() - 2));
            if (!keyPath)
                return std::nullopt;
            section = &values[*keyPath];
        } else {
            const std::size_t equals = line.find('=');
            if (section == nullptr || equals == std::string_view::npos)
                return std::nullopt;
            auto name = unescape(line.substr(0, equals));
            auto value = unescape(line.substr(equals + 1));
            if (!name || !value)
                return std::nullopt;
            (*section)[*name] = std::move(*value);
        }
    }
    if (!sawTrailer)
        return std::nullopt;
    return values;
}

} // namespace platform
