// The spawners of the wave cycle. A wave spawner races along the level's spawner route and, on
// three lines of its own (walkers, runners, heavies), creates enemies where it is, picking the
// kinds by the wave number. It lives 10 + `wave` ticks of 30 frames; at the enemy cap of 40, or
// while the game is paused, its ticks and its spawns stand still. Two more spawners that rooms
// may hold: the fixed-rate spawner and the burst spawner.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

// The enemy cap: lines spawn, and a wave spawner's life runs, only under it.
constexpr int enemy_cap = 40;

// The spawn lines of a wave spawner; the extra heavy is the big spider or tough zombie that
// follows each heavy line's turn from wave 10 on.
enum class spawn_line { walker, runner, heavy, extra_heavy };
// The kind standing in slot 0 to 3 of a line at a wave; each slot has the same chance.
const char* kind_in_slot(spawn_line line, double wave, int slot);

// Starts `a` on the route of the current room's spawners, at a speed of 200 to 300 px a frame,
// from its start again at each end, laid so the route starts where `a` stands.
void start_on_spawner_route(rt::actor& a);

class zomb_gen : public rt::actor {
public:
    static constexpr int walker_timer = 0, runner_timer = 1, heavy_timer = 2, tick_timer = 11;

    double sec = 0;  // ticks of life left

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_room_start() override;
    void fields(rt::field_visitor& v) override;
};

// Walkers, runners and heavies at a fixed rate, for 1500 frames, whatever the wave, the cap or
// a pause.
class zom_gensav : public rt::actor {
public:
    static constexpr int walker_timer = 0, runner_timer = 1, heavy_timer = 2, life_timer = 10;

    void on_create() override;
    void on_timer(int index) override;
};

// Bursts of nine walkers, 50 frames apart, at its anchor; a new burst comes while walkers of the
// last one still live.
class zombiegen : public rt::actor {
public:
    static constexpr int walker_timer = 0, burst_timer = 1;

    double zonzon = 10;  // walkers left in the burst
    double creator = 0;  // the anchor's id; without one the walkers come at the spawner itself

    void on_create() override;
    void on_timer(int index) override;
    void fields(rt::field_visitor& v) override;

private:
    void spawn_walker();
};

}  // namespace waves
