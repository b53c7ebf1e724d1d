#include "BlockProfileTables.h"

namespace {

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
