/*
 * Examines a package with an appraisal and exports its contents as POS, XML and PDF files. Examine
 * reads the entries into memory, checks that they are complete and then looks at the signatures;
 * the export buttons work later from those same entries and the remembered path. What touches the
 * desktop or the program, such as picking a folder, opening a file or confirming a replacement,
 * goes through one replaceable set of services. An export that fails or is declined leaves the
 * dialog open, while a finished one closes it.
 */
#include "services/banks/forms/BHImportXDE.h"

#include "services/banks/forms/CertificateManager.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/FileNameText.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <utility>

namespace {

AnsiString DesktopChooseXdeFolder(QWidget* parent) {
  // Qt returns an empty string when the user cancels, which the callers take as no choice.
  return QStringToAnsi(QFileDialog::getExistingDirectory(parent, AnsiToQString("Výběr adresáře"_cp)));
}

bool DesktopOpenXdePdf(const AnsiString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(AnsiToQString(path)));
}

bool DesktopConfirmXdeReplace(QWidget*, const AnsiString& path) {
  // "No" is the default button, so a hasty Enter keeps the existing file.
  return ShowMessageBox("Soubor "_cp + path + " již existuje. Chcete jej přepsat?"_cp, "Potvrzení"_cp,
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

BHImportXDEServices& XdeImportServices() {
  // The second place, the opening of an appraisal, starts as null; until it is set, a saved POS
  // file is not opened.
  static BHImportXDEServices services{DesktopChooseXdeFolder, nullptr, DesktopOpenXdePdf, DesktopConfirmXdeReplace,
                                      TimestampString};
  return services;
}

AnsiString BrandhofOption(const char* name) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  // Without the banks' option group the value is empty, and the field it fills starts blank.
  return banks ? AnsiString(banks->GetString(name)) : AnsiString();
}

void WarnXdeImport(const AnsiString& text) {
  ShowMessageBox(text, "Upozornění programu Taxaro"_cp, MB_ICONWARNING);
}

// Fields that just show a result are both read-only and disabled, so they take no focus.
QLineEdit* XdeImportField(QWidget* owner, const char* name, bool editable) {
  auto* edit = new QLineEdit(owner);
  KeepWithin(edit);
  edit->setObjectName(name);
  edit->setReadOnly(!editable);
  edit->setEnabled(editable);
  edit->setMinimumWidth(360);
  return edit;
}

}  // namespace

BHImportXDEServices SetBHImportXDEServices(BHImportXDEServices services) {
  // Replaces the whole set at once: a place left null in the new services is null afterwards and
  // does not fall back to the desktop function. The former set is returned so that it can be
  // restored.
  return std::exchange(XdeImportServices(), std::move(services));
}

TFBHImportXDE::TFBHImportXDE(QWidget* owner) : QDialog(owner) {
  setObjectName("FBHImportXDE");
  setWindowTitle(AnsiToQString("Import datového balíčku odhadu"_cp));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Captions arrive as UTF-8 literals and are converted to code page 1250 first, because
  // AnsiToQString expects that. The shared row counter moves with each call, so the order of the
  // calls below is the order on the screen.
  const auto addRow = [&](const char* caption, QWidget* field, QWidget* beside = nullptr) {
    auto* label = new QLabel(AnsiToQString(cp1250::FromUtf8(caption)), this);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    if (beside) grid->addWidget(beside, row, 2);
    ++row;
  };
  const auto button = [this](const char* name, const char* caption) {
    auto* made = new QPushButton(AnsiToQString(cp1250::FromUtf8(caption)), this);
    made->setObjectName(name);
    // Keeps Enter in the contract number field from pressing a button and starting an export.
    made->setAutoDefault(false);
    return made;
  };
  KXStringEdit6 = XdeImportField(this, "KXStringEdit6", false);
  KXStringEdit1 = XdeImportField(this, "KXStringEdit1", false);
  KXStringEdit2 = XdeImportField(this, "KXStringEdit2", false);
  KXButton1 = button("KXButton1", "Zobrazit certifikát");
  // There is no certificate to show until ShowSigner enables it.
  KXButton1->setEnabled(false);
  KXStringEdit3 = XdeImportField(this, "KXStringEdit3", false);
  KXStringEdit4 = XdeImportField(this, "KXStringEdit4", false);
  KXStringEdit5 = XdeImportField(this, "KXStringEdit5", false);
  KXStringEdit9 = XdeImportField(this, "KXStringEdit9", true);
  KXStringEdit7 = XdeImportField(this, "KXStringEdit7", false);
  KXStringEdit8 = XdeImportField(this, "KXStringEdit8", false);
  KXButton5 = button("KXButton5", "...");
  KXButton4 = button("KXButton4", "...");
  for (QPushButton* folder : {KXButton5, KXButton4}) folder->setFixedWidth(32);
  addRow("Zpracovávaný soubor:", KXStringEdit6);
  addRow("Stav importovaného balíčku:", KXStringEdit1);
  addRow("Stav elektronického podpisu:", KXStringEdit2, KXButton1);
  addRow("Vystaveno pro:", KXStringEdit3);
  addRow("Vystavitel:", KXStringEdit4);
  addRow("Platnost od:", KXStringEdit5);
  addRow("Číslo/čísla smluv:", KXStringEdit9);
  addRow("Adresář pro POS a PDF:", KXStringEdit7, KXButton5);
  addRow("Adresář pro XML a PDF:", KXStringEdit8, KXButton4);
  CheckBox1 = new QCheckBox(AnsiToQString("Po uložení otevřít soubor v programu Taxaro"_cp), this);
  CheckBox1->setObjectName("CheckBox1");
  // Takes the next row and moves the counter on, so the buttons land below it.
  grid->addWidget(CheckBox1, row++, 1, 1, 2);
  PosPdf = button("PosPdf", "Export POS a PDF");
  XmlPdf = button("XmlPdf", "Export XML a PDF");
  PosXmlPdf = button("PosXmlPdf", "Export vše(POS, XML, PDF)");
  KXButton3 = button("KXButton3", "Zrušit");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* made : {PosPdf, XmlPdf, PosXmlPdf, KXButton3}) buttons->addWidget(made);
  grid->addLayout(buttons, row, 0, 1, 3);
  KXStringEdit7->setText(AnsiToQString(BrandhofOption("BH.PDF archiv")));
  KXStringEdit8->setText(AnsiToQString(BrandhofOption("BH.POS archiv")));
  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(KXButton4, &QPushButton::clicked, this, [this] { KXButton4Click(); });
  connect(KXButton5, &QPushButton::clicked, this, [this] { KXButton5Click(); });
  connect(PosPdf, &QPushButton::clicked, this, [this] { PosPdfClick(); });
  connect(XmlPdf, &QPushButton::clicked, this, [this] { XmlPdfClick(); });
  connect(PosXmlPdf, &QPushButton::clicked, this, [this] { PosXmlPdfClick(); });
}

