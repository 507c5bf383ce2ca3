/*
 * Passes each request straight to SDL, keeping no state beyond the parent window; a question or
 * address that fails is logged to stderr and answered false.
 */
#include "platform/sdl/sdl_system.hpp"

#include <iostream>

#include <SDL2/SDL.h>

namespace platform {

bool sdl_system::ask_yes_no(const std::string& question) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    // Zeroed so that the colour scheme, not set below, stays null and SDL uses its default
    // colours.
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = parent_;
    box.title = "Infected Waves";
    box.message = question.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        std::cerr << "game: the question cannot be shown (" << SDL_GetError() << "); taken as no\n";
        return false;
    }
    // Only the id of Yes, 1, counts as consent; No gives 0, and any other value also reads as no.
    return pressed == 1;
}

bool sdl_system::open_url(const std::string& url) {
    // Checked first because SDL would hand other schemes, such as file:, to the system's handler
    // too.
    if (!rt::is_web_address(url)) {
        std::cerr << "game: refused to open '" << url << "': only http and https addresses are opened\n";
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "game: cannot open " << url << ": " << SDL_GetError() << '\n';
        return false;
    }
    // True means the system took the request, not that a page loaded.
    return true;
}

void sdl_system::set_screen_saver(bool enabled) {
    if (enabled) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

}  // namespace platform
