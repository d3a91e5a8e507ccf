// The sequential stream and the tagged file. Whatever is read must survive being written again.
#include "engine/storage/typed_stream.h"
#include "samples.h"

namespace brinehold {
namespace {

std::vector<TypedValue> read_all(const Bytes& bytes) {
    std::vector<TypedValue> values;
    // The end is tested before each read, so empty input gives an empty list.
    for (StreamReader stream(bytes); !stream.at_end();) values.push_back(stream.read_value());
    return values;
}

}  // namespace

std::vector<Bytes> sound_files() {
    TaggedFile file;
    for (const TypedValue& value : std::vector<TypedValue>{"text", -7, 0.5f, true, Color::red, Vec2{1}, Vec3{2}})
        file.write("tag " + std::to_string(value.index()), value);
    return {file.bytes()};
}

void try_file(const Bytes& file) {
    const std::vector<TypedValue> values = read_all(file);
    StreamWriter stream;
    for (const TypedValue& value : values) stream.write(value);
    // Values are compared here, not bytes, because the input may also be something other than what
    // the writer would produce.
    require(without_fail([&] { return read_all(stream.bytes()); }) == values);

    // The first load may refuse the input. What it writes back is the reference, and loading that
    // must succeed and give the same bytes again.
    const Bytes tagged = TaggedFile(file).bytes();
    require(without_fail([&] { return TaggedFile(tagged).bytes(); }) == tagged);
}

}  // namespace brinehold
