/*
 * Makes digests and random tokens as hexadecimal text with OpenSSL. Text in memory is digested in
 * one call, and a file piece by piece, so its size does not matter to memory. Failures differ:
 * Sha1, Md5 and RandomToken throw, while Md5File returns an empty string.
 */
#include "platform/net/Digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>

namespace nextstop {
namespace {

std::string Hexadecimal(const std::vector<unsigned char>& bytes) {
    // Two digits a byte, with a leading zero: 10 becomes "0a". The text is twice as long as the
    // bytes.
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

std::string Md5File(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Frees the context on each way out, the early returns included.
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!in || !context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) return "";
    std::vector<char> piece(1 << 16);
    // The last, short read fails but still delivers bytes, which gcount reveals. A file of 100,000
    // bytes comes as 65,536 and then 34,464.
    while (in.read(piece.data(), std::ssize(piece)) || in.gcount() > 0) {
        if (!EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(in.gcount()))) return "";
    }
    // The loop also ends on a read error, and a digest of half a file must not pass for the whole.
    if (in.bad()) return "";
    std::vector<unsigned char> digest(EVP_MD_get_size(EVP_md5()));
    if (!EVP_DigestFinal_ex(context.get(), digest.data(), nullptr)) return "";
    return Hexadecimal(digest);
}

std::string RandomToken(size_t bytes) {
    std::vector<unsigned char> token(bytes);
    // RAND_bytes returns 1 only on success; a token of 16 bytes has 32 digits.
    if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no source of randomness");
    return Hexadecimal(token);
}

}  // namespace nextstop
