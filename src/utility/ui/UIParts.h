#pragma once

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "utility/pools/ObjectPool.h"

namespace Cordial::QuarryUtilities {

/// Anything on the screen that has a colour and an opacity.
class IUIParts {
public:
    virtual ~IUIParts() = default;

    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

/// A poolable wrapper that gives any kind of element the same colour and alpha interface.
class UIParts : public PoolMonoBehaviour, public IUIParts {
public:
    float Alpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override;
    /// The alpha that it had when this was first asked.
    float DefaultAlpha();

protected:
    /// Leaves the target alone when the difference is too small to matter.
    static void Recolor(Color& target, const Color& color);

    /// The authored or remembered component, or else the one on this object.
    template <class T>
    T& Wrapped(Ref<T>& cache) const {
        if (!cache) {
            cache = GetComponent<T>();
        }
        return *cache;
    }

private:
    std::optional<float> defaultAlpha;
};

/// A part on a canvas.
class UGUIParts : public UIParts {
public:
    RectTransform& Rectangle() const { return Wrapped(rectTransform); }

private:
    mutable Ref<RectTransform> rectTransform;
};

/// A part in the world.
class UIParts3D : public UIParts {};

}  // namespace Cordial::QuarryUtilities
