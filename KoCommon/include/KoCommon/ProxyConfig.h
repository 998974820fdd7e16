#pragma once
// Proxy settings, read once at start-up from the scrambled settings file.
// The application owns exactly one instance; constructing it registers it so
// that the HTTP client and the network probe can find it.

#include <string>

#include "KoCommon/KoExport.h"

class KO_API CProxyConfig {
public:
    CProxyConfig();   // defaults, register, Load()
    ~CProxyConfig();  // unregisters when it is the registered instance
    CProxyConfig(const CProxyConfig&) = delete;
    CProxyConfig& operator=(const CProxyConfig&) = delete;

    void Load();

    // The registered instance, or null when none exists.
    static const CProxyConfig* Registered();

    int m_nProxyType = 0;
    std::string m_strProxyIP;
    std::string m_strProxyPort;
    std::string m_strProxyUserName;
    std::string m_strProxyPassword;
    std::string m_strFile = ".\\config\\ProxyConfig.ini";
    std::string m_strKey = "TarnLinkGuard";
};
