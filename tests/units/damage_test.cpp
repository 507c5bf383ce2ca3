// Player 1 hurt and fallen: contact damage by its gap to the nearest enemy, the hurt pulse, the
// blast zone, the infection ticks, the pause, its death by mode, the kit a death leaves behind, a
// room change that kills nobody, and its part of the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "runtime/assets.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;
using player_test::sprite_in;
using player_test::text_at;

// Player 1 alone in a level, with a standing enemy whose box lies `gap` px right of its own.
struct hurt_room : level_room {
    // The comma expression registers the standing enemy's type before the base builds the room,
    // since a base is constructed ahead of anything in the body. The default gap of 1e6 means no
    // enemy at all: one is made only below 1e5.
    explicit hurt_room(double gap = 1e6, std::vector<rt::placed_actor> more = {})
        : level_room((player_test::register_standing_enemy(), with_solo(std::move(more)))) {
        if (gap < 1e5) {
            // The enemy is placed by its centre, so 8 px, half its width, is added to the gap.
            // Sharing the vertical middle of player 1's box leaves the gap purely horizontal.
            const rt::box b = p1()->bbox();
            enemy = create("t_standing_enemy", b.right + 8 + gap, (b.top + b.bottom) / 2);
        }
    }
    static std::vector<rt::placed_actor> with_solo(std::vector<rt::placed_actor> more) {
        // Player 1 goes in front, so it stands ahead of whatever a test adds.
        more.insert(more.begin(), {"solo", 750, 750});
        return more;
    }
    double life() { return p1()->kit.life; }
    int started(const std::string& name) {
        // Taking the list also empties it: a count covers only the sounds started since the last
        // call, and a bare take_started() before an event discards the earlier ones.
        auto s = w().sound().take_started();
        return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const rt::started_sound& x) { return x.name == name; }));
    }
    rt::handle<> enemy;
};

// The life bar: the pass's only 30-wide line.
const rt::cmd_line* bar_in(const std::vector<rt::draw_cmd>& pass) {
    // Returns the first match, or null when the pass has no such line; tests that read the bar
    // assert on it first, and the pause test expects the null.
    for (const auto& c : pass)
        if (const auto* l = std::get_if<rt::cmd_line>(&c))
            if (l->width == 30) return l;
    return nullptr;
}

}  // namespace

// The loss is flat, not scaled by distance: 9.9 px costs the same 1.3 as touching, and exactly 10
// px costs nothing.
TEST(solo_damage, contact_costs_1_3_life_a_frame_below_a_10_px_gap) {
    struct row { double gap; double loss; };
    for (const row& c : {row{0, 1.3}, row{5, 1.3}, row{9.9, 1.3}, row{10, 0}, row{40, 0}}) {
        hurt_room r(c.gap);
        // Checks the placement itself first, so that a wrong loss below can't come from an enemy
        // standing at another distance.
        ASSERT_NEAR(r.w().gap_to(*r.p1(), player_test::type("o_monster")), c.gap, 1e-9);
        r.frames(1);
        EXPECT_NEAR(100 - r.life(), c.loss, 1e-9) << "gap " << c.gap;
        EXPECT_EQ(r.count("blood"), c.loss > 0 ? 1 : 0) << "a drop of blood with each wound, gap " << c.gap;
    }
}

TEST(solo_damage, full_life_lasts_77_frames_of_contact_and_the_death_comes_in_the_next_end_of_frame) {
    hurt_room r(0);
    // 76 wounds take 98.8 and leave 1.2. The 77th brings life to -0.1, yet player 1 is still there
    // after that frame and goes only in the 78th.
    r.frames(76);
    EXPECT_NEAR(r.life(), 100 - 76 * 1.3, 1e-9);
    r.frames(1);
    ASSERT_EQ(r.count("solo"), 1) << "life below 0 is tested at the start of the next end of frame";
    EXPECT_LT(r.life(), 0);
    r.frames(1);
    EXPECT_EQ(r.count("solo"), 0);
    EXPECT_EQ(r.count("blood_floor"), 1);
}

TEST(solo_damage, a_walker_at_its_side_hurts_it_every_frame) {
    hurt_room r;
    r.create("zomb", 800, 750);
    r.frames(20);
    // Losing more than 13 in 20 frames takes at least 11 wounds at 1.3 each, which leaves the
    // walker up to 9 frames to cover the distance.
    EXPECT_LT(r.life(), 100 - 10 * 1.3) << "the walker closes in and stays";
    const double before = r.life();
    r.frames(1);
    EXPECT_NEAR(before - r.life(), 1.3, 1e-9);
}

