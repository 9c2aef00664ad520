#pragma once

#include "framework/controls/KXForm.h"

#include <memory>

class QTabWidget;
class TKXButton;
class TKXMenuItem;
class TKXPanel;
class TKXPopupMenu;
class TOptionsSession;
class TKXCustomFrame;
class TFServicesOptionsFrame;

// The options dialog "Nastavení": thirteen pages over the working copy of the program
// options and the page of the services' addresses. "Ok" applies the copy, "Zrušit" drops it, closing the window otherwise asks
// whether to apply it; the reset button restores the defaults of the current page or of all.
class TFOptions : public TKXForm {
  Q_OBJECT

 public:
  // Takes over the working copy (a copy is made when none is given).
  explicit TFOptions(TKXDataObject* workingCopy = nullptr, QWidget* owner = nullptr);
  ~TFOptions() override;

  void OkButtonClick();
  void CancelButtonClick();
  void ResetButtonClick();
  void aktulnkarty1Click();
  void vechnykarty1Click();
  void FormCloseQuery(bool& canClose);

  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  TKXCustomFrame* PageFrame(int index) const;
  // Whether the user can reach the page's tab.
  bool PageTabVisible(int index) const;
  TOptionsSession& Session() const { return *session_; }
  TFServicesOptionsFrame* ServicesPage() const;

  QTabWidget* KXPageControl1;
  TKXPanel* KXPanel1;
  TKXButton* OkButton;
  TKXButton* CancelButton;
  TKXButton* ResetButton;
  TKXPopupMenu* KXPopupMenu1;
  TKXMenuItem* aktulnkarty1;
  TKXMenuItem* vechnykarty1;

 private:
  // Stores what is still typed in the focused control and applies the copy; false when the
  // control refuses the entry, which then stays in front of the user.
  bool ApplyChanges();
  void ReloadPages();
  void CloseWith(int modalResult);

  std::unique_ptr<TOptionsSession> session_;
  std::vector<TKXCustomFrame*> frames_;
};

// The dialog's width: as wide as its row of tabs, so that a new user reads every tab whole
// without scrolling the row, never narrower than the pages' own width; only a screen (its
// available width, 0 when unknown) narrower than the row leaves the row's arrows to reach the rest.
int OptionsDialogWidth(const QTabWidget& pages, int screenWidth);

// Runs the options dialog modally on the working copy, which it takes over; returns the
// modal result (mrOk 1, mrCancel 2).
int RunOptionsForm(TKXDataObject* workingCopy);
// Makes ShowOptionsDialog open this dialog.
void InstallOptionsDialog();
