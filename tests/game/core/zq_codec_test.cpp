/*
 * Checks the save format against outside tools in both directions. A record becomes JSON, is
 * gzipped and then encrypted with AES-256 in CBC mode; its text form is the base64 of those bytes.
 * through() runs bytes through a shell pipeline, so openssl and gzip serve as the other reader and
 * writer. The remaining tests cover round trips and damaged input, which must raise StorageError.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "apps/driver/temporary_folder.h"
#include "engine/base/random.h"
#include "engine/storage/disk_file_system.h"
#include "game/core/zq.h"
#include "game/save/brinehold_player_data.h"
#include "game/save/data_boat.h"

namespace brinehold {
namespace {

/// What a shell pipeline makes of `input`.
Bytes through(const std::string& pipeline, const Bytes& input) {
    const TemporaryFolder folder;
    folder.put("in", input);
    // The parentheses make the redirections cover the whole pipeline. Its exit status is that of
    // the last command, so an earlier failure shows only in the output.
    EXPECT_EQ(std::system(fmt::format("cd '{}' && ({}) <in >out", folder.path().string(), pipeline).c_str()), 0);
    return read_file(folder.path() / "out");
}

std::string openssl(std::string_view direction) {
    const std::string_view key = BRINEHOLD_SAVE_KEY;
    // openssl takes both values in hexadecimal: two digits for each key byte, leading zero kept,
    // and 32 digits for the 16-byte IV.
    return fmt::format("openssl enc {} -aes-256-cbc -K {:02x} -iv {:032}", direction,
                       fmt::join(std::vector<int>(key.begin(), key.end()), ""), 0);
}

TEST(SaveCodec, OpensslAndGunzipReadWhatTheGameWrites) {
    BRINEHOLD_PLAYER_DATA record;
    record.ref_WAYPOINT.emplace_back().location = {1.5f, 0, -20};
    record.ref_POPULATION = {{2, 1, 75}};
    record.ref_FLAG = {true, false};
    record.ref_BAIT = {{"squid_0", 12}};
    // The whole text is compared, so field order counts and empty lists must be written out.
    EXPECT_EQ(
        through(openssl("-d") + " | gunzip", ZQ::ToByteArrayBinary(record)),
        R"({"ref_CONTRACT":[],"ref_WAYPOINT":[{"is_enabled":false,"location":{"x":1.5,"y":0,"z":-20}}],)"
        R"("ref_POPULATION":[{"INDEX_area":2,"INDEX_zone":1,"COUNT":75}],"ref_MARINA":[],"ref_FLAG":[true,false],)"
        R"("ref_METRIC":[],"ref_ACHIEVEMENT":[],"ref_DISCOVERY":[],"ref_GEAR_FISHING":[],)"
        R"("ref_BAIT":[{"ID":"squid_0","VALUE":12}],"ref_AQUARIUM":[],"ref_PROFILE_FISHING":[]})");
}

TEST(SaveCodec, TheGameReadsWhatGzipAndOpensslWrite) {
    const auto record = ZQ::FromByteArrayBinary<DATA_boat>(
        through("gzip | " + openssl("-e"), R"({"BOAT_NAME":"Sjøhest","CURRENT_FUEL_CAPACITY":1234.5,"MATERIAL":[{}],
                                               "PIN":[{"DROPTIME":"2026-06-01T15:04:05"},{}]})"));
    EXPECT_EQ(record.BOAT_NAME, "Sjøhest");
    EXPECT_EQ(record.CURRENT_FUEL_CAPACITY, 1234.5f);
    // Fields left out of the JSON keep their defaults, here and in the second PIN.
    EXPECT_TRUE(record.MATERIAL.at(0).DECAL_LAYER_B_UNLOCKED);
    EXPECT_EQ(record.PIN.at(0).DROPTIME, DateTime(2026, 6, 1, 15, 4, 5));
    EXPECT_EQ(record.PIN.at(1).DROPTIME, DateTime());
}

TEST(SaveCodec, RecordsOfEverySizeComeBackAsBytesAndAsText) {
    RandomSource random;
    DATA_boat record;
    record.PIN.emplace_back().DROPTIME = DateTime(2026, 6, 1, 15) + TimeSpan{123};
    for (size_t length : {0, 20, 40, 60, 80, 100, 200'000}) {
        while (record.BOAT_NAME.size() < length) record.BOAT_NAME += char(random.range('a', 'z'));
        const auto read = ZQ::LoadFromString<DATA_boat>(ZQ::SaveToString(record));
        EXPECT_EQ(read.BOAT_NAME, record.BOAT_NAME);
        EXPECT_EQ(read.PIN.at(0).DROPTIME, record.PIN[0].DROPTIME);
        EXPECT_EQ(through("base64 -d", ZQ::SaveToString(record)), ZQ::ToByteArrayBinary(record));
    }
}

TEST(SaveCodec, DamageIsAnErrorAndNeverARecord) {
    const auto sealed = [](const Bytes& plain) { return ZQ::Encrypt(plain, ZQ::encryptionKey); };
    const Bytes gzipped = ZQ::Compress(to_save_json(DATA_boat()));
    const Bytes good = sealed(gzipped);
    // In turn: another key, no gzip inside, a gzip stream short of its last 4 bytes, text in a
    // field of another type, and valid JSON that unpacks to 2 bytes more than largest_record.
    std::vector<Bytes> damaged = {
        ZQ::Encrypt(gzipped, Bytes(32, 'x')),
        sealed("{}"),
        sealed(gzipped.substr(0, gzipped.size() - 4)),
        sealed(ZQ::Compress(R"({"SALE_INDEX":"four"})")),
        sealed(through("gzip -1", "{}" + Bytes(ZQ::largest_record, ' '))),
    };
    // For n bytes this adds n shortened copies, the first one empty, and n copies with a single
    // bit flipped: 5 + 2n cases in total.
    for (size_t i = 0; i < good.size(); ++i) {
        damaged.push_back(good.substr(0, i));
        damaged.emplace_back(good)[i] ^= 0x10;
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_THROW(ZQ::FromByteArrayBinary<DATA_boat>(damaged[i]), StorageError) << i;
    }
}

}  // namespace
}  // namespace brinehold
