#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/fwd.h"
#include "engine/scene/object.h"
#include "engine/storage/json.h"

namespace brinehold {

/// The codec of the save files, and small helpers that belong to no one part of the game.
struct ZQ {
    ZQ() = delete;

    // ---- The codec: a record as JSON, gzipped, under AES-256-CBC with a zero IV. Failures throw StorageError.

    /// 32 letters and digits, from the build's configuration.
    static const std::string encryptionKey;
    /// The most that a save may inflate to, in bytes.
    static constexpr size_t largest_record = 32 << 20;

    static Bytes Compress(std::string_view data);
    static Bytes Decompress(std::string_view data);
    static Bytes Encrypt(std::string_view data, std::string_view key);
    static Bytes Decrypt(std::string_view data, std::string_view key);

    template <class T>
    static Bytes ToByteArrayBinary(const T& record) {
        return Encrypt(Compress(to_save_json(record)), encryptionKey);
    }
    template <class T>
    static T FromByteArrayBinary(std::string_view bytes) {
        return from_save_json<T>(Decompress(Decrypt(bytes, encryptionKey)));
    }

    /// `file` is in the player's data folder.
    template <class T>
    static void SaveToFile(const T& record, const std::string& file) {
        write_save(file, ToByteArrayBinary(record));
    }
    /// None, and a line in the log, if there is no such file.
    template <class T>
    static std::optional<T> LoadFromFile(const std::string& file) {
        const std::optional<Bytes> bytes = read_save(file);
        if (!bytes) return std::nullopt;
        return FromByteArrayBinary<T>(*bytes);
    }

    /// As base64.
    template <class T>
    static std::string SaveToString(const T& record) {
        return to_base64(ToByteArrayBinary(record));
    }
    template <class T>
    static T LoadFromString(std::string_view base64) {
        return FromByteArrayBinary<T>(from_base64(base64));
    }

    // ---- Records, lists and events

    /// What the record points to is shared with the copy.
    template <class T>
    static T ShallowCopy(const T& source) {
        return source;
    }
    /// `comparison` is negative when its first argument comes first.
    template <class T>
    static void SortList(std::vector<T>& list, const auto& comparison) {
        std::ranges::stable_sort(list, [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }
    /// The object's last component that is a `T`, or none.
    template <class T>
    static T* GetInterface(const Object& object) {
        T* last = nullptr;
        for (const auto& component : object.components()) {
            if (T* match = dynamic_cast<T*>(component.get())) last = match;
        }
        return last;
    }
    static Event<> EVENT(Action<> callback);

    // ---- Numbers. Angles are degrees.

    static float mps_to_kph(float speed) { return speed * 3.6f; }
    static float mps_to_mph(float speed) { return speed * 2.23694f; }
    static float mps_to_knots(float speed) { return speed * 1.94384f; }
    static float FastAbs(float x) { return x < 0 ? -x : x; }
    /// The share of the way to ease in `elapsed` seconds, whatever the frame rate. Negative dampening goes all of it.
    static float dampen(float dampening, float elapsed);
    /// The angle within min..max, or else the nearer of the two.
    static float clamp_angle(float angle, float min, float max);
    /// Clockwise from (0, 1).
    static Vec2 DegreesToVector2(float degrees);
    /// Anticlockwise from (0, -1).
    static Vec2 RadianToVector2(float radian);
    static int LEVEL_TO_EXP(int level, std::string_view curve);
    /// The highest layer in the mask, or -1.
    static int GetLayerFromLayerMask(int mask);

    // ---- Texts

    /// "$1,234,567"
    static std::string price(float amount);
    /// "N", "NE" and so on; anything else is 0.
    static float HEADING_TO_DEGREES(std::string_view heading);
    static std::string DEGREES_TO_HEADING(float degrees);
    /// Minutes, seconds and hundredths, "01:23:45"; no time at all is "-".
    static std::string CONVERT_TO_TRACKTIME(float seconds);
    /// "02:05"
    static std::string AUDIO_DURATION(const AudioClip& clip);
    /// What comes before the `underscore_count`th underscore; all of it if there are fewer.
    static std::string STRIP_UNDERSCORE(std::string_view input, int underscore_count);
    static std::string FirstWord(std::string_view input);
    /// "(1, 2, 3)", "1,2" or "1". Throws for a part that is no number.
    static Vec3 STRING_TO_VEC3(std::string_view text);

    // ---- Volumes, in cubic metres. A collider must have the shape that the name says.

    /// Signed, of the tetrahedron between the triangle and the origin.
    static float VOLUME_TRIANGLE(Vec3 p1, Vec3 p2, Vec3 p3);
    static float VOLUME_MESH(const Mesh& mesh);
    static float VOLUME_box(const Collider& box);
    static float VOLUME_sphere(const Collider& sphere);
    static float VOLUME_capsule(const Collider& capsule);

    // ---- Transforms and widgets

    static void zero(Object& object);
    /// Puts `source` under `destination` and at its place, turned as it was.
    static void root(Object& source, Object& destination);
    static void sync(Object& target, Vec3 destination) { target.set_position(destination); }
    static void sync(Object& target, const Object& destination);
    /// Also turns it to face where its top pointed, with `normal` as its up.
    static void sync(Object& target, Vec3 position, Vec3 normal);
    static void LOOKAT(Object& target, const Object& destination, bool inverse);
    /// Turns about the vertical only.
    static void LOOK_AT_Y(Object& source, const Object& target);
    /// Clears the local angles for which `axis` is 0.
    static void ZERO_ROTATION(Object& target, Vec3 axis);
    static Vec2 ScreenToUI(const Rect& canvas, Vec2 screen_point);
    /// Now, and again at the end of the frame.
    static void RebuildLayout(Component& host, Rect& rect);
    static void URL(std::string_view address);

private:
    static void write_save(const std::string& file, const Bytes& bytes);
    static std::optional<Bytes> read_save(const std::string& file);
    static std::string to_base64(std::string_view bytes);
    static Bytes from_base64(std::string_view text);
};

}  // namespace brinehold
