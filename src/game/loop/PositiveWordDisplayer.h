#pragma once

#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
}

/// Pops a word of praise over a cleared stage: always at first, and later only now and then.
class PositiveWordDisplayer : public QuarryUtilities::SingletonMonobehaviour<PositiveWordDisplayer> {
public:
    void Describe(Fields& fields) override;

    void ShowWord();

    bool canShow = false;  ///< Opened for each attempt, and closed by its word.

private:
    Routine Animate();

    Ref<QuarryUtilities::AbstractUGUIText> text;
    std::vector<std::string> words{"Nice!", "Great!", "Perfect!", "Yeah!", "Fantastic!"};
};

}  // namespace Cordial