TEST(solo_damage, contact_shakes_and_rumbles_once_every_10_frames) {
    hurt_room r(0);
    // A shake lasts several frames and would be met again in each, so ids are collected: 30 frames
    // of contact must give three different ones.
    std::set<std::uint64_t> shakes;
    for (int f = 0; f < 30; ++f) {
        r.frames(1);
        if (rt::actor* c = r.first("cam_choc")) shakes.insert(c->id());
    }
    EXPECT_EQ(shakes.size(), 3u);
    // The rumble pulses come with the shakes, at the room origin.
    hurt_room q(0);
    // A new room makes this the first frame of contact, when the first shake and its pulse appear
    // together.
    q.frames(1);
    ASSERT_EQ(q.count("o_vibrap1b"), 1);
    EXPECT_EQ(q.first("o_vibrap1b")->x, 0);
    EXPECT_EQ(q.first("cam_choc")->y, 0);
    // Six frames in, the first pulse has ended and the second shake is not yet due.
    q.frames(5);
    EXPECT_EQ(q.count("o_vibrap1b"), 0) << "no second pulse while the shake lasts";
}

TEST(solo_damage, a_blast_zone_takes_10_ends_and_rings_the_ears_unless_they_ring) {
    hurt_room r;
    r.frames(1);
    r.w().sound().take_started();
    r.create("o_zonebomb", 750, 750);
    r.frames(1);
    EXPECT_NEAR(r.life(), 90, 1e-9);
    EXPECT_EQ(r.count("o_zonebomb"), 0) << "the first to touch it takes it all";
    EXPECT_EQ(r.started("accouph"), 1);
    // Two zones at once each take their own 10, so 90 falls to 70 in a single frame.
    r.create("o_zonebomb", 750, 750);
    r.create("o_zonebomb", 750, 750);
    r.frames(1);
    EXPECT_NEAR(r.life(), 70, 1e-9);
    EXPECT_EQ(r.started("accouph"), 0) << "still ringing";
}

TEST(solo_damage, the_infection_takes_1_life_every_30_frames_in_the_infection_mode_only) {
    struct row { double mode; int frames; double life; };
    // 29 and 30 frames stand on either side of the first tick, and 90 frames hold three. Modes 1
    // and 4 lose nothing over the same time.
    for (const row& c : {row{2, 29, 100}, row{2, 30, 99}, row{2, 90, 97}, row{1, 90, 100}, row{4, 90, 100}}) {
        hurt_room r;
        r.g().mode = c.mode;
        r.frames(c.frames);
        EXPECT_NEAR(r.life(), c.life, 1e-9) << "mode " << c.mode << " after " << c.frames;
    }
    // 100 life lasts 3000 frames; the fallen player rises as a walker.
    hurt_room r;
    r.g().mode = 2;
    // No wave comes: only the infection may take its life.
    for (int i = 0; i < 2999; ++i) {
        // Cleared before every frame, so that neither a wave nor a stray walker can add a wound to
        // the count.
        r.w().for_each(player_test::type("zomb_gen"), [](rt::actor& a) { a.remove(); });
        r.w().for_each(player_test::type("o_monster"), [](rt::actor& a) { a.remove(); });
        r.frames(1);
    }
    ASSERT_EQ(r.count("solo"), 1);
    EXPECT_EQ(r.count("zomb"), 0);
    // The hundredth tick falls in frame 3000 and takes the last point, and the fall follows in
    // that same frame, where a contact wound waits for the next one. Nothing is cleared this time,
    // so the walker counted is the risen player, at its own x.
    r.frames(1);
    EXPECT_EQ(r.count("solo"), 0);
    EXPECT_EQ(r.count("zomb"), 1);
    EXPECT_EQ(r.first("zomb")->x, 750);
}

TEST(solo_damage, the_pause_holds_the_losses_but_not_the_death_test_nor_the_infection_clock) {
    hurt_room r(0);
    r.g().mode = 2;
    r.create("o_pause", 0, 0);
    // Long enough for the tick of frame 30 to come due inside the pause, where it must take
    // nothing.
    r.frames(45);
    EXPECT_EQ(r.life(), 100);
    r.w().for_each(player_test::type("o_pause"), [](rt::actor& a) { a.remove(); });
    r.frames(1);
    EXPECT_NEAR(r.life(), 100 - 1.3, 1e-9);
    r.frames(14);  // the tick kept its 30-frame rhythm through the pause: it falls at frame 60
    // 15 wounds take 19.5 and the tick 1, which leaves 79.5. A clock stopped by the pause would
    // have counted only 15 of its 30 frames here and taken nothing.
    EXPECT_NEAR(r.life(), 100 - 15 * 1.3 - 1, 1e-9);

    hurt_room dying;
    dying.create("o_pause", 0, 0);
    // Exactly 0 is already fatal, and the pause does not put the death off.
    dying.p1()->kit.life = 0;
    dying.frames(1);
    EXPECT_EQ(dying.count("solo"), 0);
}

