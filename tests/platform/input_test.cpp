// SDL events into the game's input: layout-aware keys, the pointer through the letterbox,
// touches and double taps, gamepads that keep their slot and rumble; and those inputs on the
// mission's title card and briefing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "story/story_fixture.hpp"
#include "waves/waves_fixture.hpp"

namespace {

SDL_Event key_event(bool down, SDL_Keycode sym, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = sc;
    return e;
}

SDL_Event finger_event(Uint32 type, SDL_FingerID id, float x, float y, Uint32 ms) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.timestamp = ms;
    return e;
}

}  // namespace

TEST(sdl_keys, letters_follow_the_layout_and_digits_their_place) {
    struct row { SDL_Keycode sym; SDL_Scancode sc; int code; };
    const row rows[] = {
        {SDLK_a, SDL_SCANCODE_Q, 'A'},            // AZERTY: the key left of Z types A
        {SDLK_q, SDL_SCANCODE_A, 'Q'},
        {SDLK_z, SDL_SCANCODE_W, 'Z'},
        {SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},    // AZERTY's digit row without shift
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_KP_5, SDL_SCANCODE_KP_5, rt::key::numpad0 + 5},  // the keypad is not the digit row
        {SDLK_KP_0, SDL_SCANCODE_KP_0, rt::key::numpad0},
        {SDLK_UP, SDL_SCANCODE_KP_8, rt::key::numpad0 + 8},     // Num Lock off: still the keypad's 8
        {SDLK_RETURN, SDL_SCANCODE_RETURN, rt::key::enter},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, rt::key::enter},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, rt::key::backspace},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, rt::key::escape},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, rt::key::space},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, rt::key::shift},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, rt::key::left},
        {SDLK_F3, SDL_SCANCODE_F3, rt::key::f1 + 2},
        {SDLK_COMMA, SDL_SCANCODE_M, -1},
    };
    for (const row& r : rows) EXPECT_EQ(platform::sdl_input::key_code(r.sym, r.sc), r.code) << SDL_GetKeyName(r.sym);
}

TEST(sdl_keys, an_azerty_key_event_reaches_the_game_and_shifts_share_one_key) {
    platform::sdl_input sdl;
    rt::input_state in;
    sdl.handle(key_event(true, SDLK_a, SDL_SCANCODE_Q), in);
    sdl.handle(key_event(true, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), in);
    sdl.handle(key_event(true, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), in);
    in.begin_frame();
    EXPECT_TRUE(in.key_pressed('A'));
    EXPECT_FALSE(in.key_held('Q'));
    EXPECT_TRUE(in.key_held(rt::key::shift));
    sdl.handle(key_event(false, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), in);
    in.begin_frame();
    EXPECT_TRUE(in.key_held(rt::key::shift));  // the right one is still down
    sdl.handle(key_event(false, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), in);
    sdl.handle(key_event(false, SDLK_a, SDL_SCANCODE_Q), in);
    in.begin_frame();
    EXPECT_TRUE(in.key_released(rt::key::shift));
    EXPECT_TRUE(in.key_released('A'));
}

// Through SDL's own event queue, as the window's loop reads it: only the keypad's 8 holds the
// countdown between waves, never the digit row's 8 or another keypad digit.
TEST(sdl_keys, the_keypad_eight_from_the_event_queue_holds_the_countdown) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << SDL_GetError();
    struct row { SDL_Scancode sc; bool holds; };
    const row rows[] = {{SDL_SCANCODE_8, false}, {SDL_SCANCODE_KP_9, false}, {SDL_SCANCODE_KP_8, true}};
    for (const row& k : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(k.sc));
        waves_test::wave_room r;
        r.start();
        r.frames(1);
        platform::sdl_input sdl;
        for (bool down : {true, false}) {
            SDL_Event e = key_event(down, SDL_GetKeyFromScancode(k.sc), k.sc);
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            SDL_Event got;
            while (SDL_PollEvent(&got)) sdl.handle(got, r.in());
            r.frames(1);
        }
        EXPECT_EQ(r.field("next_wave_in", "sec") == 9999, k.holds) << r.field("next_wave_in", "sec");
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(sdl_pointer, window_points_become_overlay_units_through_the_letterbox) {
    struct row { double win_w, win_h, wx, wy, ox, oy; };
    const row rows[] = {
        {1280, 720, 100, 200, 100, 200},
        {1920, 1080, 960, 540, 640, 360},
        {1920, 1000, 71, 0, 0, 0},                     // bars left and right, 71 px each
        {1920, 1000, 71 + 1778, 1000, 1280, 720},
        {1280, 1000, 0, 140, 0, 0},                    // bars above and below
        {1280, 1000, 640, 140 + 360, 640, 360},
        {1280, 1000, 640, 20, 640, -120},              // over a bar: outside the overlay
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::to_string(r.win_w) + "x" + std::to_string(r.win_h));
        platform::sdl_input sdl;
        rt::input_state in;
        sdl.set_window(r.win_w, r.win_h);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Sint32>(r.wx);
        e.motion.y = static_cast<Sint32>(r.wy);
        sdl.handle(e, in);
        EXPECT_NEAR(in.mouse_x(), r.ox, 0.5);
        EXPECT_NEAR(in.mouse_y(), r.oy, 0.5);
    }
}

