#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Cordial::Platform {

class Host;

/// The one full-screen place in which the stand-ins of the ad services put their ads. It draws nothing by itself.
class AdScreen {
public:
    static constexpr double SecondsToReward = 2;

    /// Each callback comes on a later tick than its cause. Only a rewarded ad has `onRewarded`.
    struct Ad {
        std::function<void()> onClicked;
        std::function<void()> onRewarded;
        std::function<void()> onClosed;
    };

    explicit AdScreen(Host& host) : host(host) {}

    static std::shared_ptr<AdScreen> CreateDefault(Host& host) { return std::make_shared<AdScreen>(host); }

    /// False while another ad is up.
    bool Show(Ad ad);
    void Click();
    /// A reward that was not earned by now is lost.
    void Close();
    /// Takes the ad down without a report, for a new run on the same host.
    void Clear() { current.reset(); }

    bool IsShowing() const { return current.has_value(); }
    bool OffersReward() const { return current && current->onRewarded; }
    bool IsRewardEarned() const { return current && isRewardEarned; }

    /// Puts something in front of the player, who ends it with Close.
    std::function<void()> presenter;

private:
    void EarnReward(std::uint64_t showing);

    Host& host;
    std::optional<Ad> current;
    std::uint64_t showCount = 0;
    bool isRewardEarned = false;
};

}  // namespace Cordial::Platform
