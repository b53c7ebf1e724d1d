#include "ObjectKeeper.h"

#include <new>

CDDPersistent* CObjectKeeper::keep(CDDPersistent* p)
{
    if (m_current) {
        CObjectKeeper* node = new (std::nothrow) CObjectKeeper;
        if (!node) {
            // The object cannot be kept: free it rather than lose it, and report the failure.
            delete p;
            throw std::bad_alloc();
        }
        node->m_next = m_next;
        node->m_current = m_current;
        m_next = node;
    }
    m_current = p;
    return p;
}

CObjectKeeper::~CObjectKeeper()
{
    // Newest first; the chain of nodes is walked iteratively so that any number of kept objects
    // costs no stack.
    delete m_current;
    CObjectKeeper* node = m_next;
    while (node) {
        CObjectKeeper* next = node->m_next;
        delete node->m_current;
        node->m_current = nullptr;
        node->m_next = nullptr;
        delete node;
        node = next;
    }
}
