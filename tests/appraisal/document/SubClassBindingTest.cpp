/*
 * Checks that item rows naming their sub-class by text get the class itself once a class of that
 * name exists. The same rows go through the binding twice, so the first pass must leave unresolved
 * names intact for the second.
 */
#include "appraisal/document/records/SubClassBinding.h"

#include "core/data/KXDataClass.h"

#include <gtest/gtest.h>

namespace {

DataItem laterItems[] = {
    {"Id", dtDword, nullptr, 0, 0, 1, nullptr},
    {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
};

TEST(SubClassBindingTest, NamedClassesAreBoundOnceRegisteredAndBoundRowsStay) {
  TKXDataClass bound(nullptr, 0, nullptr, 0, nullptr, nullptr, false);
  DataItem rows[] = {
      {"Later list", dtList, "DC_TEST_BOUND_LATER", 0, 0, 1, nullptr},
      {"Later record", dtDataObject, "DC_TEST_BOUND_LATER", 0, 0, 1, nullptr},
      {"Later link", dtDataLink, "DC_TEST_BOUND_LATER", 0, 0, 0, nullptr},
      {"Bound", dtList, &bound, 0, 0, 1, nullptr},
      {"Bundle", dtBundle, "DC_TEST_BOUND_LATER", 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };

  BindSubClassesByName(rows);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].sub.Class(), nullptr) << rows[i].name;
    EXPECT_STREQ(rows[i].sub.Name(), "DC_TEST_BOUND_LATER") << rows[i].name;
  }

  // Constructing the class under its name is what registers it; nothing else happens between the
  // two passes.
  TKXDataClass later("DC_TEST_BOUND_LATER", 0, laterItems, 0, nullptr, nullptr, true);
  BindSubClassesByName(rows);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].sub.Class(), &later) << rows[i].name;
  EXPECT_EQ(rows[3].sub.Class(), &bound);
  // The bundle row carries the same name yet stays unbound, so the row's type decides too.
  EXPECT_EQ(rows[4].sub.Class(), nullptr);
  EXPECT_STREQ(rows[4].sub.Name(), "DC_TEST_BOUND_LATER");
}

}  // namespace
