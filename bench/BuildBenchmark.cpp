// The model build as a host sees it: load the plug-in, attach a host, build the 2180 items with
// their item sets, destroy the calculation object, unload.
#include "HostInterfaces.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdint>

class IAttributeCalculation;

namespace {

// A store that takes everything and keeps nothing, so that only the plug-in's work is measured.
class CountingHost : public IAttributeCalcHost, public IObjectStore {
public:
    long puts = 0;
    CMethodEnvironment* createMethodEnvironment(Context) override { return nullptr; }
    IObjectStore* getObjectStore() override { return this; }
    IMessageLog* getMessageLog() override { return nullptr; }
    bool putObject(CDDObject*) override { return ++puts, true; }
    bool putRequestItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return ++puts, true; }
    bool putReplyItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return ++puts, true; }
    bool putDependents(const CDDDefinition&, const CDDDefinitionSet&) override { return ++puts, true; }
    CDDBlock* getBlock(Context, const CDDDefinition*) override { return nullptr; }
    CDDCollection* getCollection(Context, const CDDDefinition*) override { return nullptr; }
    CDDObject* getMemberObject(Context, CDDCollection*, CStrPP) override { return nullptr; }
    CDDCommonVariant* getCurrentValue(Context, const CDDDefinition*) override { return nullptr; }
};

// The calculation object's first operations, in their slots.
struct CalculationSlots {
    virtual ~CalculationSlots() = default;
    virtual void attachHost(IAttributeCalcHost* host) = 0;
    virtual bool isReady() = 0;
    virtual void detachHost() = 0;
    virtual void buildModel() = 0;
};

using Create = CalculationSlots* (*)();

void BM_LoadAttachBuildDestroy(benchmark::State& state)
{
    for (auto _ : state) {
        void* library = dlopen(VANTOR_DEFAULT_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            state.SkipWithError(dlerror());
            return;
        }
        auto create = reinterpret_cast<Create>(dlsym(library, "GetAttributeCalculation"));
        CountingHost host;
        CalculationSlots* calc = create();
        calc->attachHost(&host);
        calc->buildModel();
        calc->detachHost();
        delete calc;
        dlclose(library);
        benchmark::DoNotOptimize(host.puts);
    }
}
BENCHMARK(BM_LoadAttachBuildDestroy)->Unit(benchmark::kMillisecond);

void BM_Build(benchmark::State& state)
{
    void* library = dlopen(VANTOR_DEFAULT_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        state.SkipWithError(dlerror());
        return;
    }
    auto create = reinterpret_cast<Create>(dlsym(library, "GetAttributeCalculation"));
    for (auto _ : state) {
        CountingHost host;
        CalculationSlots* calc = create();
        calc->attachHost(&host);
        calc->buildModel();
        delete calc;
        benchmark::DoNotOptimize(host.puts);
    }
    dlclose(library);
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

} // namespace
