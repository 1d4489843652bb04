// Loads SDL2 at run time (see sdl_library.h).
#include "backend/sdl/sdl_library.h"

#include <dlfcn.h>

namespace handheld {
namespace {

// The library's run-time name, as the build found it.
#ifndef HANDHELD_SDL_LIBRARY
#define HANDHELD_SDL_LIBRARY "libSDL2-2.0.so.0"
#endif

// Fills a table of SDL function pointers by name on the first LoadSdl call and hands the same
// table to every later caller. The library is not closed after loading, since the pointers lead
// into it.
template <typename Function>
bool Resolve(void* library, const char* name, Function* function) {
  *function = reinterpret_cast<Function>(dlsym(library, name));
  return *function != nullptr;
}

}  // namespace

const SdlLibrary* LoadSdl(std::string* error) {
  static SdlLibrary sdl;
  // Runs once, even with concurrent first callers; a failure is kept and reported again without
  // another attempt.
  static std::string failure = [] {
    void* library = dlopen(HANDHELD_SDL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::string("cannot load SDL2: ") + dlerror();
#define HANDHELD_SDL_RESOLVE(name) \
  if (!Resolve(library, "SDL_" #name, &sdl.name)) return std::string("SDL2 lacks SDL_" #name);
    HANDHELD_SDL_FUNCTIONS(HANDHELD_SDL_RESOLVE)
#undef HANDHELD_SDL_RESOLVE
    return std::string();
  }();
  if (!failure.empty()) {
    if (error != nullptr) *error = failure;
    return nullptr;
  }
  return &sdl;
}

}  // namespace handheld