void TFBHImportXDE::OpenXdePackage() {
  // Entries of an earlier package must not remain if this one cannot be read. The new ones are
  // assigned when the reading returns, so an exception leaves the set empty.
  entries_ = {};
  try {
    const std::unique_ptr<TZipReader> archive = OpenXdeArchive(ReadXdePackageFile(packagePath_));
    // A ZIP error passed to this callback is shown as a warning of its own, apart from the
    // exceptions caught below.
    entries_ = ReadXdePackageEntries(*archive, packagePath_,
                                     [](const EZipError& error) { WarnXdeImport(XdeZipFailureText(error)); });
  } catch (const Exception& error) {
    WarnXdeImport(error.Message());
  } catch (const std::exception&) {
    WarnXdeImport("Neznámá vyjímka"_cp);
  }
}

void TFBHImportXDE::Examine(const AnsiString& packagePath) {
  packagePath_ = packagePath;
  update_ = IsXdeUpdatePackage(packagePath);
  // Either kind of slash ends the folder part: "C:\in/a.zip" shows "a.zip". A path without one is
  // shown whole.
  const std::size_t separator = packagePath.find_last_of("/\\");
  const AnsiString fileName = separator == AnsiString::npos ? packagePath : packagePath.substr(separator + 1);
  KXStringEdit6->setText(AnsiToQString(fileName));
  OpenXdePackage();
  // Runs even when the package could not be opened; the entries are then empty, and the state
  // field tells the result.
  const TXdeCompleteness completeness = XdeCompleteness(entries_, update_);
  KXStringEdit1->setText(AnsiToQString(completeness.text));
  // Signatures are examined just for a complete package, so the signer fields and the certificate
  // button stay as they were.
  if (!completeness.complete) return;
  const TXdeSignatureState signatures = ExamineXdeSignatures(entries_, update_);
  KXStringEdit2->setText(AnsiToQString(signatures.status));
  if (signatures.pdfSigner) ShowSigner(*signatures.pdfSigner);
  // The certificate for the button is the POS signer's if there is one, otherwise the PDF
  // signer's.
  shownCertificate_ = signatures.posSigner ? signatures.posSigner : signatures.pdfSigner;
}

void TFBHImportXDE::ShowSigner(const TCertificateData& signer) {
  KXStringEdit3->setText(AnsiToQString(XdeSignerName(signer.subject)));
  KXStringEdit4->setText(AnsiToQString(XdeSignerName(signer.issuer)));
  KXStringEdit5->setText(AnsiToQString(XdeSignerValidity(signer)));
  KXButton1->setEnabled(true);
}

void TFBHImportXDE::KXButton1Click() {
  if (shownCertificate_) ShowCertificateDetails(this, *shownCertificate_);
}

