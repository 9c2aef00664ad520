#pragma once

#include <vector>

class QAction;
class QComboBox;
class QObject;
class QToolBar;
class TKXForm;
class TKXRichText;
class TMainWindowEditor;
class TMainWindowAppStatus;

// What the clipboard, text-stack, undo, find, spelling, insert, format and table commands need
// of the main window.
class IEditingCommandHost {
 public:
  // The window that owns the editing dialogs.
  virtual TKXForm* CommandWindow() = 0;
  // The questions and messages of the program.
  virtual TMainWindowAppStatus* TxrApplication() const = 0;
  // The attached editor and its rich-text control; null when none is attached.
  virtual TMainWindowEditor* AttachedEditor() const = 0;
  virtual TKXRichText* EditedRichText() const = 0;
  // The library control with the focus, which takes the clipboard commands; null without one.
  virtual QObject* FocusedLibraryControl() const = 0;
  // "Vložit ze zásobníku" is offered while the stack holds an item for the attached editor.
  virtual void OfferStackInsertCommand() = 0;
  // The zoom box, and the colour and border buttons with the tool bar that holds them.
  virtual QComboBox* ZoomBox() const = 0;
  virtual const std::vector<QAction*>& ColourButtons() const = 0;
  virtual QToolBar* ColourBar() const = 0;

 protected:
  ~IEditingCommandHost() = default;
};
