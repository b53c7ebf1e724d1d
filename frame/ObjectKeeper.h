// Owner of the objects that one callback, validity function or method body obtains: it deletes
// them all, newest first, when the function returns or unwinds.
#pragma once

#include "DDBase.h"

class CObjectKeeper {
public:
    CObjectKeeper() = default;
    ~CObjectKeeper();
    CObjectKeeper(const CObjectKeeper&) = delete;
    CObjectKeeper& operator=(const CObjectKeeper&) = delete;

    // Takes ownership of p and returns it; null is kept like any pointer and deletes nothing.
    CDDPersistent* keep(CDDPersistent* p);
    template <class T>
    T* keep(T* p)
    {
        keep(static_cast<CDDPersistent*>(p));
        return p;
    }

private:
    CObjectKeeper* m_next = nullptr;      // node holding the older objects
    CDDPersistent* m_current = nullptr;   // newest kept object
};
