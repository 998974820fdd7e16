#include "IspApi.h"

namespace {

template <typename Entry>
bool BindEntry(Entry& entry, const char* name, const std::function<void*(const char*)>& lookup)
{
    entry = reinterpret_cast<Entry>(lookup(name));
    return entry != nullptr;
}

}  // namespace

std::string SnxIspApi::Bind(const std::function<void*(const char* name)>& lookup)
{
#define ISP_BIND(entry) \
    if (!BindEntry(entry, "SnxISP_" #entry, lookup)) return "SnxISP_" #entry
    ISP_BIND(GetDevNum);
    ISP_BIND(SetDevNum);
    ISP_BIND(GetISPProcessPos);
    ISP_BIND(SetPassword);
    ISP_BIND(SetChipName);
    ISP_BIND(SetVendorID);
    ISP_BIND(SetProductID);
    ISP_BIND(StartISP);
    ISP_BIND(GetLastErrorCode);
    ISP_BIND(IsWorkFinished);
    ISP_BIND(SetXtalEnable);
    ISP_BIND(GetSN8CheckSum);
    ISP_BIND(LoadHexBuffer);
    ISP_BIND(SetCodeSecurity);
    ISP_BIND(SetResetFlag);
#undef ISP_BIND
    return std::string();
}
