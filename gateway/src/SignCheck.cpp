#include "SignCheck.h"

#include <cstdlib>

#include "Base64Strict.h"
#include "KoCommon/ServiceRequest.h"
#include "KoCommon/VoJson.h"

namespace {

// "YYYY-MM-DD hh:mm:ss" as local time; false when it is not that shape.
bool ParseTimestamp(const std::string& text, std::time_t& when)
{
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    if (end == nullptr || *end != '\0' || text.size() != 19)
        return false;
    fields.tm_isdst = -1;
    when = std::mktime(&fields);
    return when != static_cast<std::time_t>(-1);
}

}  // namespace

RetCode CheckSign(const std::string& sign, std::time_t now, const SignPolicy& policy)
{
    std::string scrambled;
    if (!DecodeBase64Strictly(sign, scrambled))
        return RetCode::BadSign;
    // Scrambling is its own inverse on text free of the bytes it keeps.
    std::string token = ScrambleWithSalt(scrambled);
    CJsonDoc doc;
    doc.Load(token.c_str());
    if (!doc.m_bValid || token.size() != std::char_traits<char>::length(token.c_str()) ||
        doc.GetValue("appkey") != kApplicationKey)
        return RetCode::BadSign;
    std::time_t stamped = 0;
    if (!ParseTimestamp(doc.GetValue("timestamp"), stamped))
        return RetCode::BadSign;
    if (policy.nMaxSkewMinutes > 0 && std::llabs(static_cast<long long>(now - stamped)) > policy.nMaxSkewMinutes * 60LL)
        return RetCode::StaleSign;
    return RetCode::Ok;
}
