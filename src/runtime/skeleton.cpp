/*
 * Turns a JSON skeleton description into checked, index-based data and works out the pose of a
 * live figure from it. from_json resolves the names of bones, slots and sprites while loading, so
 * sampling later uses plain indices. A skeleton_state points at that data without owning it, so
 * the data must outlive it, and keeps its own clock, skin and slot overrides. advance moves the
 * clock; pose goes through world_bones and sample to get bone transforms and attachment names,
 * then places a sprite on each slot that shows one. Posing is const and moves no time, so a figure
 * can be posed repeatedly between two advances.
 */
#include "runtime/skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/assets.hpp"

namespace rt {

// Linear search, so of two bones with the same name the first one listed is found. The result is
// -1 for an unknown name, which callers must test before using it as an index.
int skeleton_data::bone_index(const std::string& n) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int skeleton_data::slot_index(const std::string& n) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

const skel_animation* skeleton_data::animation(const std::string& n) const {
    auto it = animations.find(n);
    return it == animations.end() ? nullptr : &it->second;
}

// The pair is directional: a mix set for walk to idle does not apply to idle to walk, which takes
// default_mix unless it has its own entry.
double skeleton_data::mix_time(const std::string& from, const std::string& to) const {
    auto it = mixes.find({from, to});
    return it == mixes.end() ? default_mix : it->second;
}

namespace {
int sprite_in(const assets& catalogue, const std::string& name) {
    const sprite_info* s = catalogue.sprite(name);
    if (!s) throw std::runtime_error("unknown sprite '" + name + "'");
    return s->id;
}

skel_attachment parse_attachment(const nlohmann::json& a, const assets& catalogue) {
    skel_attachment out;
    out.sprite = sprite_in(catalogue, a.at("sprite").get<std::string>());
    const nlohmann::json frame = a.value("frame", nlohmann::json(0));
    const int frames = catalogue.sprite(out.sprite).frames;
    // The range is tested as long long before the value is narrowed to int, so a huge number
    // cannot wrap into a valid frame. A sprite with 4 frames accepts 0 to 3, and 1.0 is refused
    // because it is not an integer in the JSON.
    if (!frame.is_number_integer() || frame.get<long long>() < 0 || frame.get<long long>() >= frames)
        throw std::runtime_error("\"frame\" " + frame.dump() + " is not a frame of sprite '" +
                                 a.at("sprite").get<std::string>() + "' (0 to " + std::to_string(frames - 1) + ")");
    out.frame = frame.get<int>();
    out.x = a.value("x", 0.0);
    out.y = a.value("y", 0.0);
    out.rotation = a.value("rotation", 0.0);
    // "scale" is the fallback for each axis separately: "scale": 2 with "scale_x": 3 gives 3
    // across and 2 down.
    out.scale_x = a.value("scale_x", a.value("scale", 1.0));
    out.scale_y = a.value("scale_y", a.value("scale", 1.0));
    if (a.contains("tint")) {
        const auto& t = a["tint"];
        // Each channel is checked before make_colour, since get<int> alone would accept a fraction
        // or a number outside 0 to 255.
        auto channel = [](const nlohmann::json& c) { return c.is_number_integer() && c.get<long long>() >= 0 && c.get<long long>() <= 255; };
        if (!t.is_array() || t.size() != 3 || !std::all_of(t.begin(), t.end(), channel))
            throw std::runtime_error("\"tint\": " + t.dump() + " is not a colour ([r, g, b] of 0 to 255)");
        out.tint = make_colour(t[0].get<int>(), t[1].get<int>(), t[2].get<int>());
    }
    out.alpha = a.value("alpha", 1.0);
    return out;
}

// Each key is an array: the time, then one or two values. With values = 1 a third element is not
// read and b stays 0. Times may repeat but not go back, because sample_keys takes the first key at
// or after t and relies on that order.
std::vector<skel_key> parse_keys(const nlohmann::json& list, int values) {
    std::vector<skel_key> out;
    for (const auto& k : list) {
        skel_key key;
        key.t = k.at(0).get<double>();
        key.a = k.at(1).get<double>();
        key.b = values > 1 ? k.at(2).get<double>() : 0;
        if (!out.empty() && key.t < out.back().t) throw std::runtime_error("keys out of time order");
        out.push_back(key);
    }
    return out;
}

// Linear between keys; before the first key the first value, after the last the last one.
void sample_keys(const std::vector<skel_key>& keys, double t, double& a, double& b) {
    // With no keys a and b stay untouched, so the caller's starting values act as the neutral
    // pose: 0 for offsets, 1 for factors.
    if (keys.empty()) return;
    if (t <= keys.front().t) {
        a = keys.front().a;
        b = keys.front().b;
        return;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after t closes the segment. With keys (0, 0) and (10, 20), t = 4
        // gives u = 0.4 and a = 8. Where two keys share a time, that exact time yields the earlier
        // one, and the later one counts from just after it, which makes a jump.
        if (t <= keys[i].t) {
            const skel_key& k0 = keys[i - 1];
            const skel_key& k1 = keys[i];
            double u = k1.t > k0.t ? (t - k0.t) / (k1.t - k0.t) : 1;
            a = lerp(k0.a, k1.a, u);
            b = lerp(k0.b, k1.b, u);
            return;
        }
    }
    a = keys.back().a;
    b = keys.back().b;
}
}  // namespace

skeleton_data skeleton_data::from_json(const std::string& name, const nlohmann::json& j, const assets* catalogue) {
    const assets& cat = catalogue ? *catalogue : assets::global();
    skeleton_data d;
    d.name = name;
    for (const auto& b : j.at("bones")) {
        skel_bone bone;
        bone.name = b.at("name").get<std::string>();
        if (b.contains("parent")) {
            // The lookup sees just the bones already read, so a parent listed later, or the bone
            // itself, is refused. This rules out cycles and lets world_bones build the transforms
            // in a single forward pass.
            bone.parent = d.bone_index(b["parent"].get<std::string>());
            if (bone.parent < 0) throw std::runtime_error("bone '" + bone.name + "' names a parent not listed before it");
        }
        bone.x = b.value("x", 0.0);
        bone.y = b.value("y", 0.0);
        bone.rotation = b.value("rotation", 0.0);
        bone.scale_x = b.value("scale_x", 1.0);
        bone.scale_y = b.value("scale_y", 1.0);
        d.bones.push_back(bone);
    }
    if (d.bones.empty()) throw std::runtime_error("a skeleton needs a bone");
    for (const auto& s : j.at("slots")) {
        skel_slot slot;
        slot.name = s.at("name").get<std::string>();
        slot.bone = d.bone_index(s.at("bone").get<std::string>());
        if (slot.bone < 0) throw std::runtime_error("slot '" + slot.name + "' names an unknown bone");
        slot.attachment = s.value("attachment", std::string());
        d.slots.push_back(slot);
    }
    for (auto& [skin, slots] : j.at("skins").items()) {
        auto& out = d.skins[skin];
        for (auto& [slot, atts] : slots.items()) {
            int si = d.slot_index(slot);
            if (si < 0) throw std::runtime_error("skin '" + skin + "' names an unknown slot '" + slot + "'");
            for (auto& [att, a] : atts.items()) out[si][att] = parse_attachment(a, cat);
        }
    }
    // Indexing creates an empty "default" skin if the file has none, so a new state's starting
    // skin exists and set_skin("default") does not throw.
    d.skins["default"];
    for (auto& [an, a] : j.at("animations").items()) {
        skel_animation anim;
        anim.name = an;
        anim.length = a.at("length").get<double>();
        // A positive length is required because advance and world_bones take std::fmod by it, and
        // a zero divisor would give NaN.
        if (anim.length <= 0) throw std::runtime_error("animation '" + an + "' has no length");
        if (a.contains("bones"))
            for (auto& [bn, tl] : a["bones"].items()) {
                skel_bone_timeline t;
                t.bone = d.bone_index(bn);
                if (t.bone < 0) throw std::runtime_error("animation '" + an + "' names an unknown bone '" + bn + "'");
                if (tl.contains("rotate")) t.rotate = parse_keys(tl["rotate"], 1);
                if (tl.contains("translate")) t.translate = parse_keys(tl["translate"], 2);
                if (tl.contains("scale")) t.scale = parse_keys(tl["scale"], 2);
                anim.bones.push_back(std::move(t));
            }
        if (a.contains("slots"))
            for (auto& [sn, keys] : a["slots"].items()) {
                skel_slot_timeline t;
                t.slot = d.slot_index(sn);
                if (t.slot < 0) throw std::runtime_error("animation '" + an + "' names an unknown slot '" + sn + "'");
                for (const auto& k : keys) t.attachment.emplace_back(k.at(0).get<double>(), k.at(1).get<std::string>());
                anim.slots.push_back(std::move(t));
            }
        d.animations.emplace(an, std::move(anim));
    }
    if (j.contains("mix")) {
        for (auto& [k, v] : j["mix"].items()) {
            if (k == "default") {
                d.default_mix = v.get<double>();
                continue;
            }
            // The key is split at its first '>': "walk>idle" has it at 4 and becomes the pair
            // walk, idle. The two names are not compared with the animations, so a misspelt one is
            // stored and never matched.
            auto sep = k.find('>');
            if (sep == std::string::npos) throw std::runtime_error("mix key '" + k + "' is not from>to");
            d.mixes[{k.substr(0, sep), k.substr(sep + 1)}] = v.get<double>();
        }
    }
    if (j.contains("mask")) d.mask_sprite = sprite_in(cat, j["mask"].get<std::string>());
    return d;
}

// ---------------------------------------------------------------- the live figure

skeleton_state::skeleton_state(const skeleton_data* d) : data_(d) {
    // The map is sorted by name, so without an "idle" the alphabetically first animation starts.
    // With no animations anim_ stays empty, and then length gives 0 and advance returns false.
    if (!d->animations.empty()) anim_ = d->animations.begin()->first;
    if (d->animations.count("idle")) anim_ = "idle";
}

void skeleton_state::set_animation(const std::string& name) {
    if (!data_->animation(name))
        throw std::runtime_error("skeleton '" + data_->name + "' has no animation '" + name + "'");
    // Asking for the running animation changes nothing, so calling this every step does not
    // restart it.
    if (name == anim_) return;
    // The old name and time must be saved, and the mix time looked up, before anim_ and time_ are
    // overwritten. Just one outgoing animation is remembered, so a switch in the middle of a mix
    // replaces the earlier one.
    prev_anim_ = anim_;
    prev_time_ = time_;
    mix_length_ = data_->mix_time(anim_, name);
    mix_elapsed_ = 0;
    anim_ = name;
    time_ = 0;
}

double skeleton_state::length() const {
    const skel_animation* a = data_->animation(anim_);
    return a ? a->length : 0;
}

void skeleton_state::set_skin(const std::string& name) {
    if (!data_->skins.count(name))
        throw std::runtime_error("skeleton '" + data_->name + "' has no skin '" + name + "'");
    skin_ = name;
}

void skeleton_state::set_slot_attachment(const std::string& slot, const skel_attachment& a) {
    int s = data_->slot_index(slot);
    if (s < 0) throw std::runtime_error("skeleton '" + data_->name + "' has no slot '" + slot + "'");
    overrides_[s] = a;
}

// An unknown slot gives index -1, which is never a key in overrides_, so the call then does
// nothing instead of throwing.
void skeleton_state::clear_slot_attachment(const std::string& slot) { overrides_.erase(data_->slot_index(slot)); }

bool skeleton_state::advance(double speed) {
    const skel_animation* a = data_->animation(anim_);
    if (!a || speed <= 0) return false;
    time_ += speed;
    // The outgoing animation's clock runs only while the mix lasts; world_bones stops reading it
    // once mix_elapsed_ reaches mix_length_.
    if (mix_length_ > 0 && mix_elapsed_ < mix_length_) {
        mix_elapsed_ += speed;
        prev_time_ += speed;
    }
    if (time_ >= a->length) {
        // The overshoot is carried into the next round: length 30, time 29.5 and speed 1 give
        // 30.5, then 0.5. A step spanning several lengths still reports a single end.
        time_ = std::fmod(time_, a->length);
        return true;
    }
    return false;
}

// Starts from the set-up pose and applies the animation on top: rotation and position are added,
// scale is multiplied. Bones without a timeline keep their set-up values, and a null animation
// gives the set-up pose alone.
void skeleton_state::sample(const skel_animation* a, double t, std::vector<local>& out,
                            std::vector<std::string>* slot_att) const {
    out.resize(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const skel_bone& b = data_->bones[i];
        out[i] = {b.x, b.y, b.rotation, b.scale_x, b.scale_y};
    }
    if (!a) return;
    for (const auto& tl : a->bones) {
        local& l = out[static_cast<std::size_t>(tl.bone)];
        double r = 0, unused = 0, tx = 0, ty = 0, sx = 1, sy = 1;
        sample_keys(tl.rotate, t, r, unused);
        sample_keys(tl.translate, t, tx, ty);
        sample_keys(tl.scale, t, sx, sy);
        l.rot += r;
        l.x += tx;
        l.y += ty;
        l.sx *= sx;
        l.sy *= sy;
    }
    if (slot_att)
        for (const auto& st : a->slots) {
            // Attachments switch in steps. The last listed key with a time at or before t wins,
            // and before the first key the name already in slot_att, the set-up one, remains.
            std::string cur = (*slot_att)[static_cast<std::size_t>(st.slot)];
            for (const auto& [kt, name] : st.attachment)
                if (kt <= t) cur = name;
            (*slot_att)[static_cast<std::size_t>(st.slot)] = cur;
        }
}

std::vector<affine> skeleton_state::world_bones(std::vector<std::string>& slot_att) const {
    slot_att.resize(data_->slots.size());
    for (std::size_t i = 0; i < data_->slots.size(); ++i) slot_att[i] = data_->slots[i].attachment;
    std::vector<local> cur;
    sample(data_->animation(anim_), time_, cur, &slot_att);
    if (mix_length_ > 0 && mix_elapsed_ < mix_length_ && !prev_anim_.empty()) {
        // Cross-fade from the pose the previous animation had reached.
        // The animation being left keeps playing through the mix, looping as it always does:
        // a walk fading into an idle does not freeze on the walk's last key.
        std::vector<local> prev;
        const skel_animation* from = data_->animation(prev_anim_);
        // Null is passed for the slots, so attachment names come from the new animation at once
        // while the bones still blend.
        sample(from, from ? std::fmod(prev_time_, from->length) : prev_time_, prev, nullptr);
        // u runs from 0, the old pose, towards 1, the new one: 4 frames into a mix of 10 gives
        // 0.4, so x going from 0 to 5 stands at 2.
        double u = mix_elapsed_ / mix_length_;
        for (std::size_t i = 0; i < cur.size(); ++i) {
            cur[i].x = lerp(prev[i].x, cur[i].x, u);
            cur[i].y = lerp(prev[i].y, cur[i].y, u);
            cur[i].rot = prev[i].rot + angle_difference(cur[i].rot, prev[i].rot) * u;
            cur[i].sx = lerp(prev[i].sx, cur[i].sx, u);
            cur[i].sy = lerp(prev[i].sy, cur[i].sy, u);
        }
    }
    std::vector<affine> w(data_->bones.size());
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        const local& l = cur[i];
        affine m = affine::translate(l.x, l.y) * affine::rotate(l.rot) * affine::scale(l.sx, l.sy);
        int p = data_->bones[i].parent;
        // The parent's transform is already finished here because its index is lower than the
        // child's.
        w[i] = p >= 0 ? w[static_cast<std::size_t>(p)] * m : m;
    }
    return w;
}

