// The actor types the game already reaches by name but does not build yet: the story's cars,
// the child Stan keeps by, what the allies leave in the story's rooms and what the spider
// chases drive. Until a type is registered, "none of it exists": counts are 0, there is no first
// one, nothing is made.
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
    rt::actor* create(rt::world& w, double x, double y) const { return id() < 0 ? nullptr : w.create(id(), x, y); }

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

struct unbuilt {};

}  // namespace core
