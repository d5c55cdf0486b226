#pragma once

#include "framework/core/SingletonMonoBehaviour.h"
#include "framework/user/UserDataManager.h"

namespace Cordial::Zarodiva {

/// The puzzle's coin balance, with the header following every change.
class ZarodivaCoinManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaCoinManager> {
public:
    std::int64_t Coin() const;
    void Earn(int earn) const;
    /// The caller decides whether the player can pay.
    void Spend(int spend) const;
};

/// The island's own score, which every new level adds to.
class ZarodivaStarManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaStarManager> {
public:
    static constexpr std::string_view VirtualCoinKey = "ZarodivaStar";

    std::int64_t Star() const { return ZarodivaStar->Current; }
    void Earn(int earn) const;

private:
    void AwakeValidly() override;

    Ref<RoverAvizuv::User::UserDataManager::VirtualCoin> ZarodivaStar;
};

}  // namespace Cordial::Zarodiva
