/*
 * Defines the enumerator tables for block profile classes and profile revisions. Each is a
 * file-local array exposed through an EnumeratorTable constant built from that array.
 */
#include "BlockProfileTables.h"

namespace {

// Each entry holds a value, a label with |fr|, |it| and |es| segments, and an empty third field.
constexpr EnumeratorEntry kEntries[] = {
    {16385, "PROFIBUS PA, Compact Class A  "
            "|fr|PROFIBUS PA, Compact Classe A  "
            "|it|PROFIBUS PA, Compact Class A  "
            "|es|PROFIBUS PA, Compact Class A", ""},
    {16386, "PROFIBUS PA, Compact Class B  "
            "|fr|PROFIBUS PA, Compact Classe B  "
            "|it|PROFIBUS PA, Compact Class B  "
            "|es|PROFIBUS PA, Compact Class B", ""},
    {16513, "PROFIBUS PA, Simple Class A  "
            "|fr|PROFIBUS PA, Simple Classe A  "
            "|it|PROFIBUS PA, Simple ClassA  "
            "|es|PROFIBUS PA, Simple Class A", ""},
    {16514, "PROFIBUS PA, Simple Class B  "
            "|fr|PROFIBUS PA, Simple Classe B  "
            "|it|PROFIBUS PA, Simple Class B  "
            "|es|PROFIBUS PA, Simple Class B", ""},
};

} // namespace

const EnumeratorTable kBlockProfileEntries = kEntries;

namespace {

// Each value is major revision * 256 + minor revision: 602 = 2 * 256 + 90 gives "2.90", and 768 =
// 3 * 256 + 0 gives "3.0".
constexpr EnumeratorEntry kRevisions[] = {
    {602, "2.90", ""}, {603, "2.91", ""}, {604, "2.92", ""}, {605, "2.93", ""},
    {606, "2.94", ""}, {607, "2.95", ""}, {608, "2.96", ""}, {609, "2.97", ""},
    {610, "2.98", ""}, {611, "2.99", ""}, {768, "3.0", ""},
};

// A smaller set in which 605, 607 and 768 repeat the values and texts of kRevisions.
constexpr EnumeratorEntry kTransducerRevisions[] = {
    {512, "2.0", ""}, {605, "2.93", ""}, {607, "2.95", ""}, {768, "3.0", ""},
};

}  // namespace

const EnumeratorTable kProfileRevisionEntries = kRevisions;
const EnumeratorTable kTransducerProfileRevisionEntries = kTransducerRevisions;
