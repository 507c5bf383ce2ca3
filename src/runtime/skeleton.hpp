// Skeletal figures in our own small format: bones, slots, attachments, skins and keyed
// animations with mix times. The logic side (which animation, its time, the end and update
// notifications) runs here, identically headless and windowed; drawing a skeleton expands it
// into sprite commands, so the renderer only ever draws sprites.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "runtime/math.hpp"

namespace rt {

class assets;

struct skel_bone {
    std::string name;
    int parent = -1;
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
};

struct skel_attachment {
    int sprite = -1;
    int frame = 0;
    double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
    colour tint = c_white;
    double alpha = 1;
};

struct skel_slot {
    std::string name;
    int bone = 0;
    std::string attachment;  // the attachment shown at set-up time ("" shows nothing)
};

struct skel_key {
    double t = 0;   // frames
    double a = 0, b = 0;
};

struct skel_bone_timeline {
    int bone = 0;
    std::vector<skel_key> rotate;     // a: degrees added to the set-up rotation
    std::vector<skel_key> translate;  // a, b: offset added to the set-up position
    std::vector<skel_key> scale;      // a, b: factors on the set-up scale
};

struct skel_slot_timeline {
    int slot = 0;
    std::vector<std::pair<double, std::string>> attachment;  // step keys
};

struct skel_animation {
    std::string name;
    double length = 30;  // frames at 30 per second
    std::vector<skel_bone_timeline> bones;
    std::vector<skel_slot_timeline> slots;
};

struct skeleton_data {
    std::string name;
    int id = -1;
    std::vector<skel_bone> bones;  // parents come before children
    std::vector<skel_slot> slots;  // in drawing order
    // skin -> slot index -> attachment name -> attachment; "default" holds the shared parts.
    std::map<std::string, std::map<int, std::map<std::string, skel_attachment>>> skins;
    std::map<std::string, skel_animation> animations;
    double default_mix = 0;  // frames
    std::map<std::pair<std::string, std::string>, double> mixes;
    int mask_sprite = -1;    // collision box of actors that wear this skeleton

    int bone_index(const std::string& n) const;
    int slot_index(const std::string& n) const;
    const skel_animation* animation(const std::string& n) const;
    double mix_time(const std::string& from, const std::string& to) const;

    // Parses our skeleton manifest format; throws std::runtime_error on a bad entry. Sprite
    // names resolve in `catalogue` (the one being loaded), or in the global one.
    static skeleton_data from_json(const std::string& name, const nlohmann::json& j,
                                   const assets* catalogue = nullptr);
};

// The live figure of one actor.
class skeleton_state {
public:
    explicit skeleton_state(const skeleton_data* d);
    const skeleton_data& data() const { return *data_; }

    // Starts an animation from its beginning, mixing from the current one over the mix time.
    // Unknown names are a defect and throw.
    void set_animation(const std::string& name);
    const std::string& animation() const { return anim_; }
    double time() const { return time_; }
    void set_time(double t) { time_ = t; }
    double length() const;

    void set_skin(const std::string& name);
    const std::string& skin() const { return skin_; }
    // A sprite frame worn on a named slot, over whatever the skin shows there.
    void set_slot_attachment(const std::string& slot, const skel_attachment& a);
    void clear_slot_attachment(const std::string& slot);

    // Advances by `speed` frames; returns true when the animation reached its end (and looped).
    bool advance(double speed);

    struct placed {
        int sprite;
        int frame;
        affine xf;  // sprite pixels relative to the sprite's origin -> figure space
        colour tint;
        double alpha;
    };
    // Every visible attachment in drawing order, in figure space (origin at the actor).
    std::vector<placed> pose() const;
    // World transform of a bone in figure space.
    affine bone_transform(const std::string& bone) const;

private:
    struct local { double x, y, rot, sx, sy; };
    void sample(const skel_animation* a, double t, std::vector<local>& out,
                std::vector<std::string>* slot_att) const;
    std::vector<affine> world_bones(std::vector<std::string>& slot_att) const;

    const skeleton_data* data_;
    std::string anim_;
    double time_ = 0;
    std::string prev_anim_;
    double prev_time_ = 0;
    double mix_elapsed_ = 0, mix_length_ = 0;
    std::string skin_ = "default";
    std::map<int, skel_attachment> overrides_;
};

}  // namespace rt
