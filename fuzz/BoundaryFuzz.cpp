// Fuzz target over the plug-in's boundary. The input bytes drive a host that loads the plug-in:
// which export or slot of the calculation and information objects is called, with which ids
// (0, negatives, beyond the model) and objects (of the item's kind, of another kind, or null), and
// how the host answers the plug-in's own calls (null, values of any variant type, objects of the
// wrong kind, exceptions, a detach in the middle of a request) and how a method environment
// answers (aborts at any abortable call, any value, exceptions). Whatever the input, the plug-in
// must neither crash nor leak, must return the object it was given, and may let only the host's
// own exceptions pass.
#include "ItemIds.h"
#include "Plugin.h"
#include "PluginInterfaces.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Thrown by the fuzzed host and environment; the only exception the plug-in may pass on.
struct HostThrow {};

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "boundary fault: %s\n", what);
    std::abort();
}

// The input, read front to back; zeros once it is used up, and zero always means the ordinary
// answer, so that a short input runs to its end quietly.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_pos >= m_size; }
    std::uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(u16()) | static_cast<std::uint32_t>(u16()) << 16; }
    // True with probability 1 / n for a random byte; never once the input is used up.
    bool oneIn(unsigned n) { return byte() % n == n - 1; }

    std::int32_t id()
    {
        switch (byte() % 10) {
        case 1: return 0;
        case 2: return -1 - static_cast<std::int32_t>(u16());
        case 3: return INT32_MIN;
        case 4: return item::kCount + 1 + static_cast<std::int32_t>(u16());
        case 5: return INT32_MAX;
        case 6: return item::kCount;
        default: return 1 + static_cast<std::int32_t>(u16() % item::kCount);
        }
    }

    std::string text()
    {
        std::string s;
        for (unsigned n = byte() % 24; n > 0; --n)
            s += static_cast<char>(byte());
        return s;
    }

    CDDCommonVariant value()
    {
        switch (byte() % 9) {
        case 1: return CDDCommonVariant(DDLong{static_cast<std::int32_t>(u32())});
        case 2: return CDDCommonVariant(static_cast<float>(static_cast<std::int16_t>(u16())) / 4.0f);
        case 3: {
            double d;
            const std::uint64_t bits = static_cast<std::uint64_t>(u32()) << 32 | u32();
            static_assert(sizeof d == sizeof bits);
            __builtin_memcpy(&d, &bits, sizeof d);
            return CDDCommonVariant(d);
        }
        case 4: return CDDCommonVariant(byte() % 2 == 1);
        case 5: return CDDCommonVariant(text().c_str());
        case 6: {
            const std::int32_t ids[] = {id(), id(), 0};
            return CDDCommonVariant(ids);
        }
        case 7: return CDDCommonVariant();
        case 8: return CDDCommonVariant(static_cast<int>(u32()));
        default: return CDDCommonVariant(static_cast<int>(byte() % 16));
        }
    }

    // A new object as a host makes it: for an id of the model usually of its item's kind with its
    // name, otherwise of any kind (an unknown kind gives no object).
    CDDObject* object()
    {
        const std::int32_t id = this->id();
        const bool own = item::valid(id) && byte() % 4 != 3;
        const int kind = own ? item::kindOf(id) : byte() % 20;
        const char* name = item::valid(id) ? item::row(id).name : "unknown";
        return ddCreateObject(CDDDefinition(id, CStrPP(name), static_cast<enumDDObjectKind>(kind)));
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A method environment whose every answer comes from the input. Runs end: after a budget of
// calls it asks for an abort, and later throws.
class FuzzEnvironment final : public CMethodEnvironment {
public:
    explicit FuzzEnvironment(Input& in) : m_in(in) {}

    void beginMethod(Context, IAttributeCalcHost*, const CDDDefinition*, std::int32_t) override { call(); }
    void putLocalVariables(CVBCollection* locals) override
    {
        std::unique_ptr<CVBCollection> owned(locals);
        call();
    }
    int getMethodStatus() override { return call(), static_cast<int>(m_in.byte() % 5) - 2; }
    void putMethodStatus(int) override { call(); }
    bool isAbortPending() override
    {
        call();
        return m_calls > kAbortAfter || m_in.oneIn(4);
    }
    void abortWithMessage(const CStrPP&) override { call(); }
    void abortOnError(int) override { call(); }
    int acknowledge(const CStrPP&, const std::int32_t*) override { return call(), m_in.byte() % 3; }
    bool addAbortMethod(const CStrPP&) override { return call(), !m_in.oneIn(2); }
    void delayFor(std::int32_t, const CStrPP&, const std::int32_t*) override { call(); }
    bool putFloatValue(const CStrPP&, float) override { return call(), !m_in.oneIn(2); }
    float getFloatValue(const CStrPP&) override
    {
        return call(), static_cast<float>(static_cast<std::int16_t>(m_in.u16())) / 8.0f;
    }
    int getDeviceVariableValue(const CStrPP&, const std::int32_t*, const CStrPP&) override
    {
        return call(), m_in.byte() % 3;
    }
    bool putIntValue(const CStrPP&, int) override { return call(), !m_in.oneIn(2); }
    std::int32_t getActionIntValue() override { return call(), m_in.value().getLong(); }
    std::int32_t putActionIntValue(int) override { return call(), m_in.value().getLong(); }
    std::int32_t getIntValue(const CStrPP&) override { return call(), m_in.value().getLong(); }
    bool putLongValue(const CStrPP&, std::int32_t) override { return call(), !m_in.oneIn(2); }
    std::int32_t getActionLongValue() override { return call(), m_in.value().getLong(); }
    std::int32_t getLongValue(const CStrPP&) override { return call(), m_in.value().getLong(); }
    void abortMethod() override { call(); }
    void saveValues() override { call(); }
    std::int32_t getVariableId(const CStrPP&) override { return call(), m_in.id(); }
    int readCommand(const CStrPP&) override { return call(), static_cast<int>(m_in.byte() % 4) - 1; }
    int writeCommand(const CStrPP&) override { return call(), static_cast<int>(m_in.byte() % 4) - 1; }

private:
    static constexpr int kAbortAfter = 500;
    static constexpr int kThrowAfter = 2000;

    void call()
    {
        if (++m_calls > kThrowAfter || m_in.oneIn(32))
            throw HostThrow{};
    }

    Input& m_in;
    int m_calls = 0;
};

// A host whose every answer comes from the input.
class FuzzHost final : public IAttributeCalcHost, public IObjectStore, public IMessageLog {
public:
    FuzzHost(Input& in, IAttributeCalculation*& calc) : m_in(in), m_calc(calc) {}

    CMethodEnvironment* createMethodEnvironment(Context) override
    {
        answer();
        return m_in.oneIn(8) ? nullptr : new FuzzEnvironment(m_in);
    }
    IObjectStore* getObjectStore() override { return answer(), m_in.oneIn(16) ? nullptr : this; }
    IMessageLog* getMessageLog() override { return answer(), m_in.oneIn(8) ? nullptr : this; }
    void putMessage(const CStrPP&) override { answer(); }

    bool putObject(CDDObject*) override { return answer(), !m_in.oneIn(8); }
    bool putRequestItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return answer(), true; }
    bool putReplyItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return answer(), true; }
    bool putDependents(const CDDDefinition&, const CDDDefinitionSet&) override { return answer(), true; }

    CDDBlock* getBlock(Context, const CDDDefinition* block) override
    {
        answer();
        if (m_in.oneIn(4))
            return nullptr;
        const std::int32_t id = m_in.oneIn(4) ? m_in.id() : (block ? block->getID() : 0);
        auto* result = new CDDBlock(CDDDefinition(id, CStrPP("block"), OBJ_BLOCK), BLOCK_KIND_STANDARD);
        if (m_in.oneIn(2))
            result->putNumber(static_cast<std::int32_t>(m_in.u32()));
        return result;
    }
    CDDCollection* getCollection(Context, const CDDDefinition* collection) override
    {
        answer();
        if (m_in.oneIn(4))
            return nullptr;
        auto* result = new CDDCollection(collection ? *collection : CDDDefinition());
        if (!m_in.oneIn(4)) {
            result->setMemberSet(new CDDMemberSet);
            for (unsigned n = m_in.byte() % 4; n > 0; --n) {
                CDDMember member(CStrPP(m_in.text().c_str()));
                const std::int32_t id = m_in.id();
                member.putDefinition(CDDDefinition(id, CStrPP("member"), OBJ_VARIABLE));
                result->getMemberSet()->Add(member);
            }
        }
        return result;
    }
    CDDObject* getMemberObject(Context, CDDCollection*, CStrPP) override
    {
        answer();
        return m_in.oneIn(4) ? nullptr : m_in.object();
    }
    CDDCommonVariant* getCurrentValue(Context, const CDDDefinition*) override
    {
        answer();
        return m_in.oneIn(8) ? nullptr : new CDDCommonVariant(m_in.value());
    }

