/*
 * Builds small JSON texts by concatenation. Each Splite function produces one "key":value member
 * with an optional trailing comma, and CJsonBuilder collects entries in order and joins them
 * through SpliteString or SpliteObject into one object. The other helpers map booleans to and from
 * "1"/"0" text.
 */
#include <string>

#include "KoCommon/VoJson.h"

namespace {

// "key": followed by value and, when asked, a comma.
std::string Member(const std::string& key, const std::string& value, bool comma)
{
    std::string text;
    // Four extra bytes cover the two quotes, the colon and the optional comma.
    text.reserve(key.size() + value.size() + 4);
    text += '"';
    text += key;
    text += "\":";
    text += value;
    if (comma) text += ',';
    return text;
}

}  // namespace

std::string VoJson::SpliteInt(const std::string& key, int value, bool comma)
{
    return Member(key, std::to_string(value), comma);
}

std::string VoJson::SpliteString(const std::string& key, const std::string& value, bool comma)
{
    // The value is put between quotes as given; its characters are not escaped.
    return Member(key, '"' + value + '"', comma);
}

std::string VoJson::SpliteObject(const std::string& key, const std::string& value, bool comma)
{
    // The value is inserted raw, so it must already be JSON text.
    return Member(key, value, comma);
}

std::string VoJson::SpliteBool(const std::string& key, bool value, bool comma)
{
    return Member(key, value ? "true" : "false", comma);
}

std::string VoJson::bool_2_string(bool value) { return value ? "1" : "0"; }

std::string VoJson::BOOL_2_string(int value) { return bool_2_string(value != 0); }

// Only exactly "0" is false; "", "false" and "00" all give true.
bool VoJson::string_2_bool(const std::string& text) { return text != "0"; }

int VoJson::string_2_BOOL(const std::string& text) { return string_2_bool(text) ? 1 : 0; }

void CJsonBuilder::AddString(const std::string& key, const std::string& value)
{
    m_entries.push_back({key, value, true});
}

void CJsonBuilder::AddUserId(const std::string& value)
{
    // Stored unquoted, so the value lands in the JSON as written.
    m_entries.push_back({"userId", value, false});
}

std::string CJsonBuilder::ToString() const
{
    std::string text = "{";
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        // Every entry but the last gets a comma: AddUserId("7") then AddString("a", "b") gives
        // {"userId":7,"a":"b"}, and no entries give "{}".
        const bool comma = i + 1 < m_entries.size();
        text += entry.m_bQuoted ? VoJson::SpliteString(entry.m_strKey, entry.m_strValue, comma)
                                : VoJson::SpliteObject(entry.m_strKey, entry.m_strValue, comma);
    }
    return text + "}";
}
