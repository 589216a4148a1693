#include "platform/net/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace nextstop {
namespace {

std::string Hexadecimal(const std::vector<unsigned char>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::vector<unsigned char> digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw std::runtime_error(fmt::format("{} is not available", EVP_MD_get0_name(algorithm)));
    }
    return Hexadecimal(digest);
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string RandomToken(size_t bytes) {
    std::vector<unsigned char> token(bytes);
    if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no source of randomness");
    return Hexadecimal(token);
}

}  // namespace nextstop