void TFBHImportXDE::KXButton4Click() {
  // A missing chooser acts like a cancelled choice, and both leave the folder in the field
  // unchanged.
  const AnsiString folder = XdeImportServices().chooseFolder ? XdeImportServices().chooseFolder(this) : AnsiString();
  if (!folder.empty()) KXStringEdit8->setText(AnsiToQString(folder));
}

void TFBHImportXDE::KXButton5Click() {
  const AnsiString folder = XdeImportServices().chooseFolder ? XdeImportServices().chooseFolder(this) : AnsiString();
  if (!folder.empty()) KXStringEdit7->setText(AnsiToQString(folder));
}

bool TFBHImportXDE::KXStringEdit9Validate() {
  const AnsiString text = QStringToAnsi(KXStringEdit9->text());
  const AnsiString error = ContractNumbersError(text);
  // An empty error text is the sign of valid contract numbers.
  if (error.empty()) return true;
  WarnXdeImport(error);
  // The focus goes back to the field so that the user can correct it straight away.
  KXStringEdit9->setFocus();
  return false;
}

// Turns the exceptions of an export into a plain result, so that the click handlers can stop
// before opening files or closing the dialog. False covers both a failure, which has been shown by
// then, and a refusal to overwrite, which passes without a message.
bool TFBHImportXDE::RunXdeExport(const std::function<void()>& exportFiles) {
  try {
    exportFiles();
    return true;
  } catch (const EXdeExportDeclined&) {
    // The user kept the existing file and knows why nothing more was saved.
  } catch (const Exception& error) {
    ShowMessageBox(error.Message(), "Chyba", MB_ICONWARNING);
  } catch (const std::exception&) {
    ShowMessageBox("Neznámá vyjímka"_cp, "Chyba", MB_ICONWARNING);
  }
  return false;
}

bool TFBHImportXDE::PosPdfClick() {
  const BHImportXDEServices& services = XdeImportServices();
  const auto replace = [this, &services](const AnsiString& path) {
    // Without a confirming function the answer is no, so existing files are not replaced.
    return services.confirmReplace && services.confirmReplace(this, path);
  };
  AnsiString saved;
  const AnsiString folder = QStringToAnsi(KXStringEdit7->text());
  // The lambda fills the saved path by reference; on false it is not used and the dialog stays
  // open for another try.
  if (!RunXdeExport([&] { saved = ExportXdePosAndPdf(folder, packagePath_, entries_, replace); })) return false;
  if (CheckBox1->isChecked()) {
    // The length is tested first, since subtracting 4 from a shorter size would wrap round. The
    // comparison minds the case: "a.pos" is an appraisal, while any other ending is opened as a
    // PDF.
    const bool appraisal = saved.size() > 4 && saved.compare(saved.size() - 4, 4, ".pos") == 0;
    if (appraisal && services.openAppraisal)
      services.openAppraisal(saved);
    else if (!appraisal && services.openPdf)
      services.openPdf(saved);
  }
  // Hides the dialog and ends its loop but does not destroy it, so PosXmlPdfClick can still read
  // the fields for the second export.
  accept();
  return true;
}

bool TFBHImportXDE::XmlPdfClick() {
  // Checked before anything is written, because the contract numbers go into the export.
  if (!KXStringEdit9Validate()) return false;
  const BHImportXDEServices& services = XdeImportServices();
  const auto replace = [this, &services](const AnsiString& path) {
    return services.confirmReplace && services.confirmReplace(this, path);
  };
  AnsiString lastPdf;
  // The path returned by the export is kept for opening afterwards; the contract numbers and the
  // folder are read at the moment of the click.
  if (!RunXdeExport([&] {
        lastPdf = ExportXdeXmlAndPdf(QStringToAnsi(KXStringEdit8->text()),
                                     ContractNumbers(QStringToAnsi(KXStringEdit9->text())),
                                     services.timestamp ? services.timestamp() : TimestampString(),
                                     BrandhofOption("BH.Zpracovatel CTP"), entries_, replace);
      }))
    return false;
  // The files are saved by now, so a viewer that is missing or fails brings a message, yet the
  // export still counts as done.
  if (CheckBox1->isChecked() && !(services.openPdf && services.openPdf(lastPdf)))
    ShowMessageBox("PDF dokument se nepodařilo otevřít v externím prohlížeči."_cp, "Chyba", MB_ICONERROR);
  accept();
  return true;
}

void TFBHImportXDE::PosXmlPdfClick() {
  // The contract numbers are checked first, so that a refusal leaves nothing half exported.
  if (KXStringEdit9Validate() && PosPdfClick()) XmlPdfClick();
}

void VerifyPackageSignatures(const AnsiString& packagePath) {
  TFBHImportXDE dialog(QApplication::activeWindow());
  // Examining comes before exec, so the fields are filled when the dialog appears and a warning
  // about an unreadable package is shown ahead of it.
  dialog.Examine(packagePath);
  // Blocks until the dialog is closed, which is why it can live on the stack.
  dialog.exec();
}
