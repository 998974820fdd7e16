#pragma once
// Translation requests, forwarded to a LibreTranslate-compatible server
// (its POST /translate) when one is configured.

#include <string>

class CTranslator {
public:
    // baseUrl: e.g. "http://127.0.0.1:5000"; empty: no engine.
    explicit CTranslator(std::string baseUrl) : m_strBaseUrl(std::move(baseUrl)) {}

    // The envelope for the client. Languages left empty are detected as the
    // client would detect them.
    std::string Translate(const std::string& utf8Text, std::string from, std::string to) const;

private:
    std::string m_strBaseUrl;
};
