#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

// SDL hands out plain pointers with a matching destroy function each; these own them, so that every exit
// path frees what was made and in the reverse order of making.
struct FSdlDeleter
{
    void operator()(SDL_Window* Window) const { SDL_DestroyWindow(Window); }
    void operator()(SDL_Renderer* Renderer) const { SDL_DestroyRenderer(Renderer); }
    void operator()(SDL_Texture* Texture) const { SDL_DestroyTexture(Texture); }
    void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
    void operator()(TTF_Font* Font) const { TTF_CloseFont(Font); }
};

template <class T> using TSdlPtr = std::unique_ptr<T, FSdlDeleter>;
