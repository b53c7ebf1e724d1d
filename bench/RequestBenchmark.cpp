// What a host pays per request, on the plug-in loaded as a host loads it, with the journal off:
// the attribute pass over every item that has a callback, the same pass per item kind beside the
// host's own cost of cloning each returned object, the validity pass, and one run of every method.
// Which items have a callback is asked of the dispatch: an item whose object comes back with its
// attributes available has one.
#include "MethodEnvironment.h"
#include "Plugin.h"
#include "PluginInterfaces.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Request and clone are timed on this thread's CPU clock, so that a loaded machine does not
// charge them for the time other processes run.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A host that keeps copies of what the build puts, hands out copies of its blocks and
// collections, answers current values from a small dataset (0 for any other variable), counts
// log lines and creates scripted method environments.
class BenchHost final : public IAttributeCalcHost, public IObjectStore, public IMessageLog {
public:
    BenchHost()
        : m_dataset(std::make_shared<host::Dataset>()), m_script(std::make_shared<host::MethodScript>())
    {
        // Any method loop that waits for an answer ends with an abort after this many calls.
        m_script->abortAfter = 200;
    }

    std::vector<std::unique_ptr<CDDObject>> objects;   // what the build put, in put order
    std::unordered_map<std::int32_t, const CDDObject*> byId;
    std::unordered_map<std::int32_t, std::unique_ptr<CDDObject>> current;   // calculated blocks, collections
    std::unordered_map<std::string, CDDCommonVariant> values;
    long messages = 0;

    host::MethodScript& script() { return *m_script; }

    CMethodEnvironment* createMethodEnvironment(Context) override
    {
        return new host::ScriptedEnvironment(m_dataset, m_script);
    }
    IObjectStore* getObjectStore() override { return this; }
    IMessageLog* getMessageLog() override { return this; }
    void putMessage(const CStrPP&) override { ++messages; }

    bool putObject(CDDObject* object) override
    {
        objects.emplace_back(object->clone());
        byId[object->getcDefinition()->getID()] = objects.back().get();
        return true;
    }
    bool putRequestItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return true; }
    bool putReplyItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return true; }
    bool putDependents(const CDDDefinition&, const CDDDefinitionSet&) override { return true; }

    CDDBlock* getBlock(Context, const CDDDefinition* block) override
    {
        return block ? copyOf<CDDBlock>(block->getID()) : nullptr;
    }
    CDDCollection* getCollection(Context, const CDDDefinition* collection) override
    {
        return collection ? copyOf<CDDCollection>(collection->getID()) : nullptr;
    }
    CDDObject* getMemberObject(Context, CDDCollection* collection, CStrPP member) override
    {
        if (!collection || !collection->getMemberSet())
            return nullptr;
        const CDDMember* m = collection->getMemberSet()->getItem(member);
        if (!m || !m->definition())
            return nullptr;
        const auto it = byId.find(m->definition()->getID());
        return it == byId.end() ? nullptr : it->second->clone();
    }
    CDDCommonVariant* getCurrentValue(Context, const CDDDefinition* variable) override
    {
        if (!variable)
            return nullptr;
        const auto it = values.find(variable->name());
        return it == values.end() ? new CDDCommonVariant(0) : new CDDCommonVariant(it->second);
    }

private:
    template <class T>
    T* copyOf(std::int32_t id)
    {
        const auto it = current.find(id);
        if (it != current.end())
            return static_cast<T*>(it->second->clone());
        const auto stored = byId.find(id);
        return stored == byId.end() ? nullptr : static_cast<T*>(stored->second->clone());
    }

    std::shared_ptr<host::Dataset> m_dataset;
    std::shared_ptr<host::MethodScript> m_script;
};

constexpr std::size_t kSlotCount = std::size(kAttributeSlots);

// The loaded plug-in with its model built once for all benchmarks.
struct Session {
    host::Plugin plugin{host::Plugin::defaultPath()};
    BenchHost host;
    std::unique_ptr<IAttributeCalculation> calc;
    std::vector<const CDDObject*> served;   // items whose callback exists, in put order

    Session()
    {
        ddAttachJournal(nullptr);
        host.values = {{"phys_measid", CDDCommonVariant(1)}, {"phys_sensor_type", CDDCommonVariant("PA")},
                       {"trans1_nominal_diameter", CDDCommonVariant(5)}};
        calc = plugin.createCalculation();
        calc->attachHost(&host);
        calc->buildModel();
        // Blocks and collections are handed out calculated, as a host keeps them.
        for (const auto& object : host.objects) {
            const enumDDObjectKind kind = object->objectKind();
            if (kind != OBJ_BLOCK && kind != OBJ_COLLECTION)
                continue;
            std::unique_ptr<CDDObject> copy(object->clone());
            calc->calculateAttributes01(1, copy.get());
            host.current[copy->getcDefinition()->getID()] = std::move(copy);
        }
        for (const auto& object : host.objects) {
            std::unique_ptr<CDDObject> copy(object->clone());
            calc->calculateAttributes01(1, copy.get());
            if (copy->attributesAvailable())
                served.push_back(object.get());
        }
    }
    ~Session()
    {
        calc->detachHost();
        calc.reset();
    }

