// The dependent item set of every variable, handed to the object store during the build.
#include "AttributeCalculation.h"

#include <initializer_list>
#include <memory>

namespace {

struct DependentsRow {
    std::int32_t variable;
    std::int32_t dependent;   // 0: the set is empty; no variable has more than one
};

constexpr DependentsRow row(std::int32_t variable, std::initializer_list<std::int32_t> items)
{
    return {variable, items.size() ? *items.begin() : 0};
}

using namespace item;

constexpr DependentsRow kDependentsRows[] = {
#define DD_DEPENDENTS(variable, ...) row(variable, {__VA_ARGS__}),
#include "dependents.def"
};

static_assert(sizeof kDependentsRows / sizeof kDependentsRows[0] == 797, "one row per variable");

} // namespace

void CAttributeCalculation::buildDependentSets()
{
    if (!m_host)
        return;
    IObjectStore* store = m_host->getObjectStore();
    if (!store)
        return;
    for (const DependentsRow& row : kDependentsRows) {
        auto set = std::make_unique<CDDDefinitionSet>();
        if (row.dependent)
            set->Insert(*m_definitions[row.dependent]);
        store->putDependents(*m_definitions[row.variable], *set);
    }
}
