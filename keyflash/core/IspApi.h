#pragma once
// The entry points of the chip vendor's ISP library that the flashing flow
// calls, bound by their exact export names. Every entry uses the Windows
// API calling convention; "bool" results are one byte, only zero versus
// non-zero counts.

#include <cstdint>
#include <functional>
#include <string>

#ifdef _WIN32
#define ISP_CALL __stdcall
#else
#define ISP_CALL
#endif

struct SnxIspApi {
    using IspBool = unsigned char;

    int(ISP_CALL* GetDevNum)(int vendorId, int productId) = nullptr;
    int(ISP_CALL* SetDevNum)(int device) = nullptr;
    int(ISP_CALL* GetISPProcessPos)() = nullptr;
    IspBool(ISP_CALL* SetPassword)(const char* password) = nullptr;
    IspBool(ISP_CALL* SetChipName)(const char* chipName) = nullptr;
    IspBool(ISP_CALL* SetVendorID)(std::uint16_t vendorId) = nullptr;
    IspBool(ISP_CALL* SetProductID)(std::uint16_t productId) = nullptr;
    std::uint16_t(ISP_CALL* StartISP)() = nullptr;  // 0: the programming job has started
    std::uint16_t(ISP_CALL* GetLastErrorCode)() = nullptr;
    IspBool(ISP_CALL* IsWorkFinished)() = nullptr;
    int(ISP_CALL* SetXtalEnable)(int enable) = nullptr;
    int(ISP_CALL* GetSN8CheckSum)() = nullptr;
    IspBool(ISP_CALL* LoadHexBuffer)(const unsigned char* data, int size) = nullptr;
    IspBool(ISP_CALL* SetCodeSecurity)(int enable) = nullptr;
    int(ISP_CALL* SetResetFlag)(int enable) = nullptr;

    // Looks every entry up by its export name ("SnxISP_" + field name).
    // Returns the first name that lookup does not find (the table is then
    // not to be used), or an empty string when all are bound.
    std::string Bind(const std::function<void*(const char* name)>& lookup);
};
