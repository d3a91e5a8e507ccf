// The parts of Bitmap and Texture that need the image library.
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/backend/installed_assets.h"
#include "engine/backend/surface.h"

namespace brinehold {

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership, and turns the null that SDL gives on failure into an exception with SDL's
// reason.
Surface own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Surfaces run from the top down.
std::uint8_t* row_from_bottom(const SDL_Surface& surface, int y) {
    // In a picture 120 rows high, y = 0 is the surface's row 119. Steps go by `pitch`, as a row
    // may be padded beyond its pixels.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t(surface.h - 1 - y) * surface.pitch;
}

/// The drawing keeps its shape, so it is centred in whatever room is left.
Bitmap draw_svg(Stream source, int columns, int rows) {
    // A stream that failed to open is passed on as a null surface, so that it throws as a failed
    // drawing does.
    const Bitmap drawing = take_surface(source ? IMG_LoadSizedSVG_RW(source.get(), columns, rows) : nullptr);
    Bitmap bitmap(columns, rows);
    // A square drawing in 160 by 120 comes out 120 by 120 and is pasted at (20, 0).
    bitmap.paste(drawing, (columns - drawing.width) / 2, (rows - drawing.height) / 2);
    return bitmap;
}
}  // namespace

Bitmap take_surface(SDL_Surface* surface) {
    // Frees the caller's surface once converted, or if that fails. RGBA32 means bytes in the order
    // red, green, blue, alpha on any machine.
    const Surface rgba = own(SDL_ConvertSurfaceFormat(own(surface).get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    const std::size_t row_bytes = std::size_t(bitmap.width) * 4;
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(row_from_bottom(*rgba, y), row_bytes, bitmap.bytes.data() + y * row_bytes);
    return bitmap;
}

Bitmap Bitmap::from_svg(const std::string& svg, int columns, int rows) {
    return draw_svg({SDL_RWFromConstMem(svg.data(), int(svg.size())), SDL_RWclose}, columns, rows);
}

std::string Bitmap::to_png() const {
    // Other formats are first pasted into a four-channel copy, so the call repeats just once.
    if (channels != 4) {
        Bitmap coloured(width, height);
        coloured.paste(*this, 0, 0);
        return coloured.to_png();
    }
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const std::size_t row_bytes = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y) std::copy_n(bytes.data() + y * row_bytes, row_bytes, row_from_bottom(*surface, y));

    // Even noise compresses to no more than this.
    std::string png(bytes.size() + bytes.size() / 8 + std::size_t(height) + 4096, '\0');
    // The stream cannot grow the string, hence the generous size: 160 by 120 pixels get 76800 +
    // 9600 + 120 + 4096 bytes.
    const Stream stream{SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose};
    // The 0 leaves the stream open, as its position is read next to trim the string to what was
    // written.
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    png.resize(std::size_t(SDL_RWtell(stream.get())));
    return png;
}

TexturePtr country_flag_texture(const std::string& code) {
    constexpr int width = 160, height = 120;
    const std::string file = std::string(installed::flags_folder) + "/" + code + ".svg";
    // Checked here so that an unknown code fails in this call, not when the picture is drawn. The
    // function below keeps its own copy of the path, because it outlives this call.
    if (!std::filesystem::exists(file)) throw std::runtime_error("there is no flag for the country '" + code + "'");
    return std::make_shared<Texture>(width, height, [file] {
        return draw_svg({SDL_RWFromFile(file.c_str(), "rb"), SDL_RWclose}, width, height);
    });
}

}  // namespace brinehold
