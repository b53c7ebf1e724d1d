// The plug-in's operators on the library's string class: concatenation in three forms (declared
// with CStrPP) and comparison with C strings through CStrPP::strCompare.
#pragma once

#include "StrPP.h"

bool operator!=(const CStrPP& s, const char* p);
bool operator==(const char* p, const CStrPP& s);
