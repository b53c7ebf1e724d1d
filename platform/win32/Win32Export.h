// The export macro of the library of Windows services.
#pragma once

#if defined(_WIN32)
#  if defined(GVR_WIN32_BUILD)
#    define GVR_WIN32_API __declspec(dllexport)
#  else
#    define GVR_WIN32_API __declspec(dllimport)
#  endif
#else
#  define GVR_WIN32_API __attribute__((visibility("default")))
#endif
