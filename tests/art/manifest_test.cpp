// Every asset of every manifest is made as declared: the game's own under data/art and the
// samples under tests/data/art. Later assets are guarded by these tests as they are added.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "art/art.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "support/test_world.hpp"

namespace {

struct catalogue_case {
    const char* name;
    std::string dir;
};

class every_manifest : public ::testing::TestWithParam<catalogue_case> {
protected:
    void SetUp() override { cat.load(GetParam().dir); }
    rt::assets cat;
};

TEST_P(every_manifest, sprites_have_their_declared_size_and_frames) {
    for (const auto& s : cat.sprites()) {
        SCOPED_TRACE(s.name);
        std::vector<art::image> frames;
        ASSERT_NO_THROW(frames = art::make_sprite(s));
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(s.frames));
        for (const auto& f : frames) {
            EXPECT_EQ(f.w, s.width);
            EXPECT_EQ(f.h, s.height);
            EXPECT_EQ(f.rgba.size(), static_cast<std::size_t>(s.width * s.height));
        }
        // An origin far off the picture, or a collision box off it, is a slip in the numbers.
        EXPECT_TRUE(s.origin_x >= -s.width && s.origin_x <= 2 * s.width && s.origin_y >= -s.height &&
                    s.origin_y <= 2 * s.height)
            << "origin " << s.origin_x << ", " << s.origin_y;
        if (s.bbox.valid()) {
            EXPECT_GE(s.bbox.left, 0);
            EXPECT_GE(s.bbox.top, 0);
            EXPECT_LE(s.bbox.right, s.width);
            EXPECT_LE(s.bbox.bottom, s.height);
        }
    }
}

TEST_P(every_manifest, sounds_are_exactly_their_declared_length) {
    for (const auto& s : cat.sounds()) {
        SCOPED_TRACE(s.name);
        art::pcm p;
        ASSERT_NO_THROW(p = art::make_sound(s));
        EXPECT_EQ(p.samples.size(), static_cast<std::size_t>(std::lround(s.length * p.rate)));
        for (float v : p.samples) ASSERT_TRUE(std::isfinite(v) && v >= -1 && v <= 1);
    }
}

TEST_P(every_manifest, skeletons_wear_frames_their_sprites_have_and_play_every_animation) {
    for (const auto& sk : cat.skeletons()) {
        SCOPED_TRACE(sk->name);
        for (const auto& [skin, slots] : sk->skins)
            for (const auto& [slot, atts] : slots)
                for (const auto& [att, a] : atts) {
                    SCOPED_TRACE(skin + "/" + att);
                    EXPECT_LT(a.frame, cat.sprite(a.sprite).frames);
                }
        for (const auto& [skin, unused] : sk->skins)
            for (const auto& [anim, a] : sk->animations) {
                rt::skeleton_state st(sk.get());
                st.set_skin(skin);
                st.set_animation(anim);
                for (double t = 0; t < a.length; t += 1) {
                    st.set_time(t);
                    EXPECT_NO_THROW(st.pose());
                }
            }
    }
}

TEST_P(every_manifest, fonts_name_a_face_and_a_size) {
    for (const auto& f : cat.fonts()) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.face.empty());
        EXPECT_GT(f.size, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(art, every_manifest,
                         ::testing::Values(catalogue_case{"game", std::string(GAME_SOURCE_DIR) + "/data"},
                                           catalogue_case{"samples", TEST_DATA_DIR}),
                         [](const auto& info) { return std::string(info.param.name); });

// The samples show each kind of asset the manifests can hold; the README points at them.
TEST(art_samples, hold_one_of_each_kind) {
    rt::assets cat;
    cat.load(TEST_DATA_DIR);
    for (const char* n : {"sample_zombie", "sample_flash", "sample_particles"}) EXPECT_NE(cat.sprite(n), nullptr) << n;
    for (const char* n : {"sample_rifle", "sample_explosion"}) EXPECT_NE(cat.sound(n), nullptr) << n;
    ASSERT_NE(cat.sound("sample_tune"), nullptr);
    EXPECT_TRUE(cat.sound("sample_tune")->music);
    const rt::skeleton_data* fig = cat.skeleton("sample_figure");
    ASSERT_NE(fig, nullptr);
    EXPECT_GE(fig->animations.size(), 2u);
    EXPECT_GE(fig->skins.size(), 3u);  // "default" and two of its own
}

// A font may draw a character as another; a swap that is not one character for one is named.
TEST(font_manifest, shows_one_character_as_another) {
    struct row { const char* shows; std::uint32_t from, to; bool loads; };
    const row rows[] = {
        {R"({"²": "∞"})", 0xB2, 0x221E, true},
        {R"({"a": "b", "²": "∞"})", 'a', 'b', true},
        {R"({"²": "∞∞"})", 0, 0, false},
        {R"({"": "∞"})", 0, 0, false},
        {R"({"²": 8})", 0, 0, false},
        {R"(["²", "∞"])", 0, 0, false},
    };
    for (const row& c : rows) {
        support::temp_dir d;
        std::filesystem::create_directories(d.path / "art" / "fonts");
        std::ofstream(d.path / "art" / "fonts" / "f.json") << R"({"t_font": {"size": 20, "shows": )" << c.shows << "}}";
        rt::assets cat;
        if (!c.loads) {
            try {
                cat.load(d.path);
                ADD_FAILURE() << c.shows << " loaded";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("t_font"), std::string::npos) << e.what();
            }
            continue;
        }
        ASSERT_NO_THROW(cat.load(d.path)) << c.shows;
        const rt::font_info* f = cat.font("t_font");
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->shows.count(c.from)) << c.shows;
        EXPECT_EQ(f->shows.at(c.from), c.to) << c.shows;
    }
}

}  // namespace