TEST(sdl_touch, fingers_are_touch_points_and_a_double_tap_is_a_right_click) {
    platform::sdl_input sdl;
    rt::input_state in;
    sdl.set_window(1280, 720);
    // The first finger is point 0, the mouse; SDL's imitation mouse event is not a second press.
    sdl.handle(finger_event(SDL_FINGERDOWN, 11, 0.5f, 0.5f, 1000), in);
    SDL_Event fake{};
    fake.type = SDL_MOUSEBUTTONDOWN;
    fake.button.which = SDL_TOUCH_MOUSEID;
    fake.button.button = SDL_BUTTON_LEFT;
    fake.button.x = 10;
    sdl.handle(fake, in);
    sdl.handle(finger_event(SDL_FINGERDOWN, 12, 0.25f, 0.75f, 1010), in);
    in.begin_frame();
    EXPECT_TRUE(in.touch_held(0));
    EXPECT_TRUE(in.mouse_held(rt::mouse_button::left));
    EXPECT_NEAR(in.mouse_x(), 640, 0.5);
    EXPECT_TRUE(in.touch_held(1));
    EXPECT_NEAR(in.touch_x(1), 320, 0.5);
    EXPECT_NEAR(in.touch_y(1), 540, 0.5);
    sdl.handle(finger_event(SDL_FINGERMOTION, 12, 0.5f, 0.25f, 1020), in);
    in.begin_frame();
    EXPECT_NEAR(in.touch_y(1), 180, 0.5);
    // Two short taps close in time and place: a right press, released with the second finger.
    sdl.handle(finger_event(SDL_FINGERUP, 11, 0.5f, 0.5f, 1100), in);
    sdl.handle(finger_event(SDL_FINGERUP, 12, 0.5f, 0.25f, 1800), in);
    in.begin_frame();
    EXPECT_FALSE(in.mouse_pressed(rt::mouse_button::right));
    sdl.handle(finger_event(SDL_FINGERDOWN, 13, 0.5f, 0.5f, 3000), in);
    sdl.handle(finger_event(SDL_FINGERUP, 13, 0.5f, 0.5f, 3080), in);
    sdl.handle(finger_event(SDL_FINGERDOWN, 14, 0.51f, 0.5f, 3250), in);
    in.begin_frame();
    EXPECT_TRUE(in.mouse_pressed(rt::mouse_button::right));
    EXPECT_TRUE(in.touch_held(0));  // the new first finger is point 0 again
    sdl.handle(finger_event(SDL_FINGERUP, 14, 0.51f, 0.5f, 3300), in);
    in.begin_frame();
    EXPECT_TRUE(in.mouse_released(rt::mouse_button::right));
    // Too slow, or too far apart: no double tap.
    for (auto [gap, dx] : {std::pair{400u, 0.0f}, std::pair{100u, 0.1f}}) {
        sdl.handle(finger_event(SDL_FINGERDOWN, 15, 0.5f, 0.5f, 5000), in);
        sdl.handle(finger_event(SDL_FINGERUP, 15, 0.5f, 0.5f, 5050), in);
        sdl.handle(finger_event(SDL_FINGERDOWN, 16, 0.5f + dx, 0.5f, 5050 + gap), in);
        sdl.handle(finger_event(SDL_FINGERUP, 16, 0.5f + dx, 0.5f, 5100 + gap), in);
        in.begin_frame();
        EXPECT_FALSE(in.mouse_pressed(rt::mouse_button::right)) << gap;
        sdl.handle(finger_event(SDL_FINGERDOWN, 17, 0.9f, 0.9f, 9000), in);  // breaks the chain
        sdl.handle(finger_event(SDL_FINGERUP, 17, 0.9f, 0.9f, 9900), in);
        in.begin_frame();
    }
}

namespace {

struct rumble_log {
    Uint16 low = 0, high = 0;
    int calls = 0;
};

int SDLCALL record_rumble(void* user, Uint16 low, Uint16 high) {
    auto* log = static_cast<rumble_log*>(user);
    log->low = low;
    log->high = high;
    ++log->calls;
    return 0;
}

struct pads : ::testing::Test {
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

