#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Assets.h"

#include <map>

namespace Cordial {

/// Keyframes for properties of an object and its descendants.
class AnimationClip : public DataAsset {
public:
    struct Track {
        std::string target;       ///< A path below the animator's object; empty for that object itself.
        std::string property;     ///< "position", "rotation", "scale", "active" or "<Component>.<field>".
        Keyframes<Vec4> keys;     ///< Times are seconds.
        bool isRelative = false;  ///< The keys are added to the authored value.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// In seconds; never 0.
    float Length() const;

    std::vector<Track> tracks;
    bool loop = false;

private:
    std::optional<float> length;  ///< Up to the last key, unless it is given.
};

/// The states of an animator, and the ways between them.
class AnimatorController : public DataAsset {
public:
    using Parameters = std::map<std::string, float, std::less<>>;

    /// Taken as soon as all of its conditions hold.
    struct Transition {
        std::string to;
        float fade = 0;                 ///< Seconds.
        std::optional<float> exitTime;  ///< The normalised time to wait for.
        Parameters equal;
        Parameters above;
        Parameters below;

        void Describe(Fields& fields);
        bool IsOpen(float normalizedTime, const Parameters& values) const;
    };

    struct State {
        std::string name;
        AssetRef<AnimationClip> clip;  ///< Without one, it shows the authored pose and counts as a second long.
        float speed = 1;
        std::vector<Transition> transitions;

        void Describe(Fields& fields);
        float Length() const { return clip ? clip->Length() : 1; }
        bool Loops() const { return clip && clip->loop; }
    };

    void Describe(Fields& fields) override;
    void Check() const override;
    /// Null when there is none of that name.
    const State* Find(std::string_view stateName) const;

    std::vector<State> states;  ///< An animator begins in the first.
    Parameters parameters;      ///< With the values that they begin with.
};

}  // namespace Cordial
