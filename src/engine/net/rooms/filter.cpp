/*
 * Parses the text of a filter into alternatives and tests properties against one of them.
 * `Filter::parse` hands the text to a recursive descent parser, whose methods take what they
 * recognise from the front of `rest_`. A failure at any depth makes the whole text malformed, so a
 * half-filled filter never gets out. Each comparison is stored as the three outcomes that it
 * accepts, which leaves `passes` with no operators to tell apart.
 */
#include "engine/net/rooms/filter.h"

#include <algorithm>
#include <cctype>

#include "engine/base/format.h"

namespace brinehold::rooms {

class FilterParser {
public:
    explicit FilterParser(std::string_view text) : rest_(text) {}

    std::optional<std::vector<Filter>> alternatives() {
        std::vector<Filter> filters(1);
        if (at_end()) return filters;
        while (condition(filters.back())) {
            if (keyword("AND")) continue;
            // A closing ";" is allowed even after the eighth alternative, as the end is checked
            // before the count. An empty alternative, as in "a = 1;;", is malformed.
            const bool separated = symbol(";");
            if (at_end()) return filters;
            if (!separated || filters.size() == Filter::most_alternatives) break;
            filters.emplace_back();
        }
        return std::nullopt;
    }

private:
    using Value = std::variant<int, std::string>;

    bool condition(Filter& filter) {
        const std::string key = word();
        if (key.empty()) return false;
        const auto compare = [&](bool less, bool equal, bool greater) {
            const std::optional<Value> with = value();
            if (!with || filter.conditions_.size() == Filter::most_conditions) return false;
            filter.conditions_.push_back({key, *with, less, equal, greater});
            return true;
        };
        // "level BETWEEN 2 AND 5" becomes two conditions, at least 2 and at most 5, and counts
        // twice towards the limit.
        if (keyword("BETWEEN")) return compare(false, true, true) && keyword("AND") && compare(true, true, false);
        // The two-character symbols are tried before "<" and ">", which would otherwise match
        // their first character.
        if (symbol("!=") || symbol("<>")) return compare(true, false, true);
        if (symbol("<=")) return compare(true, true, false);
        if (symbol(">=")) return compare(false, true, true);
        if (symbol("<")) return compare(true, false, false);
        if (symbol(">")) return compare(false, false, true);
        return symbol("=") && compare(false, true, false);
    }

    std::optional<Value> value() {
        if (symbol("'")) return text();
        const std::string sign = symbol("-") ? "-" : "";
        return parse_int(sign + word());
    }

    /// From just after the opening quote.
    std::optional<std::string> text() {
        std::string characters;
        // Two quotes in a row stand for one, so it''s' gives it's. Text that runs out before a
        // single quote closes it is malformed.
        for (std::size_t quote; (quote = rest_.find('\'')) != rest_.npos;) {
            characters += rest_.substr(0, quote);
            rest_.remove_prefix(quote + 1);
            if (!rest_.starts_with('\'')) return characters;
            characters += '\'';
            rest_.remove_prefix(1);
        }
        return std::nullopt;
    }

    bool at_end() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return rest_.empty();
    }

    bool symbol(std::string_view wanted) {
        if (at_end() || !rest_.starts_with(wanted)) return false;
        rest_.remove_prefix(wanted.size());
        return true;
    }

    std::string word() {
        if (at_end()) return {};
        // The parameter is unsigned because `isalnum` is undefined for negative characters.
        const auto end = std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        std::string taken(rest_.begin(), end);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    bool keyword(std::string_view wanted) {
        const std::string_view before = rest_;
        // A whole word is compared, so "ANDY" is not "AND", and it is put back if it differs.
        // `wanted` must be in capitals.
        if (to_upper(word()) == wanted) return true;
        rest_ = before;
        return false;
    }

    std::string_view rest_;
};

std::optional<std::vector<Filter>> Filter::parse(std::string_view text) { return FilterParser(text).alternatives(); }

bool Filter::passes(const Properties& properties) const {
    // A filter without conditions passes everything. A missing property fails even "!=".
    return std::ranges::all_of(conditions_, [&](const Condition& condition) {
        return std::visit(
            [&]<class T>(const T& value) {
                const std::optional<T> actual = property<T>(properties, condition.key);
                return actual && (*actual < value    ? condition.less
                                  : *actual == value ? condition.equal
                                                     : condition.greater);
            },
            condition.value);
    });
}

std::string quoted(std::string_view text) {
    std::string literal = "'";
    // The text it's becomes 'it''s', which the parser reads back as it was.
    for (const char character : text) literal.append(character == '\'' ? 2 : 1, character);
    return literal + "'";
}

}  // namespace brinehold::rooms