private:
    // Every answer may first detach the host from the calculation, or throw.
    void answer()
    {
        const std::uint8_t b = m_in.byte();
        if (b == 0xFF)
            throw HostThrow{};
        if (b == 0xFE && m_calc)
            m_calc->detachHost();
    }

    Input& m_in;
    IAttributeCalculation*& m_calc;
};


// The plug-in, loaded once, with one calculation object whose model is built by a quiet host.
struct Loaded {
    class QuietHost final : public IAttributeCalcHost, public IObjectStore {
    public:
        CMethodEnvironment* createMethodEnvironment(Context) override { return nullptr; }
        IObjectStore* getObjectStore() override { return this; }
        IMessageLog* getMessageLog() override { return nullptr; }
        bool putObject(CDDObject*) override { return true; }
        bool putRequestItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return true; }
        bool putReplyItems(const CDDTransactionRef&, const CDDDefinitionSet&) override { return true; }
        bool putDependents(const CDDDefinition&, const CDDDefinitionSet&) override { return true; }
        CDDBlock* getBlock(Context, const CDDDefinition*) override { return nullptr; }
        CDDCollection* getCollection(Context, const CDDDefinition*) override { return nullptr; }
        CDDObject* getMemberObject(Context, CDDCollection*, CStrPP) override { return nullptr; }
        CDDCommonVariant* getCurrentValue(Context, const CDDDefinition*) override { return nullptr; }
    };

    host::Plugin plugin{host::Plugin::defaultPath()};
    std::unique_ptr<IAttributeCalculation> built;

    Loaded()
    {
        ddAttachJournal(nullptr);
        built = plugin.createCalculation();
        QuietHost quiet;
        built->attachHost(&quiet);
        built->buildModel();
        built->detachHost();
    }
};

