#pragma once

#include "framework/controls/KXForm.h"

#include <memory>

class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TContextPhraseFile;

// "Editor kontextových nabídek": the phrases of each context of "kontexty.ini", edited in a
// private copy of the file that "OK" writes and "Zrušit" drops. The window frees itself when
// it closes; WEditorKontextu holds it while it lives.
class TFEditorKontextu : public TKXForm {
  Q_OBJECT

 public:
  explicit TFEditorKontextu(QWidget* owner = nullptr);
  ~TFEditorKontextu() override;

  void KXListBox1Select();
  void KXListBox1Unselect();
  void Memo1Exit();
  void KXButton1Click();
  void KXButton2Click();

  QGroupBox* KontextyGroup;
  QListWidget* KXListBox1;
  QGroupBox* TextyGroup;
  QPlainTextEdit* Memo1;
  QPushButton* KXButton1;
  QPushButton* KXButton2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectionChanged();
  void FormClose();

  std::unique_ptr<TContextPhraseFile> phrases_;
  // The row whose phrases the edit shows; -1 for none.
  int shownRow_ = -1;
};

// The open context phrase editor; null when none is open.
extern TFEditorKontextu* WEditorKontextu;

// Opens the editor, or brings the open one to the front.
TFEditorKontextu* ShowEditorKontextu(QWidget* owner);
