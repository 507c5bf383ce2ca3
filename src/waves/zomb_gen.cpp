/*
 * Spawns a wave's enemies from spawners, two of whose three types travel along a path while they
 * do it. The main one runs on timers that it must rearm itself: when a line comes due, it reads
 * the wave from the game controller, picks a kind from that line's table and creates it wherever
 * the spawner then is, while another timer counts its life down. The second keeps fixed rates and
 * kinds until a life timer ends it; the third sends walkers in bursts. kind_in_slot reads the main
 * spawner's tables without spawning anything.
 */
#include "waves/zomb_gen.hpp"

#include <array>
#include <string>
#include <vector>

#include "core/game_logic.hpp"
#include "core/music.hpp"
#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_spider_old{"spider_old"};
const rt::type_ref t_zomb{"zomb"};
const rt::type_ref t_zombcut{"zombcut"};
const rt::type_ref t_runner{"runner"};
const rt::type_ref t_zomdog{"zomdog"};
const rt::type_ref t_coloss{"coloss"};
const rt::type_ref t_exploser{"exploser"};
const rt::type_ref t_zero{"zero"};
const rt::type_ref t_spider1{"spider1"};
const rt::type_ref t_zomb_gen{"zomb_gen"};

// A random time: base + r(spread) frames.
struct frames {
    double base, spread;
    double draw(rt::world& w) const { return base + w.rng().below(spread); }
};

// From a wave on, the four slots a line picks among, each with the same chance.
struct kinds_from {
    double wave;
    std::array<const rt::type_ref*, 4> slots;
};

struct line_data {
    int timer;
    frames first, period;
    std::vector<kinds_from> kinds;  // the highest wave first; the last one holds below them all
};

const line_data walker_line{zomb_gen::walker_timer, {50, 20}, {30, 20},
                             {{2, {&t_zomb, &t_zomb, &t_zombcut, &t_zomb}},
                              {-1e9, {&t_zomb, &t_zomb, &t_zomb, &t_zomb}}}};
const line_data runner_line{zomb_gen::runner_timer, {140, 20}, {120, 20},
                             {{6, {&t_runner, &t_runner, &t_zomdog, &t_zomdog}},
                              {-1e9, {&t_runner, &t_runner, &t_runner, &t_runner}}}};
const line_data heavy_line{zomb_gen::heavy_timer, {580, 20}, {550, 20},
                            {{8, {&t_coloss, &t_zero, &t_exploser, &t_zero}},
                             {4, {&t_coloss, &t_exploser, &t_exploser, &t_coloss}},
                             {-1e9, {&t_coloss, &t_coloss, &t_coloss, &t_coloss}}}};
// kind_in_slot indexes this by the value of spawn_line, so the order here must match that enum.
const line_data* const lines[] = {&walker_line, &runner_line, &heavy_line};

// From wave 10 on, every time the heavy line comes due, one of these follows, cap or no cap.
constexpr double extra_heavy_wave = 10;
const std::array<const rt::type_ref*, 4> extra_heavy_slots{&t_spider1, &t_zero, &t_spider1, &t_zero};
const std::array<const rt::type_ref*, 4> no_slots{};

// The first row the wave reaches wins, hence the highest-first order. Heavy line at wave 5: 8 is
// too high, 4 fits, so coloss and exploser come at even odds.
const std::array<const rt::type_ref*, 4>& slots_for(const line_data& l, double wave) {
    for (const kinds_from& k : l.kinds)
        if (wave >= k.wave) return k.slots;
    return l.kinds.back().slots;
}

// Every slot must be filled, since the pick is dereferenced untested; no_slots must not come here.
const rt::type_ref& pick(rt::world& w, const std::array<const rt::type_ref*, 4>& slots) {
    return *slots[static_cast<std::size_t>(w.rng().irange(0, 3))];
}

double current_wave(rt::world& w) {
    core::game_logic* g = core::controller(w);
    return g ? g->wave : 0;
}

bool under_cap(rt::world& w) { return w.count(t_o_monster) < enemy_cap; }

// Here the pair gives a path speed, not a time.
const frames route_speed{200, 100};

// The fixed-rate spawner's lines: one kind each, the first spawn one period after its creation.
struct fixed_line {
    int timer;
    frames period;
    const rt::type_ref* kind;
};
const fixed_line fixed_lines[] = {{zom_gensav::walker_timer, {60, 20}, &t_zomb},
                                  {zom_gensav::runner_timer, {210, 20}, &t_runner},
                                  {zom_gensav::heavy_timer, {730, 20}, &t_coloss}};
// Long enough for two heavy spawns: the first after 730 to 750 frames, the second by 1460 to 1500.
constexpr double fixed_spawner_life = 1500;

constexpr double burst_walkers = 10;  // the first is spent as the burst begins: nine walkers come
constexpr double burst_gap = 50, burst_rest = 100;
}  // namespace