Loaded& loaded()
{
    static Loaded instance;
    return instance;
}

void callInformation(const host::Plugin& plugin, Input& in)
{
    const std::unique_ptr<IAttributeCalcInformation> info = plugin.createInformation();
    if (!info)
        return;
    for (unsigned n = 1 + in.byte() % 4; n > 0; --n) {
        const int pick = static_cast<int>(in.u32());
        switch (in.byte() % 23) {
        case 0: info->getIdPrefix(); break;
        case 1: info->getManufacturerId(); break;
        case 2: info->getHostResourceId(); break;
        case 3: info->getSmallBitmapId(); break;
        case 4: info->getManufacturerName(); break;
        case 5: info->getDeviceTypeId(); break;
        case 6: info->getIconId(); break;
        case 7: info->getLargeBitmapId(); break;
        case 8: info->getDeviceName(); break;
        case 9: info->getDescription(); break;
        case 10: info->getCategoryCode(); break;
        case 11: info->getHelpFileName(); break;
        case 12: info->getRootMenuName(pick % 4 == 0 ? pick : pick % 10010); break;
        case 13: info->getNameList(); break;
        case 14: info->getNameValue(CStrPP(in.text().c_str())); break;
        case 15: info->getSpecialItemName(pick % 4 == 0 ? pick : pick % 5); break;
        case 16: info->getModulePathStem(); break;
        case 17: info->getDllPath(); break;
        case 18: info->getVersionLabel(); break;
        case 19: info->getFileVersion(); break;
        case 20: info->getSecondaryVersion(); break;
        case 21: info->getTechnicalDescription(); break;
        default: info->getBuildDate(); break;
        }
    }
}

