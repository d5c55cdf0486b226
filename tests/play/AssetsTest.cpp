/*
 * Loads each asset that Assets::List names in the listed folders, and fails on a folder with no
 * names or a load that throws. Templates of four folders are instantiated as well.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/Model.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

class ShippedAssets : public EngineTest {
protected:
    template <class T>
    static void LoadAll(std::string_view folder, const Action<T&>& use = {}) {
        const std::vector<std::string> names = Assets::List(folder);
        EXPECT_FALSE(names.empty()) << folder;
        for (const std::string& name : names) {
            // The use runs inside the same expectation, so a template that loads but throws on
            // being instantiated fails too, and the loop still goes on to the next name.
            EXPECT_NO_THROW({
                const AssetRef<T> asset = Assets::Load<T>(name);
                if (use) {
                    use(*asset);
                }
            });
        }
    }
};

/// Many are read only when a player first meets them, which may be a hundred stages in.
TEST_F(ShippedAssets, AllLoad) {
    LoadAll<AudioClip>("Audios");
    LoadAll<Material>("Materials");
    LoadAll<Model>("Models");
    LoadAll<Sprite>("Sprites");
    LoadAll<Template>("Templates");

    SceneObject& asleep = SceneObject::Create("Asleep");
    // Switched off before the first instance is put under it.
    asleep.SetActive(false);
    for (const char* folder : {"Scenes", "Particles", "Dialogs", "SingletonMonobehaviour"}) {
        LoadAll<Template>(folder, [&](Template& source) { Instantiate(source, {.parent = &asleep}); });
    }
}

}  // namespace
}  // namespace Cordial
