#pragma once

#include <QObject>
#include <QPointer>

class IEditingCommandHost;
class QAction;
class TFFindReplace;
class TFZasobnik;

// The clipboard, text-stack, undo, find and replace, spelling, insert, format and table
// commands, which act on the attached editor or the control with the focus.
class TEditingCommands : public QObject {
 public:
  explicit TEditingCommands(IEditingCommandHost& host) : host_(host) {}

  void BCutClick();
  void BCopyClick();
  void BPasteClick();
  void BCutzClick();
  void BCopyzClick();
  void BPastezClick();
  void UndoClick();
  void RedoClick();
  void MFindClick();
  void MFindNextClick();
  void MReplaceClick();
  // "Kontrola pravopisu": the next misspelled word of the attached editor, selected.
  void SpellCheck();
  void InsertPicClick();
  void Insert();
  void FontClick();
  void StrankaClick();
  void ParagraphClick();
  void NumberingClick();
  void BordersClick();
  void TabelatorsClick();
  void EditStyleClick();
  void TablesClick();
  void TableSplitCellsClick();
  void TableCombineCellsClick();
  void TableInsertRowClick();
  void TableSelectRowClick();
  void TableDeleteRowClick();
  void TableInsertColumnClick();
  void TableSelectColumnClick();
  void TableDeleteColumnClick();
  // The find and replace dialog while it exists.
  TFFindReplace* FindDialog() const;

  // The zoom box and the colour and border buttons act on the attached editor.
  void ConnectZoomAndColourButtons();
  void ComboBox1Change(int position);
  void ComboBox1KeyPress();
  void ColourButtonDropDown(QAction* button);
  void ColourButtonClick(QAction* button);

 private:
  // A new picker on the attached editor; null without one.
  TFZasobnik* OpenTextStackPicker(int mode, bool cut);
  void OpenFindDialog(bool replace);

  IEditingCommandHost& host_;
  QPointer<TFFindReplace> findDialog_;
};
