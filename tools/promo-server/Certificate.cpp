/*
 * Builds a certificate in memory, signs it with its own key and writes it out as PEM for a client
 * to trust. The fields come first and the signature last, because it covers them.
 */
#include "promo-server/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/net/Digest.h"

namespace promo {

Certificate::Certificate()
    : key_(EVP_EC_gen("P-256"), EVP_PKEY_free),
      certificate_(X509_new(), X509_free),
      file_(std::filesystem::temp_directory_path() / ("promo-server-" + nextstop::RandomToken(8) + ".pem")) {
    constexpr long kDay = 24 * 60 * 60;
    X509_set_version(Get(), X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(Get()), 1);
    // Valid from a day ago, so a clock that runs a little behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(Get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(Get()), 30 * kDay);
    X509_set_pubkey(Get(), Key());

    X509_NAME* name = X509_get_subject_name(Get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same: self-signed.
    X509_set_issuer_name(Get(), name);
    const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"), X509_EXTENSION_free);
    // Adds a copy; `hosts` still frees its own.
    X509_add_ext(Get(), hosts.get(), -1);

    // The "x" refuses a file that already exists.
    const std::unique_ptr<BIO, int (*)(BIO*)> out(BIO_new_file(file_.c_str(), "wx"), BIO_free);
    if (!out || !X509_sign(Get(), Key(), EVP_sha256()) || !PEM_write_bio_X509(out.get(), Get())) {
        throw std::runtime_error("cannot write the certificate " + file_.string());
    }
}

Certificate::~Certificate() {
    // With an error code, remove() does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

}  // namespace promo
