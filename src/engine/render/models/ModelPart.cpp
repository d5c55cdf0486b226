/*
 * Turns the JSON description of a model into a tree of ModelPart values, rejecting contradictory
 * keys on the way. Read collects the keys into small field groups, and each group then checks its
 * values and converts them: the shape to a generator, the looks to a Finish, the placement to a
 * pose and a list of copies. Inner parts come back through Read by way of the codec, so nesting is
 * plain recursion. No triangles are made here.
 */
#include "engine/render/models/ModelPart.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/Palette.h"
#include "engine/render/models/ShapeFields.h"

#include <glm/ext/matrix_transform.hpp>

namespace Cordial {

namespace {

using SharedPart = std::shared_ptr<const ModelPart>;

constexpr int MostRepeats = 1000;
constexpr int MostSlots = 16;

/// One place, or a list of them.
struct Places {
    std::vector<Vec3> all;
};

}  // namespace

template <>
struct Codec<SharedPart> {
    static void Read(SharedPart& part, const Json& json, const ReadContext&) { part = ModelPart::Read(json); }
};

template <>
struct Codec<Places> {
    static void Read(Places& places, const Json& json, const ReadContext&) {
        // The first element decides: [1, 2, 3] is one place, [[1, 2, 3], [4, 5, 6]] is two. An
        // empty array is read as one place.
        if (!json.AsArray().empty() && json.AsArray().front().IsArray()) {
            FromJson(json, places.all);
        } else {
            FromJson(json, places.all.emplace_back());
        }
    }
};

namespace {

/// The keys of a part that say how it looks.
struct FinishFields {
    std::optional<std::string> color;
    std::optional<int> slot;
    AssetRef<Material> material;
    Finish own;

    void Describe(Fields& fields) {
        fields.Add("color", color).Add("slot", slot).Add("material", material);
        fields.Add("shade", own.shade).Add("gloss", own.gloss).Add("glow", own.glow);
    }

    Finish ToFinish() const {
        if ((color && slot) || (material && (color || slot))) {
            throw FieldError("a part takes only one of color, slot and material");
        }
        // Checked before the cast below, which would turn a negative slot into a huge index.
        if (slot && (*slot < 0 || *slot >= MostSlots)) {
            throw FieldError(fmt::format("slot: expected 0 to {}", MostSlots - 1));
        }
        // A named colour resolves to a whole finish, so the part's own shade, gloss and glow are
        // combined with it and not just set beside it.
        Finish finish = color ? own.Within(Palette::Resolve(*color)) : own;
        if (slot) {
            finish.coat = MaterialSlot{static_cast<std::size_t>(*slot)};
        } else if (material) {
            finish.coat = std::shared_ptr<const Material>(material);
        }
        return finish;
    }
};

/// The keys of a part that say where it stands, and how often.
struct PlacementFields {
    std::string axis = "y";
    Vec3 scale{1};
    Quat rot = NoRotation;
    Places at;
    Places on;
    int repeat = 1;
    std::optional<Vec3> step;
    std::optional<Vec3> turn;
    std::string mirror;

    void Describe(Fields& fields) {
        fields.Add("axis", axis).Add("scale", scale).Add("rot", rot).Add("at", at).Add("on", on);
        fields.Add("repeat", repeat).Add("step", step).Add("turn", turn).Add("mirror", mirror);
    }

    // The rightmost matrix acts first: the shape is laid along its axis, then scaled, then
    // rotated. The scale therefore applies to the shape as it lies, not as it was generated.
    Mat4 Pose() const { return glm::scale(glm::mat4_cast(rot), scale) * Mat4(LaidAlongAxis()); }

    /// Either way, a figure's second coordinate then points up.
    glm::mat3 LaidAlongAxis() const {
        if (axis == "x") {
            // The columns say where x, y and z go, so here the shape's y runs to the right.
            return {Axis::Forward, Axis::Right, Axis::Up};
        }
        if (axis == "z") {
            return {Axis::Right, -Axis::Forward, Axis::Up};
        }
        if (axis != "y") {
            throw FieldError(R"(axis: expected "x", "y" or "z")");
        }
        return glm::mat3(1);
    }

