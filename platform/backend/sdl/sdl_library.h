// SDL2, loaded only when the desktop window is SDL's: a program shown by the X11 presenter, or
// headless, never loads it nor the many libraries it brings (audio, D-Bus, Wayland, ...).
#pragma once

#include <SDL.h>

#include <string>

namespace handheld {

// The SDL functions the presenter calls.
// clang-format off
#define HANDHELD_SDL_FUNCTIONS(X) \
  X(SetHint) X(InitSubSystem) X(Quit) X(GetError) X(GetNumVideoDrivers) X(GetVideoDriver) \
  X(GetCurrentVideoDriver) X(CreateWindow) X(DestroyWindow) X(SetWindowTitle) X(ShowWindow) \
  X(SetWindowIcon) X(GetWindowSurface) X(UpdateWindowSurfaceRects) \
  X(CreateRGBSurfaceWithFormat) X(CreateRGBSurfaceWithFormatFrom) X(FreeSurface) X(UpperBlit) \
  X(LockSurface) X(UnlockSurface) X(StartTextInput) X(StopTextInput) X(WaitEvent) X(PeepEvents)
// clang-format on

struct SdlLibrary {
#define HANDHELD_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
  HANDHELD_SDL_FUNCTIONS(HANDHELD_SDL_POINTER)
#undef HANDHELD_SDL_POINTER
};

// SDL with every function above resolved, loaded at the first call; null when it cannot be
// loaded, with the reason in *error.
const SdlLibrary* LoadSdl(std::string* error);

}  // namespace handheld
