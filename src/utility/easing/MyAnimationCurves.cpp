/*
 * Reads a list of curves keyed by type and finds them by linear search. Check refuses a list with
 * the same type twice, so the result of a lookup does not hang on the order of the elements.
 */
#include "utility/easing/MyAnimationCurves.h"

#include "engine/assets/Fields.h"

namespace Cordial {

void MyAnimationCurves::Element::Describe(Fields& fields) {
    fields.Require("Type", Type).Require("Curve", Curve);
}

void MyAnimationCurves::Describe(Fields& fields) {
    fields.Add("elements", elements);
}

void MyAnimationCurves::Check() const {
    for (const Element& element : elements) {
        // The lookup gives the first element of a type, so a second one gets an address that is
        // not its own.
        if (GetAnimationCurve(element.Type) != &element.Curve) {
            throw FieldError("two curves have the type " + std::string(EnumName(element.Type)));
        }
    }
}

const AnimationCurve* MyAnimationCurves::GetAnimationCurve(MyAnimationCurveType type) const {
    const auto element = std::ranges::find(elements, type, &Element::Type);
    // The pointer leads into the vector, so it holds only while the elements stay unchanged.
    return element == elements.end() ? nullptr : &element->Curve;
}

}  // namespace Cordial
