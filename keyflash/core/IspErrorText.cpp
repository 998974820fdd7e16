/*
 * Turns a vendor library error code into the text shown on the status line. The code indexes a
 * table of texts. Codes outside the table fall back to their decimal number, so every code shows
 * something.
 */
#include "IspErrorText.h"

#include <iterator>

namespace {

// Indexed by the library's code, shown as they stand.
const char16_t* const kTexts[] = {
    u"",
    u"密码格式错误",
    u"Wrong Vendor ID!!",
    u"Wrong Product ID!!",
    u"Wrong Chip Name!!",
    u"Load SN8 File Failed!! Please Check the File.",
    u"Check SN8 File, Not a valid SN8 file!!",
    u"找不到 USB HID 设备！",
    u"Check if connected device is SONiX ISP, Return User Mode Failed!!",
    u"Check if connected device is SONiX ISP, SN8 File is not for the attached device!!",
    u"Get the firmware version and compare it : Protocol Handshake Error!!",
    u"Firmware Version is not for this chip!!",
    u"Firmware Version in SN8 file does not match that of USB Device!",
    u"Dispatch the working function : This firmware version is not supported!!",
    u"Write down the password and verify if it is valid : Protocol Handshake Error!!",
    u"Check Code Option, X'tal setting in code option does not match!!",
    u"Set Encryption Algorithm : Protocol Handshake Error!!",
    u"Set Chip Erase Result : Protocol Handshake Error!!",
    u"Get Chip Erase Result : Chip Erase Failed!!",
    u"Get User Code CheckSum : Blank Check Failed!!",
    u"Enable Program : Program Failed!!",
    u"Write Data : Program Failed!!",
    u"Update Code Option : Program Failed!!",
    u"Update Code Option : Update Code Option failed!!",
    u"Update Code Option : Security bit is Enabled. Code Option can not be updated!!",
    u"Get User Code CheckSum Failed!!",
    u"Get User Code CheckSum : Data Verify Failed!!",
    u"Return User Mode : Protocol Handshake Error!!",
    u"Read Data Failed!!",
    u"Codeoption Erase Protocol Handshake Error!!",
    u"Chip Erase Protocol Handshake Error!!",
    u"Blank Check Failed!!",
    u"Program Codeoption Failed!!",
    u"Code Security Value Error!",
    u"Security = CS3, Unsupport  ISP Download !!",
    u"Get Code Option Fail!!",
    u"Protocol Handshake Error!!",
    u"Get Code Security Checksum Failed!!",
    u"Code Option Program Failed!!",
    u"Device security level has been changed, unsupport ISP Download !!",
    u"Code Option Data Verify Failed!!",
};

}  // namespace

std::u16string IspErrorText(int code)
{
    // Negative codes and codes of 41 or more miss the table.
    if (code >= 0 && code < static_cast<int>(std::size(kTexts)))
        return kTexts[code];
    // Example: code 57 shows as "57" and -3 as "-3". The digits and sign are ASCII, so each char
    // widens unchanged to char16_t.
    const std::string number = std::to_string(code);
    return std::u16string(number.begin(), number.end());
}
