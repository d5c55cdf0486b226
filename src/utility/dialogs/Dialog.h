#pragma once

#include "engine/scene/Event.h"
#include "utility/ui/UIAnimation.h"
#include "utility/ui/Window.h"

namespace Cordial::QuarryUtilities {

/// Something that the dialog displayer can open and close.
class IDialog {
public:
    virtual ~IDialog() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A window that springs open over a dimmed screen, and fades away.
class Dialog : public Window, public IDialog {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Show() override;
    void Hide() override;

    std::string DialogName;  ///< Of its template, and so of its pool.
    Event<> OnShowAnimationEnd;
    Event<> OnHideAnimationEnd;

protected:
    UIAnimation showAnimation;
    UIAnimation hideAnimation = UIAnimationUtil::DefaultHideAnimation();

private:
    Ref<UGUIImage> panel;  ///< Dims what is behind.
    float showAnimationTime = 0.5f;
    float hideAnimationTime = 0.2f;
};

/// Reuses the dialogs of one template.
class DialogPool : public ObjectPool<Dialog> {};

}  // namespace Cordial::QuarryUtilities
