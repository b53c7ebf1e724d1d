// The label and help of the ident-number selector, shared by the selector, its companions and
// the references to it.
#pragma once

extern const char* const kIdentNumberLabel;
extern const char* const kIdentNumberHelp;
