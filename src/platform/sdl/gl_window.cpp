/*
 * Opens an SDL window with a GL context and closes both again. Set-up runs in the order subsystem,
 * attributes, window, context, version check, and each failure undoes the steps before it, because
 * the destructor does not run when a constructor throws.
 */
#include "platform/sdl/gl_window.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace platform {

gl_window::gl_window(const std::string& title, int w, int h, bool hidden, unsigned sdl_flags)
    : flags_(SDL_INIT_VIDEO | sdl_flags) {
    if (SDL_InitSubSystem(flags_) != 0)
        throw window_error(std::string("cannot open the display: ") + SDL_GetError());
    // These apply to windows and contexts made later, so they must be set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        // Copied before the clean-up, whose own SDL calls could replace the message.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(flags_);
        throw window_error("cannot open a window: " + why);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(flags_);
        throw window_error("cannot make an OpenGL 3.3 core context: " + why);
    }
    if (epoxy_gl_version() < 33) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(flags_);
        throw window_error("OpenGL 3.3 or later is needed");
    }
    // Late swaps tear rather than stall a frame; plain vsync where that is not offered.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

gl_window::~gl_window() {
    // The reverse of the order of creation: the context goes while its window still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    // SDL counts its subsystem starts, so this gives back only what this window asked for; another
    // user of video keeps it running.
    SDL_QuitSubSystem(flags_);
    // The last part of SDL gone: let it release what it keeps for the whole process too.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

void gl_window::swap() { SDL_GL_SwapWindow(window_); }

void gl_window::size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void gl_window::drawable_size(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

void gl_window::toggle_fullscreen() {
    // The desktop kind of fullscreen keeps the display's mode and resizes the window instead, so
    // the drawable size changes.
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace platform
