#pragma once

// What an item dialog needs of the title-deed sheets that opened it: a changed identifying
// item makes the whole deed unverified.
class TLVItemSheets {
 public:
  virtual ~TLVItemSheets() = default;
  virtual void SetValidated(bool validated) = 0;
};
