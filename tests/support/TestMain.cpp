#include "TestStartup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  TestStartup();
  return RUN_ALL_TESTS();
}
