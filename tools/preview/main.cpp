/*
 * Draws the named assets and PNG files into a grid and writes it as one PNG. The command line
 * fills an Order, from which MakeSheet starts an offscreen window, a runtime and a Studio, opens
 * folders into names, and gives each name the next cell. A cell holds either a Studio photo or a
 * shrunken PNG file, and its place is printed so that it can be found on the sheet.
 */
#include "Studio.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/Window.h"

#include <CLI/CLI.hpp>

namespace Cordial {
namespace {

/// What the command line asks for.
struct Order {
    std::vector<std::string> names;
    Platform::Path output = "preview.png";
    // Looked up when the Order is made, before parsing; --assets then replaces it.
    Platform::Path assetFolder = Platform::FindAssetFolder();
    int cell = 320;
    int columns = 4;
    Studio::Setup setup;
};

void AddColor(CLI::App& parser, const std::string& name, Color& color, const std::string& help) {
    // Holds the colour by reference, so the Order must outlive the parsing. A text that does not
    // parse throws before the assignment and leaves the default in place.
    const auto read = [name, &color](const std::string& text) {
        const std::optional<Color> parsed = Color::Parse(text);
        if (!parsed) {
            throw CLI::ValidationError(name, "expected #RRGGBB");
        }
        color = *parsed;
    };
    parser.add_option_function<std::string>(name, read, help);
}

void DefineOptions(CLI::App& parser, Order& order) {
    // Must come before the options are added, because CLI11 copies these defaults into each option
    // as it is created.
    parser.option_defaults()->always_capture_default();
    parser.add_option("names", order.names, "Assets such as Models/Toaster, or folders of them, or PNG files")
        ->required();
    parser.add_option("-o,--output", order.output, "The PNG to write");
    parser.add_option("--assets", order.assetFolder, "The assets folder")->check(CLI::ExistingDirectory);
    parser.add_option("--cell", order.cell, "The side of each picture, in pixels")->check(CLI::Range(16, 2048));
    // The lower bound matters: MakeSheet divides by the columns, as Shrunk does by the cell.
    parser.add_option("--columns", order.columns, "Pictures in a row")->check(CLI::Range(1, 32));
    parser.add_option("--pitch", order.setup.pitch, "How steeply the camera looks down");
    parser.add_option("--yaw", order.setup.yaw, "How far the camera is turned about the subject");
    AddColor(parser, "--floor", order.setup.floor, "The floor's colour");
    AddColor(parser, "--tint", order.setup.tint, "The colour of parts that take the renderer's material");
}

/// A picture made smaller, each pixel the mean of those it covers, to fit a cell of the given side and keep its shape.
std::vector<Pixel> Shrunk(const Texture& picture, int cell) {
    // Source pixels for each pixel of the cell, along the longer side. A 1000 x 500 picture in a
    // cell of 320 gives 3.125, so a size of 320 x 160 and a margin of 80 above and below.
    const float step = std::max(picture.Size().x, picture.Size().y) / static_cast<float>(cell);
    // A step below 1 counts as 1, so small pictures are centred but not enlarged. The outer max
    // keeps a very thin picture at least one pixel wide.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::floor(picture.Size() / std::max(step, 1.0f))), 1);
    const glm::ivec2 margin = (glm::ivec2(cell) - size) / 2;
    std::vector<Pixel> pixels(static_cast<std::size_t>(cell) * cell, Pixel{255, 255, 255, 255});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Each block starts where its neighbour ends, so no source pixel is skipped or counted
            // twice: at 1000 to 320, columns 0 and 1 cover 0 to 3 and 3 to 6. The from + 1 below
            // keeps a block from being empty, which would make the mean divide by zero.
            const glm::ivec2 from(glm::vec2(x, y) * picture.Size() / Vec2(size));
            const glm::ivec2 to = glm::max(glm::ivec2(glm::vec2(x + 1, y + 1) * picture.Size() / Vec2(size)), from + 1);
            glm::vec4 sum(0);
            for (int v = from.y; v < to.y; ++v) {
                for (int u = from.x; u < to.x; ++u) {
                    const Pixel pixel = picture.At(u, v);
                    sum += glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a);
                }
            }
            const glm::vec4 mean = sum / static_cast<float>((to.x - from.x) * (to.y - from.y));
            const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel)); };
            // Replaces the white background rather than blending with it, so a transparent picture
            // keeps its mean alpha.
            pixels[static_cast<std::size_t>(y + margin.y) * cell + x + margin.x] = {byte(mean.r), byte(mean.g),
                                                                                    byte(mean.b), byte(mean.a)};
        }
    }
    return pixels;
}