TEST(solo_damage, its_death_takes_the_sticks_screens_and_probe_and_leaves_its_body) {
    struct row { double story, mode; int game_over_at_once; int zombies; };
    for (const row& c : {row{0, 1, 0, 0}, row{1, 1, 1, 0}, row{0, 2, 0, 1}}) {
        hurt_room r(1e6, {{"next_wave_in"}});
        r.g().story = c.story;
        r.g().mode = c.mode;
        r.frames(1);
        r.create("market_p1", 750, 750);
        r.create("turretmarket_p1", 750, 750);
        r.create("o_cross", 750, 750);
        // Both sticks must exist before the fall, or finding none afterwards would prove nothing.
        ASSERT_EQ(r.count("o_stick_L") + r.count("o_stick_R"), 2);
        r.w().sound().take_started();
        // Life is set directly, with no enemy near, so the 25 drops counted below all come from
        // the death and none from a wound.
        r.p1()->kit.life = -3;
        r.frames(1);
        const std::string what = "story " + std::to_string(c.story) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(r.count("solo"), 0) << what;
        EXPECT_EQ(r.count("o_stick_L") + r.count("o_stick_R"), 0) << what;
        EXPECT_EQ(r.count("market_p1") + r.count("turretmarket_p1") + r.count("o_cross"), 0) << what;
        EXPECT_EQ(r.count("blood_floor"), 1) << what;
        EXPECT_EQ(r.count("blood"), 25) << what;
        EXPECT_EQ(r.started("hero_die_snd"), 1) << what;
        EXPECT_EQ(r.count("zomb"), c.zombies) << what;
        EXPECT_EQ(r.count("o_dead_txt"), c.game_over_at_once) << what;
        // The last player's stain brings the screen 100 frames on; the story's came at once and
        // stays the only one.
        r.frames(100);
        EXPECT_EQ(r.count("o_dead_txt"), 1) << what;
    }
}

TEST(solo_damage, a_death_keeps_nothing_and_a_room_change_kills_nobody) {
    // Fallen: the next room reads the kit of the last room end.
    {
        hurt_room r;
        r.p1()->kit.frag = 1;
        r.p1()->kit.life = 0;
        r.frames(1);
        ASSERT_EQ(r.count("solo"), 0);
        r.w().goto_next_room();
        r.frames(1);
        // Neither the 1 nor the 0 set above comes through: the controller still has 100 life and 5
        // grenades.
        EXPECT_EQ(r.g().j1.life, 100);
        EXPECT_EQ(r.g().j1.frag, 5);
    }
    // Dropped with its room, even in the infection mode and at 0 life: no stain, no cry, no
    // walker, no screen; its kit goes back to the controller.
    hurt_room r(0);
    r.g().mode = 2;
    r.g().story = 1;
    r.frames(1);
    r.p1()->kit.life = 0;
    r.p1()->kit.frag = 2;
    r.w().sound().take_started();
    r.w().change_room_now("t_after");  // before the next end of frame could test its life
    EXPECT_EQ(r.w().room_name(), "t_after");
    EXPECT_EQ(r.started("hero_die_snd"), 0);
    for (const char* t : {"blood_floor", "zomb", "o_dead_txt", "blood"}) EXPECT_EQ(r.count(t), 0) << t;
    // Here player 1 still existed when the room ended, so its 2 is handed back, unlike the fallen
    // player above.
    EXPECT_EQ(r.g().j1.frag, 2);
}