    std::vector<Mat4> Copies() const {
        if (!at.all.empty() && !on.all.empty()) {
            throw FieldError("a part takes only one of at and on");
        }
        std::vector<Mat4> copies;
        for (const Vec3 place : on.all.empty() ? at.all : on.all) {
            copies.push_back(glm::translate(Mat4(1), place));
        }
        if (copies.empty()) {
            // A part with no place given still stands once, at the origin.
            copies.emplace_back(1);
        }
        // Steps and mirrors act on copies already placed, about the origin that the places are
        // measured from. Two places, a repeat of 4 and the mirror "xz" make 2 * 4 * 2 * 2 = 32
        // copies.
        Multiply(copies, RepeatStep(), repeat);
        for (const char letter : mirror) {
            if (letter < 'x' || letter > 'z' || std::ranges::count(mirror, letter) > 1) {
                throw FieldError("mirror: expected the letters x, y and z, each at most once");
            }
            Mat4 flip(1);
            // Negates one axis: 'z' - 'x' is 2, the third diagonal entry.
            flip[letter - 'x'][letter - 'x'] = -1;
            Multiply(copies, flip, 2);
        }
        return copies;
    }

    Mat4 RepeatStep() const {
        // A single copy is allowed only without a step or turn, which would have no effect on it.
        if (repeat < 1 || repeat > MostRepeats || (repeat == 1 && (step || turn))) {
            throw FieldError(fmt::format("repeat: expected a count from 2 to {}", MostRepeats));
        }
        // With neither key the copies share a full circle: a repeat of 4 turns each by 90 degrees
        // about the up axis. A step alone makes a straight row, without turning.
        const Vec3 angles = turn.value_or(step ? Vec3() : Axis::Up * (360 / static_cast<float>(repeat)));
        return glm::translate(Mat4(1), step.value_or(Vec3())) * glm::mat4_cast(Euler(angles));
    }

    static void Multiply(std::vector<Mat4>& copies, const Mat4& change, int times) {
        const std::size_t added = copies.size() * static_cast<std::size_t>(times - 1);
        // The list is read while it grows, so changes build up: from 2 copies and 3 times, entries
        // 2 and 3 are changed once, and 4 and 5, made from those, twice.
        for (std::size_t i = 0; i < added; ++i) {
            copies.push_back(change * copies[i]);
        }
    }
};

}  // namespace

SharedPart ModelPart::Read(const Json& json) {
    auto part = std::make_shared<ModelPart>();
    if (json.IsArray()) {
        // An array is only a group of parts; the other fields keep their defaults.
        FromJson(json, part->parts);
        return part;
    }

    ShapeFields shapeFields;
    FinishFields finishFields;
    PlacementFields placement;
    AssetRef<Model> model;
    std::string memo;
    const auto describe = [&](Fields& fields) {
        shapeFields.Describe(fields);
        finishFields.Describe(fields);
        placement.Describe(fields);
        fields.Add("parts", part->parts).Add("model", model).Add("detail", part->detail).Add("memo", memo);
    };
    ReadFields(describe, json, {});

    if (model) {
        // The model's root is shared, not copied, and joins the parts before the check for an
        // empty part below.
        part->parts.push_back(model->Root());
    }
    part->shape = shapeFields.ToGenerator();
    if (!part->shape && part->parts.empty()) {
        throw FieldError("a part needs a shape, parts or a model");
    }
    part->finish = finishFields.ToFinish();
    part->pose = placement.Pose();
    // `on` and `at` give the same copies; this flag alone makes the part stand on its places,
    // through the lift added when the triangles are generated.
    part->rests = !placement.on.all.empty();
    part->copies = placement.Copies();
    return part;
}

}  // namespace Cordial
