#pragma once

#include <algorithm>
#include <any>
#include <string>
#include <vector>

// Notes on how a tool should present a settings field. They change nothing in the game.

namespace Cordial::RoverAvizuv {

/// Shown, but not to be edited.
struct Disable {};

struct Label {
    std::string label;
};

struct Min {
    float min = 0;
};

struct Max {
    float max = 0;
};

/// A member of a class, with the attributes that it carries.
struct MemberInfo {
    std::string name;
    std::vector<std::any> attributes;
    const MemberInfo* overridden = nullptr;  ///< The same member in the base class.
};

namespace ReflectionExtensions {

template <class T>
bool HasCustomAttribute(const MemberInfo& member, bool inherit) {
    return std::ranges::count(member.attributes, typeid(T), &std::any::type) > 0 ||
           (inherit && member.overridden && HasCustomAttribute<T>(*member.overridden, true));
}

}  // namespace ReflectionExtensions

}  // namespace Cordial::RoverAvizuv
