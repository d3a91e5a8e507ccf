/*
 * Writes the player record, finds the next free boat number, and turns the journal into bytes and
 * back. The journal is a count followed by its days, each a date, a line count and the lines, so
 * encoder and decoder must change together.
 */
#include "game/save/save_files.h"

#include <algorithm>
#include <span>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/typed_stream.h"
#include "game/save/brinehold_player_data.h"

namespace brinehold {
namespace {

constexpr int journal_days_kept = 100;

log_entry read_day(StreamReader& stream, DateTime fallback_date) {
    log_entry day;
    day.date = DateTime::parse(stream.read<std::string>()).value_or(fallback_date);
    for (int lines = stream.read<int>(); lines > 0; --lines) day.logs.push_back(stream.read<std::string>());
    return day;
}

}  // namespace

FileSystem& data_folder() { return *current_platform().files; }

void write_core_file(const BRINEHOLD_PLAYER_DATA& record) {
    // Encoded once, before either write, so both files get the same bytes and a failure to encode
    // touches neither.
    const Bytes file = ZQ::ToByteArrayBinary(record);
    data_folder().write(core_file, file);
    data_folder().write(core_copy_file, file);
}

int first_unused_sale_index(const FileSystem& files) {
    constexpr std::string_view prefix = "boat_";
    int unused = 0;
    for (const std::string& name : files.list()) {
        if (!name.starts_with(prefix)) continue;
        // "boat_12.dat" yields 12, and so 13 as the result. Gaps are not filled: files 0 and 7
        // give 8.
        const auto index = parse_int(name.substr(prefix.size(), name.find('.') - prefix.size()));
        if (index && *index < most_boats_ever) unused = std::max(unused, *index + 1);
    }
    return unused;
}

Bytes encode_journal(const std::vector<log_entry>& days) {
    const int count = std::min(int(days.size()), journal_days_kept);
    StreamWriter stream;
    stream.write(count);
    // Keeps the front of the list, so the days must come newest first.
    for (const log_entry& day : std::span(days).first(size_t(count))) {
        stream.write(day.date.text());
        stream.write(int(day.logs.size()));
        for (const std::string& line : day.logs) stream.write(line);
    }
    return stream.bytes();
}

std::vector<log_entry> decode_journal(Bytes journal, DateTime today) {
    std::vector<log_entry> days;
    try {
        StreamReader stream(std::move(journal));
        // The cap also bounds a damaged count, and a negative one gives no days. A day cut off
        // midway is dropped whole, because it joins the list only once `read_day` returns.
        const int count = std::min(stream.read<int>(), journal_days_kept);
        while (std::ssize(days) < count) days.push_back(read_day(stream, days.empty() ? today : days.back().date));
    } catch (const StorageError& damage) {
        log_warning(journal_file + ": " + damage.what());
    }
    return days;
}

}  // namespace brinehold
