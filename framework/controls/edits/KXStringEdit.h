#pragma once

#include "KXMainEdit.h"

#include "core/text/KXString.h"

#include <functional>
#include <memory>

class QMenu;
class TMemIniFile;

// The single-line text box bound to a text item. It stores the entry as one line (each line
// break a space, as its window keeps it) trimmed of blanks after the validation handlers accept
// it, can hide its characters as a password, and offers a context menu of prepared texts from
// the shared "Kontexty" file.
class TKXStringEdit : public TKXMainEdit {
  Q_OBJECT

 public:
  using ChangeDataEvent = std::function<void(TKXStringEdit* sender, const char* value, bool fromLoaded)>;
  using ValidateEvent = std::function<void(TKXStringEdit* sender, const char* value, TKXString& message, bool& result)>;
  // The handler may replace the text to be stored.
  using ValidateExEvent = std::function<void(TKXStringEdit* sender, AnsiString& value, TKXString& message, bool& result)>;

  explicit TKXStringEdit(QWidget* parent = nullptr);
  ~TKXStringEdit() override;

  void GetData() override;
  // Stores the given text, or the window's text when none is given.
  bool SetData(const void* text, eSetOperation operation) override;
  void ChangeData(bool fromLoaded) override;
  void CopyFromPattern(TKXWinControl* pattern, int index, bool clear) override;
  void PopupMenuItemOnClick(QAction* item) override;

  void SetContextName(const AnsiString& name) { ContextName = name; }
  void SetMaskPassword(bool mask);
  bool GetMaskPassword() const { return maskPassword_; }
  // The context menu the right mouse button shows now; null when the base's menu applies.
  std::unique_ptr<QMenu> BuildContextMenu();

  ChangeDataEvent OnChangeData;
  ValidateEvent OnValidate;
  ValidateExEvent OnValidateEx;
  AnsiString ContextName;
  bool Trim = true;

  // The shared prepared texts (not owned; null until the program assigns them) and the file
  // into which "Přidat do" writes.
  static TMemIniFile* Kontexty;
  static AnsiString FileNameForContextAdding;

 protected:
  bool RecordsUndo() const override { return true; }
  bool IsPassword() const override { return maskPassword_; }
  // What a text item holds: 4 294 967 294 characters.
  std::uint64_t ItemCapacity() const override;
  void StoreUndoneText(const AnsiString& text, eUndoItemKind kind) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // The section's prepared texts: the part of each line after its first "=".
  std::vector<AnsiString> ContextTexts() const;
  void AddToContext();

  bool maskPassword_ = false;
};

// The entry as stored: without leading and trailing spaces (tabs stay) when trimming.
AnsiString TrimEntry(const AnsiString& text, bool trim);
