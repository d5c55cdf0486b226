/*
 * Holds premultiplied pixels in memory and copies them to an OpenGL texture when it is bound. PNG
 * and SVG input passes through SDL surfaces and PixelsOf, and ToPng turns the pixels back to
 * straight alpha. A range of changed rows links memory and driver: the constructor and SetPixels
 * widen it, Bind uploads and empties it. Bind needs a current OpenGL context; reading and changing
 * pixels does not.
 */
#include "engine/render/Texture.h"

#include "engine/render/gl/Gl.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <cstring>

namespace Cordial {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int Opaque = 255;

// Takes ownership of the surface. SDL reports failure as null, which becomes an exception carrying
// its message.
Surface Checked(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(fmt::format("not a readable picture ({})", SDL_GetError()));
    }
    return {surface, SDL_FreeSurface};
}

Stream OpenBytes(std::string_view bytes) {
    if (bytes.empty()) {
        throw std::runtime_error("not a readable picture (it is empty)");
    }
    // The stream reads the caller's bytes in place, so they must outlive it.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::size_t Area(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

Pixel Scaled(Pixel pixel, int numerator, int denominator) {
    const auto scale = [&](int channel) {
        // Half the denominator is added to round to nearest: 200 at alpha 128 becomes 25727 / 255
        // = 100. The cap is for the way back, where a channel above its alpha would exceed 255.
        return static_cast<std::uint8_t>(std::min(Opaque, (channel * numerator + denominator / 2) / denominator));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// The surface's pixels, premultiplied, and resampled where it is not of the size asked for.
std::vector<Pixel> PixelsOf(SDL_Surface& any, int width, int height) {
    // RGBA32 means the byte order r, g, b, a on every platform, which is the layout of Pixel.
    const Surface source = Checked(SDL_ConvertSurfaceFormat(&any, SDL_PIXELFORMAT_RGBA32, 0));
    // Premultiplying comes before resampling, or the hidden colour of transparent pixels would
    // bleed into the edges.
    for (Pixel& pixel : std::span(static_cast<Pixel*>(source->pixels), Area(source->w, source->h))) {
        if (pixel.a != Opaque) {
            pixel = Scaled(pixel, pixel.a, Opaque);
        }
    }
    std::vector<Pixel> pixels(Area(width, height));
    if (source->w == width && source->h == height) {
        std::memcpy(pixels.data(), source->pixels, pixels.size() * sizeof(Pixel));
    } else {
        // The surface wraps the memory of `pixels`, so the stretch writes straight into the
        // result, and freeing the surface leaves that memory alone.
        const Surface target = Checked(
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
        SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr);
    }
    return pixels;
}

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    // SDL expects the number of items written, and fewer than `count` would mean failure.
    return count;
}

}  // namespace

// Starting with all rows marked as changed makes the first Bind upload the whole picture.
Texture::Texture(int width, int height, std::vector<Pixel> pixels, Sampling sampling)
    : width(width), height(height), sampling(sampling), pixels(std::move(pixels)), endOfChangedRows(height) {
    // `this->` matters here: the parameter of the same name has already been moved from.
    if (width < 1 || height < 1 || (!this->pixels.empty() && this->pixels.size() != Area(width, height))) {
        throw std::invalid_argument(
            fmt::format("A texture of {}x{} cannot be made of {} pixels", width, height, this->pixels.size()));
    }
    // Has an effect only when no pixels were given, and then fills the texture with zeros, which
    // is transparent.
    this->pixels.resize(Area(width, height));
}

// Defined here because the header only declares Gl::Object, and unique_ptr needs the complete type
// to delete it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromPng(std::string_view bytes) {
    // The temporary stream lives until the end of the full expression, so it is still open while
    // the picture is decoded.
    const Surface surface = Checked(IMG_LoadPNG_RW(OpenBytes(bytes).get()));
    return std::make_shared<Texture>(surface->w, surface->h, PixelsOf(*surface, surface->w, surface->h));
}

std::shared_ptr<Texture> Texture::FromSvg(std::string_view text, int width, int height, Sampling sampling) {
    // If the surface comes back in another size, PixelsOf stretches it to the one asked for.
    const Surface surface = Checked(IMG_LoadSizedSVG_RW(OpenBytes(text).get(), width, height));
    return std::make_shared<Texture>(width, height, PixelsOf(*surface, width, height), sampling);
}

std::string Texture::ToPng() const {
    std::vector<Pixel> straight = pixels;
    for (Pixel& pixel : straight) {
        // Opaque pixels are the same in both forms, and alpha 0 would divide by zero.
        if (pixel.a != Opaque && pixel.a != 0) {
            pixel = Scaled(pixel, Opaque, pixel.a);
        }
    }
    const Surface surface = Checked(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));

    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 tells SDL_image not to close the stream, which lives on the stack and has no close
    // function.
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(fmt::format("A PNG cannot be written: {}", SDL_GetError()));
    }
    return bytes;
}

Pixel Texture::At(int x, int y) const {
    return pixels.at(Area(width, y) + static_cast<std::size_t>(x));
}

void Texture::SetPixels(int left, int top, int blockWidth, int blockHeight, std::span<const Pixel> block) {
    // Subtracting instead of adding keeps huge arguments from overflowing. In a width of 64, a
    // block at left 60 may be 4 wide but not 5.
    const bool isInside = std::min({left, top, blockWidth, blockHeight}) >= 0 && blockWidth <= width - left &&
                          blockHeight <= height - top;
    if (!isInside || block.size() != Area(blockWidth, blockHeight)) {
        throw std::invalid_argument(fmt::format("{} pixels as {}x{} at ({}, {}) do not fit a texture of {}x{}",
                                                block.size(), blockWidth, blockHeight, left, top, width, height));
    }
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(block.data() + Area(blockWidth, row), blockWidth, pixels.data() + Area(width, top + row) + left);
    }
    // One range covers all changes: rows 2 to 3 and then 10 to 11 give 2 up to 12, so the rows
    // between are uploaded again.
    firstChangedRow = std::min(firstChangedRow, top);
    endOfChangedRows = std::max(endOfChangedRows, top + blockHeight);
}

unsigned Texture::Bind(int unit) const {
    // The unit is chosen first, because binding acts on the active unit. Create leaves its texture
    // bound too, as UploadChangedRows requires.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (uploaded) {
        glBindTexture(GL_TEXTURE_2D, uploaded->Id());
    } else {
        Create();
    }
    if (firstChangedRow < endOfChangedRows) {
        UploadChangedRows();
    }
    return uploaded->Id();
}

void Texture::Create() const {
    uploaded = std::make_unique<Gl::Object>(Gl::Object::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, uploaded->Id());
    // Null reserves storage without filling it; the pixels follow in UploadChangedRows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint wrap = sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Flat textures get no mipmaps, and a filter that asks for them would make the texture
    // incomplete, so that it samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Flat ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::UploadChangedRows() const {
    // Whole rows are sent, even for a narrow block, so the source is one unbroken run of memory.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endOfChangedRows - firstChangedRow, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data() + Area(width, firstChangedRow));
    if (sampling != Sampling::Flat) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The empty range runs from `height` to 0, so that min and max in SetPixels take over the next
    // block's rows exactly.
    firstChangedRow = height;
    endOfChangedRows = 0;
}

}  // namespace Cordial
