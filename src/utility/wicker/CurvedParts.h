#pragma once

#include "utility/wicker/Channel.h"

namespace Cordial::Wicker {

/// What the parts of the interface and of the world share: a curve each for moving, scaling and turning, and a channel
/// each that runs those changes.
class CurvedParts : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    virtual void Show() {}
    virtual void Hide() {}
    virtual bool CanActivate() const { return true; }
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    /// Stops moving, scaling and turning.
    void StopAllCoroutine();

    bool IsActive = false;

protected:
    Curve movementCurve;
    Curve scaleCurve;
    Curve rotationCurve;
    Channel movement;
    Channel scale;
    Channel rotation;

private:
    bool hideOnAwake = false;
};

}  // namespace Cordial::Wicker
