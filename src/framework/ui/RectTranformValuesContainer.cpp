/*
 * Records the current values of a set of rectangles as a named placement and writes a chosen one
 * back. Lookups by position and by name both end in the overload that takes the placement itself.
 * Values belong to rectangles by order alone, so reordering the rectangles changes what older
 * placements apply to.
 */
#include "framework/ui/RectTranformValuesContainer.h"

#include "engine/assets/Fields.h"

#include <fmt/core.h>

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(RectTranformValuesContainer);

void RectTransformValuesList::Describe(Fields& fields) {
    fields.Add("name", name).Add("list", list);
}

void RectTranformValuesContainer::Describe(Fields& fields) {
    fields.Add("rects", rects).Add("list", list).Add("index", index);
}

int RectTranformValuesContainer::AddCurrentRectTransformValues() {
    // Named after its position: the first is "Element 0".
    RectTransformValuesList snapshot{fmt::format("Element {}", list.size())};
    for (const Ref<RectTransform>& rect : rects) {
        snapshot.list.push_back(UIExtensions::GetRectTransformValues(*rect));
    }
    list.push_back(std::move(snapshot));
    return static_cast<int>(list.size()) - 1;
}

bool RectTranformValuesContainer::ApplyRectTransform(int position) {
    // The range is checked before the list is read, so a negative position returns false.
    return position >= 0 && position < std::ssize(list) && ApplyRectTransform(list[position]);
}

bool RectTranformValuesContainer::ApplyRectTransform(std::string_view name) {
    // Of several placements with the same name, the first is used.
    const auto found = std::ranges::find(list, name, &RectTransformValuesList::name);
    return found != list.end() && ApplyRectTransform(*found);
}

bool RectTranformValuesContainer::ApplyRectTransform(const RectTransformValuesList& values) {
    // Stops at the shorter list: with three rectangles and two saved values, the third rectangle
    // stays where it is.
    for (size_t i = 0; i < std::min(rects.size(), values.list.size()); ++i) {
        UIExtensions::SetRectTransformValues(*rects[i], values.list[i]);
    }
    return true;
}

}  // namespace Cordial::RoverAvizuv::UI
