/*
 * Defines the tables of recently found rows and tells whether a text lies in the program's
 * segments mapped without write access. The segments are gathered at the first question; later
 * ones only compare addresses.
 */
#include "core/data/KXRecentRows.h"

#include <link.h>

#include <algorithm>
#include <array>

namespace kxrecentrows {

std::atomic<std::uint64_t> classesGone{0};
// 1 << 10 gives each thread 1,024 sets of its own, so their use needs no lock.
thread_local Set sets[std::size_t(1) << kSetBits];

namespace {

// The address ranges of the program's segments that are mapped without write access.
struct ConstantRanges {
  std::array<std::pair<std::uintptr_t, std::uintptr_t>, 8> ranges{};
  std::size_t count = 0;
};

// The program itself comes first among the loaded objects.
int NoteProgramConstantRanges(dl_phdr_info* info, std::size_t, void* data) {
  auto& found = *static_cast<ConstantRanges*>(data);
  // Ranges beyond the eighth are left out; text there merely counts as not constant.
  for (ElfW(Half) i = 0; i < info->dlpi_phnum && found.count < found.ranges.size(); ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) continue;
    const std::uintptr_t start = info->dlpi_addr + header.p_vaddr;
    found.ranges[found.count++] = {start, start + header.p_memsz};
  }
  // A non-zero result ends dl_iterate_phdr, so the shared libraries are not visited.
  return 1;
}

const ConstantRanges& ProgramConstantRanges() {
  static const ConstantRanges ranges = [] {
    ConstantRanges found;
    dl_iterate_phdr(NoteProgramConstantRanges, &found);
    return found;
  }();
  return ranges;
}

}  // namespace

bool IsProgramConstant(const char* text) {
  const auto address = reinterpret_cast<std::uintptr_t>(text);
  const ConstantRanges& constant = ProgramConstantRanges();
  return std::any_of(constant.ranges.begin(), constant.ranges.begin() + constant.count,
                     [address](const auto& range) { return address >= range.first && address < range.second; });
}

}  // namespace kxrecentrows
