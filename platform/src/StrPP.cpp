/*
 * Implements a small string wrapper over std::string and a tagged variant that holds one integer,
 * long, boolean, float, double, string or zero-terminated long-array value. The variant keeps Int,
 * Long and Bool in one integer member and Float and Double in one double member. Every getter
 * converts from whichever member the tag names, and falls back to 0, false or an empty string for
 * other tags. Comparisons and arithmetic work only between numeric variants. Equality is the
 * exception: it also compares two strings, through the replaceable CStrPP::strCompare.
 */
#include "StrPP.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// The comparison that operator== uses for two string variants. It is a non-const static pointer,
// so it can be reassigned to change how string equality is judged; by default it compares
// byte-wise with strcmp.
int (*CStrPP::strCompare)(const char*, const char*) = &std::strcmp;

CStrPP::CStrPP() = default;
// A null pointer yields an empty string, so m_text never reflects a null.
CStrPP::CStrPP(const char* text) : m_text(text ? text : "") {}
CStrPP::CStrPP(const CStrPP& other) : CDDPersistent(other), m_text(other.m_text) {}
CStrPP::~CStrPP() = default;
CStrPP* CStrPP::clone() const { return new CStrPP(*this); }

CStrPP& CStrPP::operator=(const CStrPP& other)
{
    m_text = other.m_text;
    return *this;
}

CStrPP& CStrPP::operator=(const char* text)
{
    m_text = text ? text : "";
    return *this;
}

CStrPP CStrPP::Left(int n) const
{
    if (n <= 0)
        return CStrPP();
    // An n past the end yields the whole text, since substr clamps. Passing the result through
    // c_str stops the copy at any embedded NUL.
    return CStrPP(m_text.substr(0, static_cast<std::size_t>(n)).c_str());
}

int CStrPP::FindLast(char c) const
{
    auto pos = m_text.rfind(c);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CStrPP::FindLast(const char* s) const
{
    // An empty or null needle returns -1 rather than the text's length, which rfind would give for
    // an empty needle.
    if (!s || !*s)
        return -1;
    auto pos = m_text.rfind(s);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

void CStrPP::AddStr(const CStrPP& s) { m_text += s.m_text; }
void CStrPP::AddStr(const char* s)
{
    // A null pointer appends nothing.
    if (s)
        m_text += s;
}

// ---- CDDCommonVariant ----

CDDCommonVariant::CDDCommonVariant() = default;
CDDCommonVariant::CDDCommonVariant(int v) : m_type(Int), m_int(v) {}
CDDCommonVariant::CDDCommonVariant(DDLong v) : m_type(Long), m_int(v.value) {}
CDDCommonVariant::CDDCommonVariant(bool v) : m_type(Bool), m_int(v ? 1 : 0) {}
CDDCommonVariant::CDDCommonVariant(float v) : m_type(Float), m_double(v) {}
CDDCommonVariant::CDDCommonVariant(double v) : m_type(Double), m_double(v) {}
CDDCommonVariant::CDDCommonVariant(const char* v) : m_type(String), m_text(v ? v : "") {}
// Copies up to the first zero element. For example, {4, 7, 0} stores 4 and 7, and the terminating
// 0 is not stored. A null pointer gives an empty array.
CDDCommonVariant::CDDCommonVariant(const std::int32_t* v) : m_type(LongArray)
{
    for (; v && *v != 0; ++v)
        m_longs.push_back(*v);
}
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other) = default;
CDDCommonVariant::~CDDCommonVariant() = default;
CDDCommonVariant* CDDCommonVariant::clone() const { return new CDDCommonVariant(*this); }

CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other)
{
    m_type = other.m_type;
    m_int = other.m_int;
    m_double = other.m_double;
    m_text = other.m_text;
    m_longs = other.m_longs;
    return *this;
}

bool CDDCommonVariant::isNumeric() const
{
    return m_type == Int || m_type == Long || m_type == Float || m_type == Double || m_type == Bool;
}

namespace {
bool isIntegral(CDDCommonVariant::Type t)
{
    return t == CDDCommonVariant::Int || t == CDDCommonVariant::Long || t == CDDCommonVariant::Bool;
}
}

double CDDCommonVariant::getDouble() const
{
    if (isIntegral(m_type))
        return static_cast<double>(m_int);
    if (m_type == Float || m_type == Double)
        return m_double;
    return 0.0;
}

int CDDCommonVariant::getInt() const
{
    if (isIntegral(m_type))
        return static_cast<int>(m_int);
    if (m_type == Float || m_type == Double) {
        // Out-of-range and NaN values have no integer; give 0 rather than undefined behaviour.
        if (!(m_double > -2147483649.0 && m_double < 2147483648.0))
            return 0;
        // Truncates toward zero, so 3.9 gives 3 and -2.5 gives -2. The exclusive bounds above let
        // -2147483648.9 through as INT_MIN, while 3e9 already returned 0.
        return static_cast<int>(m_double);
    }
    return 0;
}

