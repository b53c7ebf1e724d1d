/*
 * Defines the value lists that DisplayLineTables.h declares: shared multilingual quantity texts,
 * six quantity lists built from them, and the number-format and display-mode lists. Each list is
 * an array of EnumeratorEntry holding a value, a text and an empty third string. The arrays sit in
 * an anonymous namespace and are exposed only as constinit EnumeratorTables. Because the lists
 * reuse one const char* per quantity, editing a text changes it in every list that carries it,
 * while each list keeps its own value for it.
 */
#include "DisplayLineTables.h"

namespace {

// The texts of the display quantities.
constexpr const char* kOff = "Off  |de|Aus  |fr|fermé  |it|Più distante";
constexpr const char* kVolumeFlow = "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica";
constexpr const char* kVolumeFlowPercent =
    "Volume flow %  |de|Volumenfluss in %  |fr|Débit volumétrique en %  |it|Portata volumetrica %";
// The block output texts carry only English wording, with no language segments.
constexpr const char* kAi1Out = "AI1-Out value";
constexpr const char* kAoDisplay = "AO-Display value";
constexpr const char* kTot1Out = "TOT1-Out value";
constexpr const char* kMassFlow = "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa";
constexpr const char* kMassFlowPercent = "Mass flow in %  |de|Massefluss in %  |fr|Débit masse en %  |it|Portata massa %";
constexpr const char* kAi2Out = "AI2-Out value";
constexpr const char* kTot2Out = "TOT2-Out value";
constexpr const char* kTot3Out = "TOT3-Out value";
// Density and Temperature carry only a German segment besides the English.
constexpr const char* kDensity = "Density  |de|Dichte";
constexpr const char* kTemperature = "Temperature  |de|Temperatur";
constexpr const char* kTagName = "TAG name  |de|Messstellen-Bezeichnung  |fr|Nom repere  |it|Nome TAG";
constexpr const char* kCondition =
    "Operation/System Condition  |de|Betriebs-/Systemzustand  |fr|Condition/fonct. système  |it|Condizioni "
    "oper./sistema";
constexpr const char* kFlowDirection =
    "Display flow direction  |de|Anzeige Durchflussrichtung  |fr|Sens d'écoulement  |it|Direzione flusso";
constexpr const char* kMassBargraph =
    "Mass flow bargraph %  |de|Masse Durchfluss Bargraph in %  |fr|Débit masse bargraph %  |it|Portata massa "
    "bargraph %";
constexpr const char* kVolumeBargraph =
    "Volume flow bargraph%  |de|Volumenfluss Bargraph in %  |fr|Volume flux bargraph%  |it|Volume flusso bargraph%";
constexpr const char* kTagNamePb = "TAG name PB  |de|Messstellen-Bezeichnung PB  |fr|Nom repere PB  |it|Nome TAG PB";
constexpr const char* kFlowVelocity =
    "Flow velocity  |de|Durchflussgeschwindigkeit  |fr|Vitesse ecoul.  |it|Velocita flus.";
constexpr const char* kBlankLine = "Blank line  |de|Leerzeile  |fr|Ligne vide  |it|Linea vuota";

// Values are the device's codes for each quantity, not positions; this list jumps from 2 to 9.
// kAi1Out is 9 here, 22 in kListB and 15 in kListC, so a value from one list does not mean the
// same quantity in another.
constexpr EnumeratorEntry kListA[] = {
    {0, kOff, ""},      {1, kVolumeFlow, ""}, {2, kVolumeFlowPercent, ""},
    {9, kAi1Out, ""},   {19, kAoDisplay, ""}, {20, kTot1Out, ""},
};

// Volume comes before mass here (1 volume, 2 mass). The block outputs use 22, 23 and 32 to 35, the
// same codes as in kListE and kListF.
constexpr EnumeratorEntry kListB[] = {
    {0, kOff, ""},       {1, kVolumeFlow, ""}, {2, kMassFlow, ""},  {3, kVolumeFlowPercent, ""},
    {4, kMassFlowPercent, ""}, {22, kAi1Out, ""}, {23, kAi2Out, ""}, {32, kAoDisplay, ""},
    {33, kTot1Out, ""},  {34, kTot2Out, ""},   {35, kTot3Out, ""},
};

// Mass comes first here, so value 1 is mass flow, while in kListB it is volume flow.
constexpr EnumeratorEntry kListC[] = {
    {0, kOff, ""},           {1, kMassFlow, ""},       {2, kMassFlowPercent, ""}, {3, kVolumeFlow, ""},
    {4, kVolumeFlowPercent, ""}, {5, kDensity, ""},    {6, kTemperature, ""},     {8, kTagName, ""},
    {9, kCondition, ""},     {10, kFlowDirection, ""}, {11, kMassBargraph, ""},   {12, kVolumeBargraph, ""},
    {15, kAi1Out, ""},       {25, kAoDisplay, ""},     {26, kTot1Out, ""},        {32, kTagNamePb, ""},
};

// kAi1Out, kAoDisplay and kTot1Out keep the codes 9, 19 and 20 they have in kListA.
constexpr EnumeratorEntry kListD[] = {
    {0, kOff, ""},         {1, kVolumeFlow, ""},     {2, kVolumeFlowPercent, ""}, {5, kCondition, ""},
    {6, kFlowDirection, ""}, {7, kVolumeBargraph, ""}, {9, kAi1Out, ""},          {19, kAoDisplay, ""},
    {20, kTot1Out, ""},    {26, kTagNamePb, ""},
};

constexpr EnumeratorEntry kListE[] = {
    {0, kOff, ""},           {1, kVolumeFlow, ""},      {2, kMassFlow, ""},       {3, kVolumeFlowPercent, ""},
    {4, kMassFlowPercent, ""}, {5, kVolumeBargraph, ""}, {6, kMassBargraph, ""},  {7, kFlowVelocity, ""},
    {22, kAi1Out, ""},       {23, kAi2Out, ""},         {32, kAoDisplay, ""},     {33, kTot1Out, ""},
    {34, kTot2Out, ""},      {35, kTot3Out, ""},        {39, kTagNamePb, ""},     {41, kBlankLine, ""},
};

// Codes 1 and 2 are absent, so the list starts at the percent flows, 3 and 4. Condition and flow
// direction move to 16 and 18.
constexpr EnumeratorEntry kListF[] = {
    {0, kOff, ""},             {3, kVolumeFlowPercent, ""}, {4, kMassFlowPercent, ""}, {5, kVolumeBargraph, ""},
    {6, kMassBargraph, ""},    {7, kFlowVelocity, ""},      {16, kCondition, ""},      {18, kFlowDirection, ""},
    {22, kAi1Out, ""},         {23, kAi2Out, ""},           {32, kAoDisplay, ""},      {33, kTot1Out, ""},
    {34, kTot2Out, ""},        {35, kTot3Out, ""},          {39, kTagNamePb, ""},      {41, kBlankLine, ""},
};

// The value counts the digits after the decimal point: 0 gives XXXXX. and 4 gives X.XXXX, each
// with five digit positions.
constexpr EnumeratorEntry kFormats[] = {
    {0, "XXXXX.", ""}, {1, "XXXX.X", ""}, {2, "XXX.XX", ""}, {3, "XX.XXX", ""}, {4, "X.XXXX", ""},
};

constexpr EnumeratorEntry kModes[] = {
    {0, "Standard  |de|Standard  |fr|Standard  |it|Standard", ""},
    {1, "Symmetrical  |de|Symmetrisch  |fr|Symmetrique  |it|Simmetrico", ""},
};

}  // namespace

// With constinit, the compiler rejects these definitions unless each table is initialized at
// compile time. Other files therefore find them ready even during their own static initialization.
constinit const EnumeratorTable kDisplayQuantitiesA{kListA};
constinit const EnumeratorTable kDisplayQuantitiesB{kListB};
constinit const EnumeratorTable kDisplayQuantitiesC{kListC};
constinit const EnumeratorTable kDisplayQuantitiesD{kListD};
constinit const EnumeratorTable kDisplayQuantitiesE{kListE};
constinit const EnumeratorTable kDisplayQuantitiesF{kListF};
constinit const EnumeratorTable kDisplayFormatEntries{kFormats};
constinit const EnumeratorTable kDisplayModeEntries{kModes};
