/*
 * Sorts column patterns into kinds by their numeric tag and answers which kinds can be edited in
 * place.
 */
#include "GridTypes.h"

eGridPatternKind PatternKindOfTag(std::int32_t tag, bool isLibraryControl) {
  switch (tag) {
    case 0x3010101: return eGridPatternKind::StringEdit;
    case 0x3010102: return eGridPatternKind::IntEdit;
    case 0x3010103: return eGridPatternKind::DoubleEdit;
    case 0x3010104: return eGridPatternKind::ExpEdit;
    case 0x3010200: return eGridPatternKind::Button;
    case 0x3010300: return eGridPatternKind::CheckBox;
    case 0x3010402: return eGridPatternKind::RadioButton;
    case 0x3010600: return eGridPatternKind::Selection;
    case 0x3010700: return eGridPatternKind::ComboBox;
    case 0x20100: return eGridPatternKind::ImageList;
    // An unknown tag still tells a library control from anything else; neither result gets an
    // editor.
    default: return isLibraryControl ? eGridPatternKind::OtherControl : eGridPatternKind::None;
  }
}

bool HasEditor(eGridPatternKind kind) {
  // Must agree with the kinds for which CreateControlFromPattern makes a control.
  return kind != eGridPatternKind::None && kind != eGridPatternKind::ImageList && kind != eGridPatternKind::OtherControl;
}

bool IsEditKind(eGridPatternKind kind) {
  // ExpEdit is left out although it has an editor.
  return kind == eGridPatternKind::StringEdit || kind == eGridPatternKind::IntEdit ||
         kind == eGridPatternKind::DoubleEdit;
}
