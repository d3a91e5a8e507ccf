/*
 * Writes described structs as compact save text and reads them back, then reads ship files from a
 * folder where one file can build on another. The BOOST_DESCRIBE lines supply the keys for both.
 * Save text is read leniently about keys and strictly about types, while content also refuses
 * unknown keys and missing required ones, and says where they are. The content tests put files
 * into a TemporaryFolder before reading them through a Content set on its path.
 */
#include "engine/storage/json.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <limits>

#include "apps/driver/temporary_folder.h"
#include "engine/storage/content.h"

namespace brinehold {
namespace {

BOOST_DEFINE_ENUM_CLASS(Cut, square, gaff)

struct Sail {
    Cut cut = Cut::square;
    float area = 0;
    // A sail may leave this out and keeps nullopt, whereas a missing area is an error.
    std::optional<int> reefs;
};
BOOST_DESCRIBE_STRUCT(Sail, (), (cut, area, reefs))

struct Hull {
    Vec3 size{};
    Color paint{};
};
BOOST_DESCRIBE_STRUCT(Hull, (), (size, paint))

struct Ship : Hull {
    std::vector<Sail> sails;
};
BOOST_DESCRIBE_STRUCT(Ship, (Hull), (sails))

struct Logbook {
    std::string NAME;
    int DAYS = 7;
    std::vector<bool> FAIR;
    std::vector<Hull> SIGHTED;
    float MILES = 0;
};
BOOST_DESCRIBE_STRUCT(Logbook, (), (NAME, DAYS, FAIR, SIGHTED, MILES))

TEST(SaveJson, RecordsAreWrittenCompactlyInDeclarationOrder) {
    const Logbook book{"\"Ægir\"", -2, {true, false}, {{{1, 0.1f, -3}, {1, 0.5f, 0, 1}}}, 16777216.0f};
    const std::string text = R"({"NAME":"\"Ægir\"","DAYS":-2,"FAIR":[true,false],"SIGHTED":[{"size":)"
                             R"({"x":1,"y":0.1,"z":-3},"paint":{"r":1,"g":0.5,"b":0,"a":1}}],"MILES":16777216})";
    EXPECT_EQ(to_save_json(book), text);
    EXPECT_EQ(to_save_json(from_save_json<Logbook>(text)), text);
}

TEST(SaveJson, WhatIsWrittenCanAlwaysBeRead) {
    // The name ends in the first byte of a two-byte UTF-8 letter, and JSON has no number for NaN.
    // Neither may make the text unreadable; the NaN comes back as 0.
    const Logbook book{"cut in a charact\xc3", 0, {}, {}, std::numeric_limits<float>::quiet_NaN()};
    EXPECT_EQ(from_save_json<Logbook>(to_save_json(book)).MILES, 0);
}

TEST(SaveJson, OtherVersionsLoadButWrongTypesDoNot) {
    const auto book = from_save_json<Logbook>(R"({"NAME":"Tern","FAIR":null,"ADDED_LATER":[1]})");
    EXPECT_EQ(book.NAME, "Tern");
    EXPECT_EQ(book.DAYS, 7);
    // 3000000000 is past the largest int, 2147483647, and 1e60 past the largest float, about
    // 3.4e38. A Vec3 in a save is an object with x, y and z, so the list that content files use is
    // refused here.
    for (const char* text : {"", "[]", R"({"DAYS":"7"})", R"({"DAYS":3000000000})", R"({"MILES":1e60})",
                             R"({"SIGHTED":[{"size":[1,2,3]}]})", R"({"NAME":"Tern")"}) {
        EXPECT_THROW(from_save_json<Logbook>(text), StorageError) << text;
    }
}

TEST(Content, FilesAndListsOverrideTheirBases) {
    const TemporaryFolder folder;
    folder.put("ships/_ship.json", R"({"size": [1, 2, 3], "paint": "#ff0033", // the yard's own red
                                       "sails": {"defaults": {"cut": "gaff", "area": 10}}})");
    // Merging runs from _ship through ketch to yawl: the items come from ketch, the gaff cut from
    // _ship, and area 4 replaces the 10. The second sail ends up square with 2 reefs and area 4.
    folder.put("ships/yawl.json", R"({"like": "ketch", "sails": {"defaults": {"area": 4}}})");
    folder.put("ships/ketch.json", R"({"like": "_ship", "size": [4, 5, 6],
                                       "sails": {"items": [{}, {"cut": "square", "reefs": 2}]}})");
    folder.put("ships/notes.txt", "");

    const auto ships = Content(folder.path()).read_folder<Ship>("ships");
    // Two of the four files count: _ship.json and notes.txt are passed over, and ketch comes
    // before yawl though it was written later.
    ASSERT_EQ(ships.size(), 2u);
    const auto& [name, yawl] = ships[1];
    EXPECT_EQ(name, "yawl");
    EXPECT_EQ(yawl.size, Vec3(4, 5, 6));
    EXPECT_EQ(yawl.paint, (Color{1, 0, 0.2f, 1}));
    ASSERT_EQ(yawl.sails.size(), 2u);
    EXPECT_EQ(yawl.sails[0].cut, Cut::gaff);
    EXPECT_EQ(yawl.sails[0].reefs, std::nullopt);
    EXPECT_EQ(yawl.sails[1].cut, Cut::square);
    EXPECT_EQ(yawl.sails[1].reefs, 2);
    EXPECT_EQ(yawl.sails[1].area, 4);
    EXPECT_EQ(ships[0].second.sails[1].area, 10);
}

TEST(Content, MistakesNameTheFileAndTheKey) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("sails": [{"cut": "gaff"}])", R"(ship.json: sails[0]: missing key "area")"},
        {R"("sails": [], "mast": 1)", R"(ship.json: unknown key "mast")"},
        {R"("sails": [{"cut": "junk", "area": 1}])", R"(ship.json: sails[0].cut: "junk" is not one of square, gaff)"},
        {R"("sails": [{"cut": "gaff", "area": 1, "reefs": 1.5}])",
         "ship.json: sails[0].reefs: expected a whole number"},
        {R"("size": [1, 2])", "ship.json: size: expected a list of 3"},
        {R"("paint": "#12345g")", R"(ship.json: paint: expected a colour such as "#1e90ff")"},
    };
    const TemporaryFolder folder;
    // A complete base, so that a case holds one mistake and no other.
    folder.put("_ship.json", R"({"size": [1, 2, 3], "paint": "#000000", "sails": []})");
    folder.put("loop.json", R"({"like": "loop"})");
    const Content content(folder.path());
    for (const auto& [keys, message] : cases) {
        // The same Content reads this path again after each rewrite, so it must not hand out an
        // earlier text.
        folder.put("ship.json", R"({"like": "_ship", )" + keys + "}");
        try {
            content.read<Ship>("ship.json");
            ADD_FAILURE() << "accepted " << keys;
        } catch (const StorageError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_THROW(content.open("loop"), StorageError);
    EXPECT_THROW(content.names("absent"), StorageError);
}

}  // namespace
}  // namespace brinehold