std::vector<skeleton_state::placed> skeleton_state::pose() const {
    std::vector<std::string> slot_att;
    std::vector<affine> bones = world_bones(slot_att);
    std::vector<placed> out;
    out.reserve(data_->slots.size());
    auto skin_find = [&](const std::string& skin, int slot, const std::string& att) -> const skel_attachment* {
        auto s = data_->skins.find(skin);
        if (s == data_->skins.end()) return nullptr;
        auto sl = s->second.find(slot);
        if (sl == s->second.end()) return nullptr;
        auto a = sl->second.find(att);
        return a == sl->second.end() ? nullptr : &a->second;
    };
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        int si = static_cast<int>(i);
        const skel_attachment* a = nullptr;
        auto ov = overrides_.find(si);
        // An override wins over the skin and also over an empty attachment name. One whose sprite
        // is negative therefore hides the slot, since the test below skips it.
        if (ov != overrides_.end()) {
            a = &ov->second;
        } else if (!slot_att[i].empty()) {
            a = skin_find(skin_, si, slot_att[i]);
            // A skin needs to hold just the parts it changes; whatever it lacks comes from
            // "default".
            if (!a) a = skin_find("default", si, slot_att[i]);
        }
        if (!a || a->sprite < 0) continue;
        affine xf = bones[static_cast<std::size_t>(data_->slots[i].bone)] * affine::translate(a->x, a->y) *
                    affine::rotate(a->rotation) * affine::scale(a->scale_x, a->scale_y);
        out.push_back({a->sprite, a->frame, xf, a->tint, a->alpha});
    }
    return out;
}

// Computes every bone, mix included, on each call, so the result matches what pose would use at
// the same moment.
affine skeleton_state::bone_transform(const std::string& bone) const {
    int b = data_->bone_index(bone);
    if (b < 0) throw std::runtime_error("skeleton '" + data_->name + "' has no bone '" + bone + "'");
    std::vector<std::string> slot_att;
    return world_bones(slot_att)[static_cast<std::size_t>(b)];
}

}  // namespace rt