    int attach(Uint16 product, rumble_log* log) {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        d.vendor_id = 0x1234;
        d.product_id = product;
        d.name = "test pad";
        d.userdata = log;
        d.Rumble = record_rumble;
        return SDL_JoystickAttachVirtualEx(&d);
    }
    // Device indices move as pads come and go; find one by its product number.
    static int index_of(Uint16 product) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceProduct(i) == product) return i;
        return -1;
    }
    void pump(platform::sdl_input& sdl, rt::input_state& in) {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.handle(e, in);
        in.begin_frame();
    }
    // SDL's events into a running world's input, which begins its own frame.
    static void feed(platform::sdl_input& sdl, support::test_room& r) {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl.handle(e, r.in());
        r.frames(1);
    }
    static void press(platform::sdl_input& sdl, support::test_room& r, Uint16 product, SDL_GameControllerButton b) {
        SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_of(product)));
        ASSERT_NE(j, nullptr);
        SDL_JoystickSetVirtualButton(j, b, 1);
        feed(sdl, r);
        SDL_JoystickSetVirtualButton(j, b, 0);
        feed(sdl, r);
    }
    static void unplug_all() {
        for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) SDL_JoystickDetachVirtual(i);
    }
};

}  // namespace

TEST_F(pads, a_returning_pad_gets_its_old_slot_and_an_unplugged_one_reads_nothing) {
    platform::sdl_input sdl;
    rt::input_state in;
    rumble_log log1, log2;
    int dev1 = attach(1, &log1);
    ASSERT_GE(dev1, 0) << SDL_GetError();
    pump(sdl, in);
    attach(2, &log2);
    pump(sdl, in);
    ASSERT_TRUE(in.pad_connected(0));
    ASSERT_TRUE(in.pad_connected(1));
    SDL_Joystick* j1 = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(dev1));
    ASSERT_NE(j1, nullptr);
    // Buttons, sticks and triggers of the first pad.
    SDL_JoystickSetVirtualButton(j1, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(j1, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(j1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 26000);
    pump(sdl, in);
    EXPECT_TRUE(in.pad_pressed(0, rt::pad_button::a));
    EXPECT_NEAR(in.pad_axis_value(0, rt::pad_axis::lx), 1.0, 1e-3);
    EXPECT_TRUE(in.pad_held(0, rt::pad_button::rt));
    SDL_GameController* c1 = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(j1));
    EXPECT_NEAR(in.pad_button_value(0, rt::pad_button::rt),
                SDL_GameControllerGetAxis(c1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) / 32767.0, 1e-3);
    EXPECT_FALSE(in.pad_held(1, rt::pad_button::a));
    // Both motors, every frame while they run, then once to stop.
    in.set_vibration(0, 0.5, 1.0);
    sdl.after_frame(in, nullptr);
    EXPECT_EQ(log1.low, 32768);
    EXPECT_EQ(log1.high, 65535);
    in.set_vibration(0, 0, 0);
    sdl.after_frame(in, nullptr);
    EXPECT_EQ(log1.high, 0);
    int calls = log1.calls;
    sdl.after_frame(in, nullptr);
    EXPECT_EQ(log1.calls, calls);
    EXPECT_EQ(log2.calls, 0);
    // Unplugged: no input at once, and nothing breaks.
    SDL_JoystickDetachVirtual(index_of(1));
    pump(sdl, in);
    EXPECT_FALSE(in.pad_connected(0));
    EXPECT_FALSE(in.pad_held(0, rt::pad_button::a));
    EXPECT_TRUE(in.pad_connected(1));
    in.set_vibration(0, 1, 1);
    sdl.after_frame(in, nullptr);
    // Both out, the second back first: each finds its own slot, not the lowest free one.
    SDL_JoystickDetachVirtual(index_of(2));
    pump(sdl, in);
    EXPECT_EQ(in.pads_connected(), 0);
    attach(2, &log2);
    pump(sdl, in);
    EXPECT_FALSE(in.pad_connected(0));
    EXPECT_TRUE(in.pad_connected(1));
    attach(1, &log1);
    pump(sdl, in);
    EXPECT_TRUE(in.pad_connected(0));
    EXPECT_EQ(in.pads_connected(), 2);
}

