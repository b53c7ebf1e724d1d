// Text conversions of the reference host: the plug-in's Windows-1252 texts to UTF-8, and JSON
// string quoting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CDDCommonVariant;

namespace host {

// Converts Windows-1252 to UTF-8. All 256 bytes map: the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number, as Windows
// itself converts them, so that no byte of the original is lost.
std::string cp1252ToUtf8(std::string_view text);

// Escapes UTF-8 text for a JSON string (without the quotes): quote, backslash, the C0 and C1
// controls and DEL are escaped; a byte that is not part of valid UTF-8 becomes U+FFFD, so that
// the result is always valid JSON.
std::string jsonEscape(std::string_view utf8);

// UTF-8 text for a terminal: as jsonEscape, but quotes and backslashes stay as they are.
std::string printable(std::string_view utf8);

// jsonEscape between double quotes.
std::string jsonQuote(std::string_view utf8);

// A Windows-1252 text as a quoted UTF-8 JSON string.
std::string quoteCp1252(std::string_view text);

// Numbers as the shortest text that reads back to the same value; "nan", "inf" and "-inf" for
// the values JSON cannot hold.
std::string formatDouble(double value);
std::string formatFloat(float value);

// A variant as "type:value" ("int:5", "string:\"m³/h\"", "empty"), in UTF-8.
std::string describeVariant(const CDDCommonVariant& value);

// A zero-terminated id list as "[1,2]", or "null".
std::string describeIds(const std::int32_t* ids);

} // namespace host
