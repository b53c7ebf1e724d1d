// The model build as a host sees it: load the plug-in, attach a host, build the 2180 items with
// their item sets, destroy the calculation object, unload.
#include "Plugin.h"
#include "PluginInterfaces.h"

#include <benchmark/benchmark.h>

#include <memory>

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

void build(const host::Plugin& plugin, CountingHost& host)
{
    std::unique_ptr<IAttributeCalculation> calc = plugin.createCalculation();
    calc->attachHost(&host);
    calc->buildModel();
    calc->detachHost();
}

void BM_LoadAttachBuildDestroy(benchmark::State& state)
{
    for (auto _ : state) {
        host::Plugin plugin(host::Plugin::defaultPath());
        CountingHost host;
        build(plugin, host);
        benchmark::DoNotOptimize(host.puts);
    }
}
BENCHMARK(BM_LoadAttachBuildDestroy)->Unit(benchmark::kMillisecond);

void BM_AttachBuildDestroy(benchmark::State& state)
{
    host::Plugin plugin(host::Plugin::defaultPath());
    for (auto _ : state) {
        CountingHost host;
        build(plugin, host);
        benchmark::DoNotOptimize(host.puts);
    }
}
BENCHMARK(BM_AttachBuildDestroy)->Unit(benchmark::kMillisecond);

} // namespace
