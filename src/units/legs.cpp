#include "units/legs.hpp"

#include "core/pause.hpp"
#include "runtime/registry.hpp"
#include "runtime/world.hpp"
#include "units/weapons.hpp"

namespace units {

namespace {
const rt::sprite_ref spr_leg_solo{"spr_leg_solo"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_IA_2{"IA_2"};
const rt::type_ref t_stan_fight{"stan_fight"};
const rt::type_ref t_phil_fight{"phil_fight"};
const rt::sound_ref step1{"step1"};
// Under the figure it belongs to.
constexpr double legs_depth = 10;
}  // namespace

legs::legs(const rt::type_ref& owner, const rt::sprite_ref& picture, double dy, shown when)
    : who(owner.name()), owner_(owner), picture_(picture), dy_(dy), when_(when) {}

void legs::on_create() {
    depth = legs_depth;
    set_sprite(picture_.id());
    image_speed = 0;
}

// At the end of the frame, so the legs stand under their owner after its motion and wall slides.
void legs::on_end_step() {
    rt::actor* owner = w().first(owner_);
    if (!owner) {
        remove();
        return;
    }
    image_angle = owner->image_angle;
    x = owner->x;
    y = owner->y + dy_;
    // The touch stick's walk flag is written while drawing and the owner's update sets it again
    // from its keys, so a unit pushed by the stick counts as walking by its motion.
    const bool walking = rt::approx(rt::field_or(*owner, "walk", 0), 1) || owner->speed != 0;
    image_speed = walking ? 1 : 0;
}

// The legs have no collision box: their picture's extent is what must meet the view.
bool legs::picture_in_view() const {
    const rt::sprite_info& s = rt::assets::global().sprite(sprite_index);
    const rt::view_state& v = w().view();
    const double left = x - s.origin_x, top = y - s.origin_y;
    return left <= v.x + v.w && left + s.width >= v.x && top <= v.y + v.h && top + s.height >= v.y;
}

// The legs' picture faces right, so it turns to the owner's facing, not to its figure's rotation.
void legs::on_draw(rt::canvas& c) {
    if (when_ != shown::always && core::paused(w())) return;
    if (when_ == shown::in_play && !picture_in_view()) return;
    c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, facing_of(*this), image_blend, image_alpha);
}

void legs::fields(rt::field_visitor& v) { v.text("who", who); }

void footstep(rt::world& w, double gain) {
    auto& snd = w.sound();
    snd.set_pitch(step1.id(), w.rng().choose({0.6, 0.8, 1.0, 1.2, 1.4}));
    snd.set_gain(step1.id(), gain);
    snd.play(step1.id(), 5, false);
}

leg_solo::leg_solo() : legs(t_solo, spr_leg_solo, 6, shown::always) {}
leg_solo2::leg_solo2() : legs(t_solo2, spr_leg_solo, 6, shown::always) {}
leg_ia::leg_ia() : legs(t_IA_2, spr_leg_solo, 0, shown::in_play) {}
leg_stan::leg_stan() : legs(t_stan_fight, spr_leg_solo, 0, shown::in_play_anywhere) {}
leg_phil::leg_phil() : legs(t_phil_fight, spr_leg_solo, 0, shown::in_play_anywhere) {}

}  // namespace units
