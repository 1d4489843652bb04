// Resources found by type and number in the table a program carries. An HRSRC is the address
// of the table's entry; the bytes live as long as the program.
#include <cstdint>
#include <functional>

#include "handheld/resource_module.h"
#include "resources/resource_formats.h"
#include "win_resources.h"

namespace handheld {
namespace {

const ResourceEntry* FindEntry(HINSTANCE instance, WORD type, WORD id) {
  const ResourceModule* module = ModuleOf(instance);
  if (module == nullptr || module->entries == nullptr) return nullptr;
  for (std::size_t i = 0; i < module->count; ++i) {
    const ResourceEntry& entry = module->entries[i];
    if (entry.type == type && entry.id == id) return &entry;
  }
  return nullptr;
}

const ResourceEntry* EntryOf(HRSRC resource) {
  return reinterpret_cast<const ResourceEntry*>(resource);
}

Bytes BytesOf(const ResourceEntry& entry) {
  if (entry.data == nullptr) return {};
  return Bytes(entry.data, entry.size);
}

}  // namespace

std::optional<Bytes> FindResourceBytes(HINSTANCE instance, WORD type, WORD id) {
  const ResourceEntry* entry = FindEntry(instance, type, id);
  if (entry == nullptr) return std::nullopt;
  return BytesOf(*entry);
}

std::optional<Bytes> ResourceBytesFrom(HINSTANCE instance, const void* address) {
  const ResourceModule* module = ModuleOf(instance);
  if (module == nullptr || module->entries == nullptr || address == nullptr) return std::nullopt;
  // The entries are unrelated arrays: only std::less gives their addresses a total order.
  const std::less<const std::uint8_t*> before;
  const auto* at = static_cast<const std::uint8_t*>(address);
  for (std::size_t i = 0; i < module->count; ++i) {
    const Bytes bytes = BytesOf(module->entries[i]);
    if (bytes.empty()) continue;
    const std::uint8_t* begin = bytes.data();
    const std::uint8_t* end = bytes.data() + bytes.size();
    if (!before(at, begin) && before(at, end)) {
      return bytes.subspan(static_cast<std::size_t>(at - begin));
    }
  }
  return std::nullopt;
}

}  // namespace handheld

using handheld::EntryOf;

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  // Resources are known by number only; a named lookup finds nothing.
  if (!IS_INTRESOURCE(name) || !IS_INTRESOURCE(type)) return nullptr;
  const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  const auto kind = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type));
  const handheld::ResourceEntry* entry = handheld::FindEntry(module, kind, id);
  return reinterpret_cast<HRSRC>(const_cast<handheld::ResourceEntry*>(entry));
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (resource == nullptr) return nullptr;
  return const_cast<std::uint8_t*>(EntryOf(resource)->data);
}

LPVOID LockResource(HGLOBAL data) {
  return data;
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
  if (resource == nullptr) return 0;
  return static_cast<DWORD>(EntryOf(resource)->size);
}
