#pragma once

#include "framework/document/KXLibraryMessages.h"

#include <QEvent>

#include <cstdint>

// A library message with its two parameters, as the controls post them to grids and sheets.
class TKXMessageEvent : public QEvent {
 public:
  TKXMessageEvent(int message, std::intptr_t wParam, std::intptr_t lParam)
      : QEvent(QEvent::Type(message)), wParam_(wParam), lParam_(lParam) {}

  std::intptr_t WParam() const { return wParam_; }
  std::intptr_t LParam() const { return lParam_; }

 private:
  std::intptr_t wParam_;
  std::intptr_t lParam_;
};

// Commands a control posts to the grid that is its master.
enum eGridCommand : int {
  gcLeft = 0,
  gcRight = 1,
  gcUp = 2,
  gcDown = 3,
  gcTab = 4,
  gcDeleteLine = 5,
  gcInsertLine = 6,
  gcLineUp = 8,
  gcLineDown = 9,
  gcPageUp = 10,
  gcPageDown = 11,
  gcHome = 12,
  gcEnd = 13,
  gcPaste = 14,
};

// Commands a control posts to the sheet it is a cell of.
enum eSheetCommand : int {
  scUp = 1,
  scDown = 2,
  scLeft = 3,
  scRight = 4,
  scInsertLine = 6,
  scDeleteLine = 7,
  scHome = 8,
  scEnd = 9,
  scPage = 10,
  scFocusLeft = 12,
  scLineUp = 13,
  scLineDown = 14,
  scCopyObject = 15,
  scCutObject = 16,
  scPasteObject = 17,
};

// Posts the message to the receiver, to run after the current one.
void PostLibraryMessage(QObject* receiver, int message, std::intptr_t wParam, std::intptr_t lParam = 0);
