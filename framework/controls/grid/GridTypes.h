#pragma once

#include <cstdint>

// How a grid binds its rows: elements of a list, slots of vectors, or elements of a list with
// a last row that stands for a new element.
enum eGridType : std::uint8_t { rtSeq = 0, rtVector = 1, rtSeqEditor = 2 };

// The kinds of column patterns the grid knows, by the library control's tag.
enum class eGridPatternKind : std::uint8_t {
  None,
  StringEdit,
  IntEdit,
  DoubleEdit,
  ExpEdit,
  Button,
  CheckBox,
  RadioButton,
  Selection,
  ComboBox,
  ImageList,
  OtherControl,
};

// The kind a pattern with this tag makes; library controls of other tags get no editor.
eGridPatternKind PatternKindOfTag(std::int32_t tag, bool isLibraryControl);
// Whether a column of this kind gets an in-place editor.
bool HasEditor(eGridPatternKind kind);
// Whether a column of this kind shows the text of an edit box.
bool IsEditKind(eGridPatternKind kind);
