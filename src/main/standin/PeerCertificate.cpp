/*
 * Builds a short-lived authority and a server certificate signed by it, and returns them as PEM
 * text. Make creates both through NewCertificate, which leaves them unsigned; the extensions for
 * each role are added next and the signature comes last, because it covers everything before it.
 * OpenSSL objects are held by smart pointers, and a failed Check throws, so they are released on
 * that path too.
 */
#include "main/standin/PeerCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tez::standin {

namespace {

// Turns an OpenSSL free function into a deleter type, so the unique_ptr needs no stored function
// pointer.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("peer certificate: ") + what + " failed");
}

KeyPtr NewKey() {
    KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

bool IsIp(const std::string& name) {
    // Sixteen bytes hold an IPv6 address, the larger of the two forms.
    unsigned char buf[16];
    return inet_pton(AF_INET, name.c_str(), buf) == 1 || inet_pton(AF_INET6, name.c_str(), buf) == 1;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context gives OpenSSL the subject and issuer certificates, from which values such as
    // "hash" and "keyid" are computed.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    Check(ext != nullptr, "certificate extension");
    // X509_add_ext stores a copy at the end of the list, so ext is still owned here and freed
    // below.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`; self-signed when no issuer is given.
CertPtr NewCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer) {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "X509_new");
    // The field counts from zero: 2 means X.509 version 3, the one that has extensions.
    X509_set_version(cert.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clears the top bit so the serial is a positive number that still encodes in eight bytes: a
    // first byte of 0xff becomes 0x7f.
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    // Starting an hour back tolerates a client clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Without an issuer the certificate signs itself, so its subject name must be filled in before
    // it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // The key must already be set, as "hash" is computed from it. This comes before the authority
    // identifier, which for a self-signed certificate is read from this very extension.
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    return cert;
}

std::string Pem(const std::function<int(BIO*)>& write) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    Check(write(bio.get()) == 1, "PEM writing");
    char* data = nullptr;
    // data points into the BIO's own memory, so the text is copied before bio is freed.
    long len = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(len));
}

}  // namespace

PeerCertificate PeerCertificate::Make(const std::vector<std::string>& names) {
    Check(!names.empty(), "a certificate without names");
    KeyPtr caKey = NewKey();
    CertPtr ca = NewCertificate(caKey.get(), "tez loopback authority", nullptr);
    AddExtension(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // X509_sign returns the signature's size, or zero on failure, hence the comparison with zero.
    // Extensions added after this would not be covered by the signature.
    Check(X509_sign(ca.get(), caKey.get(), EVP_sha256()) > 0, "signing the authority");

    KeyPtr key = NewKey();
    CertPtr cert = NewCertificate(key.get(), names.front(), ca.get());
    std::string san;
    for (const auto& n : names) san += (san.empty() ? "" : ",") + std::string(IsIp(n) ? "IP:" : "DNS:") + n;
    AddExtension(cert.get(), ca.get(), NID_subject_alt_name, san);
    AddExtension(cert.get(), ca.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert.get(), ca.get(), NID_key_usage, "critical,digitalSignature");
    AddExtension(cert.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    Check(X509_sign(cert.get(), caKey.get(), EVP_sha256()) > 0, "signing the certificate");

    PeerCertificate out;
    // The authority's private key is not handed out; it is freed when Make returns, so nothing
    // more can be signed with it.
    out.caPem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, ca.get()); });
    out.certPem = Pem([&](BIO* b) { return PEM_write_bio_X509(b, cert.get()); });
    out.keyPem = Pem([&](BIO* b) {
        // No cipher is given, so the key is written unencrypted and loads without a password.
        return PEM_write_bio_PrivateKey(b, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return out;
}

}  // namespace tez::standin
