// The notices: each one's lifetime, place, text in both languages and sound; the refusals, drawn
// only beside their player's open market screen; the banners that replace one another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/draw.hpp"
#include "waves/waves_fixture.hpp"

namespace {

using waves_test::wave_room;

// The main pass's texts of the last frame, with their colour and opacity.
std::vector<rt::cmd_text> texts(wave_room& r) {
    // The texts are copied out of the draw list, so a test can keep them while later frames are
    // run.
    std::vector<rt::cmd_text> out;
    for (const rt::draw_cmd& c : r.w().lists().overlay[1])
        if (const auto* t = std::get_if<rt::cmd_text>(&c)) out.push_back(*t);
    return out;
}

// The place is compared exactly, without tolerance, which suits whole-number coordinates such as
// 640 and 340. The result points into the vector passed in, so that vector has to outlive it; null
// means no text stands at that place.
const rt::cmd_text* text_at(const std::vector<rt::cmd_text>& all, double x, double y) {
    for (const rt::cmd_text& t : all)
        if (t.x == x && t.y == y) return &t;
    return nullptr;
}

}  // namespace

// Runs each row of the table twice, once per language, and checks the sound at creation, the text
// on the last frame of its life and its absence one frame later.
TEST(notices, each_lives_its_frames_at_its_place_in_both_languages_with_its_sound) {
    struct row {
        const char* type;
        const char* screen;  // opened first, for a refusal
        // The lifetime is in frames; x and y are the anchor of the text, which the alignment then
        // hangs it from.
        double lifetime, x, y;
        const char* en;
        const char* fr;
        rt::colour colour;
        rt::halign align;
        const char* sound;
    };
    const rt::colour red185 = rt::make_colour(185, 0, 0), red202 = rt::make_colour(202, 0, 0);
    // The refusals for player 1 hang from x 10 and run right, those for player 2 from x 1270 and
    // run left, so the expected alignment changes together with x. The banners are centred on 640.
    const row rows[] = {
        {"draw_txt_need_money", "market_p1", 20, 10, 450, "YOU DON'T HAVE ENOUGH MONEY", "TU N'AS PAS ASSEZ D'ARGENT",
         red185, rt::halign::left, "not_snd"},
        {"draw_txt_nothavelvl", "turretmarket_p1", 20, 10, 450, "YOU DON'T HAVE THE LEVEL", "TU N'AS PAS LE NIVEAU REQUIS",
         red185, rt::halign::left, "not_snd"},
        {"draw_txt_have_this", "market_p1", 20, 10, 450, "YOU ALREADY HAVE THE MAXIMUM", "TU AS DÉJÀ LE MAXIMUM", red202,
         rt::halign::left, "not_snd"},
        {"draw_txt_need_money2", "turretmarket_p2", 20, 1270, 450, "YOU DON'T HAVE ENOUGH MONEY",
         "TU N'AS PAS ASSEZ D'ARGENT", red185, rt::halign::right, "not_snd"},
        {"draw_txt_nothavelvl2", "marketp2", 20, 1270, 450, "YOU DON'T HAVE THE LEVEL", "TU N'AS PAS LE NIVEAU REQUIS",
         red185, rt::halign::right, "not_snd"},
        {"draw_txt_have_this2", "marketp2", 20, 1270, 450, "YOU ALREADY HAVE THE MAXIMUM", "TU AS DÉJÀ LE MAXIMUM", red202,
         rt::halign::right, "not_snd"},
        {"start_wave", nullptr, 80, 640, 340, "THEY'RE COMING", "ILS ARRIVENT", rt::c_white, rt::halign::center, nullptr},
        {"end_wave", nullptr, 80, 640, 340, "WAVE END", "FIN D'ATTAQUE", rt::c_white, rt::halign::center, nullptr},
        {"boss_text", nullptr, 80, 640, 340, "BOSS ATTACK", "BOSS ATTACK", rt::c_white, rt::halign::center, nullptr},
        {"lvlscr_notif", nullptr, 80, 640, 230, "SECRET MISSION\r\nUNLOCKED", "ÉPISODE SECRET\r\nDISPONIBLE", rt::c_white,
         rt::halign::center, "notif_snd"},
        {"lvlmiss_notif", nullptr, 80, 640, 230, "MISSION MODE\r\nUNLOCKED", "MODE MISSION\r\nDISPONIBLE", rt::c_white,
         rt::halign::center, "notif_snd"},
        {"lvlup_guns", nullptr, 70, 640, 250, "New weapon unlocked", "Nouvelle arme débloquée", rt::c_white,
         rt::halign::center, nullptr},
        {"lvlup_mode", nullptr, 70, 640, 420, "New mode unlocked", "Nouveau mode débloqué", rt::c_white,
         rt::halign::center, nullptr},
        {"lvlup_level", nullptr, 70, 640, 420, "New level unlocked", "Nouveau niveau débloqué", rt::c_white,
         rt::halign::center, nullptr},
        {"notif_newepisode", nullptr, 70, 640, 390, "New episode unlocked", "Nouvel épisode débloqué", rt::c_white,
         rt::halign::center, nullptr},
        {"zombie_to_pret", nullptr, 20, 640, 180, "IT'S TOO DANGEROUS NOW...", "C'EST TROP DANGEREUX MAINTENANT...",
         rt::make_colour(255, 0, 0), rt::halign::center, "not_snd"},
    };
    for (const row& c : rows) {
        // langue 1 expects the English column and 2 the French one.
        for (double langue : {1, 2}) {
            // A new room for each pass, so that a sound still playing or a notice still standing
            // from the previous row cannot change the counts.
            wave_room r;
            r.start();
            r.g().langue = langue;
            r.frames(1);
            if (c.screen) r.create(c.screen);
            // The result is dropped on purpose: asking for the started sounds begins a new list,
            // so whatever the start of the room and the opening of the screen played is not
            // credited to the notice.
            r.started();
            r.create(c.type);
            const auto sounds = r.started();
            // Both sounds are counted for every row. A row with a null sound must start neither,
            // and a row that names one must not start the other.
            for (const char* s : {"not_snd", "notif_snd"})
                EXPECT_EQ(wave_room::times(sounds, s), c.sound && std::string(c.sound) == s ? 1 : 0) << c.type << " " << s;
            // Stops one frame short of the end: a lifetime of 20 runs 19 frames here, where the
            // notice must still stand and draw, and the single frame further down is the 20th,
            // which removes it.
            r.frames(static_cast<int>(c.lifetime) - 1);
            ASSERT_EQ(r.count(c.type), 1) << c.type << " lives " << c.lifetime << " frames";
            // Kept in a named variable because the pointer found next refers to an element of it.
            const auto drawn = texts(r);
            const rt::cmd_text* t = text_at(drawn, c.x, c.y);
            ASSERT_NE(t, nullptr) << c.type << " langue " << langue;
            EXPECT_EQ(t->text, langue == 1 ? c.en : c.fr) << c.type;
            EXPECT_EQ(t->col, c.colour) << c.type;
            EXPECT_EQ(t->h, c.align) << c.type;
            r.frames(1);
            EXPECT_EQ(r.count(c.type), 0) << c.type;
        }
    }
}

