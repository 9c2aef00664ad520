#pragma once

#include "core/data/KXUnresolvedPaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Every test program fails the running test when a record path does not resolve (TestMain.cpp).
// A test of the fallback itself, which asks for a missing item on purpose, opens this guard
// around exactly that request: the guard keeps what was reported instead, puts the failing hook
// back when it goes, and fails the test if nothing was reported, so it never outlives its use.
class ExpectUnresolvedRecordPaths {
 public:
  // One report: "class:path:requested type".
  using Reports = std::vector<std::string>;

  ExpectUnresolvedRecordPaths() : found_(SetUnresolvedPathHook(&Keep)), outer_(current) { current = &reports_; }
  ~ExpectUnresolvedRecordPaths() {
    current = outer_;
    SetUnresolvedPathHook(found_);
    EXPECT_FALSE(reports_.empty()) << "no record path went unresolved";
  }
  ExpectUnresolvedRecordPaths(const ExpectUnresolvedRecordPaths&) = delete;
  ExpectUnresolvedRecordPaths& operator=(const ExpectUnresolvedRecordPaths&) = delete;

  const Reports& Reported() const { return reports_; }

 private:
  static void Keep(const char* className, const char* path, std::uint8_t requested) {
    current->push_back(std::string(className) + ":" + path + ":" + std::to_string(requested));
  }

  static inline Reports* current = nullptr;
  UnresolvedPathHook found_;
  Reports* outer_;
  Reports reports_;
};
