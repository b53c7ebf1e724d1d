// CStrPP, the library's 8-bit string, and CDDCommonVariant, its variant value.
#pragma once

#include "DDBase.h"

#include <string>
#include <vector>

class CStrPP;
// Concatenation with AddStr; the plug-in defines these operators.
CStrPP operator+(const CStrPP& a, const CStrPP& b);
CStrPP operator+(const CStrPP& a, const char* b);
CStrPP operator+(const char* a, const CStrPP& b);

class GVR_STDLIB_API CStrPP : public CDDPersistent {
public:
    CStrPP();
    CStrPP(const char* text);   // null gives the empty string
    CStrPP(const CStrPP& other);
    ~CStrPP() override;
    CStrPP* clone() const override;

    CStrPP& operator=(const CStrPP& other);
    CStrPP& operator=(const char* text);

    const char* ptr() const { return m_text.c_str(); }
    int Length() const { return static_cast<int>(m_text.size()); }
    // The first n characters (all of them when n exceeds the length, none when n < 0).
    CStrPP Left(int n) const;
    // Position of the last occurrence of c, or -1.
    int FindLast(char c) const;
    int FindLast(const char* s) const;

    const std::string& str() const { return m_text; }

    // The library's comparison function: zero when equal, case-sensitive.
    static int (*strCompare)(const char* a, const char* b);

protected:
    void AddStr(const CStrPP& s);
    void AddStr(const char* s);

private:
    friend CStrPP operator+(const CStrPP& a, const CStrPP& b);
    friend CStrPP operator+(const CStrPP& a, const char* b);
    friend CStrPP operator+(const char* a, const CStrPP& b);

    std::string m_text;
};

// Tag for building a variant of the library's 32-bit long type.
struct DDLong {
    std::int32_t value;
};

class GVR_STDLIB_API CDDCommonVariant : public CDDPersistent {
public:
    enum Type { Empty, Int, Long, Float, Double, Bool, String, LongArray };

    CDDCommonVariant();
    CDDCommonVariant(int v);
    CDDCommonVariant(DDLong v);
    CDDCommonVariant(bool v);
    CDDCommonVariant(float v);
    CDDCommonVariant(double v);
    CDDCommonVariant(const char* v);   // null gives the empty string
    // A zero-terminated array of longs (variable ids); null gives an empty array.
    CDDCommonVariant(const std::int32_t* v);
    CDDCommonVariant(const CDDCommonVariant& other);
    ~CDDCommonVariant() override;
    CDDCommonVariant* clone() const override;

    CDDCommonVariant& operator=(const CDDCommonVariant& other);

    Type type() const { return m_type; }
    bool isEmpty() const { return m_type == Empty; }
    bool isNumeric() const;

    // Numeric getters convert between the numeric types; a string or empty variant gives 0.
    int getInt() const;
    std::int32_t getLong() const;
    bool getBool() const;
    double getDouble() const;
    // The text of a string; a number as decimal text; empty for an empty variant.
    CStrPP getString() const;

    const std::vector<std::int32_t>& longArray() const { return m_longs; }
    // "int", "long", "float", "double", "bool", "string", "longarray", "empty".
    const char* typeName() const;
    // Text for journals and traces: typeName ":" value.
    std::string describe() const;

private:
    Type m_type = Empty;
    long long m_int = 0;
    double m_double = 0.0;
    std::string m_text;
    std::vector<std::int32_t> m_longs;
};

// Comparisons across int, long, float, double and bool compare the numbers; two strings compare
// their texts; any other pairing is unequal and unordered.
GVR_STDLIB_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
GVR_STDLIB_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
GVR_STDLIB_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
GVR_STDLIB_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
// Subtraction keeps an integer result for two integers and gives a double otherwise; division is
// numeric (36 / 100 gives 0.36). Non-numeric operands or division by zero give an empty variant.
GVR_STDLIB_API CDDCommonVariant operator-(const CDDCommonVariant& a, const CDDCommonVariant& b);
GVR_STDLIB_API CDDCommonVariant operator/(const CDDCommonVariant& a, const CDDCommonVariant& b);
