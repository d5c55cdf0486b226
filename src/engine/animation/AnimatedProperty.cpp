/*
 * Lets clips drive properties of different types in one way, by carrying each as a Vec4. The
 * constructor tries the object's own properties first, and otherwise splits the name at the first
 * dot into a component and a field. Either way it keeps the present value, a function that writes,
 * and a reference to whatever that function reaches into. Set checks that reference first, because
 * the writers hold plain pointers and references.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace Cordial {
namespace {

constexpr float FullTurn = 360;

/// The same angles, each in -180..180.
Vec4 Signed(Vec4 degrees) {
    // Takes off the nearest number of whole turns: 270 / 360 rounds to 1 and gives -90, while 100
    // / 360 rounds to 0 and stays 100.
    return degrees - FullTurn * glm::round(degrees / FullTurn);
}

template <class T>
Vec4 ToNumbers(const T& value) {
    if constexpr (std::same_as<T, std::optional<Color>>) {
        return ToNumbers(value.value_or(Colors::White));
    } else if constexpr (std::same_as<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::same_as<T, Vec3>) {
        return {value, 0};
    } else if constexpr (std::same_as<T, Vec2>) {
        return {value, 0, 0};
    } else {
        // A single number fills all four axes, and FromNumbers reads back only x.
        return Vec4(static_cast<float>(value));
    }
}

template <class T>
T FromNumbers(Vec4 numbers) {
    if constexpr (OneOf<T, Color, std::optional<Color>>) {
        // Writing gives an optional colour a value, even if it had none when it was bound.
        return Color{numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::same_as<T, bool>) {
        // A blend from 0 to 1 passes through fractions, so the switch flips halfway.
        return numbers.x >= 0.5f;
    } else if constexpr (std::same_as<T, float>) {
        return numbers.x;
    } else {
        return T(numbers);
    }
}

/// False unless the field has one of the types.
template <class T, class... Others>
bool Bind(const Fields::Entry& field, Vec4& rest, Action<Vec4>& write) {
    // The address of TypeOf<T> identifies the type, so the cast below is made only where the field
    // really holds a T.
    if (field.type == &Fields::TypeOf<T>) {
        T* value = static_cast<T*>(field.value);
        rest = ToNumbers(*value);
        write = [value](Vec4 numbers) { *value = FromNumbers<T>(numbers); };
        return true;
    }
    // Tries the other types one by one until one fits. Without any left, the empty fold is false
    // and ends the recursion.
    return (Bind<Others>(field, rest, write) || ...);
}

}  // namespace

AnimatedProperty::AnimatedProperty(SceneObject& object, std::string_view property) : holder(object) {
    if (property == "position") {
        rest = ToNumbers(object.LocalPosition());
        write = [&object](Vec4 value) { object.SetLocalPosition(value); };
    } else if (property == "rotation") {
        rest = Signed(ToNumbers(object.LocalEulerAngles()));
        write = [&object](Vec4 value) { object.SetLocalEulerAngles(value); };
        isAngles = true;
    } else if (property == "scale") {
        rest = ToNumbers(object.LocalScale());
        write = [&object](Vec4 value) { object.SetLocalScale(value); };
    } else if (property == "active") {
        rest = ToNumbers(object.IsActive());
        write = [&object](Vec4 value) { object.SetActive(FromNumbers<bool>(value)); };
    } else if (const std::size_t dot = property.find('.'); dot != std::string_view::npos) {
        BindField(object, property.substr(0, dot), property.substr(dot + 1));
    }
    // Catches every way to fail at once: a name without a dot, an unknown component or field, and
    // a type that Bind does not take.
    if (!write) {
        throw FieldError(fmt::format("{} has no property \"{}\" that can be animated", object.Path(), property));
    }
}

void AnimatedProperty::BindField(SceneObject& object, std::string_view componentName, std::string_view fieldName) {
    const ComponentType* type = ComponentType::Named(componentName);
    for (Component* component : object.Components()) {
        if (!type || component->Type().info != type->info) {
            continue;
        }
        Fields fields;
        component->Describe(fields);
        const auto field = std::ranges::find(fields.Entries(), fieldName, &Fields::Entry::name);
        if (field != fields.Entries().end()) {
            // The writer will point into the component, so that has to be watched instead of the
            // object.
            holder = component;
            Bind<float, bool, Vec2, Vec3, Color, std::optional<Color>>(*field, rest, write);
        }
        // Only the first component of the type is considered, even if it lacks the field.
        return;
    }
}

void AnimatedProperty::Set(Vec4 value) const {
    if (holder) {
        write(value);
    }
}

Vec4 AnimatedProperty::Blend(Vec4 from, Vec4 to, float t) const {
    // Angles take the shorter way round: from 170 to -170 the difference of -340 becomes 20, so
    // halfway is 180 and not 0.
    return from + (isAngles ? Signed(to - from) : to - from) * t;
}

}  // namespace Cordial
