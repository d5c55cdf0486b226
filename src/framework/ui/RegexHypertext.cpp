/*
 * Turns every match of the registered patterns into a clickable span. The spans are a cache built
 * from the entries and the text, and RefreshSpans rebuilds them only when one of these has
 * changed.
 */
#include "framework/ui/RegexHypertext.h"

#include "platform/Log.h"

#include <regex>

namespace Cordial::RoverAvizuv::UI {

REGISTER_COMPONENT(RegexHypertext);

void RegexHypertext::OnClick(const std::string& regexPattern, Color linkColor, Callback onClick) {
    try {
        // A text that is no pattern would fail every drawing of this one.
        [[maybe_unused]] const std::regex pattern(regexPattern);
    } catch (const std::regex_error& error) {
        Log::Error("RegexHypertext: no link for {}: {}", regexPattern, error.what());
        return;
    }
    if (!regexPattern.empty() && onClick) {
        // A pattern has one entry: registering it again replaces its colour and callback and moves
        // it to the end.
        std::erase_if(entries, [&](const Entry& entry) { return entry.RegexPattern == regexPattern; });
        entries.push_back({regexPattern, linkColor, std::move(onClick)});
        // The text may be unchanged, so forgetting it is what makes the next refresh pick up the
        // new entry.
        matchedText.reset();
    }
}

void RegexHypertext::ClearEntries() {
    entries.clear();
    matchedText.reset();
}

void RegexHypertext::AddListeners() const {
    for (const Entry& entry : entries) {
        const std::regex pattern(entry.RegexPattern);
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            spans.push_back(
                {static_cast<int>(match->position()), static_cast<int>(match->length()), entry.Color, entry.Callback});
        }
    }
}

void RegexHypertext::RefreshSpans() const {
    if (matchedText != text) {
        matchedText = text;
        // Old spans must go first, or their offsets would still point into the previous text.
        RemoveListeners();
        AddListeners();
    }
}

}  // namespace Cordial::RoverAvizuv::UI
