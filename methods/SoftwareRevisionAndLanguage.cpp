// Software revisions as numbers, and the display language adapted to the amplifier's revision.
// GetNumericSoftwareRevision reads the physical block's software revision character by character
// and stores its digits as one number. The amplifier revision methods turn a revision text of the
// form "V1.02.00" into a five-digit number (10200). The language adaptation, the pre-write action
// of phys_language, swaps the language codes 5 and 11 for the LX model on either side of revision
// 10101. All members have class flag 14 and are always valid; none asks the user anything, so no
// body hands locals over.
#include "MethodRun.h"
#include "Steps.h"
#include "Validity.h"

#include <cstdint>
#include <cstring>

namespace {

// The revision text that the amplifier revision methods parse. The environment hands no text
// value to a method, so the read of phys_sw_rev_amp cannot reach the parse: the methods parse this
// fixed text.
const char* const kAmplifierRevision = "V1.02.00";

// The digits at positions 1, 3, 4, 6 and 7 of `revision` (V, digit, point, two digits, point,
// two digits) as one decimal number; each character is taken as a signed 8-bit value, less the
// code of `zero`, unchecked.
int amplifierRevisionNumber(const char* revision, const char* zero)
{
    const auto digit = [&](int position) {
        return static_cast<signed char>(revision[position]) - static_cast<signed char>(zero[0]);
    };
    int n = digit(1);
    n = n * 10 + digit(3);
    n = n * 10 + digit(4);
    n = n * 10 + digit(6);
    n = n * 10 + digit(7);
    return n;
}

// The amplifier revision as a number into phys_sw_rev_amp_As_Integer.
void storeAmplifierRevision(MethodRun& m)
{
    const char zero[2] = "0";
    char revision[17] = {};
    int n = 0;
    std::strncpy(revision, kAmplifierRevision, sizeof revision - 1);
    n = amplifierRevisionNumber(revision, zero);
    m.putIntValue(item::phys_sw_rev_amp_As_Integer, n);
}

} // namespace

// ---- numeric software revision of the physical block ----

CDDObject* CAttributeCalculation::calc_GetNumericSoftwareRevision(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("GetNumericSoftwareRevision", 14, ACCESS_ONLINE);
}

ALWAYS_VALID(GetNumericSoftwareRevision)
METHOD_EXECUTE(GetNumericSoftwareRevision)

// The digits among the characters 1 to 5 (the first character is not used), in order; other
// characters are skipped. Each character is fetched anew for each test and for its value. The
// number is stored as computed, even where it exceeds the variable's two bytes; it is computed in
// 32-bit unsigned arithmetic, so that a host whose answer changes between the test and the value
// fetch makes it wrap rather than overflow.
int CAttributeCalculation::run_GetNumericSoftwareRevision(Context context, CDDObject* method,
                                                          std::int32_t executeArgument, bool suppressAbort,
                                                          IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        int n = 0;
        m.readCommand(item::read_phys_software_rev_numeric);
        for (const std::int32_t character : {item::phys_software_rev_001, item::phys_software_rev_002,
                                             item::phys_software_rev_003, item::phys_software_rev_004,
                                             item::phys_software_rev_005}) {
            if (m.getIntValue(character) >= 48 && m.getIntValue(character) < 58)
                n = static_cast<int>(static_cast<std::uint32_t>(n) * 10u +
                                     static_cast<std::uint32_t>(m.getIntValue(character)) - 48u);
        }
        m.putIntValue(item::phys_software_rev_numeric, n);
        m.saveValues();
    });
}

// ---- amplifier revision ----

CDDObject* CAttributeCalculation::calc_method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00(Context context,
                                                                                              CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_ONLINE);
}

ALWAYS_VALID(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00)
METHOD_EXECUTE(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00)

// The post-read action of phys_language. Despite its name it compares nothing.
int CAttributeCalculation::run_method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00(
    Context context, CDDObject* method, std::int32_t executeArgument, bool suppressAbort, IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        m.readCommand(item::read_phys_sw_rev_amp);
        storeAmplifierRevision(m);
        m.saveValues();
    });
}

CDDObject* CAttributeCalculation::calc_method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading(
    Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_OFFLINE);
}

ALWAYS_VALID(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading)
METHOD_EXECUTE(method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading)

// The post-read action of phys_sw_rev_amp: as the method above, without sending a command.
int CAttributeCalculation::run_method_check_if_phys_sw_rev_amp_is_higher_than_1_02_00_without_new_reading(
    Context context, CDDObject* method, std::int32_t executeArgument, bool suppressAbort, IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        storeAmplifierRevision(m);
        m.saveValues();
    });
}

// ---- language adaptation ----

CDDObject* CAttributeCalculation::calc_method_phys_language_anpassen(Context context, CDDObject* obj)
{
    return MethodSteps(*this, context, obj).attributes("", 14, ACCESS_ONLINE);
}

ALWAYS_VALID(method_phys_language_anpassen)
METHOD_EXECUTE(method_phys_language_anpassen)

// For the LX model (phys_measid 1) up to revision 10101 Japanese (11) becomes Nederlands (5), above
// it Nederlands becomes Japanese. The language and the model are taken as they were before the two
// read commands.
int CAttributeCalculation::run_method_phys_language_anpassen(Context context, CDDObject* method,
                                                             std::int32_t executeArgument, bool suppressAbort,
                                                             IAttributeCalcHost* host)
{
    MethodRun m(*this, context, method, executeArgument, suppressAbort, host);
    return m.run([&] {
        const int lang = m.getIntValue(item::phys_language);
        const int variant = m.getIntValue(item::phys_measid);
        m.readCommand(item::read_phys_measid);
        m.readCommand(item::read_phys_sw_rev_amp);
        storeAmplifierRevision(m);
        const int rev = m.getIntValue(item::phys_sw_rev_amp_As_Integer);
        if (rev <= 10101 && lang == 11 && variant == 1)
            m.putIntValue(item::phys_language, 5);
        else if (rev > 10101 && lang == 5 && variant == 1)
            m.putIntValue(item::phys_language, 11);
        m.saveValues();
    });
}
