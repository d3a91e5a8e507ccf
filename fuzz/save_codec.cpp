// The cipher, gzip and base64 round a saved record. The first byte chooses the layer that the rest goes in at.
#include "game/core/zq.h"
#include "game/save/data_metric.h"
#include "samples.h"

namespace brinehold {

std::vector<Bytes> sound_files() {
    const DATA_metric record{"blue_crab, blue_crab, blue_crab", 12.5f};
    return {'\0' + ZQ::ToByteArrayBinary(record), '\1' + ZQ::Compress(to_save_json(record)),
            '\2' + ZQ::SaveToString(record), '\3' + to_save_json(record)};
}

void try_file(const Bytes& file) {
    if (file.empty()) return;
    const Bytes rest = file.substr(1);
    const std::string& key = ZQ::encryptionKey;
    switch (file[0] & 3) {
        case 0: ZQ::FromByteArrayBinary<DATA_metric>(rest); break;
        case 1: ZQ::FromByteArrayBinary<DATA_metric>(ZQ::Encrypt(rest, key)); break;
        case 2: ZQ::LoadFromString<DATA_metric>(rest); break;
        default:
            require(rest == without_fail([&] {
                        return ZQ::Decompress(ZQ::Decrypt(ZQ::Encrypt(ZQ::Compress(rest), key), key));
                    }));
    }
}

}  // namespace brinehold
