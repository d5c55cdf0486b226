#pragma once

#include "framework/ui/HypertextBase.h"

namespace Cordial::RoverAvizuv::UI {

/// A text in which every match of a regular expression is a link.
class RegexHypertext : public HypertextBase {
public:
    using HypertextBase::OnClick;
    /// Ignored for an empty or broken pattern or without a callback; it replaces an entry with the same pattern.
    void OnClick(const std::string& regexPattern, Color linkColor, Callback onClick);
    void ClearEntries();

    virtual void RemoveListeners() const { spans.clear(); }
    virtual void AddListeners() const;

private:
    struct Entry {
        std::string RegexPattern;
        Cordial::Color Color;
        HypertextBase::Callback Callback;
    };

    void RefreshSpans() const override;

    std::vector<Entry> entries;
    mutable std::optional<std::string> matchedText;
};

}  // namespace Cordial::RoverAvizuv::UI
