#pragma once
// The gateway's TLS identity: cert.pem and key.pem in its state folder. When
// neither is there, a self-signed certificate for localhost and 127.0.0.1 is
// made (the client verifies it through its ca_file); files that are there are
// used as they are and never replaced.

#include <string>

struct TlsFiles {
    std::string strCert;
    std::string strKey;
};

// False, with a message, when the folder or the files cannot be made, or
// when only one of the two files is there.
bool EnsureCertificate(const std::string& stateDir, TlsFiles& files, std::string& error);
