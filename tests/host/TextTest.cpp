// Windows-1252 to UTF-8, JSON quoting, and command-line values.
#include "ObjectStore.h"
#include "Text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace host_text_test {

// Each case maps a Windows-1252 input to its expected UTF-8; on a mismatch the raw input is
// printed.
TEST(HostText, Cp1252ToUtf8)
{
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    const Case cases[] = {
        {"m\xB3/h", "m\xC2\xB3/h"},                // superscript three
        {"\x80", "\xE2\x82\xAC"},                   // euro sign
        {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},           // S caron, Y diaeresis
        {"\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D"},   // curly double quotes
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},   // undefined: C1
        {"\xA0\xE4\xFF", "\xC2\xA0\xC3\xA4\xC3\xBF"},   // Latin-1 range
        {"plain ASCII", "plain ASCII"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
}

TEST(HostText, EveryByteGivesValidJson)
{
    std::string all;
    // Covers every byte value except zero.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string quoted = host::quoteCp1252(all);
    // No raw control character and no invalid sequence survives.
    for (unsigned char c : quoted)
        EXPECT_GE(c, 0x20);
    EXPECT_EQ(quoted.find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_NE(quoted.find("\\u0081"), std::string::npos);
}

TEST(HostText, JsonEscape)
{
    struct Case {
        std::string in;
        const char* out;
    };
    const Case cases[] = {
        {"say \"hi\"\\", "say \\\"hi\\\"\\\\"},
        {"a\nb\tc", "a\\nb\\tc"},
        {std::string("\x01\x1F\x7F", 3), "\\u0001\\u001f\\u007f"},
        {"\xC2\x9B", "\\u009b"},                 // C1 control
        {"\xFF" "x", "\xEF\xBF\xBDx"},           // invalid UTF-8 byte
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // truncated sequence
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::jsonEscape(c.in), c.out) << c.in;
    // The output gets both surrounding quotes and the UTF-8 conversion.
    EXPECT_EQ(host::quoteCp1252("m\xB3/h"), "\"m\xC2\xB3/h\"");
}

// parseValue gives Int for an optional single sign followed by digits, and Double when there is a
// decimal point or an exponent. Anything else, including the empty string and "+-1", is kept
// unchanged as a String.
TEST(HostText, CommandLineValues)
{
    struct Case {
        const char* text;
        CDDCommonVariant::Type type;
        double number;
    };
    const Case cases[] = {
        {"2", CDDCommonVariant::Int, 2},      {"-7", CDDCommonVariant::Int, -7},
        {"+3", CDDCommonVariant::Int, 3},     {"0.36", CDDCommonVariant::Double, 0.36},
        {"1e3", CDDCommonVariant::Double, 1000}, {"-2.5E-1", CDDCommonVariant::Double, -0.25},
        {"reset", CDDCommonVariant::String, 0}, {"12abc", CDDCommonVariant::String, 0},
        {"1.2.3", CDDCommonVariant::String, 0}, {"", CDDCommonVariant::String, 0},
        {"+-1", CDDCommonVariant::String, 0},
    };
    for (const Case& c : cases) {
        const CDDCommonVariant v = host::parseValue(c.text);
        EXPECT_EQ(v.type(), c.type) << c.text;
        if (c.type == CDDCommonVariant::String)
            EXPECT_EQ(v.getString().str(), c.text);
        else
            EXPECT_DOUBLE_EQ(v.getDouble(), c.number) << c.text;
    }
    // An integer too large for Int throws rather than falling back to Double or String.
    EXPECT_THROW(host::parseValue("99999999999"), std::invalid_argument);

    // parseAssignment splits at the first '=' and parses the rest with parseValue, so "tag=a=b"
    // gives "a=b". A missing '=' or an empty name throws.
    const auto [name, value] = host::parseAssignment("phys_measid=2");
    EXPECT_EQ(name, "phys_measid");
    EXPECT_EQ(value.type(), CDDCommonVariant::Int);
    EXPECT_EQ(host::parseAssignment("tag=a=b").second.getString().str(), "a=b");
    EXPECT_THROW(host::parseAssignment("phys_measid"), std::invalid_argument);
    EXPECT_THROW(host::parseAssignment("=2"), std::invalid_argument);
}

}  // namespace host_text_test
