/*
 * Converts the plug-in's Windows-1252 text to UTF-8 and escapes UTF-8 for JSON or terminal output.
 * It also formats numbers, variants and zero-terminated id lists as text. cp1252ToUtf8 maps each
 * byte to one code point and encodes it with appendUtf8. escape walks its input with decodeUtf8,
 * turns each invalid byte into U+FFFD and escapes control characters, and jsonQuote and
 * quoteCp1252 chain these steps. The functions share no state.
 */
#include "Text.h"

#include "StrPP.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace host {

namespace {

// Code points of 0x80..0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their C1 control.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Picks 1 to 4 bytes by the code point's range; for example U+00E9 is below 0x800, so it gives
// 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

void appendEscapedControl(std::string& out, std::uint32_t cp)
{
    static const char* const kHex = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(cp >> 4) & 0xF];
    out += kHex[cp & 0xF];
}

// Decodes one UTF-8 sequence at text[i]; answers its length, or 0 when it is not valid
// (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // For example the bytes C0 80 decode to 0, which is below min 0x80, so this overlong form is
    // rejected.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // The input size is a lower bound, because each byte gives at least one output byte.
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80..0x9F differ from Latin-1; b - 0x80 indexes the 32 table entries.
        if (b >= 0x80 && b <= 0x9F)
            appendUtf8(out, kHighControls[b - 0x80]);
        else
            appendUtf8(out, b);   // ASCII and 0xA0..0xFF are Latin-1
    }
    return out;
}

namespace {
std::string escape(std::string_view utf8, bool json)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t cp = 0;
        const std::size_t length = decodeUtf8(utf8, i, cp);
        if (length == 0) {
            appendUtf8(out, 0xFFFD);
            // Only one byte is skipped, so the next byte is tried as a fresh start; a lone 0xE9
            // followed by "a" gives U+FFFD and then "a".
            ++i;
            continue;
        }
        // Printable mode keeps quote and backslash literal but still escapes the controls below.
        if (!json && (cp == '"' || cp == '\\')) {
            out += static_cast<char>(cp);
            i += length;
            continue;
        }
        switch (cp) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
                appendEscapedControl(out, cp);
            else
                out.append(utf8.substr(i, length));
        }
        i += length;
    }
    return out;
}

} // namespace

std::string jsonEscape(std::string_view utf8) { return escape(utf8, true); }
std::string printable(std::string_view utf8) { return escape(utf8, false); }

std::string jsonQuote(std::string_view utf8) { return '"' + jsonEscape(utf8) + '"'; }

std::string quoteCp1252(std::string_view text) { return jsonQuote(cp1252ToUtf8(text)); }

namespace {
template <class T>
std::string formatNumber(T value)
{
    // Checked first so that the text is fixed, since to_chars would write a negative NaN as
    // "-nan".
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // to_chars without a format gives the shortest text that round-trips, and 64 characters hold
    // any double, so the error code is not checked.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
} // namespace

std::string formatDouble(double value) { return formatNumber(value); }
std::string formatFloat(float value) { return formatNumber(value); }

std::string describeVariant(const CDDCommonVariant& value)
{
    std::string out = value.typeName();
    switch (value.type()) {
    case CDDCommonVariant::Empty:
        return out;
    case CDDCommonVariant::Int:
    case CDDCommonVariant::Long:
        return out + ":" + std::to_string(value.getLong());
    case CDDCommonVariant::Bool:
        return out + (value.getBool() ? ":true" : ":false");
    case CDDCommonVariant::Float:
        // A Float is read as a double and narrowed, so the shortest text is the float's; a stored
        // 0.1f gives "0.1" and not its longer double expansion.
        return out + ":" + formatFloat(static_cast<float>(value.getDouble()));
    case CDDCommonVariant::Double:
        return out + ":" + formatDouble(value.getDouble());
    case CDDCommonVariant::String:
        return out + ":" + quoteCp1252(value.getString().str());
    case CDDCommonVariant::LongArray: {
        out += ":[";
        const auto& longs = value.longArray();
        for (std::size_t i = 0; i < longs.size(); ++i)
            out += (i ? "," : "") + std::to_string(longs[i]);
        return out + "]";
    }
    }
    // Reached for a type that the switch does not list: the type name only.
    return out;
}

std::string describeIds(const std::int32_t* ids)
{
    if (!ids)
        return "null";
    std::string out = "[";
    // The list ends at the first zero, so it cannot hold a zero id; {1,2,0} gives "[1,2]" and {0}
    // gives "[]".
    for (const std::int32_t* id = ids; *id != 0; ++id)
        out += (id == ids ? "" : ",") + std::to_string(*id);
    return out + "]";
}

} // namespace host
