/*
 * Finds or makes the gateway's TLS key and certificate in its state folder. EnsureCertificate
 * returns at once when both PEM files exist and refuses when only one does. Otherwise it generates
 * a 2048-bit RSA key and a self-signed CA certificate through MakeSelfSigned, then writes the key
 * before the certificate, each through WritePem. When either write fails, the key is removed
 * again, so neither final name is left behind.
 */
#include "Certificate.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

// Ten years of 365 days: 10 × 365 × 24 × 3600 = 315,360,000 seconds.
constexpr long kValiditySeconds = 10L * 365 * 24 * 3600;

// Lets unique_ptr release OpenSSL objects with their own free functions, so every early return
// frees the key or certificate.
template <typename T, void (*Free)(T*)>
struct OpenSslDeleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;

bool AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    // The certificate is both issuer and subject here, because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (extension == nullptr)
        return false;
    // X509_add_ext stores a copy, so the extension made here is freed whether or not adding it
    // succeeded.
    bool bAdded = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return bAdded;
}

bool SetRandomSerial(X509* cert)
{
    BIGNUM* serial = BN_new();
    // With 63 random bits the serial stays non-negative and below 2^63. Any failed step gives
    // false, and the bignum is freed on every path.
    bool bSet = serial != nullptr && BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
                BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert)) != nullptr;
    BN_free(serial);
    return bSet;
}

CertPtr MakeSelfSigned(EVP_PKEY* key)
{
    // Version value 2 means X.509 v3, which the extensions added below require.
    CertPtr cert(X509_new());
    if (!cert || X509_set_version(cert.get(), 2) != 1 || !SetRandomSerial(cert.get()))
        return nullptr;
    // An hour back, for clocks a little behind ours.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValiditySeconds);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Lensor gateway"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // It is its own authority: the client's ca_file names this very file.
    bool bGood = X509_set_issuer_name(cert.get(), name) == 1 && X509_set_pubkey(cert.get(), key) == 1 &&
                 AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") &&
                 AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment,keyCertSign") &&
                 AddExtension(cert.get(), NID_ext_key_usage, "serverAuth") &&
                 AddExtension(cert.get(), NID_subject_key_identifier, "hash") &&
                 AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
                 X509_sign(cert.get(), key, EVP_sha256()) > 0;
    // If any step fails, the certificate is dropped, which frees it, and nullptr is returned.
    return bGood ? std::move(cert) : nullptr;
}

// Through a temporary file and a rename, so that a crash never leaves half a
// file under the final name.
bool WritePem(const std::string& path, mode_t mode, const std::function<bool(FILE*)>& write)
{
    std::string temporary = path + ".tmp";
    // The mode is applied as the file is created, so the key is 0600 from its first byte instead
    // of being narrowed later.
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return false;
    FILE* file = fdopen(fd, "w");
    if (file == nullptr) {
        close(fd);
        return false;
    }
    // fflush moves buffered text to the descriptor and fsync moves it to disk, both before the
    // rename can expose the file under its final name.
    bool bWritten = write(file) && std::fflush(file) == 0 && fsync(fd) == 0;
    // fclose runs even after a failed write so that the descriptor is closed, and a failing close
    // also counts as a failed write.
    bWritten = std::fclose(file) == 0 && bWritten;
    if (!bWritten || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool EnsureCertificate(const std::string& stateDir, TlsFiles& files, std::string& error)
{
    std::error_code failure;
    // A failure here is not reported on its own. If the files are missing, it shows up later as a
    // failed write.
    std::filesystem::create_directories(stateDir, failure);
    files.strCert = stateDir + "/cert.pem";
    files.strKey = stateDir + "/key.pem";
    bool bCert = std::filesystem::exists(files.strCert);
    bool bKey = std::filesystem::exists(files.strKey);
    if (bCert && bKey)
        return true;
    if (bCert || bKey) {
        error = "only one of cert.pem and key.pem is in " + stateDir + ": give both or neither";
        return false;
    }
    // This point is reached only when neither file exists.
    KeyPtr key(EVP_RSA_gen(2048));
    CertPtr cert = key ? MakeSelfSigned(key.get()) : nullptr;
    if (!cert) {
        error = "could not make a certificate";
        return false;
    }
    // Because of &&, the certificate is written only after the key has been.
    bool bWritten = WritePem(files.strKey, 0600, [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    }) && WritePem(files.strCert, 0644, [&](FILE* file) { return PEM_write_X509(file, cert.get()) == 1; });
    if (!bWritten) {
        std::remove(files.strKey.c_str());  // a key alone would block the next start
        error = "could not write cert.pem and key.pem in " + stateDir;
        return false;
    }
    return true;
}