    // One request as a host makes it: a copy of the stored object through one of the slots.
    std::unique_ptr<CDDObject> request(const CDDObject& stored, std::size_t slot)
    {
        std::unique_ptr<CDDObject> object(stored.clone());
        (calc.get()->*kAttributeSlots[slot % kSlotCount])(static_cast<Context>(slot), object.get());
        return object;
    }
};

Session& session()
{
    static Session s;
    return s;
}

void BM_AttributePass(benchmark::State& state)
{
    Session& s = session();
    double seconds = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        std::size_t slot = 0;
        for (const CDDObject* stored : s.served)
            benchmark::DoNotOptimize(s.request(*stored, slot++));
        seconds += cpuSeconds() - t0;
    }
    const double n = static_cast<double>(state.iterations()) * static_cast<double>(s.served.size());
    state.counters["items"] = static_cast<double>(s.served.size());
    state.counters["per_item_ns"] = seconds / n * 1e9;
}
BENCHMARK(BM_AttributePass)->Unit(benchmark::kMillisecond);

// The pass over one kind; the reported time is the requests', and beside it the clone of every
// returned object. `ratio` is request / clone, both taken in the same run.
void BM_RequestAndClone(benchmark::State& state, enumDDObjectKind kind)
{
    Session& s = session();
    std::vector<const CDDObject*> items;
    for (const CDDObject* stored : s.served)
        if (stored->objectKind() == kind)
            items.push_back(stored);
    if (items.empty()) {
        state.SkipWithError("no item of this kind has a callback");
        return;
    }
    std::vector<std::unique_ptr<CDDObject>> results(items.size()), clones(items.size());
    double requestSeconds = 0, cloneSeconds = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        for (std::size_t i = 0; i < items.size(); ++i)
            results[i] = s.request(*items[i], i);
        const double t1 = cpuSeconds();
        for (std::size_t i = 0; i < items.size(); ++i)
            clones[i].reset(results[i]->clone());
        const double t2 = cpuSeconds();
        const double request = t1 - t0;
        requestSeconds += request;
        cloneSeconds += t2 - t1;
        state.SetIterationTime(request);
        for (std::size_t i = 0; i < items.size(); ++i) {
            results[i].reset();
            clones[i].reset();
        }
    }
    const double n = static_cast<double>(state.iterations()) * static_cast<double>(items.size());
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["request_ns"] = requestSeconds / n * 1e9;
    state.counters["clone_ns"] = cloneSeconds / n * 1e9;
    state.counters["ratio"] = cloneSeconds > 0 ? requestSeconds / cloneSeconds : 0;
}
BENCHMARK_CAPTURE(BM_RequestAndClone, variable, OBJ_VARIABLE)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestAndClone, command, OBJ_COMMAND)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestAndClone, menu, OBJ_MENU)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestAndClone, method, OBJ_METHOD)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestAndClone, unit, OBJ_UNIT)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestAndClone, collection, OBJ_COLLECTION)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestAndClone, block, OBJ_BLOCK)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Validity of every variable, menu and method the build put.
void BM_ValidityPass(benchmark::State& state)
{
    Session& s = session();
    std::vector<std::unique_ptr<CDDObject>> objects;
    for (const auto& stored : s.host.objects) {
        const enumDDObjectKind kind = stored->objectKind();
        if (kind == OBJ_VARIABLE || kind == OBJ_MENU || kind == OBJ_METHOD)
            objects.emplace_back(stored->clone());
    }
    for (auto _ : state) {
        int valid = 0;
        for (const auto& object : objects) {
            switch (object->objectKind()) {
            case OBJ_VARIABLE: valid += s.calc->calculateVariableValidity(1, object.get()); break;
            case OBJ_MENU: valid += s.calc->calculateMenuValidity(1, object.get()); break;
            default: valid += s.calc->calculateMethodValidity(1, object.get()); break;
            }
        }
        benchmark::DoNotOptimize(valid);
    }
    state.counters["items"] = static_cast<double>(objects.size());
}
BENCHMARK(BM_ValidityPass)->Unit(benchmark::kMillisecond);

// Every method run once through a scripted environment that answers nothing and records all.
void BM_MethodRuns(benchmark::State& state)
{
    Session& s = session();
    std::vector<std::unique_ptr<CDDObject>> methods;
    for (const auto& stored : s.host.objects)
        if (stored->objectKind() == OBJ_METHOD)
            methods.emplace_back(stored->clone());
    for (auto _ : state) {
        int status = 0;
        for (const auto& method : methods)
            status += s.calc->executeMethod(1, method.get(), 0, false);
        benchmark::DoNotOptimize(status);
        state.PauseTiming();
        s.host.script().calls.clear();
        s.host.script().messages.clear();
        state.ResumeTiming();
    }
    state.counters["methods"] = static_cast<double>(methods.size());
}
BENCHMARK(BM_MethodRuns)->Unit(benchmark::kMillisecond);

} // namespace
