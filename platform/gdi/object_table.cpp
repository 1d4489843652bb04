// The GDI handle table, one per UI state: a reset frees every object a program made.
#include "gdi/object_table.h"

#include <atomic>
#include <unordered_map>

#include "base/ui_state.h"

namespace handheld::gdi {
namespace {

struct Entry {
  Object object;
  bool stock = false;
};

struct Table {
  std::unordered_map<std::uintptr_t, Entry> entries;
};

Table& TheTable() {
  return Ui().Get<Table>();
}

// Ids start well above the small values that stand for system colours as brushes
// ((HBRUSH)(COLOR_* + 1)), and step by 4 so that they look like aligned pointers. The count
// runs on across resets, so that a handle kept from an earlier state names nothing in this one.
std::uintptr_t NextId() {
  static std::atomic<std::uintptr_t> next{0x10000};
  return next.fetch_add(4);
}

}  // namespace

void* AddObject(Object object, bool stock) {
  const std::uintptr_t id = NextId();
  TheTable().entries.emplace(id, Entry{std::move(object), stock});
  return reinterpret_cast<void*>(id);
}

std::optional<Object> FindObject(const void* handle) {
  Table& table = TheTable();
  auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == table.entries.end()) return std::nullopt;
  return it->second.object;
}

bool IsStockObject(const void* handle) {
  Table& table = TheTable();
  auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  return it != table.entries.end() && it->second.stock;
}

bool RemoveObject(const void* handle) {
  Table& table = TheTable();
  auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == table.entries.end() || it->second.stock) return false;
  const Object released = std::move(it->second.object);  // destroyed once the entry is gone
  table.entries.erase(it);
  return true;
}

}  // namespace handheld::gdi
