#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

namespace QuarryUtilities {
class AbstractUGUIText;
class UGUIImage;
class UGUIImagePool;
}  // namespace QuarryUtilities

/// The coin counter, and the coins that fly into it. The balance itself is MyUserDataManager's, and the counter follows
/// its every change, at once or at the end of the counts under way.
class CoinPresenter : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the balance, and drops whatever was under way, callbacks included.
    void Init();
    /// Shows a gain bursting from a screen point, and credits nothing.
    void PresentCoin(int coinNum, Vec3 origin, int startCoinNum, Action<> callback = {});
    /// The duration is in real time.
    void CountUpText(int start, int end, float duration, bool vibrate);
    /// Lets each coin hop up from a point of the world, and credits them.
    void PlayShortAnimation(int coinNum, Vec3 origin, float popingDuration);
    /// Shows what the counters are to show; a change that comes while a count is under way waits for the last count to
    /// end.
    void FollowBalance();

private:
    Routine Burst(int imageCount, Vec3 origin, Action<> callback);
    Routine FlyToCounter(Vec3 origin);
    Routine Hop(Vec3 origin, float delay, float duration);
    Routine CountUpAfter(float delay, int start, int gain, float duration);
    Routine Count(int start, int end, float duration);
    /// At full size, whatever its last flight made of it.
    QuarryUtilities::UGUIImage& TakeCoin();
    void ShowNumber(int number);

    Ref<QuarryUtilities::UGUIImagePool> imagePool;
    Ref<SceneObject> coinNumTextPos;
    std::vector<Ref<QuarryUtilities::AbstractUGUIText>> coinNumTexts;
    int countsUnderWay = 0;  ///< Waiting to start as well as running.
};

}  // namespace Cordial
