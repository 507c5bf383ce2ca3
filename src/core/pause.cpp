/*
 * Looks the overlay up on each call, so no pause flag is stored.
 */
#include "core/pause.hpp"

namespace core {

namespace {
const rt::type_ref t_o_pause{"o_pause"};
}  // namespace

bool paused(const rt::world& w) { return w.exists(t_o_pause); }

}  // namespace core
