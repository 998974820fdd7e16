/*
 * Fills the entry table from a name lookup by expanding the export list once, with one binding per
 * entry.
 */
#include "IspApi.h"

namespace {

template <typename Entry>
void BindEntry(Entry& entry, const char* name, bool used, const std::function<void*(const char*)>& lookup,
               std::string& missing)
{
    // Every entry is overwritten, with null when the name is not found.
    entry = reinterpret_cast<Entry>(lookup(name));
    // Only the first missing entry that the flow calls is remembered; unused entries may stay null
    // without failing the bind.
    if (!entry && used && missing.empty())
        missing = name;
}

}  // namespace

std::string SnxIspApi::Bind(const std::function<void*(const char* name)>& lookup)
{
    std::string missing;
#define ISP_BIND_USED(entry, ...) BindEntry(entry, "SnxISP_" #entry, true, lookup, missing);
#define ISP_BIND_UNUSED(entry) BindEntry(entry, "SnxISP_" #entry, false, lookup, missing);
    SNX_ISP_EXPORTS(ISP_BIND_USED, ISP_BIND_UNUSED)
#undef ISP_BIND_USED
#undef ISP_BIND_UNUSED
    return missing;
}
