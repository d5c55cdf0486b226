#pragma once

#include "utility/wicker/TextParts.h"

namespace Cordial {

/// A number that counts up or down to a target.
class CounterUI : public Component {
public:
    static constexpr int FromShownNumber = -1;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override { isCounting = false; }

    void StartCount(int target, float seconds, int from = FromShownNumber);
    void SetText(const std::string& text);

    float Interval = 0.025f;  ///< The least number of seconds between two changes of the text.

private:
    std::vector<Ref<Text>> texts;
    std::vector<Ref<Text>> textPros;
    int currentNum = -1;
    int startNum = 0;
    int targetNum = 0;
    bool isCounting = false;
    float duration = 0;
    float elapsed = 0;
    float intervalElapsed = 0;
};

/// Marks the text that shows the coin balance.
class CurrentCoinText : public Wicker::TextParts {};

}  // namespace Cordial
