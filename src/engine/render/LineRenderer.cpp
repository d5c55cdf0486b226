/*
 * Cuts a line into stations and joins neighbouring ones with quads that face the viewer. Each
 * station carries its share of the whole length, from which Submit takes width, colour and texture
 * coordinate alike. The bounds come from the same world points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/RenderQueue.h"

namespace Cordial {

REGISTER_COMPONENT(LineRenderer);

namespace {

/// A place along the line where the ribbon is cut.
struct Station {
    Vec3 position;
    // Of the segment it was cut from, so the two stations at a bend differ only in this.
    Vec3 heading;
    float share;  ///< Of the line's length.
};

/// Every point once for each segment that meets there, and every key of the gradient.
std::vector<Station> Stations(std::span<const Vec3> path, const Gradient& gradient) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    std::vector<Station> stations;
    float start = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 heading = Normalized(path[i] - path[i - 1]);
        // Equal neighbours give no direction and are skipped; this also keeps a line of no length
        // from dividing by zero below.
        if (heading == Vec3()) {
            continue;
        }
        const float end = start + glm::distance(path[i - 1], path[i]) / length;
        stations.push_back({path[i - 1], heading, start});
        for (const Gradient::Key& key : gradient.keys) {
            // Colours blend evenly across a quad, so the ribbon must be cut where the gradient
            // bends. With points at x = 0, 4 and 10, a key at 0.5 lies in the segment from 0.4 to
            // 1, a sixth of the way along, at x = 5. Keys on an end need no cut of their own.
            if (key.time > start && key.time < end) {
                stations.push_back({Lerp(path[i - 1], path[i], InverseLerp(start, end, key.time)), heading, key.time});
            }
        }
        stations.push_back({path[i], heading, end});
        start = end;
    }
    return stations;
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("points", points).Add("useWorldSpace", useWorldSpace);
    fields.Add("startWidth", startWidth).Add("endWidth", endWidth).Add("gradient", gradient);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> path = points;
    if (!useWorldSpace) {
        std::ranges::transform(path, path.begin(), [this](Vec3 point) { return Owner().ToWorld(point); });
    }
    return path;
}

Bounds LineRenderer::WorldBounds() const {
    // Half the greater width covers the ribbon whichever way it turns.
    return Bounds::Around(WorldPoints(), std::max(startWidth, endWidth) / 2);
}

void LineRenderer::Submit(RenderQueue& queue) {
    const Color tint = ShownColor();
    std::vector<FlatVertex> quads;
    std::optional<std::pair<FlatVertex, FlatVertex>> last;
    for (const Station& station : Stations(WorldPoints(), gradient)) {
        // At right angles to both the line and the view, which turns the flat side to the camera.
        const Vec3 across = Normalized(glm::cross(station.heading, queue.Viewer().DirectionTo(station.position))) *
                            (Lerp(startWidth, endWidth, station.share) / 2);
        const Color shown = gradient.Evaluate(station.share) * tint;
        const FlatVertex left{station.position + across, {station.share, 0}, shown};
        const FlatVertex right{station.position - across, {station.share, 1}, shown};
        if (last) {
            // The corners go round the quad. At a bend, both stations share a position, and their
            // quad fills the corner between the two headings.
            quads.insert(quads.end(), {last->first, left, right, last->second});
        }
        last = {left, right};
    }
    const Material& look = *GetMaterial();
    queue.AddQuads(quads, {.texture = look.SurfaceTexture(), .isAdditive = look.shader == Shader::Additive});
}

}  // namespace Cordial
