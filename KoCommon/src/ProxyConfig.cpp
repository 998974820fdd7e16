/*
 * Loads proxy settings from a scrambled key=value file and keeps a process-wide pointer to the
 * most recently constructed CProxyConfig, read through Registered.
 */
#include "KoCommon/ProxyConfig.h"

#include <atomic>
#include <cstdlib>
#include <map>

#include "KoCommon/KoDecrypt.h"

namespace {

std::atomic<const CProxyConfig*> g_registered{nullptr};

}  // namespace

CProxyConfig::CProxyConfig() {
    // Registration comes before Load, so Registered already returns this object while it loads.
    g_registered = this;
    Load();
}

CProxyConfig::~CProxyConfig() {
    const CProxyConfig* self = this;
    // Clears the pointer only if it still points here, so destroying an older instance leaves a
    // newer one registered.
    g_registered.compare_exchange_strong(self, nullptr);
}

void CProxyConfig::Load() {
    std::map<std::string, std::string> settings;
    KoDecrypt::EncryptFile_2_map_string(m_strFile.c_str(), m_strKey.c_str(), '=', settings);
    // An empty map means the file was missing, unreadable or held no pairs; the current fields are
    // then kept.
    if (settings.empty()) return;
    m_strProxyIP = settings["proxyIP"];
    m_strProxyPort = settings["proxyPort"];
    m_strProxyUserName = settings["proxyUserName"];
    m_strProxyPassword = settings["proxyPassword"];
    const std::string& type = settings["proxyType"];
    // atoi gives 0 for text that is not a number.
    if (!type.empty()) m_nProxyType = std::atoi(type.c_str());
}

const CProxyConfig* CProxyConfig::Registered() { return g_registered; }
