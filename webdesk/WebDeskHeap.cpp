/*
 * A heap over calloc and free that records its live blocks with their sizes in one map. The copy
 * functions allocate through WebDeskAllocate, so their results go back through WebDeskRelease.
 */
#include "webdesk/WebDeskHeap.h"

#include "platform/rtl/text/Cp1250Qt.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

// Each live block with its size.
std::unordered_map<const void*, std::size_t>& LiveWebDeskBlocks() {
  static std::unordered_map<const void*, std::size_t> blocks;
  return blocks;
}

}  // namespace

void* WebDeskAllocate(std::size_t size) {
  // calloc may answer null for zero bytes, which would look like exhausted memory; the recorded
  // size still stays 0.
  void* block = std::calloc(size ? size : 1, 1);
  if (!block) throw std::bad_alloc();
  try {
    LiveWebDeskBlocks().emplace(block, size);
  } catch (...) {
    // A block missing from the map could not be released later, so it is freed here.
    std::free(block);
    throw;
  }
  return block;
}

bool WebDeskRelease(const void* block) {
  // The entry goes before the memory, so a second release of the same pointer finds nothing and
  // answers false.
  if (!block || LiveWebDeskBlocks().erase(block) == 0) return false;
  std::free(const_cast<void*>(block));
  return true;
}

bool WebDeskOwns(const void* block) { return block && LiveWebDeskBlocks().count(block) != 0; }

std::size_t WebDeskBlockSize(const void* block) {
  const auto found = LiveWebDeskBlocks().find(block);
  return found == LiveWebDeskBlocks().end() ? 0 : found->second;
}

std::size_t WebDeskLiveBlocks() { return LiveWebDeskBlocks().size(); }

char* WebDeskCopyText(const AnsiString& text) {
  // The extra byte is already zero and ends the text.
  auto* copy = static_cast<char*>(WebDeskAllocate(text.size() + 1));
  std::memcpy(copy, text.data(), text.size());
  return copy;
}

char* WebDeskCopyText(const QString& text) { return WebDeskCopyText(QStringToAnsi(text)); }

void* WebDeskCopyBytes(const void* bytes, std::size_t size) {
  if (!bytes || size == 0) return nullptr;
  void* copy = WebDeskAllocate(size);
  std::memcpy(copy, bytes, size);
  return copy;
}
