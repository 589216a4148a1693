#pragma once

#include <openssl/x509.h>

#include <filesystem>
#include <memory>

namespace promo {

/// A fresh self-signed certificate for the loopback address. Its key never leaves memory; its public half is in a
/// temporary file for as long as this object lives.
class Certificate {
public:
    Certificate();
    ~Certificate();

    X509* Get() const { return certificate_.get(); }
    EVP_PKEY* Key() const { return key_.get(); }
    const std::filesystem::path& File() const { return file_; }

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
    std::unique_ptr<X509, void (*)(X509*)> certificate_;
    std::filesystem::path file_;
};

}  // namespace promo
