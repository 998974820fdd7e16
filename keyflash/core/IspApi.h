#pragma once
// The entry points of the chip vendor's ISP library, bound by their exact
// export names ("SnxISP_" + entry). Every entry uses the Windows API calling
// convention; "bool" results are one byte, only zero versus non-zero counts.
// StartISP answers 0 when the programming job has started.

#include <cstdint>
#include <functional>
#include <string>

#ifdef _WIN32
#define ISP_CALL __stdcall
#else
#define ISP_CALL
#endif

// The library's exports in lookup order: USED(entry, result, parameters) for
// those the flashing flow calls, UNUSED(entry) for those it only stores.
#define SNX_ISP_EXPORTS(USED, UNUSED)                                   \
    USED(GetDevNum, int, (int vendorId, int productId))                 \
    USED(SetDevNum, int, (int device))                                  \
    UNUSED(SetDevIndex)                                                 \
    UNUSED(GetDevName)                                                  \
    USED(GetISPProcessPos, int, ())                                     \
    USED(SetPassword, IspBool, (const char* password))                  \
    USED(SetChipName, IspBool, (const char* chipName))                  \
    USED(SetVendorID, IspBool, (std::uint16_t vendorId))                \
    USED(SetProductID, IspBool, (std::uint16_t productId))              \
    UNUSED(LoadSN8FileData)                                             \
    UNUSED(LoadBuffer)                                                  \
    USED(StartISP, std::uint16_t, ())                                   \
    USED(GetLastErrorCode, std::uint16_t, ())                           \
    USED(IsWorkFinished, IspBool, ())                                   \
    USED(SetXtalEnable, int, (int enable))                              \
    USED(GetSN8CheckSum, int, ())                                       \
    UNUSED(WriteData)                                                   \
    UNUSED(ReadData)                                                    \
    UNUSED(GetChipSeries)                                               \
    UNUSED(LoadHexFileData)                                             \
    UNUSED(LoadBinBuffer)                                               \
    USED(LoadHexBuffer, IspBool, (const unsigned char* data, int size)) \
    USED(SetCodeSecurity, IspBool, (int enable))                        \
    USED(SetResetFlag, int, (int enable))

struct SnxIspApi {
    using IspBool = unsigned char;
    using Unused = void(ISP_CALL*)();  // stored, never called

#define ISP_USED_ENTRY(entry, result, parameters) result(ISP_CALL* entry) parameters = nullptr;
#define ISP_UNUSED_ENTRY(entry) Unused entry = nullptr;
    SNX_ISP_EXPORTS(ISP_USED_ENTRY, ISP_UNUSED_ENTRY)
#undef ISP_USED_ENTRY
#undef ISP_UNUSED_ENTRY

    // Looks every entry up by its export name and stores what it finds.
    // Returns the first name that the flow calls and lookup does not find
    // (the table is then not to be used), or an empty string when the flow
    // has all it calls.
    std::string Bind(const std::function<void*(const char* name)>& lookup);
};