// Existing and being drawn are separate here: the notices keep their count of two throughout,
// while their text comes and goes with the screens that are open.
TEST(notices, a_refusal_shows_only_beside_its_players_open_screen_and_each_one_is_heard) {
    wave_room r;
    r.start();
    r.frames(1);
    rt::actor* screen = r.create("market_p1");
    r.started();
    r.create("draw_txt_need_money");
    // Made before any frame passes, so the first sound has had no time to end; the second must be
    // heard all the same, unlike the level-up chime.
    r.create("draw_txt_need_money");
    EXPECT_EQ(wave_room::times(r.started(), "not_snd"), 2) << "two refusals, two sounds";
    r.frames(1);
    EXPECT_EQ(r.count("draw_txt_need_money"), 2);
    r.create("marketp2");
    r.frames(1);
    int drawn = 0;
    // Matches on the height alone, which both players' refusals share, so a stray copy at x 1270
    // would raise the count above 2.
    for (const rt::cmd_text& t : texts(r)) drawn += t.y == 450;
    EXPECT_EQ(drawn, 2) << "player 2's screen does not show player 1's refusal";
    screen->remove();
    r.frames(1);
    EXPECT_EQ(r.count("draw_txt_need_money"), 2) << "it lives on";
    EXPECT_FALSE(r.drew_at(10, 450)) << "but shows nothing once its screen is gone";
    // A money refusal shows as long as exactly one of its screens stands, the turret's too.
    r.create("turretmarket_p1");
    r.frames(1);
    EXPECT_TRUE(r.drew_at(10, 450));
    // With two turret screens standing the count is no longer exactly one, so the text disappears
    // although a fitting screen is open.
    r.create("turretmarket_p1");
    r.frames(1);
    EXPECT_FALSE(r.drew_at(10, 450));
}

// No frame runs between the creations, so the replacing has to happen as the boss banner is made.
// The final count of 2 shows that it removes the two wave banners but not an earlier boss banner.
TEST(notices, the_boss_banner_replaces_both_wave_banners_and_the_level_up_chime_does_not_stack) {
    wave_room r;
    r.start();
    r.frames(1);
    r.create("end_wave");
    r.create("boss_text");
    EXPECT_EQ(r.count("end_wave"), 0);
    r.create("start_wave");
    r.create("boss_text");
    EXPECT_EQ(r.count("start_wave"), 0);
    EXPECT_EQ(r.count("boss_text"), 2);

    r.started();
    r.create("lvlup_notif");
    r.create("lvlmiss_notif");
    // Both notices use the same chime and are made in the same frame, so the second finds it
    // playing and stays silent.
    EXPECT_EQ(wave_room::times(r.started(), "notif_snd"), 1) << "one chime while it plays";
    r.frames(1);
    bool picture = false;
    // If the picture is drawn more than once, the last one in the list decides the result.
    for (const rt::draw_cmd& c : r.w().lists().overlay[1])
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == rt::sprite_id("sprite302"))
            picture = s->xf.tx == 640 && s->xf.ty == 360;
    EXPECT_TRUE(picture) << "the level-up picture at the centre";
}
