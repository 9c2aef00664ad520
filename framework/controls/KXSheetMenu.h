#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>

class QMenu;
class TKXWinControl;

// The tags of the sheet context menu's items, by which the control tells them apart.
enum eSheetMenuTag : std::int32_t {
  smUndo = 0x7FFFFFFE,
  smCut = 0x7FFFFFFD,
  smCopy = 0x7FFFFFFC,
  smPaste = 0x7FFFFFFB,
  smDelete = 0x7FFFFFFA,
  smLineUp = 0x7FFFFFF7,
  smLineDown = 0x7FFFFFF6,
  smCutObject = 0x7FFFFFF5,
  smCopyObject = 0x7FFFFFF4,
  smPasteObject = 0x7FFFFFF3,
  smDeleteObject = 0x7FFFFFF2,
};

// The context menu of a control inside a sheet: the text commands of the control, then the
// commands on the sheet's current line. Each action carries its tag as its data.
std::unique_ptr<QMenu> BuildSheetMenu(TKXWinControl* control);
