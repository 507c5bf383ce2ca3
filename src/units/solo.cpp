#include "units/solo.hpp"

#include "core/game_logic.hpp"
#include "runtime/world.hpp"

namespace units {

void solo::on_create() {
    if (core::game_logic* g = core::controller(w())) control = g->control;
    w().create<stop_snd_endwave>(0, 0);
}

void solo::fields(rt::field_visitor& v) {
    v.real("wap", wap);
    v.real("shoot", shoot);
    v.real("control", control);
}

void solo2::fields(rt::field_visitor& v) {
    v.real("wap", wap);
    v.real("shoot", shoot);
}

}  // namespace units