// The mission's title card and briefing take the pad that is plugged in, as the menus do: on the
// keyboard scheme the first pad is player 2's slot, and a player holding it must not be stuck.
TEST_F(pads, the_title_card_and_the_briefing_answer_the_first_pad_on_either_scheme) {
    struct row {
        const char* what;
        bool gamepad_scheme;
        int pads;        // plugged in, products 1, 2, ...
        Uint16 product;  // the pad pressed
    };
    const row rows[] = {
        {"keyboard scheme, the first pad", false, 1, 1},
        {"gamepad scheme, player 1's pad", true, 1, 1},
        {"gamepad scheme, player 2's pad", true, 2, 2},
    };
    rumble_log logs[3];
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        for (SDL_GameControllerButton b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}) {
            platform::sdl_input sdl;
            story_test::scene card({{"o_tilteMISS", 640, 360}, {"story_wantcontinue"}});
            for (int p = 1; p <= r.pads; ++p) ASSERT_GE(attach(static_cast<Uint16>(p), &logs[p]), 0) << SDL_GetError();
            feed(sdl, card);
            if (r.gamepad_scheme) {
                card.g().control = 2;
                card.g().set_pad_slots();
            }
            card.frames(40);
            press(sdl, card, r.product, b);
            const bool a = b == SDL_CONTROLLER_BUTTON_A;
            EXPECT_EQ(card.count("fadein"), a ? 1 : 0) << "A goes on into the mission";
            EXPECT_EQ(card.count("fade_to_mission"), a ? 0 : 1) << "B and Back go back to the mission-type menu";
            unplug_all();
            feed(sdl, card);
        }
        platform::sdl_input sdl;
        story_test::scene brief({{"soldier_ash"}, {"soldier_rust"}, {"textboxmission"}});
        for (int p = 1; p <= r.pads; ++p) ASSERT_GE(attach(static_cast<Uint16>(p), &logs[p]), 0) << SDL_GetError();
        feed(sdl, brief);
        if (r.gamepad_scheme) {
            brief.g().control = 2;
            brief.g().set_pad_slots();
        }
        brief.frames(40);
        press(sdl, brief, r.product, SDL_CONTROLLER_BUTTON_A);
        EXPECT_EQ(brief.field("textboxmission", "txt"), 2) << "A turns the briefing's page";
        unplug_all();
        feed(sdl, brief);
    }
}

// The briefing's hint reads "Touch the screen to Continue": a click or a finger's tap turns its
// page as the space bar does, each press one page, whatever the scheme.
TEST(sdl_pointer, a_click_or_a_tap_turns_the_briefings_page_as_space_does) {
    // The events of one press at time `ms`, down and then up.
    using press = std::pair<std::vector<SDL_Event>, std::vector<SDL_Event>>;
    auto click = [](Uint32) {
        SDL_Event d{};
        d.type = SDL_MOUSEBUTTONDOWN;
        d.button.button = SDL_BUTTON_LEFT;
        d.button.x = 900;
        d.button.y = 600;
        SDL_Event u = d;
        u.type = SDL_MOUSEBUTTONUP;
        return press{{d}, {u}};
    };
    // Taps a second apart: never a double tap.
    auto tap = [](Uint32 ms) {
        return press{{finger_event(SDL_FINGERDOWN, 7, 0.3f, 0.8f, ms)}, {finger_event(SDL_FINGERUP, 7, 0.3f, 0.8f, ms + 50)}};
    };
    auto space = [](Uint32) {
        return press{{key_event(true, SDLK_SPACE, SDL_SCANCODE_SPACE)}, {key_event(false, SDLK_SPACE, SDL_SCANCODE_SPACE)}};
    };
    struct row { const char* what; std::function<press(Uint32)> make; };
    const row rows[] = {{"a click", click}, {"a tap", tap}, {"space", space}};
    for (bool gamepad_scheme : {false, true}) {
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(r.what) + (gamepad_scheme ? " on the gamepad scheme" : " on the keyboard scheme"));
            story_test::scene s({{"soldier_ash"}, {"soldier_rust"}, {"textboxmission"}});
            if (gamepad_scheme) s.gamepad_scheme();
            platform::sdl_input sdl;
            sdl.set_window(1280, 720);
            auto give = [&](Uint32 ms, int frames_held) {
                const press p = r.make(ms);
                for (const SDL_Event& e : p.first) sdl.handle(e, s.in());
                s.frames(frames_held);
                for (const SDL_Event& e : p.second) sdl.handle(e, s.in());
                s.frames(3);
            };
            s.frames(10);
            give(1000, 1);
            EXPECT_EQ(s.field("textboxmission", "txt"), 1) << "nothing turns under the opening fade";
            s.frames(30);
            give(3000, 1);
            EXPECT_EQ(s.field("textboxmission", "txt"), 2);
            give(5000, 4);
            EXPECT_EQ(s.field("textboxmission", "txt"), 3) << "held, it is still one press";
        }
    }
}
