#include "LibraryEntry.h"

#if defined(_WIN32)

namespace {
CWinApp* g_app = nullptr;
bool g_initialised = false;
} // namespace

LibraryEntry::LibraryEntry(CWinApp& app) { g_app = &app; }

#if defined(__i386__)
#define VANTOR_ENTRY_CALL __stdcall
#else
#define VANTOR_ENTRY_CALL
#endif

// The module's entry point, called by the C runtime after the static objects are constructed.
extern "C" int VANTOR_ENTRY_CALL DllMain(void* instance, unsigned long reason, void* /*reserved*/)
{
    constexpr unsigned long processAttach = 1;
    if (reason != processAttach || !g_app || g_initialised)
        return TRUE;
    // As in MFC, an application that fails to initialise fails the load.
    g_initialised = true;
    g_app->m_hInstance = instance;
    return g_app->InitInstance() ? TRUE : FALSE;
}

#else

LibraryEntry::LibraryEntry(CWinApp& app)
{
    app.m_hInstance = moduleHandleOf(&app);
    app.InitInstance();
}

#endif
