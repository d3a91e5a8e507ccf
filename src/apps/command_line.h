/*
 * Gives the programs a shared way to read a screen size from the command line, checked before it
 * is stored.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/base/format.h"
#include "engine/base/maths.h"

namespace brinehold {

/// Adds `--size WxH`, in pixels.
inline void add_size_option(CLI::App& app, Vec2& size) {
    const auto read = [&size](const std::string& text) {
        // "1280x720" splits at the x into 1280 and 720. A missing x or an unreadable number counts
        // as 0, so the range check below refuses it.
        const std::size_t x = text.find('x');
        const int width = parse_int(text.substr(0, x)).value_or(0);
        const int height = x == text.npos ? 0 : parse_int(text.substr(x + 1)).value_or(0);
        if (std::min(width, height) < 200 || std::max(width, height) > 8192)
            throw CLI::ValidationError("--size", "give a width and a height of 200 to 8192 pixels, such as 1280x720");
        size = Vec2(width, height);
    };
    app.add_option_function<std::string>("--size", read, "The screen in pixels (default 1280x720)")->type_name("WxH");
}

}  // namespace brinehold
