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

// Loading the folder must fail, and the message must name the file and say what is wrong.
void expect_refused(const std::filesystem::path& dir, const std::string& names, const std::string& says) {
    rt::assets cat;
    try {
        cat.load(dir);
        // Reached only if the load did not throw. It records the failure without throwing, so the
        // handler below is not entered.
        ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        // Both searches are expectations, so a message that misses both texts reports both, each
        // with the full message printed.
        EXPECT_NE(what.find(names), std::string::npos) << what;
        EXPECT_NE(what.find(says), std::string::npos) << what;
    }
}

// The name becomes the end of the generated test's name, so it may hold only letters, digits and
// underscores.
struct catalogue_case {
    const char* name;
    std::string dir;
};

// Every test gets a new fixture, so the catalogue is loaded afresh for each test and folder. A
// load that throws in SetUp fails that test before its body runs.
class every_manifest : public ::testing::TestWithParam<catalogue_case> {
protected:
    void SetUp() override { cat.load(GetParam().dir); }
    rt::assets cat;
};

TEST_P(every_manifest, sprites_have_their_declared_size_and_frames) {
    for (const auto& s : cat.sprites()) {
        SCOPED_TRACE(s.name);
        std::vector<art::image> frames;
        // A sprite that cannot be made ends the test here, as there would be no frames to measure.
        ASSERT_NO_THROW(frames = art::make_sprite(s));
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(s.frames));
        for (const auto& f : frames) {
            EXPECT_EQ(f.w, s.width);
            EXPECT_EQ(f.h, s.height);
            // The buffer holds one element per pixel, not one per channel: an 8 x 8 frame has 64.
            EXPECT_EQ(f.rgba.size(), static_cast<std::size_t>(s.width * s.height));
        }
        // An origin far off the picture, or a collision box off it, is a slip in the numbers.
        EXPECT_TRUE(s.origin_x >= -s.width && s.origin_x <= 2 * s.width && s.origin_y >= -s.height &&
                    s.origin_y <= 2 * s.height)
            << "origin " << s.origin_x << ", " << s.origin_y;
        // A box is optional; only a valid one is held to the picture. Right and bottom may equal
        // the size, so a box from 0 to 32 on a 32-pixel sprite passes.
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
        // The rate is taken from the sound that was made, not assumed. At 22050 samples a second,
        // a length of 0.1 must give exactly 2205 samples.
        EXPECT_EQ(p.samples.size(), static_cast<std::size_t>(std::lround(s.length * p.rate)));
        // An assertion rather than an expectation, so a bad sound stops at its first wrong sample
        // instead of reporting thousands. The finite test names NaN and infinity outright.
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
                    // Frames count from 0, so a sprite of 2 frames allows 0 and 1.
                    EXPECT_LT(a.frame, cat.sprite(a.sprite).frames);
                }
        // Skins and animations are crossed, since an animation may pose well in one skin and fail
        // in another.
        for (const auto& [skin, unused] : sk->skins)
            for (const auto& [anim, a] : sk->animations) {
                // A new state for each pair, so nothing set by an earlier skin or animation can
                // hide a fault.
                rt::skeleton_state st(sk.get());
                st.set_skin(skin);
                st.set_animation(anim);
                // Samples whole time steps below the length: a length of 2.5 is posed at 0, 1 and
                // 2. An animation of length 0 is never posed.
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

// Runs every parameterised test above once for each folder; the last argument makes the folder's
// short name the suffix instead of a number.
INSTANTIATE_TEST_SUITE_P(art, every_manifest,
                         ::testing::Values(catalogue_case{"game", std::string(GAME_SOURCE_DIR) + "/data"},
                                           catalogue_case{"samples", TEST_DATA_DIR}),
                         [](const auto& info) { return std::string(info.param.name); });

// The samples show each kind of asset the manifests can hold; the README points at them.
TEST(art_samples, hold_one_of_each_kind) {
    rt::assets cat;
    cat.load(TEST_DATA_DIR);
    // Expectations let one run list every missing sample. The tune and the figure below are
    // asserted instead, because they are dereferenced next.
    for (const char* n : {"sample_zombie", "sample_flash", "sample_particles"}) EXPECT_NE(cat.sprite(n), nullptr) << n;
    for (const char* n : {"sample_rifle", "sample_explosion"}) EXPECT_NE(cat.sound(n), nullptr) << n;
    ASSERT_NE(cat.sound("sample_tune"), nullptr);
    EXPECT_TRUE(cat.sound("sample_tune")->music);
    const rt::skeleton_data* fig = cat.skeleton("sample_figure");
    ASSERT_NE(fig, nullptr);
    EXPECT_GE(fig->animations.size(), 2u);
    EXPECT_GE(fig->skins.size(), 3u);  // "default" and two of its own
}

// Sizes, frames, lengths and colours beyond sane bounds are refused as the manifests load,
// naming the file and the asset, before anything is made of them.
TEST(manifest_load, values_beyond_sane_bounds_are_refused_naming_the_asset) {
    struct row { const char* folder; const char* text; const char* says; };
    // Each row breaks one bound. The values of 1e10 do not fit a 32-bit integer, so they also show
    // that the check comes before any narrowing. In the 4096 x 4096 row each side and the frame
    // count are allowed alone, but two frames make 33,554,432 pixels, which only the limit on the
    // total refuses.
    const row rows[] = {
        {"sprites", R"({"t_big": {"size": [1e10, 4]}})", "sprite 't_big': \"size\" is [width, height], whole numbers of pixels from 1 to 4096"},
        {"sprites", R"({"t_big": {"size": [5000, 4]}})", "from 1 to 4096, not [5000,4]"},
        {"sprites", R"({"t_big": {"size": [0, 4]}})", "from 1 to 4096"},
        {"sprites", R"({"t_big": {"size": [8, 8], "frames": 1e10}})", "sprite 't_big': \"frames\" is a whole number from 1 to 256"},
        {"sprites", R"({"t_big": {"size": [4096, 4096], "frames": 2}})", "pixels in all"},
        {"sounds", R"({"t_long": {"length": 1e10}})", "sound 't_long': \"length\" is above 0 and at most 600 seconds"},
        {"sounds", R"({"t_long": {"length": 0}})", "sound 't_long': \"length\" is above 0"},
        {"fonts", R"({"t_font": {"size": 1e10}})", "font 't_font': \"size\" is above 0 and at most 1000"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.text);
        // A folder of its own for each row, so the refusal can only come from that row's file.
        support::temp_dir d;
        std::filesystem::create_directories(d.path / "art" / c.folder);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the load reads it.
        std::ofstream(d.path / "art" / c.folder / "a.json") << c.text;
        expect_refused(d.path, "a.json: ", c.says);
    }
}

// One name made by two manifests would have the later one replace the first without a word.
TEST(manifest_load, a_name_made_in_two_manifests_is_refused_naming_both) {
    struct row { const char* folder; const char* a; const char* b; const char* says; };
    // The two definitions differ in content, so a silent replacement would change the asset. The
    // rows cover three kinds that live in separate folders.
    const row rows[] = {
        {"art/sprites", R"({"t_dot": {"size": [4, 4]}})", R"({"t_dot": {"size": [8, 8]}})", "sprite 't_dot' is made in a.json already"},
        {"art/sounds", R"({"t_beep": {"length": 1}})", R"({"t_beep": {"length": 2}})", "sound 't_beep' is made in a.json already"},
        {"paths", R"({"t_way": {"points": [[0, 0], [1, 1]]}})", R"({"t_way": {"points": [[0, 0], [2, 2]]}})", "path 't_way' is made in a.json already"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.folder);
        support::temp_dir d;
        std::filesystem::create_directories(d.path / c.folder);
        std::ofstream(d.path / c.folder / "a.json") << c.a;
        std::ofstream(d.path / c.folder / "b.json") << c.b;
        // The error is expected to start from b.json and point back to a.json, so this also pins
        // the order: files load by name, and the later one is blamed.
        expect_refused(d.path, "b.json: ", c.says);
    }
    // The same name for a sprite and a sound is no clash: they are looked up apart.
    support::temp_dir d;
    std::filesystem::create_directories(d.path / "art" / "sprites");
    std::filesystem::create_directories(d.path / "art" / "sounds");
    std::ofstream(d.path / "art" / "sprites" / "a.json") << R"({"t_both": {"size": [4, 4]}})";
    std::ofstream(d.path / "art" / "sounds" / "a.json") << R"({"t_both": {"length": 1}})";
    rt::assets cat;
    // Passing means only that nothing is thrown; the two assets are not looked up.
    EXPECT_NO_THROW(cat.load(d.path));
}

// A skeleton's attachment names a frame its sprite has, and a tint that is a colour.
TEST(manifest_load, a_skeleton_attachment_is_checked_against_its_sprite) {
    struct row { const char* attachment; const char* says; };
    // The sprite written below has 2 frames, so 3 is simply too high. 4294967296 is 2 to the 32nd:
    // cut to 32 bits it would become 0, a valid frame, so the range must be checked on the full
    // value. The tints do the same for a colour channel, 300 being just past 255 and 1e10 far past
    // any integer channel.
    const row rows[] = {
        {R"({"sprite": "t_part", "frame": 3})", "\"frame\" 3 is not a frame of sprite 't_part' (0 to 1)"},
        {R"({"sprite": "t_part", "frame": 4294967296})", "is not a frame of sprite 't_part'"},
        {R"({"sprite": "t_part", "tint": [300, 0, 0]})", "\"tint\": [300,0,0] is not a colour"},
        {R"({"sprite": "t_part", "tint": [1e10, 0, 0]})", "is not a colour"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.attachment);
        support::temp_dir d;
        std::filesystem::create_directories(d.path / "art" / "sprites");
        std::filesystem::create_directories(d.path / "art" / "skeletons");
        std::ofstream(d.path / "art" / "sprites" / "a.json") << R"({"t_part": {"size": [8, 8], "frames": 2}})";
        // The smallest figure that can carry an attachment: one bone, one slot and one skin, with
        // the row's text spliced in as the only part that can be wrong.
        std::ofstream(d.path / "art" / "skeletons" / "s.json")
            << R"({"t_fig": {"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root"}],
                  "skins": {"default": {"body": {"body": )" << c.attachment << R"(}}}, "animations": {}}})";
        // The skeleton's file is blamed, not the sprite's, although the check needs both.
        expect_refused(d.path, "s.json: skeleton 't_fig': ", c.says);
    }
}

// A font may draw a character as another; a swap that is not one character for one is named.
TEST(font_manifest, shows_one_character_as_another) {
    // The code points are looked up only when the row loads; refused rows leave them at 0.
    struct row { const char* shows; std::uint32_t from, to; bool loads; };
    // The superscript two and the infinity sign take several bytes in UTF-8 yet count as one
    // character each. The refused rows are a target of two characters, an empty source, a number
    // as target, and a list where an object belongs. The second row maps two characters, of which
    // only the first pair is looked up.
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
            // Only the font's name is required in the message, so the wording of each refusal is
            // left free here.
            try {
                cat.load(d.path);
                ADD_FAILURE() << c.shows << " loaded";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("t_font"), std::string::npos) << e.what();
            }
            // A refused row has no font to look up.
            continue;
        }
        ASSERT_NO_THROW(cat.load(d.path)) << c.shows;
        const rt::font_info* f = cat.font("t_font");
        ASSERT_NE(f, nullptr);
        // Asserted first because at() throws on a missing key, which would end the test with a
        // less telling message.
        ASSERT_TRUE(f->shows.count(c.from)) << c.shows;
        EXPECT_EQ(f->shows.at(c.from), c.to) << c.shows;
    }
}

}  // namespace
