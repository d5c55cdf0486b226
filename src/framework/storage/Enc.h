#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Cordial::RoverAvizuv::Storages {

/// The cipher of the saves: AES-256-CBC as Base64. The same text always gives the same result, so it can be a key.
class Enc {
public:
    /// Derives the key, which is slow: keep the object.
    Enc(std::string_view pass, std::string_view salt);

    std::string EncryptString(std::string_view sourceString) const;
    /// Empty for a text that this cipher did not make.
    std::optional<std::string> DecryptString(std::string_view sourceString) const;

private:
    void GenerateKeyFromPassword(std::string_view pass, std::string_view salt);
    std::optional<std::string> Transform(std::string_view bytes, bool encrypts) const;

    std::array<unsigned char, 32> key{};
    std::array<unsigned char, 16> iv{};
};

}  // namespace Cordial::RoverAvizuv::Storages
