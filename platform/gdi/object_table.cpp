// The GDI handle table.
#include "gdi/object_table.h"

#include <mutex>
#include <unordered_map>

namespace handheld::gdi {
namespace {

struct Entry {
  Object object;
  bool stock = false;
};

struct Table {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, Entry> entries;
  // Ids start well above the small values that stand for system colours as brushes
  // ((HBRUSH)(COLOR_* + 1)), and step by 4 so that they look like aligned pointers.
  std::uintptr_t nextId = 0x10000;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

void* AddObject(Object object, bool stock) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  const std::uintptr_t id = table.nextId;
  table.nextId += 4;
  table.entries.emplace(id, Entry{std::move(object), stock});
  return reinterpret_cast<void*>(id);
}

std::optional<Object> FindObject(const void* handle) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == table.entries.end()) return std::nullopt;
  return it->second.object;
}

bool IsStockObject(const void* handle) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  return it != table.entries.end() && it->second.stock;
}

bool RemoveObject(const void* handle) {
  Object released;  // destroyed after the lock is let go
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.entries.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == table.entries.end() || it->second.stock) return false;
  released = std::move(it->second.object);
  table.entries.erase(it);
  return true;
}

}  // namespace handheld::gdi
