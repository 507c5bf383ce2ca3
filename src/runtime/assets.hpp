// The asset catalogue: what the game knows of every sprite, sound, font, skeleton and path by
// name, read from the manifests in data/art/ and the paths in data/paths/. Pixels and samples
// are made elsewhere (src/art); the logic needs only sizes, frames, origins, collision boxes,
// sound lengths and skeleton timings, so headless runs behave exactly like windowed ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/math.hpp"

namespace rt {

struct skeleton_data;

struct sprite_info {
    // Beyond these a manifest entry is a slip, refused as it loads rather than filling the
    // memory when it is made: a side larger than a texture page, more frames than an animation
    // could use, or more pixels in all than a few big pictures.
    static constexpr int max_side = 4096, max_frames = 256;
    static constexpr long long max_pixels = 1LL << 24;
    std::string name;
    int id = -1;
    int width = 0, height = 0, frames = 1;
    double origin_x = 0, origin_y = 0;
    box bbox;             // collision box in the sprite's own pixels (top-left at 0, 0)
    double speed = 1;     // default animation speed, frames per game frame
    std::shared_ptr<const nlohmann::json> recipe;  // how src/art draws it
};

struct sound_info {
    static constexpr double max_length = 600;  // seconds: longer is a slip, not a sound
    std::string name;
    int id = -1;
    double length = 1;    // seconds at pitch 1
    bool music = false;   // a tune: streamed on its own voice, never stolen
    std::shared_ptr<const nlohmann::json> recipe;
};

struct font_info {
    std::string name;
    int id = -1;
    std::string face = "DejaVuSans";
    double size = 16;
    bool bold = false;
    std::map<std::uint32_t, std::uint32_t> shows;  // a character drawn as another
};

struct path_info {
    std::string name;
    int id = -1;
    bool closed = false;
    std::vector<std::pair<double, double>> points;
    double length = 0;
};

class assets {
public:
    // Reads every manifest under data_dir/art and every path under data_dir/paths. Throws
    // std::runtime_error naming the file and the problem on a damaged manifest.
    void load(const std::filesystem::path& data_dir);
    // The catalogue the game runs with; loaded once per process.
    static assets& global();
    static const std::filesystem::path& data_dir();
    static void set_data_dir(std::filesystem::path dir);

    const sprite_info* sprite(const std::string& name) const;
    const sound_info* sound(const std::string& name) const;
    const font_info* font(const std::string& name) const;
    const skeleton_data* skeleton(const std::string& name) const;
    const path_info* path(const std::string& name) const;

    const sprite_info& sprite(int id) const { return sprites_.at(static_cast<std::size_t>(id)); }
    const sound_info& sound(int id) const { return sounds_.at(static_cast<std::size_t>(id)); }
    const font_info& font(int id) const { return fonts_.at(static_cast<std::size_t>(id)); }
    const skeleton_data& skeleton(int id) const { return *skeletons_.at(static_cast<std::size_t>(id)); }
    const path_info& path(int id) const { return paths_.at(static_cast<std::size_t>(id)); }

    const std::vector<sprite_info>& sprites() const { return sprites_; }
    const std::vector<sound_info>& sounds() const { return sounds_; }
    const std::vector<font_info>& fonts() const { return fonts_; }
    const std::vector<std::shared_ptr<skeleton_data>>& skeletons() const { return skeletons_; }
    const std::vector<path_info>& paths() const { return paths_; }

    // Adds or replaces entries (tests build tiny catalogues this way).
    int add_sprite(sprite_info s);
    int add_sound(sound_info s);
    int add_font(font_info f);
    int add_skeleton(std::shared_ptr<skeleton_data> s);
    int add_path(path_info p);
    void clear();

private:
    std::vector<sprite_info> sprites_;
    std::vector<sound_info> sounds_;
    std::vector<font_info> fonts_;
    std::vector<std::shared_ptr<skeleton_data>> skeletons_;
    std::vector<path_info> paths_;
    std::map<std::string, int> sprite_ids_, sound_ids_, font_ids_, skeleton_ids_, path_ids_;
};

// Names of assets used by code, resolved on first use. An unknown name is a defect: resolving
// it throws, and a test walks every declared reference to catch it before a player could.
template <class Info>
class asset_ref {
public:
    explicit asset_ref(const char* name);
    const char* name() const { return name_; }
    int id() const;
    const Info& info() const;

    static const std::vector<const asset_ref*>& declared();

private:
    const char* name_;
    mutable int id_ = -1;
    static std::vector<const asset_ref*>& registry_list();
};

using sprite_ref = asset_ref<sprite_info>;
using sound_ref = asset_ref<sound_info>;
using font_ref = asset_ref<font_info>;
using path_ref = asset_ref<path_info>;

// Lookups that throw with a clear message on an unknown name.
int sprite_id(const std::string& name);
int sound_id(const std::string& name);
int font_id(const std::string& name);
int path_id(const std::string& name);
int skeleton_id(const std::string& name);

}  // namespace rt

namespace rt {
using skeleton_ref = asset_ref<skeleton_data>;
}
