/*
 * Picks the model by substring search of the command line, trying TZ40 before V40, so a line
 * holding both selects the TZ40.
 */
#include "HidTypeSelection.h"

HidTypeSelection HidTypeSelection::FromCommandLine(const std::u16string& commandLine)
{
    // With neither found, product id 0x7101 stays with an empty device type and model, so HasModel
    // is false.
    HidTypeSelection selection;
    if (commandLine.find(u"HidType.TZ40") != std::u16string::npos)
        selection = HidTypeSelection{0x7101, "TZ40", u"TZ40"};
    else if (commandLine.find(u"HidType.V40") != std::u16string::npos)
        selection = HidTypeSelection{0x7102, "V40", u"V40"};
    return selection;
}
