/*
 * Keeps the drawing tools' remembered choices as a map from name to integer, loaded from an
 * encrypted file of "name=value" lines. Open must come first, because Store writes back to the
 * path and key that Open saved.
 */
#include "CShotSettings.h"

#include <cstdio>
#include <vector>

#include "KoCommon/KoDecrypt.h"

namespace annotate {

void CShotSettings::Open(const std::string& path, const std::string& key) {
    m_strPath = path;
    m_strKey = key;
    // Cleared first, so that calling Open again never leaves entries from an earlier file in the
    // map.
    m_entries.clear();
    KoDecrypt::EncryptFile_2_map_int(m_strPath.c_str(), m_strKey.c_str(), '=', m_entries);
}

int CShotSettings::Lookup(const std::string& name, int fallback) const {
    const auto it = m_entries.find(name);
    return it == m_entries.end() ? fallback : it->second;
}

void CShotSettings::Store(const std::string& name, int value) {
    m_entries[name] = value;
    // Every Store rebuilds and rewrites the whole file from the map. A line is cut to 255
    // characters, so a longer name is stored shortened.
    std::vector<std::string> lines;
    for (const auto& [entry, number] : m_entries) {
        char line[256];
        std::snprintf(line, sizeof line, "%s=%d", entry.c_str(), number);
        lines.emplace_back(line);
    }
    KoDecrypt::Vector_2_EncryptFile(lines, m_strKey.c_str(), m_strPath.c_str());
}

}  // namespace annotate
