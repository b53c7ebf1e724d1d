/*
 * Each concatenation copies its left operand into a new CStrPP and appends the right one with
 * AddStr; each comparison tests CStrPP::strCompare's result against zero.
 */
#include "StringOperators.h"

CStrPP operator+(const CStrPP& a, const CStrPP& b)
{
    CStrPP result(a);
    result.AddStr(b);
    return result;
}

CStrPP operator+(const CStrPP& a, const char* b)
{
    CStrPP result(a);
    result.AddStr(b);
    return result;
}

CStrPP operator+(const char* a, const CStrPP& b)
{
    CStrPP result(a);
    result.AddStr(b);
    return result;
}

bool operator!=(const CStrPP& s, const char* p) { return CStrPP::strCompare(s.ptr(), p) != 0; }

bool operator==(const char* p, const CStrPP& s) { return CStrPP::strCompare(p, s.ptr()) == 0; }
