#pragma once
// The keyboard model that the command line selects; filled once at start
// and read-only afterwards.

#include <cstdint>
#include <string>

struct HidTypeSelection {
    std::uint16_t m_wProductID = 0x7101;  // USB product id handed to the vendor library
    std::string m_strDeviceType;          // "deviceType" of the version query
    std::u16string m_strModel;            // put in front of the messages; empty: no model given

    // "HidType.TZ40" anywhere in the whole command line (case-sensitive)
    // selects the TZ40, else "HidType.V40" the V40; otherwise no model.
    static HidTypeSelection FromCommandLine(const std::u16string& commandLine);

    bool HasModel() const { return !m_strModel.empty(); }
    // The model directly followed by the text.
    std::u16string ModelMessage(const std::u16string& text) const { return m_strModel + text; }
};
