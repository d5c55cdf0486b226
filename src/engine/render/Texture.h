#pragma once

#include "engine/render/Pixel.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Cordial {

namespace Gl {
class Object;
}

/// A picture in memory, handed to the graphics driver only when it is first drawn. Pixels are premultiplied by their
/// alpha and run row by row from the top left, which is also the texture coordinate (0, 0).
class Texture {
public:
    enum class Sampling {
        Flat,     ///< For pictures drawn at about their own size.
        Distant,  ///< Stays smooth when drawn much smaller.
        Tiled,    ///< As Distant, and repeats beyond its edges.
    };

    /// Transparent unless pixels are given. Throws std::invalid_argument unless they fill it exactly.
    Texture(int width, int height, std::vector<Pixel> pixels = {}, Sampling sampling = Sampling::Flat);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Both throw std::runtime_error for what they cannot read.
    static std::shared_ptr<Texture> FromPng(std::string_view bytes);
    /// The drawing is stretched to fill the size.
    static std::shared_ptr<Texture> FromSvg(std::string_view text, int width, int height,
                                            Sampling sampling = Sampling::Flat);
    std::string ToPng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }

    /// What a camera draws into a texture stays with the driver and does not show here.
    std::span<const Pixel> Pixels() const { return pixels; }
    Pixel At(int x, int y) const;
    void SetPixels(std::span<const Pixel> all) { SetPixels(0, 0, width, height, all); }
    /// Replaces a block, which must lie inside.
    void SetPixels(int left, int top, int blockWidth, int blockHeight, std::span<const Pixel> block);

    /// Binds it to a texture unit, after uploading what has changed. Returns the driver's id for it.
    unsigned Bind(int unit = 0) const;

private:
    void Create() const;
    void UploadChangedRows() const;

    int width;
    int height;
    Sampling sampling;
    std::vector<Pixel> pixels;
    mutable std::unique_ptr<Gl::Object> uploaded;
    mutable int firstChangedRow = 0;
    mutable int endOfChangedRows;
};

}  // namespace Cordial