std::vector<std::string> WithFoldersOpened(const Order& order) {
    std::vector<std::string> names;
    for (const std::string& name : order.names) {
        const std::vector<std::string> inside =
            std::filesystem::is_directory(order.assetFolder / name) ? Assets::List(name) : std::vector{name};
        names.insert(names.end(), inside.begin(), inside.end());
    }
    return names;
}

/// A wrong asset leaves its cell empty, so that one run shows every mistake.
int MakeSheet(const Order& order) {
    Platform::Host host;
    // Keeps the runtime's data out of the real data folder. Declared before the window and the
    // runtime, it is destroyed after both; the Studio, declared last, goes first.
    const Platform::TemporaryFolder saves;
    host.assetFolder = order.assetFolder;
    host.dataFolder = saves.Location();
    // The screen is exactly one cell, so a photo's pixels go into the sheet without being resized.
    host.screen.width = host.screen.height = order.cell;
    const Platform::Window window(Platform::Window::Kind::Offscreen, "Preview", host.screen, host.input);
    const Runtime runtime(host);
    Studio studio(order.setup);

    const std::vector<std::string> names = WithFoldersOpened(order);
    // At least 1, since a named folder may hold nothing, and zero columns would divide by zero
    // below.
    const int count = std::max(1, static_cast<int>(names.size()));
    const int columns = std::min(order.columns, count);
    // Rows are rounded up: 9 names in 4 columns make (9 + 3) / 4 = 3 rows.
    Texture sheet(columns * order.cell, (count + columns - 1) / columns * order.cell);
    int status = EXIT_SUCCESS;
    for (int index = 0; const std::string& name : names) {
        const int row = index / columns;
        // Advanced before anything can throw, so a failed asset still uses up its cell and the
        // later ones keep their places.
        const int column = index++ % columns;
        try {
            if (name.ends_with(".png")) {
                // Read from the path as typed, not from under the asset folder.
                const std::optional<std::string> bytes = host.files->Read(name);
                if (!bytes) {
                    throw std::runtime_error("cannot read " + name);
                }
                const auto picture = Texture::FromPng(*bytes);
                sheet.SetPixels(column * order.cell, row * order.cell, order.cell, order.cell,
                                Shrunk(*picture, order.cell));
                fmt::print("row {} column {}  {}\n", row + 1, column + 1, name);
                continue;
            }
            const Studio::Photo photo = studio.Shoot(name);
            sheet.SetPixels(column * order.cell, row * order.cell, order.cell, order.cell, photo.picture->Pixels());
            fmt::print("row {} column {}  {}: {}\n", row + 1, column + 1, name, photo.facts);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
            // Remembered while the loop goes on. An exception that is no runtime_error leaves the
            // loop instead and reaches main, and then no sheet is written.
            status = EXIT_FAILURE;
        }
    }
    // Written even after failures, so the pictures that did work can be seen; the status still
    // tells of the others.
    host.files->Write(order.output, sheet.ToPng());
    return status;
}

}  // namespace
}  // namespace Cordial

int main(int argc, char** argv) {
    try {
        Cordial::Order order;
        CLI::App parser("Draws models, templates, materials and sprites on one contact sheet.");
        Cordial::DefineOptions(parser, order);
        // This macro returns from the function around it on a parse error or --help, so it has to
        // stand in main, and no sheet is begun in those cases.
        CLI11_PARSE(parser, argc, argv);
        return Cordial::MakeSheet(order);
    } catch (const std::exception& error) {
        Cordial::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
