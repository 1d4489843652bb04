// The table of resources a program carries. A program's instance handle stands for its table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win_types.h"

namespace handheld {

struct ResourceEntry {
  WORD type;      // RT_* number
  WORD id;        // resource number
  WORD language;  // 0x0409 for every resource of the programs
  const std::uint8_t* data;
  std::size_t size;
};

struct ResourceModule {
  const ResourceEntry* entries;
  std::size_t count;
};

inline HINSTANCE InstanceOf(const ResourceModule& module) {
  return reinterpret_cast<HINSTANCE>(const_cast<ResourceModule*>(&module));
}
// Null for a null instance.
inline const ResourceModule* ModuleOf(HINSTANCE instance) {
  return reinterpret_cast<const ResourceModule*>(instance);
}

}  // namespace handheld

// Every program provides its resource table; the layer's start-up passes it to WinMain as the
// instance handle.
const handheld::ResourceModule& ProgramResources();
