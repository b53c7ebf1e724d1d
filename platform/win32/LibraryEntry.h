// The library entry of a module with an application object, in the part of MFC's: once the
// module's static objects exist, the application learns its module handle and InitInstance runs,
// once. Compiled into the module itself; the module defines one LibraryEntry right after its
// application object.
#pragma once

#include "Win32.h"

class LibraryEntry {
public:
    // Elsewhere than on Windows this initialises the application at once; on Windows the system's
    // attach notification (DllMain), which follows the static initialisation, does.
    explicit LibraryEntry(CWinApp& app);
};
