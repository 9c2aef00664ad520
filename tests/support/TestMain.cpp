#include "core/data/KXUnresolvedPaths.h"
#include "TestStartup.h"
#include "TestTemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

// The tests of the platform layers do not link the core, so its hook is reached through a weak
// reference: it is present in every test program whose code looks records up, and only there.
[[gnu::weak]] UnresolvedPathHook SetUnresolvedPathHook(UnresolvedPathHook hook);

namespace {

// A record asked for an item its class lacks: in the program the answer is the fallback and a
// setter stores nothing; in a test the test that asked fails, naming what it asked.
void FailOnUnresolvedPath(const char* className, const char* path, std::uint8_t requested) {
  ADD_FAILURE() << "the record path \"" << path << "\" does not resolve in the class " << className
                << " (requested type " << int(requested) << ")";
}

bool DeathTestChild(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--gtest_internal_run_death_test")) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  UseTestTemporaryFolder(DeathTestChild(argc, argv));
  if (SetUnresolvedPathHook) SetUnresolvedPathHook(&FailOnUnresolvedPath);
  // GoogleTest makes the instances of a parameterised test as it starts: the registries that
  // their parameters are read from (the banks, the classes) are filled first.
  TestStartup();
  testing::InitGoogleTest(&argc, argv);
  WatchTestTemporaryFolder();
  return RUN_ALL_TESTS();
}
