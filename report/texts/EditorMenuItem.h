#pragma once

#include "platform/rtl/text/AnsiString.h"

// The tags the editors' context menu gives its items; its one click routine dispatches on them.
enum TEditorMenuTag {
  emNoSuggestions = 1,
  emSuggestion = 2,
  emSkipWord = 3,
  emAddToDictionary = 4,
  emSpellCheck = 5,
  emCut = 10,
  emCopy = 11,
  emPaste = 12,
  emInsertAsField = 20,
  emRestoreDefaultText = 30,
};

// One item of the menu as the form shows it. A separator has no tag, caption or image.
struct TEditorMenuItem {
  static constexpr int kNoImage = -1;

  bool separator = false;
  int tag = 0;
  AnsiString caption;  // code page 1250, without accelerator
  int imageIndex = kNoImage;
  bool enabled = true;

  static TEditorMenuItem Separator() { return {true, 0, {}, kNoImage, true}; }
  bool operator==(const TEditorMenuItem&) const = default;
};
