#pragma once

#include "island/plots/ZarodivaSquare.h"
#include "utility/core/Singleton.h"

namespace Cordial::Zarodiva {

/// Saves and loads the plots' levels.
class ZarodivaDataManager : public QuarryUtilities::Singleton<ZarodivaDataManager> {
public:
    using Squares = std::vector<Ref<ZarodivaSquare>>;

    static constexpr int SquareCount = 12;

    /// The name of a plot's payout timer.
    static std::string TimerKey(int id);

    void Save(const Squares& squares) const;
    /// A level outside its table is taken as the nearest one inside.
    void Load(const Squares& squares) const;
    /// Empties the whole default store, with whatever else is kept in it.
    void Reset(const Squares& squares) const;
    /// Whether a timer that was once set has run out.
    bool IsGetCoin() const;
};

}  // namespace Cordial::Zarodiva
