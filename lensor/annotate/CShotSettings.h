#pragma once
// The drawing tools' remembered choices: a scrambled file of "name=value"
// lines mirrored by an ordered map. Every change rewrites the whole file,
// keeping entries this program does not know.

#include <map>
#include <string>

namespace annotate {

constexpr const char* kShotSettingsFile = ".\\config\\WndConfig_Shot.ini";
constexpr const char* kShotSettingsKey = "KelpBoxTally";

class CShotSettings {
public:
    // Remembers the file and loads it; a missing or unreadable file gives an empty map.
    void Open(const std::string& path, const std::string& key = kShotSettingsKey);
    // The stored value, or fallback when the name is absent.
    int Lookup(const std::string& name, int fallback) const;
    // Sets the entry and rewrites the file from the map, in the map's order.
    // A file that cannot be written is not reported: the map keeps the value.
    void Store(const std::string& name, int value);

    const std::map<std::string, int>& Entries() const { return m_entries; }

private:
    std::string m_strPath;
    std::string m_strKey;
    std::map<std::string, int> m_entries;
};

}  // namespace annotate
