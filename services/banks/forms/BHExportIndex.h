#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TKXDataClassObject;

// What the price-index dialog asks of the program: the folder the user picks ("" when
// cancelled). The main window installs the program's chooser; tests replace it.
using BHExportIndexFolderChooser = std::function<AnsiString(QWidget* parent)>;
BHExportIndexFolderChooser SetBHExportIndexFolderChooser(BHExportIndexFolderChooser chooser);

// "Export cenového indexu": the folder of the appraisals, the folder and name of the export
// file, and the run with its progress and outcome. Its settings are a fresh DC_EXPORTINDEX
// record each time the dialog is made.
class TFBHExportIndex : public QDialog {
  Q_OBJECT

 public:
  explicit TFBHExportIndex(QWidget* owner = nullptr);
  ~TFBHExportIndex() override;

  TKXDataClassObject& Settings() { return *settings_; }

  // Runs the export; an error that stops it is shown under "Chyba".
  void KXButton1Click();
  // Pick the export folder and the appraisals' folder; a cancelled choice keeps the folder.
  void KXButton2Click();
  void KXButton3Click();

  QLabel *KXLabel1, *KXLabel2, *KXLabel3, *KXLabel4, *KXLabel5;
  QLineEdit *KXStringEdit1, *KXStringEdit2, *KXStringEdit3;
  QPushButton *KXButton1, *KXButton2, *KXButton3;
  QProgressBar* ProgressBar1;

 private:
  void ChooseInto(const char* item, QLineEdit* edit);
  void ShowOutcome(std::uint32_t problems, const AnsiString& summary);

  std::unique_ptr<TKXDataClassObject> settings_;
};

// Makes the dialog and shows it without blocking its owner; it deletes itself when closed.
TFBHExportIndex* ShowBHExportIndex(QWidget* owner);
