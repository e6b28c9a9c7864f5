#include "BareSdlWindow.h"

#include <SDL.h>

struct BareSdlWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;

    ~Handles() {
        if (texture)
            SDL_DestroyTexture(texture);
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Other programs in the same process choose for themselves.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
};

std::unique_ptr<BareSdlWindow> BareSdlWindow::open(std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    handles->window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                       kHeight, SDL_WINDOW_SHOWN);
    if (handles->window)
        handles->renderer = SDL_CreateRenderer(handles->window, -1, SDL_RENDERER_SOFTWARE);
    if (handles->renderer)
        handles->texture = SDL_CreateTexture(handles->renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (!handles->texture) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<BareSdlWindow>(new BareSdlWindow(std::move(handles)));
}

BareSdlWindow::BareSdlWindow(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}

BareSdlWindow::~BareSdlWindow() = default;

void BareSdlWindow::present(const std::uint32_t* pixels) {
    SDL_UpdateTexture(m_handles->texture, nullptr, pixels, kWidth * 4);
    SDL_RenderCopy(m_handles->renderer, m_handles->texture, nullptr, nullptr);
    SDL_RenderPresent(m_handles->renderer);
}
