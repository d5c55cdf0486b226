#pragma once

#include <stdexcept>

namespace Cordial::RoverAvizuv {

/// Yes, no, or not known yet.
enum class Ternary { False = -1, Undefined = 0, True = 1 };

/// The logic of Ternary, in which anything combined with Undefined is Undefined.
namespace TernaryExtensions {

constexpr Ternary From(bool value) {
    return value ? Ternary::True : Ternary::False;
}
constexpr void Set(Ternary& v, bool value) {
    v = From(value);
}

constexpr bool IsUndefined(Ternary v) {
    return v == Ternary::Undefined;
}
constexpr bool IsDefined(Ternary v) {
    return v != Ternary::Undefined;
}
constexpr bool IsTrue(Ternary v) {
    return v == Ternary::True;
}
constexpr bool IsNotTrue(Ternary v) {
    return v != Ternary::True;
}
constexpr bool IsFalse(Ternary v) {
    return v == Ternary::False;
}
constexpr bool IsNotFalse(Ternary v) {
    return v != Ternary::False;
}

constexpr Ternary Not(Ternary v) {
    return IsDefined(v) ? From(IsFalse(v)) : v;
}
constexpr Ternary And(Ternary a, Ternary b) {
    return IsDefined(a) && IsDefined(b) ? From(IsTrue(a) && IsTrue(b)) : Ternary::Undefined;
}
constexpr Ternary Or(Ternary a, Ternary b) {
    return Not(And(Not(a), Not(b)));
}
constexpr Ternary Xor(Ternary a, Ternary b) {
    return IsDefined(a) && IsDefined(b) ? From(a != b) : Ternary::Undefined;
}

/// Throws for Undefined.
constexpr bool Value(Ternary v) {
    return IsDefined(v) ? IsTrue(v) : throw std::logic_error("an undefined Ternary has no value");
}

}  // namespace TernaryExtensions

}  // namespace Cordial::RoverAvizuv
