#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXForm.h"

#include <functional>

class TKXButton;

// The dialogs of the expert's journal, each bound to the record it is given through
// SetNextFormData: an entry of the journal, a client of the client database and the journal's
// filter. "OK" ends a dialog with the result 1, "Zrušit" with 2.

inline constexpr int kJournalDialogOk = 1;
inline constexpr int kJournalDialogCancel = 2;

// A client's person ("Objednatel" of the record): salutation, title, names, company, company
// number and address.
class TFObjednatelFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFObjednatelFrame(QWidget* owner);
};

// The buttons of a journal dialog: "OK" and "Zrušit" on one panel, "Zavřít" on another; the
// dialogs of this program show the first.
class TJournalDialog : public TKXForm {
  Q_OBJECT

 public:
  explicit TJournalDialog(QWidget* owner);

  TKXButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr;
  QWidget *OkPanel = nullptr, *ClosePanel = nullptr;

 protected:
  // Puts the button panels below the content of the height given and sizes the dialog.
  void PlaceButtons(int contentHeight, int width);
  // Shows the content in a scrolling area no taller than the screen leaves the dialog, with
  // the buttons below it.
  void PlaceScrolled(QWidget* content);
  // The box the focus is in when the dialog opens.
  void StartIn(QWidget* box);
};

// "Detail objednatele": one client of the database.
class TFObjednatelDetail : public TJournalDialog {
  Q_OBJECT

 public:
  explicit TFObjednatelDetail(QWidget* owner);
};

// "Položka znaleckého deníku": one journal entry.
class TFDenikDetail : public TJournalDialog {
  Q_OBJECT

 public:
  explicit TFDenikDetail(QWidget* owner);
};

// The filter's choices on a "DC_ZD_FILTR_OPTIONS" record.
class TFDenikFilterFrame : public TKXFrame {
  Q_OBJECT

 public:
  explicit TFDenikFilterFrame(QWidget* owner);
};

// "Nastavení filtru pro zobrazení znaleckého deníku".
class TFDenikFilter : public TJournalDialog {
  Q_OBJECT

 public:
  explicit TFDenikFilter(QWidget* owner);
};

// Shows a journal dialog modally and answers its result; tests put their own in its place.
using TJournalDialogRunner = std::function<int(TKXForm& dialog)>;
TJournalDialogRunner SetJournalDialogRunner(TJournalDialogRunner runner);
int RunJournalDialog(TKXForm& dialog);
