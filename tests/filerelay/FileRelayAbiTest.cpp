#include "FileRelayTesting.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <dlfcn.h>
#include <string>
#include <vector>

// A program built against FileRelay.h lays out the header's structures as that header said, and
// runs with the library whose file name carries FILERELAY_ABI_VERSION. A layout that changes
// without that version rising has the library read what an older program never wrote.

namespace {

struct Layout {
  const char* structure;
  std::size_t size;
  std::vector<std::size_t> offsets;
};

#define FILERELAY_LAYOUT(type, ...) \
  Layout { #type, sizeof(type), { __VA_ARGS__ } }

// The layouts as the header declares them now, member by member.
std::vector<Layout> DeclaredLayouts() {
  return {
      FILERELAY_LAYOUT(GUID, offsetof(GUID, Data1), offsetof(GUID, Data2), offsetof(GUID, Data3), offsetof(GUID, Data4)),
      FILERELAY_LAYOUT(FileRelayErrorInfo, offsetof(FileRelayErrorInfo, guid), offsetof(FileRelayErrorInfo, source),
                       offsetof(FileRelayErrorInfo, description)),
      FILERELAY_LAYOUT(FileRelayEventSink, offsetof(FileRelayEventSink, context), offsetof(FileRelayEventSink, Invoke)),
      FILERELAY_LAYOUT(FileRelayPropertyNotifySink, offsetof(FileRelayPropertyNotifySink, context),
                       offsetof(FileRelayPropertyNotifySink, OnRequestEdit),
                       offsetof(FileRelayPropertyNotifySink, OnChanged)),
      FILERELAY_LAYOUT(FileRelayBarHost, offsetof(FileRelayBarHost, context),
                       offsetof(FileRelayBarHost, qualifiedClassName), offsetof(FileRelayBarHost, Changed),
                       offsetof(FileRelayBarHost, Dispose), offsetof(FileRelayBarHost, Waiting)),
      FILERELAY_LAYOUT(FileRelayStepWatch, offsetof(FileRelayStepWatch, context), offsetof(FileRelayStepWatch, Awaiting)),
      FILERELAY_LAYOUT(FileRelayVariant, offsetof(FileRelayVariant, vt), offsetof(FileRelayVariant, lVal),
                       offsetof(FileRelayVariant, boolVal), offsetof(FileRelayVariant, str)),
  };
}

// The layouts of the binary interface 2, on x86-64, as programs built against it have them: a
// change here is a new binary interface, and FILERELAY_ABI_VERSION rises with it.
constexpr int kPinnedAbiVersion = 2;
const std::vector<Layout> kPinnedLayouts = {
    {"GUID", 16, {0, 4, 6, 8}},
    {"FileRelayErrorInfo", 32, {0, 16, 24}},
    {"FileRelayEventSink", 16, {0, 8}},
    {"FileRelayPropertyNotifySink", 24, {0, 8, 16}},
    {"FileRelayBarHost", 40, {0, 8, 16, 24, 32}},
    {"FileRelayStepWatch", 16, {0, 8}},
    {"FileRelayVariant", 16, {0, 8, 8, 8}},
};

std::string LoadedFileName(const void* symbol) {
  Dl_info info{};
  if (::dladdr(symbol, &info) == 0 || !info.dli_fname) return "";
  const std::string path = info.dli_fname;
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

TEST(FileRelayAbiTest, TheHeadersLayoutsAreThoseOfItsBinaryInterfaceVersion) {
  ASSERT_EQ(FILERELAY_ABI_VERSION, kPinnedAbiVersion)
      << "the layouts below are those of binary interface " << kPinnedAbiVersion << "; pin those of the new one";
  const std::vector<Layout> declared = DeclaredLayouts();
  ASSERT_EQ(declared.size(), kPinnedLayouts.size());
  for (std::size_t at = 0; at < declared.size(); ++at) {
    const Layout &now = declared[at], &pinned = kPinnedLayouts[at];
    EXPECT_EQ(std::string(now.structure), pinned.structure);
    EXPECT_EQ(now.size, pinned.size) << now.structure << " changed: FILERELAY_ABI_VERSION must rise";
    EXPECT_EQ(now.offsets, pinned.offsets) << now.structure << " changed: FILERELAY_ABI_VERSION must rise";
  }
}

TEST(FileRelayAbiTest, TheLibraryLoadedIsNamedByTheHeadersBinaryInterfaceVersion) {
  EXPECT_EQ(LoadedFileName(reinterpret_cast<const void*>(&FileRelayAttachBar)),
            "libfilerelay.so." + std::to_string(FILERELAY_ABI_VERSION));
}