std::int32_t CDDCommonVariant::getLong() const { return static_cast<std::int32_t>(getInt()); }

bool CDDCommonVariant::getBool() const
{
    if (isIntegral(m_type))
        return m_int != 0;
    if (m_type == Float || m_type == Double)
        return m_double != 0.0;
    return false;
}

CStrPP CDDCommonVariant::getString() const
{
    char buf[64];
    switch (m_type) {
    case String:
        return CStrPP(m_text.c_str());
    case Int:
    case Long:
    case Bool:
        // Bool prints as 1 or 0, because it is stored as an integer.
        std::snprintf(buf, sizeof buf, "%lld", m_int);
        return CStrPP(buf);
    case Float:
    case Double:
        // %g keeps six significant digits, so 0.1 gives "0.1" and 1e20 gives "1e+20". A LongArray
        // falls to the default and gives an empty string.
        std::snprintf(buf, sizeof buf, "%g", m_double);
        return CStrPP(buf);
    default:
        return CStrPP();
    }
}

const char* CDDCommonVariant::typeName() const
{
    switch (m_type) {
    case Int: return "int";
    case Long: return "long";
    case Float: return "float";
    case Double: return "double";
    case Bool: return "bool";
    case String: return "string";
    case LongArray: return "longarray";
    default: return "empty";
    }
}

// Builds a readable form of type and value. Int 5 gives int:5, the string abc gives string:"abc",
// the array {1,2} gives longarray:[1,2], and Empty gives just empty.
std::string CDDCommonVariant::describe() const
{
    std::string out = typeName();
    if (m_type == Empty)
        return out;
    out += ":";
    if (m_type == String)
        return out + "\"" + m_text + "\"";
    if (m_type == LongArray) {
        out += "[";
        for (std::size_t i = 0; i < m_longs.size(); ++i)
            out += (i ? "," : "") + std::to_string(m_longs[i]);
        return out + "]";
    }
    if (m_type == Float || m_type == Double) {
        char buf[64];
        // %.17g prints enough digits for a double to round-trip, so 0.1 shows as
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.17g", m_double);
        return out + buf;
    }
    return out + std::to_string(m_int);
}

namespace {
// Three-way numeric comparison; false when the pair is not comparable (a NaN included).
bool compareNumbers(const CDDCommonVariant& a, const CDDCommonVariant& b, int& result)
{
    if (!a.isNumeric() || !b.isNumeric())
        return false;
    // Two integral values compare as integers. Any Float or Double in the pair makes both sides
    // compare as doubles.
    if (isIntegral(a.type()) && isIntegral(b.type())) {
        long long x = a.getDouble(), y = b.getDouble();
        result = x < y ? -1 : (x > y ? 1 : 0);
        return true;
    }
    double x = a.getDouble(), y = b.getDouble();
    if (std::isnan(x) || std::isnan(y))
        return false;
    result = x < y ? -1 : (x > y ? 1 : 0);
    return true;
}
}

bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    // Only two strings compare as text. A string against a number, two LongArrays or two Empty
    // values are not comparable and give false, so != is true for them.
    if (a.type() == CDDCommonVariant::String && b.type() == CDDCommonVariant::String)
        return CStrPP::strCompare(a.getString().ptr(), b.getString().ptr()) == 0;
    int r = 0;
    return compareNumbers(a, b, r) && r == 0;
}

bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return !(a == b); }

bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    int r = 0;
    return compareNumbers(a, b, r) && r < 0;
}

bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    int r = 0;
    return compareNumbers(a, b, r) && r > 0;
}

CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    if (!a.isNumeric() || !b.isNumeric())
        return CDDCommonVariant();
    // When both operands are integral, the exact difference is kept as Int while it fits 32 bits,
    // and is otherwise returned as Double. For example, 2147483647 - (-1) = 2147483648 becomes a
    // Double.
    if (isIntegral(a.type()) && isIntegral(b.type())) {
        long long d = static_cast<long long>(a.getDouble()) - static_cast<long long>(b.getDouble());
        if (d >= INT32_MIN && d <= INT32_MAX)
            return CDDCommonVariant(static_cast<int>(d));
        return CDDCommonVariant(static_cast<double>(d));
    }
    // A Float or Double on either side makes the result a Double.
    return CDDCommonVariant(a.getDouble() - b.getDouble());
}

CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    // A zero divisor or a non-numeric operand gives an Empty variant. Otherwise the quotient is
    // always a Double, so Int 7 / Int 2 gives 3.5.
    if (!a.isNumeric() || !b.isNumeric() || b.getDouble() == 0.0)
        return CDDCommonVariant();
    return CDDCommonVariant(a.getDouble() / b.getDouble());
}
