/*
 * Keeps one process-wide journal pointer that the object model's setters read through ddJournal.
 * When GVR_COUNT_OBJECTS is defined, it also keeps an atomic count of live CDDPersistent objects,
 * raised by each construction or copy and lowered by each destruction.
 */
#include "DDBase.h"

#include <atomic>

namespace {
DDJournal* g_journal = nullptr;
}

#if defined(GVR_COUNT_OBJECTS)
namespace {
std::atomic<long> g_live{0};
}

CDDPersistent::CDDPersistent() { ++g_live; }
CDDPersistent::CDDPersistent(const CDDPersistent&) { ++g_live; }
CDDPersistent::~CDDPersistent() { --g_live; }
long CDDPersistent::liveCount() { return g_live.load(); }
#else
CDDPersistent::CDDPersistent() = default;
CDDPersistent::CDDPersistent(const CDDPersistent&) = default;
CDDPersistent::~CDDPersistent() = default;
long CDDPersistent::liveCount() { return 0; }
#endif

void DDJournal::record(const void* object, const char* call, std::string args)
{
    entries.push_back({object, call, std::move(args)});
}

std::vector<std::string> DDJournal::calls() const
{
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& e : entries)
        out.push_back(e.call + "(" + e.args + ")");
    return out;
}

// Swaps in the new journal and returns the one it replaced, so a caller can restore it afterwards;
// passing null detaches journaling.
DDJournal* ddAttachJournal(DDJournal* journal)
{
    DDJournal* previous = g_journal;
    g_journal = journal;
    return previous;
}

DDJournal* ddJournal() { return g_journal; }
