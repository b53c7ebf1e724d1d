// The system's text for one of its error codes (Windows only). Apart from Win32.h, so that sources
// that include the system's headers can use it.
#pragma once

#include "Win32Export.h"

#include <cstdint>
#include <string>

GVR_WIN32_API std::string systemErrorText(std::int32_t code);