void callExports(const host::Plugin& plugin, Input& in)
{
    const std::uint16_t* table = nullptr;
    int count = 0;
    switch (in.byte() % 5) {
    case 0:
        plugin.dataCategories(&table, &count);
        if (!table || count != item::kCount + 1)
            fault("data category table");
        break;
    case 1: plugin.dataCategories(nullptr, &count); break;
    case 2: plugin.dataCategories(&table, nullptr); break;
    case 3: plugin.registerServer(); break;
    default: plugin.unregisterServer(); break;
    }
}

// One operation on the calculation object.
void operate(IAttributeCalculation& calc, IAttributeCalculation*& attached, FuzzHost& host, Input& in)
{
    const std::uint8_t op = in.byte() % 12;
    if (op == 7) {
        calc.detachHost();
        return;
    }
    if (op == 8) {
        attached = in.oneIn(4) ? nullptr : &calc;
        calc.attachHost(attached ? &host : nullptr);
        return;
    }
    if (op == 9) {
        calc.isReady();
        return;
    }
    const Context context = in.u32();
    std::unique_ptr<CDDObject> object(in.oneIn(16) ? nullptr : in.object());
    switch (op) {
    case 5:
        switch (in.byte() % 3) {
        case 0: calc.calculateVariableValidity(context, object.get()); break;
        case 1: calc.calculateMenuValidity(context, object.get()); break;
        default: calc.calculateMethodValidity(context, object.get()); break;
        }
        break;
    case 6: {
        const auto argument = static_cast<std::int32_t>(in.u32());
        calc.executeMethod(context, object.get(), argument, in.oneIn(4));
        break;
    }
    default: {
        const AttributeSlot slot = kAttributeSlots[in.byte() % std::size(kAttributeSlots)];
        if ((calc.*slot)(context, object.get()) != object.get())
            fault("an attribute request returned another object");
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Loaded& plugin = loaded();
    Input in(data, size);
    IAttributeCalculation* attached = nullptr;
    FuzzHost host(in, attached);

    // Mostly the built model; sometimes a new calculation object, built or not.
    std::unique_ptr<IAttributeCalculation> fresh;
    if (in.oneIn(8))
        fresh = plugin.plugin.createCalculation();
    IAttributeCalculation& calc = fresh ? *fresh : *plugin.built;
    try {
        if (!in.oneIn(8)) {
            attached = &calc;
            calc.attachHost(&host);
        }
        if (fresh && in.oneIn(2))
            calc.buildModel();
    } catch (const HostThrow&) {
    }
    for (int step = 0; step < 256 && !in.empty(); ++step) {
        try {
            switch (in.byte() % 16) {
            case 0: callInformation(plugin.plugin, in); break;
            case 1: callExports(plugin.plugin, in); break;
            default: operate(calc, attached, host, in); break;
            }
        } catch (const HostThrow&) {
            // The host's own exception passed through, as it may.
        } catch (const std::exception& e) {
            std::fprintf(stderr, "boundary fault: exception %s\n", e.what());
            std::abort();
        } catch (...) {
            fault("an exception that is not the host's");
        }
    }
    calc.detachHost();
    return 0;
}
