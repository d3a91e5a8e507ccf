#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/net/rooms/protocol.h"

namespace brinehold::rooms {

/// One alternative of a matchmaking filter. Filters look like SQL but are only ever parsed and compared:
///
///     filter      = alternative { ";" alternative } [ ";" ]
///     alternative = condition { "AND" condition }
///     condition   = KEY ( "=" | "!=" | "<>" | "<" | "<=" | ">" | ">=" ) value | KEY "BETWEEN" value "AND" value
///     value       = whole number | 'text, with '' for a quote'
class Filter {
public:
    /// More than these makes a filter malformed: each is tried on every room, and the game needs three at most.
    static constexpr std::size_t most_alternatives = 8, most_conditions = 8;

    /// The alternatives in the order to try them; for an empty text, one that passes everything. None if malformed.
    static std::optional<std::vector<Filter>> parse(std::string_view text);

    /// A property that is missing, or of another type than its value, fails its condition.
    bool passes(const Properties& properties) const;

private:
    friend class FilterParser;

    struct Condition {
        std::string key;
        std::variant<int, std::string> value;
        /// Which outcomes of comparing the property with the value pass.
        bool less, equal, greater;
    };
    std::vector<Condition> conditions_;
};

/// `text` as a filter's value.
std::string quoted(std::string_view text);

}  // namespace brinehold::rooms
