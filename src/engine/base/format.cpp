/*
 * Turns numbers into text and back, and text between UTF-8 and code points. Floats pass through
 * `Decimal`, which settles their significant digits once; `format_fixed` lays those digits out and
 * rounds them as text, and the other float formats edit its result. Parsing shares one template.
 * Case changes decode the text, shift single code points and encode it again. No state is kept
 * between calls.
 */
#include "engine/base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brinehold {

namespace {
constexpr int significant_digits = 7;

/// `value` as 0.d1d2...d7 times ten to the `whole_digits`.
struct Decimal {
    std::string digits;
    int whole_digits;

    // Needs a finite value. The sign is dropped here and put back by `format_fixed`.
    explicit Decimal(float value) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant_digits - 1);
        digits = scientific.substr(0, 1) + scientific.substr(2, significant_digits - 1);
        // The exponent follows one digit, the point, six digits and the "e". 1234.5 prints as
        // "1.234500e+03", which gives the digits "1234500" and 4 whole digits.
        whole_digits = std::stoi(scientific.substr(significant_digits + 2)) + 1;
    }
    // Positions outside the stored digits read as '0', so a caller may run past either end.
    char digit(int index) const { return index >= 0 && index < significant_digits ? digits[index] : '0'; }
};

// Carries through trailing nines: "199" becomes "200", and "999" grows to "1000".
void add_one(std::string& digits) {
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit) *digit = '0';
    if (digit == digits.rend())
        digits.insert(0, "1");
    else
        ++*digit;
}

std::string grouped(std::string number) {
    const int first_digit = number.starts_with('-') ? 1 : 0;
    // Starts three places before the point, or before the end if there is none. Stopping at
    // `first_digit` keeps "-123456" from becoming "-,123,456".
    for (int at = int(std::min(number.find('.'), number.size())) - 3; at > first_digit; at -= 3) number.insert(at, ",");
    return number;
}

template <class Number>
std::optional<Number> parse_whole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking `end` rejects text with a tail, such as "12a"; empty and out-of-range input set
    // `error`.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The accented range ends 30 after its first letter, so ß and ÿ, whose other case is not 32 away,
// stay as they are.
std::string shift_case(std::string_view text, char32_t first, char32_t first_accented, int shift) {
    std::u32string characters = decode_utf8(text);
    for (char32_t& c : characters) {
        // Latin-1 keeps its multiplication and division signs among the accented letters.
        const bool accented = c >= first_accented && c <= first_accented + 30 && c != first_accented + 23;
        if ((c >= first && c < first + 26) || accented) c = char32_t(int(c) + shift);
    }
    return encode_utf8(characters);
}
}  // namespace

std::string format_fixed(float value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    const Decimal decimal(value);
    // `end` is the position of the first digit dropped. For 1234.5 without decimals it is 4: the
    // text is "1234", the dropped '5' rounds it up, and the result is "1235".
    const int end = decimal.whole_digits + decimals;
    std::string text;
    // Starting below zero for small values supplies the leading zeros. 0.05 with one decimal
    // begins as "00", rounds to "01" and ends as "0.1".
    for (int index = std::min(0, decimal.whole_digits - 1); index < end; ++index) text += decimal.digit(index);
    if (decimal.digit(end) >= '5') add_one(text);
    // A value that rounds to nothing loses its minus. This has to look before the point goes in,
    // since the point would count as a character other than '0'.
    const bool negative = value < 0 && text.find_first_not_of('0') != text.npos;
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return negative ? "-" + text : text;
}

std::string format_grouped(float value, int decimals) {
    // Without this test "Infinity" would be given commas.
    return std::isfinite(value) ? grouped(format_fixed(value, decimals)) : format_fixed(value, decimals);
}

std::string format_grouped(int value, int decimals) {
    // Stays with whole numbers, as a float would keep only seven digits; the decimals are plain
    // zeros.
    return grouped(std::to_string(value)) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
}

std::string format_trimmed(float value, int decimals) {
    std::string text = format_fixed(value, decimals);
    // Without a point the trailing zeros belong to the number itself: "100" must not shrink to
    // "1".
    if (text.find('.') == text.npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string format_float(float value) { return format_trimmed(value, 12); }

// The width includes the minus sign, so a negative number gets one more place: -7 with two digits
// is "-07".
std::string format_padded(int value, int digits) { return fmt::format("{:0{}}", value, digits + (value < 0)); }

std::optional<int> parse_int(std::string_view text) { return parse_whole<int>(text); }

std::optional<float> parse_float(std::string_view text) {
    const auto value = parse_whole<float>(text);
    // `from_chars` also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string to_upper(std::string_view text) { return shift_case(text, U'a', U'à', -32); }
std::string to_lower(std::string_view text) { return shift_case(text, U'A', U'À', 32); }

std::u32string decode_utf8(std::string_view text) {
    constexpr char32_t replacement = 0xfffd;
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The number of continuation bytes the lead byte calls for; -1 marks a byte that cannot
        // start a character.
        int missing = lead < 0x80 ? 0 : lead < 0xc2 ? -1 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : lead < 0xf5 ? 3 : -1;
        char32_t character = missing > 0 ? lead & (0x3f >> missing) : lead;
        // A byte that does not continue the sequence is left unread, so it starts the next
        // character and a cut-off sequence does not swallow it.
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[at++] & 0x3f);
        const bool valid = missing == 0 && character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);
        characters += valid ? character : replacement;
    }
    return characters;
}

std::string encode_utf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The shifted mask leaves 0xC0, 0xE0 or 0xF0 in the low byte for one, two or three
        // following bytes. U+00E9 becomes 0xC3 0xA9.
        bytes += char(following ? (0xff80 >> following) | (character >> (6 * following)) : character);
        while (following--) bytes += char(0x80 | ((character >> (6 * following)) & 0x3f));
    }
    return bytes;
}

}  // namespace brinehold
