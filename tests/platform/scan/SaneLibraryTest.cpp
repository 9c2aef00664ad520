#include <gtest/gtest.h>

#include "platform/scan/SaneLibrary.h"

namespace {

bool AnySaneFunctionSet(const TSaneFunctions& f) {
  return f.init || f.exit || f.getDevices || f.open || f.close || f.getOptionDescriptor || f.controlOption ||
         f.getParameters || f.start || f.read || f.cancel || f.strstatus;
}

bool EverySaneFunctionSet(const TSaneFunctions& f) {
  return f.init && f.exit && f.getDevices && f.open && f.close && f.getOptionDescriptor && f.controlOption &&
         f.getParameters && f.start && f.read && f.cancel && f.strstatus;
}

// An absent library and a library without SANE's functions are both refused whole: no function
// of a half-resolved library is left to be called.
TEST(SaneLibrary, UnusableLibraryIsRefusedWithNoFunctionSet) {
  for (const char* soname : {"libtaxaro-absent-sane.so.1", "libz.so.1"}) {
    SCOPED_TRACE(soname);
    TSaneFunctions functions;
    EXPECT_FALSE(OpenSaneLibrary(soname, functions));
    EXPECT_FALSE(AnySaneFunctionSet(functions));
  }
}

TEST(SaneLibrary, SystemLibraryGivesEveryFunctionOnce) {
  const TSaneFunctions* library = SaneLibrary();
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library, SaneLibrary());
  EXPECT_EQ(&Sane(), library);
  EXPECT_TRUE(EverySaneFunctionSet(*library));
  EXPECT_STREQ(library->strstatus(SANE_STATUS_GOOD), "Success");
}

}  // namespace
