// The actor types the game already reaches by name but does not build yet: the story's cars and
// cinematic camera, the prologue's grenade lesson, the president the mate guards, the spider boss
// and what the allies leave in the story's rooms. Until a type is registered, "none of it
// exists": counts are 0, there is no first one, nothing is made.
//
// This list is the only place such a name is written (the constructor is private to it), and a
// test fails as soon as one of them is registered. When you build one of these types, write its
// uses as `rt::type_ref` and delete its line here.
#pragma once

#include <vector>

#include "runtime/registry.hpp"
#include "runtime/world.hpp"

namespace core {

class unbuilt_type {
public:
    unbuilt_type(const unbuilt_type&) = delete;
    unbuilt_type& operator=(const unbuilt_type&) = delete;

    // -1 while no such type is registered.
    rt::type_id id() const {
        if (id_ < 0) id_ = rt::registry::global().find(name_);
        return id_;
    }
    const char* name() const { return name_; }
    int count(const rt::world& w) const { return id() < 0 ? 0 : w.count(id()); }
    rt::actor* first(const rt::world& w) const { return id() < 0 ? nullptr : w.first(id()); }
    template <class F>
    void for_each(const rt::world& w, F&& fn) const {
        if (id() >= 0) w.for_each(id(), fn);
    }

    // Every entry of the list.
    static const std::vector<const unbuilt_type*>& all() { return entries(); }

private:
    friend struct unbuilt;
    explicit unbuilt_type(const char* name) : name_(name) { entries().push_back(this); }
    static std::vector<const unbuilt_type*>& entries() {
        static std::vector<const unbuilt_type*> list;
        return list;
    }
    const char* name_;
    mutable rt::type_id id_ = -1;
};

struct unbuilt {
    static inline const unbuilt_type car_player{"car_player"};
    static inline const unbuilt_type car_player2{"car_player2"};
    static inline const unbuilt_type cam_cine{"cam_cine"};
    static inline const unbuilt_type lets_frag_tuto{"lets_frag_tuto"};
    static inline const unbuilt_type vip{"vip"};
    static inline const unbuilt_type spiderboss{"spiderboss"};
    static inline const unbuilt_type mission_logic5{"mission_logic5"};
    static inline const unbuilt_type phil{"phil"};
    static inline const unbuilt_type o_johnn_creep{"o_johnn_creep"};
    // What the dark levels light: the flare, the road's barrels, the three turrets, the
    // instructor and the training course's green box.
    static inline const unbuilt_type fumi{"fumi"};
    static inline const unbuilt_type barrel_scroll{"barrel_scroll"};
    static inline const unbuilt_type tower_ia{"tower_ia"};
    static inline const unbuilt_type tower_pomp{"tower_pomp"};
    static inline const unbuilt_type tower_fire{"tower_fire"};
    static inline const unbuilt_type colo_tuto{"colo_tuto"};
    static inline const unbuilt_type tuo_crate_next{"tuo_crate_next"};
};

}  // namespace core
