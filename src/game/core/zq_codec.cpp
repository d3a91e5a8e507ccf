/*
 * Packs and unpacks save data with gzip, AES-256-CBC and base64, and moves bytes to and from the
 * platform's files. Both gzip directions share one loop and both cipher directions share one
 * routine, so a change there affects reading and writing alike. No step calls another, so a reader
 * must undo them in the reverse of the writer's order. Broken input throws StorageError, while an
 * absent file gives an empty optional.
 */
#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/zq.h"

namespace brinehold {
namespace {

constexpr int gzip_window_bits = MAX_WBITS + 16;  // The 16 asks for gzip's header and trailer.
constexpr int default_memory_level = 8;
constexpr size_t key_length = 32, block_length = 16;

const unsigned char* raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* writable(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// Runs a zlib stream over all of `data`, and ends it.
Bytes pump(z_stream& stream, std::string_view data, int (*step)(z_stream*, int), int (*end)(z_stream*)) {
    // Serves as a scope guard, so the zlib state is freed on the throws below as well.
    const std::unique_ptr<z_stream, decltype(end)> ending(&stream, end);
    stream.next_in = raw(data);
    stream.avail_in = uInt(data.size());
    Bytes result, chunk(16384, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = writable(chunk);
        stream.avail_out = uInt(chunk.size());
        // Z_FINISH is passed once the input is used up, which for empty data is the first pass. A
        // stream cut short then makes no progress although the chunk has room, and is rejected
        // below.
        status = step(&stream, stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        // inflate reports Z_BUF_ERROR under Z_FINISH when the chunk fills up before the end, which
        // only calls for another pass.
        const bool wants_room = status == Z_BUF_ERROR && stream.avail_out == 0;
        if (status != Z_OK && status != Z_STREAM_END && !wants_room) throw StorageError("The gzip stream is broken");
        result.append(chunk, 0, chunk.size() - stream.avail_out);
        // Checked after each chunk, so a small input that inflates enormously stops at most 16384
        // bytes past the limit.
        if (result.size() > ZQ::largest_record) throw StorageError("The record is larger than any save can be");
    }
    return result;
}

Bytes run_cipher(std::string_view data, std::string_view key, bool encrypt) {
    if (key.size() != key_length) throw StorageError("The key must have 32 characters");
    constexpr std::array<unsigned char, block_length> zero_iv{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32 and 32 become 48, which the
    // extra block covers.
    Bytes result(data.size() + block_length, '\0');
    int body = 0, tail = 0;
    const bool done = EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, raw(key), zero_iv.data(), encrypt) &&
                      EVP_CipherUpdate(cipher.get(), writable(result), &body, raw(data), int(data.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), writable(result) + body, &tail);
    if (!done) throw StorageError(encrypt ? "Encryption failed" : "It is cut short, or was written with another key");
    result.resize(size_t(body) + size_t(tail));
    return result;
}

}  // namespace

const std::string ZQ::encryptionKey = BRINEHOLD_SAVE_KEY;

Bytes ZQ::Compress(std::string_view data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip_window_bits, default_memory_level,
                 Z_DEFAULT_STRATEGY);
    return pump(stream, data, deflate, deflateEnd);
}

Bytes ZQ::Decompress(std::string_view data) {
    z_stream stream{};
    inflateInit2(&stream, gzip_window_bits);
    return pump(stream, data, inflate, inflateEnd);
}

Bytes ZQ::Encrypt(std::string_view data, std::string_view key) { return run_cipher(data, key, true); }

Bytes ZQ::Decrypt(std::string_view data, std::string_view key) { return run_cipher(data, key, false); }

void ZQ::write_save(const std::string& file, const Bytes& bytes) { current_platform().files->write(file, bytes); }

std::optional<Bytes> ZQ::read_save(const std::string& file) {
    FileSystem& files = *current_platform().files;
    if (files.exists(file)) return files.read(file);
    log_warning("File '" + file + "' not found.");
    return std::nullopt;
}

std::string ZQ::to_base64(std::string_view bytes) {
    // Every 3 bytes, or part of them, become 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 5 bytes that is 9, and the resize keeps the 8 it returns.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(writable(text), raw(bytes), int(bytes.size()))));
    return text;
}

Bytes ZQ::from_base64(std::string_view text) {
    Bytes bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(writable(bytes), raw(text), int(text.size()));
    const int padding = text.ends_with("==") ? 2 : int(text.ends_with('='));  // It decodes as zeros.
    // A failed decode gives -1, which is below any padding. "TWE=" decodes to 3 bytes with 1 of
    // padding, leaving 2.
    if (length < padding) throw StorageError("The text is not base64");
    bytes.resize(size_t(length - padding));
    return bytes;
}

}  // namespace brinehold
