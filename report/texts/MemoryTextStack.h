#pragma once

#include "TextStack.h"

// A text stack kept in memory only: every item's text is held from the start, and a save
// keeps nothing but counts itself.
class TMemoryTextStack : public TZasobnikTextu {
 public:
  // An item without a text gets an empty one.
  void LoadItemText(int index) override;
  void Save() override { ++Saves; }

  int Saves = 0;
};
