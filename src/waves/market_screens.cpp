#include "waves/market_screens.hpp"

#include "runtime/fields.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo2{"solo2"};
}  // namespace

// A shopping player stands still.
void market_screen::on_step() {
    w().for_each(player_, [](rt::actor& p) {
        rt::set_field(p, "walk", 0);
        rt::set_field(p, "run", 0);
    });
}

marketp2::marketp2() : market_screen(t_solo2) {}
turretmarket_p2::turretmarket_p2() : market_screen(t_solo2) {}

}  // namespace waves
