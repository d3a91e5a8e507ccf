// The journal, which is never refused, and the dates in it. The days that are read must survive being saved again.
#include "engine/storage/typed_stream.h"
#include "game/save/save_files.h"
#include "samples.h"

namespace brinehold {

std::vector<Bytes> sound_files() {
    std::vector<Bytes> files;
    for (const char* date : {"2026-06-01T15:04:05.250", "6/1/2026 3:04:05 PM", "01.06.2026", "Monday, June 1, 2026"}) {
        StreamWriter stream;
        for (const TypedValue& value : std::vector<TypedValue>{2, date, 2, "Out.", "Back.", date, 0})
            stream.write(value);
        files.push_back(stream.bytes());
    }
    return files;
}

void try_file(const Bytes& file) {
    const DateTime today{2026, 6, 1};
    const auto days = without_fail([&] { return decode_journal(file, today); });
    require(decode_journal(encode_journal(days), today) == days);
}

}  // namespace brinehold
