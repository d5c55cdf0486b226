#pragma once

#include <stdexcept>

namespace Cordial {

/// An authored value that is wrong. Whoever knows the file turns it into an AssetError.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An asset that is missing or malformed; the message names the file and the place in it. Uncaught, it ends the game.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Cordial
