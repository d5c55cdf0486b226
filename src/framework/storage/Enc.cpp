/*
 * Enciphers text with AES-256-CBC into Base64 and reads it back. The constructor derives the key
 * and IV once, and both directions then share them through Transform, which leaves them unchanged.
 * Failing to derive or encipher throws, while text that does not decipher gives an empty optional.
 */
#include "framework/storage/Enc.h"

#include "platform/Strings.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Cordial::RoverAvizuv::Storages {
namespace {

// Feeds the key derivation, so another count gives another key and existing saves no longer
// decipher.
constexpr int Iterations = 1000;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock also writes a closing NUL: 16 bytes need 6 * 4 + 1 = 25 places, and the
    // resize to the returned 24 drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // The count includes a byte for each padding mark.
    const int count =
        EVP_DecodeBlock(Room(bytes), Bytes(text), Length(text)) - text.ends_with('=') - text.ends_with("==");
    // 24 characters ending in two marks decode to 18 bytes, of which 16 are real. Malformed text
    // gives -1 before the subtraction, so it stays negative.
    return count < 0 ? std::nullopt : std::optional(bytes.substr(0, count));
}

}  // namespace

Enc::Enc(std::string_view pass, std::string_view salt) {
    GenerateKeyFromPassword(pass, salt);
}

std::string Enc::EncryptString(std::string_view sourceString) const {
    const auto bytes = Transform(sourceString, true);
    if (!bytes) {
        throw std::runtime_error("cannot encipher a save");
    }
    return ToBase64(*bytes);
}

std::optional<std::string> Enc::DecryptString(std::string_view sourceString) const {
    const auto bytes = FromBase64(Strings::Trim(sourceString));
    return bytes ? Transform(*bytes, false) : std::nullopt;
}

void Enc::GenerateKeyFromPassword(std::string_view pass, std::string_view salt) {
    // One derivation yields 48 bytes: the first 32 are the key, the last 16 the IV.
    std::string derived(key.size() + iv.size(), '\0');
    if (PKCS5_PBKDF2_HMAC_SHA1(pass.data(), static_cast<int>(pass.size()), Bytes(salt), Length(salt), Iterations,
                               Length(derived), Room(derived)) != 1) {
        throw std::runtime_error("cannot derive the key of the saves");
    }
    std::copy_n(Bytes(derived), key.size(), key.begin());
    std::copy_n(Bytes(derived) + key.size(), iv.size(), iv.begin());
}

std::optional<std::string> Enc::Transform(std::string_view bytes, bool encrypts) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string result(bytes.size() + iv.size(), '\0');
    int body = 0;
    int tail = 0;
    if (!cipher || EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypts) != 1 ||
        EVP_CipherUpdate(cipher.get(), Room(result), &body, Bytes(bytes), Length(bytes)) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), Room(result) + body, &tail) != 1) {
        return std::nullopt;
    }
    result.resize(body + tail);
    return result;
}

}  // namespace Cordial::RoverAvizuv::Storages
