#pragma once

#include "game/skins/SkinTable.h"
#include "utility/wicker/ButtonParts.h"

namespace Cordial {

/// A tile on a page of the viewer, with a frame that shows while it is selected.
class BaseItemIcon : public Wicker::ButtonParts {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    virtual int MyId() const { return 0; }
    void Prepare(bool isUnlocked, Action<BaseItemIcon&> onTap);
    virtual void OnSelect() { frame->Show(); }
    virtual void OnRelease();
    virtual void UpdateUnlockState(bool /*isUnlock*/) {}
    virtual void OnUnlock() { IsUnlocked = true; }
    virtual void HideContent() {}
    virtual void ShowContent() {}

    bool IsUnlocked = false;

private:
    Ref<Wicker::ImageParts> frame;
    Action<BaseItemIcon&> onTapAction;
};

/// The tile of a skin. While locked, it shows a question mark or the skin's silhouette.
class ItemIcon : public BaseItemIcon {
public:
    void Describe(Fields& fields) override;
    int MyId() const override { return MySkinInfo->id; }
    void UpdateUnlockState(bool isUnlock) override;
    void OnUnlock() override;

    virtual void Prepare(bool isUnlocked, Action<BaseItemIcon&> onTap, SkinGroup group, const SkinInfo& info);
    virtual void ShowObj() {}

    SkinGroup MySkinGroup{};
    const SkinInfo* MySkinInfo = nullptr;

protected:
    Ref<Wicker::ImageParts> hatena2;  ///< The silhouette.

private:
    void ShowLockState();

    Ref<Wicker::ImageParts> hatena;  ///< The question mark.
};

/// Shows its skin as a picture.
class IllustIcon : public ItemIcon {
public:
    void Describe(Fields& fields) override;
    void Prepare(bool isUnlocked, Action<BaseItemIcon&> onTap, SkinGroup group, const SkinInfo& info) override;
    void ShowObj() override;

private:
    Ref<Wicker::ImageParts> thumbnail;
};

/// Shows its skin as a model.
class ThreeDObjIcon : public ItemIcon {
public:
    void Describe(Fields& fields) override;
    void HideContent() override { modelParent->SetActive(false); }
    void ShowContent() override { modelParent->SetActive(true); }
    void ShowObj() override;

private:
    Ref<SceneObject> modelParent;
};

}  // namespace Cordial
