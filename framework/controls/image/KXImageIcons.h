#pragma once

class TCustomImageList;

// The pictures of the picture panels' buttons and menu, in this order: open, save, edit, scan,
// delete, paste, border, copy, rotate left, rotate right. One list shared by every panel, made
// with the first and kept to the end of the program.
enum eImageIcon : int {
  iiAdd,
  iiSave,
  iiEdit,
  iiScan,
  iiDelete,
  iiPaste,
  iiBorder,
  iiCopy,
  iiLeft,
  iiRight,
};

TCustomImageList* ImageButtonImages();
