#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as the player reads them. A float counts as its 7 significant digits and halves round away from zero.
namespace brinehold {

/// 1234.5 with 2 decimals is "1234.50".
std::string format_fixed(float value, int decimals);
/// 1234.5 with 2 decimals is "1,234.50", with none "1,235".
std::string format_grouped(float value, int decimals = 0);
std::string format_grouped(int value, int decimals = 0);
/// Up to `decimals` decimals, without trailing zeros: "1.5".
std::string format_trimmed(float value, int decimals);
/// The shortest form: "150", "0.25".
std::string format_float(float value);
/// At least `digits` digits: "07".
std::string format_padded(int value, int digits = 2);

/// The whole text must be the number.
std::optional<int> parse_int(std::string_view text);
std::optional<float> parse_float(std::string_view text);

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

/// A byte that is not valid UTF-8 reads as U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

}  // namespace brinehold
