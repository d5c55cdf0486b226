#pragma once

#include "game/skins/viewer/ItemGroup.h"

namespace Cordial {

class Renderer;
namespace Wicker {
class MapObject;
}

/// The page of the plugs: a plug and a socket slide in, wearing the skin's pin and hole.
class PlugGroup : public ItemGroup {
public:
    void Describe(Fields& fields) override;
    void ShowSkinOnViewer(const SkinInfo& info) override;

private:
    Ref<SceneObject> plugView;
    Ref<SceneObject> deviceView;
    Ref<Wicker::MapObject> plug;
    Ref<Wicker::MapObject> socket;
    Ref<SceneObject> holePoint;

    Ref<SceneObject> pinObj;
    Ref<SceneObject> holeObj;
};

/// The page of the phones, which cannot be bought.
class PhoneSkinGroup : public ItemGroup {
public:
    void Describe(Fields& fields) override;
    void ShowSkinOnViewer(const SkinInfo& info) override;

private:
    Ref<SceneObject> plugView;
    Ref<SceneObject> deviceView;

    Ref<SceneObject> deviceObj;
};

/// The page of the backgrounds, which it lays on the viewer's own floor.
class BackgroundGroup : public ItemGroup {
public:
    void Describe(Fields& fields) override;
    void ShowSkinOnViewer(const SkinInfo& info) override;

private:
    Ref<Renderer> backgroundViewerRenderer;
};

}  // namespace Cordial
