// The request and reply item sets of every command, handed to the object store during the build.
#include "AttributeCalculation.h"

#include <array>
#include <initializer_list>
#include <memory>

namespace {

// Chooses which of a command's two sets receives the row's items. REPLY fills the reply set and
// REQUEST the request set. NONE fills neither, so both sets reach the store empty.
enum class ItemSet { REPLY, REQUEST, NONE };

struct TransactionRow {
    std::int32_t command;
    ItemSet set;
    std::array<std::int32_t, 12> items;   // the longest row has twelve
    // The number of items the row actually uses. The item slots past count stay zero, because row
    // starts them empty.
    std::size_t count;
};

constexpr TransactionRow row(std::int32_t command, ItemSet set, std::initializer_list<std::int32_t> items)
{
    // Evaluated at compile time for the table below: the row copies the item ids into items in
    // their listed order.
    TransactionRow r{command, set, {}, items.size()};
    std::size_t i = 0;
    for (std::int32_t id : items)
        r.items[i++] = id;
    return r;
}

using namespace item;

// Holds one row per DD_TRANSACTION entry of transactions.def, in file order. That order is the row
// index that putTransactions walks through.
constexpr TransactionRow kTransactionRows[] = {
#define DD_TRANSACTION(command, set, ...) row(command, ItemSet::set, {__VA_ARGS__}),
#include "transactions.def"
};

constexpr std::size_t kRowCount = sizeof kTransactionRows / sizeof kTransactionRows[0];
// Adding or removing an entry in transactions.def stops the build here until this count is changed
// to match.
static_assert(kRowCount == 601, "one row per command");

// The build hands the rows over in seven stages of at most 99 commands.
constexpr std::size_t kStage = 99;

} // namespace

void CAttributeCalculation::putTransactions(std::size_t first, std::size_t last)
{
    // Works on the half-open range [first, last), clamped to kRowCount, so a stage reaching past
    // the table stops at its end.
    for (std::size_t r = first; r < last && r < kRowCount; ++r) {
        const TransactionRow& row = kTransactionRows[r];
        auto ref = std::make_unique<CDDTransactionRef>(0, *m_definitions[row.command]);
        auto request = std::make_unique<CDDDefinitionSet>();
        auto reply = std::make_unique<CDDDefinitionSet>();
        // Only the chosen set gets items. The other set stays empty but is still handed to the
        // store.
        CDDDefinitionSet* target = row.set == ItemSet::REPLY ? reply.get()
                                   : row.set == ItemSet::REQUEST ? request.get()
                                                                 : nullptr;
        for (std::size_t i = 0; target && i < row.count; ++i)
            target->Insert(*m_definitions[row.items[i]]);
        // The store is fetched again before each put. A missing host skips both puts, and a
        // missing store skips only that put, while the row's objects are still built and released.
        if (m_host) {
            if (IObjectStore* store = m_host->getObjectStore())
                store->putRequestItems(*ref, *request);
            if (IObjectStore* store = m_host->getObjectStore())
                store->putReplyItems(*ref, *reply);
        }
        // The row's two sets and its transaction reference are destroyed at the end of each row,
        // in the order request, reply, ref.
        request.reset();
        reply.reset();
        ref.reset();
    }
}

void CAttributeCalculation::buildTransactions()
{
    // Each stage calls the next, so this one call hands over all 601 rows in order: 0–98, 99–197,
    // and so on up to 594–600.
    putTransactions(0, kStage);
    buildTransactionsPart2();
}

void CAttributeCalculation::buildTransactionsPart2()
{
    putTransactions(kStage, 2 * kStage);
    buildTransactionsPart3();
}

void CAttributeCalculation::buildTransactionsPart3()
{
    putTransactions(2 * kStage, 3 * kStage);
    buildTransactionsPart4();
}

void CAttributeCalculation::buildTransactionsPart4()
{
    putTransactions(3 * kStage, 4 * kStage);
    buildTransactionsPart5();
}

void CAttributeCalculation::buildTransactionsPart5()
{
    putTransactions(4 * kStage, 5 * kStage);
    buildTransactionsPart6();
}

void CAttributeCalculation::buildTransactionsPart6()
{
    putTransactions(5 * kStage, 6 * kStage);
    buildTransactionsPart7();
}

// The last stage ends at kRowCount rather than 7 * 99, so it takes every remaining row.
void CAttributeCalculation::buildTransactionsPart7() { putTransactions(6 * kStage, kRowCount); }