TEST(solo_hud, draws_life_icons_ammunition_counts_and_level_in_its_corner) {
    hurt_room r;
    r.g().level = 7;
    r.p1()->kit.life = 50;
    r.frames(1);
    // The HUD is split over two passes: frame, icons, bar and ammunition in the first, the
    // throwable's count and the level in the second. A lookup in the wrong one finds null.
    const auto& main = r.w().lists().overlay[1];
    const auto& end = r.w().lists().overlay[2];

    const rt::cmd_sprite* frame = sprite_in(main, "spr_athss1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->xf.tx, 0);
    const rt::cmd_sprite* icon = sprite_in(main, "spr_ath1");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->frame, 0) << "the grenade";
    const rt::cmd_sprite* gun = sprite_in(main, "spr_hud_weapons1");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->frame, 0);
    EXPECT_EQ(gun->xf.tx, 91);
    EXPECT_EQ(gun->xf.ty, 69);

    const rt::cmd_line* bar = bar_in(main);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->x1, 25);
    EXPECT_EQ(bar->x2, 25 + 164);
    EXPECT_EQ(bar->y1, 40);
    EXPECT_EQ(bar->y2, 40);
    // Red is the low byte of a colour, so 255 is full red; the 32768 expected in the next test is
    // 128 in the second byte, green.
    EXPECT_EQ(bar->col, 255u) << "red outside the infection mode";

    const rt::cmd_text* ammo = text_at(main, 110, 78);
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->text, "²") << "the endless rifle";
    EXPECT_EQ(ammo->h, rt::halign::left);
    EXPECT_EQ(ammo->font, rt::font_id("font2"));
    const rt::cmd_text* count = text_at(end, 75, 78);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "5");
    EXPECT_EQ(count->h, rt::halign::right);
    const rt::cmd_text* lvl = text_at(end, 270, 70);
    ASSERT_NE(lvl, nullptr);
    // The level is padded to two characters, hence two spaces before the 7 and one before a 30.
    EXPECT_EQ(lvl->text, "LVL  7");
    EXPECT_EQ(lvl->alpha, 0.5);
    EXPECT_EQ(lvl->col, rt::c_white);
}

TEST(solo_hud, follows_the_weapon_the_throwable_the_mode_and_the_story) {
    // A null lvl means that no level line is expected.
    struct row { double wap, ammo, gretype, mode, story, level; const char* ammo_text; const char* count; const char* lvl; rt::colour bar; };
    const row rows[] = {
        {3, 42, 2, 1, 0, 30, "42", "4", "LVL 30", 255},
        {11, 7, 3, 2, 0, 1, "7", "2", "LVL  1", 32768},
        {6, 0, 1, 1, 1, 12, "0", "5", nullptr, 255},
    };
    for (const row& c : rows) {
        hurt_room r;
        r.g().mode = c.mode;
        r.g().story = c.story;
        r.g().level = c.level;
        auto* p = r.p1();
        p->wap = c.wap;
        // Weapons count from 1 and their ammunition slots from 0: weapon 3 keeps its 42 in
        // wapb[2]. The icon frames below are one less than their numbers for the same reason.
        p->kit.wapb[static_cast<std::size_t>(c.wap) - 1] = c.ammo;
        p->gretype = c.gretype;
        // The counts differ on purpose: 5 grenades by default, 4 mines, 2 gaz. Showing the wrong
        // throwable's count would fail its row.
        p->kit.mine = 4;
        p->kit.gaz = 2;
        r.frames(1);
        const auto& main = r.w().lists().overlay[1];
        const auto& end = r.w().lists().overlay[2];
        ASSERT_NE(sprite_in(main, "spr_ath1"), nullptr);
        EXPECT_EQ(sprite_in(main, "spr_ath1")->frame, c.gretype - 1);
        ASSERT_NE(sprite_in(main, "spr_hud_weapons1"), nullptr);
        EXPECT_EQ(sprite_in(main, "spr_hud_weapons1")->frame, c.wap - 1);
        ASSERT_NE(bar_in(main), nullptr);
        EXPECT_EQ(bar_in(main)->col, c.bar) << "green in the infection mode";
        ASSERT_NE(text_at(main, 110, 78), nullptr);
        EXPECT_EQ(text_at(main, 110, 78)->text, c.ammo_text);
        ASSERT_NE(text_at(end, 75, 78), nullptr);
        EXPECT_EQ(text_at(end, 75, 78)->text, c.count);
        const rt::cmd_text* lvl = text_at(end, 270, 70);
        // Compares presence both ways, so a line that shows during the story fails as much as one
        // missing outside it.
        EXPECT_EQ(lvl != nullptr, c.lvl != nullptr) << "the level line shows outside the story only";
        // EXPECT does not stop the test, so both pointers are checked again before use.
        if (lvl && c.lvl) {
            EXPECT_EQ(lvl->text, c.lvl);
        }
    }
}

TEST(solo_hud, nothing_shows_while_paused) {
    hurt_room r;
    r.create("o_pause", 0, 0);
    r.frames(1);
    // These lookups use the same names and positions as the tests above, which prove that they
    // find something when unpaused. If the HUD moves, change them together, or this test passes by
    // looking in the wrong place.
    for (const char* s : {"spr_athss1", "spr_ath1", "spr_hud_weapons1"}) EXPECT_EQ(sprite_in(r.w().lists().overlay[1], s), nullptr) << s;
    EXPECT_EQ(bar_in(r.w().lists().overlay[1]), nullptr);
    EXPECT_EQ(text_at(r.w().lists().overlay[2], 75, 78), nullptr);
    EXPECT_EQ(text_at(r.w().lists().overlay[2], 270, 70), nullptr);
}