// Gives an empty name for an extra heavy slot below wave 10; a slot outside 0 to 3 makes at()
// throw.
const char* kind_in_slot(spawn_line line, double wave, int slot) {
    const auto& slots = line == spawn_line::extra_heavy
                            ? (wave >= extra_heavy_wave ? extra_heavy_slots : no_slots)
                            : slots_for(*lines[static_cast<int>(line)], wave);
    const rt::type_ref* kind = slots.at(static_cast<std::size_t>(slot));
    return kind ? kind->name() : "";
}

void start_on_spawner_route(rt::actor& a) {
    // A room may lay its own route; the others share the common one.
    const rt::assets& cat = rt::assets::global();
    const rt::path_info* route = cat.path("spawner_route_" + a.w().room_name());
    int id = route ? route->id : rt::path_id("spawner_route");
    a.path_start(id, route_speed.draw(a.w()), rt::path_end::restart, true);
}

void zomb_gen::on_create() {
    auto& wd = w();
    set_timer(runner_timer, runner_line.first.draw(wd));
    set_timer(walker_timer, walker_line.first.draw(wd));
    set_timer(heavy_timer, heavy_line.first.draw(wd));
    start_on_spawner_route(*this);
    set_timer(tick_timer, 30);
    // Counted in ticks of 30 frames: wave 10 gives 20 ticks, or 600 frames, if neither pause nor
    // cap holds it. The heavy line first comes due after 580 or more, so at wave 9, with 570, it
    // needs such a hold to spawn at all.
    sec = 10 + current_wave(wd);
    if (wd.exists(t_spider_old)) wd.for_each(t_zomb_gen, [](rt::actor& a) { a.remove(); });
}

void zomb_gen::on_timer(int index) {
    auto& wd = w();
    if (index == tick_timer) {
        set_timer(tick_timer, 30);
        // At the cap the spawner's life stands still, so a crowded wave is not cut short.
        if (!core::paused(wd) && under_cap(wd)) sec -= 1;
        return;
    }
    for (const line_data* l : lines) {
        if (l->timer != index) continue;
        const double wave = current_wave(wd);
        if (under_cap(wd) && !core::paused(wd)) create(pick(wd, slots_for(*l, wave)), x, y);
        // Rearmed even when the cap or a pause blocked the spawn, so a blocked enemy is dropped,
        // not queued.
        set_timer(index, l->period.draw(wd));
        if (l == &heavy_line && wave >= extra_heavy_wave && !core::paused(wd)) create(pick(wd, extra_heavy_slots), x, y);
    }
}

void zomb_gen::on_step() {
    if (sec <= 0) remove();
}

void zomb_gen::on_room_start() {
    // The test keeps several spawners in a room from each adding one.
    if (!w().exists(rt::type_of<core::loops_logic>())) w().create<core::loops_logic>(0, 0);
}

void zomb_gen::fields(rt::field_visitor& v) { v.real("sec", sec); }

void zom_gensav::on_create() {
    for (const fixed_line& l : fixed_lines) set_timer(l.timer, l.period.draw(w()));
    start_on_spawner_route(*this);
    set_timer(life_timer, fixed_spawner_life);
}

void zom_gensav::on_timer(int index) {
    if (index == life_timer) {
        remove();
        return;
    }
    for (const fixed_line& l : fixed_lines) {
        if (l.timer != index) continue;
        create(*l.kind, x, y);
        set_timer(index, l.period.draw(w()));
    }
}

void zombiegen::on_create() {
    zonzon = burst_walkers;
    set_timer(burst_timer, burst_rest);
}

// The two timers hand over to each other. After creation the burst starts at frame 100, walkers
// come at 150 to 550, and the check at 600 finds zonzon at 0. If no zomb is left anywhere by then,
// neither timer is rearmed and the spawner stays but falls silent.
void zombiegen::on_timer(int index) {
    if (index == burst_timer) {
        set_timer(walker_timer, burst_gap);
        zonzon -= 1;
    } else if (index == walker_timer) {
        if (zonzon > 0) {
            set_timer(walker_timer, burst_gap);
            spawn_walker();
            zonzon -= 1;
        } else if (w().exists(t_zomb)) {
            // Walkers of the last burst still about: another burst follows.
            zonzon = burst_walkers;
            set_timer(burst_timer, burst_rest);
        }
    }
}

// Walkers appear at the creator's present position, or at the spawner's own when creator is not
// positive or its actor is gone.
void zombiegen::spawn_walker() {
    rt::actor* anchor = creator > 0 ? w().find(static_cast<std::uint64_t>(creator)) : nullptr;
    if (anchor && !anchor->alive()) anchor = nullptr;
    const rt::actor& at = anchor ? *anchor : *this;
    create(t_zomb, at.x, at.y);
}

void zombiegen::fields(rt::field_visitor& v) {
    v.real("zonzon", zonzon);
    v.real("creator", creator);
}

}  // namespace waves
