/*
 * Writes typed values to bytes and reads them back, in order from a stream or by name from a
 * tagged file. Cut, forged or mistyped input has to end in a StorageError.
 */
#include "engine/storage/typed_stream.h"

#include <gtest/gtest.h>

namespace brinehold {
namespace {

// The length 10 keeps the text whole: without it the string would end at the zero byte inside.
const std::vector<TypedValue> one_of_each = {std::string("Sjø\0häst", 10),  -7,          250.75f,          true,
                                             Color{0.1f, 0.2f, 0.3f, 0.4f}, Vec2{1, -2}, Vec3{3, 4, 1e-9f}};

Bytes sample_stream() {
    StreamWriter writer;
    for (const TypedValue& value : one_of_each) writer.write(value);
    return writer.bytes();
}

TEST(TypedStream, ValuesComeBackInOrder) {
    StreamReader reader(sample_stream());
    for (const TypedValue& value : one_of_each) EXPECT_TRUE(reader.read_value() == value) << value.index();
    EXPECT_TRUE(reader.at_end());
}

TEST(TypedStream, AStreamCutAnywhereFailsInsteadOfInventingValues) {
    const Bytes whole = sample_stream();
    // Values that end before the cut still have to match; the first one that is not whole has to
    // throw.
    for (size_t length = 0; length < whole.size(); ++length) {
        StreamReader reader(whole.substr(0, length));
        EXPECT_THROW(for (const TypedValue& value
                          : one_of_each) EXPECT_TRUE(reader.read_value() == value),
                     StorageError);
    }
}

TEST(TypedStream, ImpossibleValuesAreRefused) {
    EXPECT_THROW(StreamReader(sample_stream()).read<int>(), StorageError);
    EXPECT_THROW(StreamReader(Bytes("\0\xff\xff\xff\xffxy", 7)).read_value(), StorageError);  // a text of 4 GB
    // Least significant byte first, these four are 0x7fffffff, which is a NaN when taken as a
    // float.
    EXPECT_THROW(StreamReader("\x02\xff\xff\xff\x7f").read_value(), StorageError);            // not a number
    EXPECT_THROW(StreamReader("\x63....").read_value(), StorageError);
}

TEST(TaggedFile, EntriesAreReadByTagInAnyOrder) {
    TaggedFile written;
    written.write("gold", 1);
    written.write("name", "Petrel");
    // A repeated tag replaces the earlier value, so gold reads as 12 and not 1.
    written.write("gold", 12);

    const TaggedFile file(written.bytes());
    EXPECT_EQ(file.read<std::string>("name"), "Petrel");
    EXPECT_EQ(file.read<int>("gold"), 12);
    EXPECT_THROW(file.read<float>("gold"), StorageError);
    EXPECT_THROW(file.read<int>("cash"), StorageError);
}

}  // namespace
}  // namespace brinehold
