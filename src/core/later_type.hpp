// A type of a later part of the game (a story car, the cinematic camera) that the game core
// reaches by name while that part may not be built into the registry yet. Unlike rt::type_ref an
// unknown name is no defect here: it reads as "none of it exists".
#pragma once

#include "runtime/registry.hpp"
#include "runtime/world.hpp"

namespace core {

class later_type {
public:
    constexpr explicit later_type(const char* name) : name_(name) {}
    // -1 while no such type is registered.
    rt::type_id id() const {
        if (id_ < 0) id_ = rt::registry::global().find(name_);
        return id_;
    }
    const char* name() const { return name_; }
    rt::actor* first(const rt::world& w) const { return id() < 0 ? nullptr : w.first(id()); }
    template <class F>
    void for_each(const rt::world& w, F&& fn) const {
        if (id() >= 0) w.for_each(id(), fn);
    }

private:
    const char* name_;
    mutable rt::type_id id_ = -1;
};

}  // namespace core
