// The game's own catalogue through the real backend: every picture the asset makers draw fits
// the renderer as declared, and every sound fits the sound device.
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "art_bridge.hpp"
#include "game_setup.hpp"
#include "platform/gl_fixture.hpp"
#include "platform/sdl/sound.hpp"
#include "runtime/assets.hpp"

class backend_assets : public support::gl_test {};

// The manifests alone, without the entries other tests add to the game's catalogue.
rt::assets manifests() {
    game::setup();
    rt::assets cat;
    cat.load(game::find_data_dir());
    return cat;
}

TEST_F(backend_assets, every_sprite_packs_and_draws_without_a_complaint) {
    const rt::assets cat = manifests();
    ASSERT_FALSE(cat.sprites().empty());
    testing::internal::CaptureStderr();
    platform::renderer r;
    r.load_sprites(cat, game::art_pictures);
    r.load_fonts(cat);
    // Each sprite at its origin in a target of its own size: something shows.
    std::vector<rt::target_info> targets;
    rt::frame_lists f;
    for (const auto& s : cat.sprites()) {
        targets.push_back({s.width, s.height, true});
        f.world.push_back(rt::cmd_target_set{static_cast<int>(targets.size()) - 1});
        f.world.push_back(rt::cmd_sprite{s.id, 0, rt::affine::translate(s.origin_x, s.origin_y), rt::c_white, 1});
        f.world.push_back(rt::cmd_target_reset{});
    }
    r.draw_frame(f, targets, 1280, 720);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (const auto& s : cat.sprites()) {
        // A collision mask says it is blank, and draws nothing by design.
        if (s.recipe && s.recipe->value("blank", false)) continue;
        int w = 0, h = 0;
        auto px = r.read_target(s.id, w, h);
        EXPECT_FALSE(support::ink_box(px, w, h).empty()) << s.name << " draws nothing";
    }
}

TEST(backend_sounds, every_sound_fits_the_device) {
    const rt::assets cat = manifests();
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::internal::CaptureStderr();
    platform::sound_device dev(cat, game::art_samples);
    ASSERT_TRUE(dev.open());
    dev.preload();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
