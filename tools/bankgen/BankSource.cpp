#include "BankSource.h"

#include <cstdio>

namespace bankgen {
namespace {

// A UTF-16 literal with everything outside printable ASCII written as universal character
// names, so the generated file does not depend on the compiler's source character set.
std::string literal(const std::u16string& text) {
    std::string out = "u\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        char buffer[16];
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X\"u\"", static_cast<unsigned>(c));
            out += buffer;
        } else if (c < 0x10000) {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            out += buffer;
        } else {
            std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + "\"";
}

std::string record(const Entry& entry) {
    std::string out = "{";
    for (std::size_t i = 0; i < entry.fields.size(); ++i)
        out += (i ? ", " : "") + literal(entry.fields[i]);
    return out + "}";
}

} // namespace

std::string bankSource(const std::vector<Pool>& pools) {
    std::string out = "// Generated from the question pool files; do not edit.\n"
                      "#include \"core/QuestionBank.h\"\n\nnamespace {\n\n";
    for (const Pool& pool : pools) {
        out += "constexpr core::QuestionRecord kPool_";
        out += pool.letter;
        out += "[] = {\n";
        for (std::size_t i = 0; i + 1 < pool.entries.size(); ++i)
            out += "    " + record(pool.entries[i]) + ",\n";
        out += "};\n\n";
    }
    out += "} // namespace\n\nconst core::QuestionBank& core::gameBank() {\n"
           "    static const QuestionBank bank{{{\n";
    for (const Pool& pool : pools) {
        out += "        {kPool_";
        out += pool.letter;
        out += ", " + record(pool.entries.back()) + "},\n";
    }
    out += "    }}};\n    return bank;\n}\n";
    return out;
}

} // namespace bankgen
