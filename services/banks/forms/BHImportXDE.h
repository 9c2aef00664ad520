#pragma once

#include "services/banks/bh/packages/XdeImportExport.h"
#include "services/banks/bh/packages/XdeImportRules.h"
#include "services/banks/bh/packages/XdePackageReader.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

// What the import dialog asks of the program; the main window installs them, tests replace them.
struct BHImportXDEServices {
  // The folder the user picks, or "" when cancelled.
  std::function<AnsiString(QWidget* parent)> chooseFolder;
  // Opens a saved ".pos" file as an appraisal.
  std::function<void(const AnsiString& path)> openAppraisal;
  // Opens a PDF in the system's viewer; false when it cannot.
  std::function<bool(const AnsiString& path)> openPdf;
  // Whether a file of that name may be replaced.
  std::function<bool(QWidget* parent, const AnsiString& path)> confirmReplace;
  // The current local time as fourteen digits, the supervision files' names take it.
  std::function<AnsiString()> timestamp;
};
BHImportXDEServices SetBHImportXDEServices(BHImportXDEServices services);

// "Import datového balíčku odhadu": a received signed package, whether it is complete, whether
// its signatures hold and who made them, and its parts saved into the bank's archive folders.
class TFBHImportXDE : public QDialog {
  Q_OBJECT

 public:
  explicit TFBHImportXDE(QWidget* owner = nullptr);

  // Unpacks the package and fills the status fields; problems are shown in them, not raised.
  void Examine(const AnsiString& packagePath);

  void KXButton1Click();
  void KXButton4Click();
  void KXButton5Click();
  // Shows why the contract numbers are refused; true when they are acceptable.
  bool KXStringEdit9Validate();
  // Each export closes the dialog when it saved everything, and leaves it open otherwise.
  bool PosPdfClick();
  bool XmlPdfClick();
  void PosXmlPdfClick();

  QLineEdit *KXStringEdit6, *KXStringEdit1, *KXStringEdit2, *KXStringEdit3, *KXStringEdit4, *KXStringEdit5;
  QLineEdit *KXStringEdit9, *KXStringEdit7, *KXStringEdit8;
  QPushButton *KXButton1, *KXButton3, *KXButton4, *KXButton5;
  QCheckBox* CheckBox1;
  QPushButton *PosPdf, *XmlPdf, *PosXmlPdf;

 private:
  // Unpacks the package's entries; what cannot be read is told to the user and left out.
  void OpenXdePackage();
  void ShowSigner(const TCertificateData& signer);
  // Runs one export, showing its error; true when it saved everything.
  bool RunXdeExport(const std::function<void()>& exportFiles);

  AnsiString packagePath_;
  bool update_ = false;
  TXdePackageEntries entries_;
  std::optional<TCertificateData> shownCertificate_;
};

// Examines the package and shows the dialog modally; returns when it is closed. The main
// window's command, the start-up with a package on the command line and a package handed over
// by a second start come here.
void VerifyPackageSignatures(const AnsiString& packagePath);
