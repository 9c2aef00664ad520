/*
 * Feeds signed .xde packages to the import dialog and checks what it reports and which files it
 * saves. A test builds a package from signed entries, lets the dialog examine it, sets a target
 * folder and calls one of the two save actions, for POS with PDF or for XML with PDF. Message
 * boxes and the dialog's services are replaced by recorders, so a test can tell what would have
 * been shown or opened. Examining must come before saving, since it is what loads the package into
 * the dialog.
 */
#include "services/banks/forms/BHImportXDE.h"
#include "services/banks/forms/CertificateManager.h"

#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "tests/services/banks/SignedPackageFixture.h"
#include "Shots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The dialog over packages written by the test, with the program's services and message
// boxes recorded instead of shown.
class BHImportXDEDialog : public SignedPackageFixture {
 protected:
  void SetUp() override {
    SignedPackageFixture::SetUp();
    // A skip inside the base SetUp() returns only from that function, so it has to be asked for
    // here; otherwise the hooks and the signer would still be set up for a test that will not run.
    if (IsSkipped()) return;
    previousBoxes_ = SetMessageBoxHandler([this](const MessageBoxRequest& box) {
      boxes_.push_back(box);
      // The box is answered at once from its own flags, so the code under test goes on as if a
      // user had taken the default button.
      return DefaultMessageBoxAnswer(box.flags);
    });
    BHImportXDEServices services;
    services.chooseFolder = [this](QWidget*) { return AnsiString(archive_.Path()); };
    services.openAppraisal = [this](const AnsiString& path) { opened_.push_back(path); };
    services.openPdf = [this](const AnsiString& path) {
      opened_.push_back(path);
      return true;
    };
    // Replacing is always refused here, which is what makes a second save into the same folder
    // fail.
    services.confirmReplace = [](QWidget*, const AnsiString&) { return false; };
    // A fixed time makes the exported names predictable, as in "E77_20240105090703.pdf".
    services.timestamp = [] { return AnsiString("20240105090703"); };
    previousServices_ = SetBHImportXDEServices(std::move(services));
    MakeSigner("jan", "/C=CZ/O=Firma/CN=Jan Novák");
  }
  void TearDown() override {
    if (previousBoxes_) SetMessageBoxHandler(previousBoxes_);
    SetBHImportXDEServices(previousServices_);
  }

  std::string Put(const std::string& name, const std::string& bytes) const { return folder_.Write(name, bytes); }
  static std::string Text(const QLineEdit* edit) { return QStringToAnsi(edit->text()); }

  TempDir archive_;
  std::vector<MessageBoxRequest> boxes_;
  std::vector<AnsiString> opened_;
  MessageBoxHandler previousBoxes_;
  BHImportXDEServices previousServices_;
};

TEST_F(BHImportXDEDialog, ACompletePackageShowsItsSignerAndSavesPosAndPdf) {
  // The same signer stands for both signed files, which is why the two subject fields below hold
  // the same text and the signatures are reported as matching.
  const std::string package = Put("Praha-BH2-17.xde", PackageOf(3, SignedEntries("BH2-17", "jan", "jan")));
  TFBHImportXDE dialog;
  dialog.Examine(package);
  EXPECT_EQ(Text(dialog.KXStringEdit6), "Praha-BH2-17.xde");
  EXPECT_EQ(Text(dialog.KXStringEdit1), "Datový balíček je kompletní"_cp);
  EXPECT_EQ(Text(dialog.KXStringEdit2), "Elektronický podpis je validní a shodný."_cp);
  EXPECT_EQ(Text(dialog.KXStringEdit3), "C=CZ, O=Firma, CN=Jan Novák"_cp);
  EXPECT_EQ(Text(dialog.KXStringEdit4), "C=CZ, O=Firma, CN=Jan Novák"_cp);
  // rfind() with position 0 is a test for the prefix; the dates after "od " depend on the
  // certificate and are not compared.
  EXPECT_EQ(Text(dialog.KXStringEdit5).rfind("od ", 0), 0u);
  EXPECT_TRUE(dialog.KXButton1->isEnabled());
  EXPECT_TRUE(boxes_.empty());
  dialog.show();
  SaveShot(dialog.grab(), "xde-import.png");

  // "Zobrazit certifikát" opens our details window over the signer's certificate.
  std::vector<AnsiString> detailed;
  // Only the third callback is filled, the one for the details window. It refers to a local
  // vector, so the previous dialogs are put back right after the click.
  CertificateManagerDialogs previousDialogs = SetCertificateManagerDialogs(
      {nullptr, nullptr, [&detailed](QWidget*, const TCertificateData& shown) { detailed.push_back(shown.subject); }});
  dialog.KXButton1->click();
  SetCertificateManagerDialogs(previousDialogs);
  EXPECT_EQ(detailed, (std::vector<AnsiString>{"C=CZ, O=Firma, CN=Jan Novák"_cp}));

  dialog.KXButton5->click();
  EXPECT_EQ(Text(dialog.KXStringEdit7), archive_.Path());
  // With the box ticked the saved appraisal is opened afterwards; opened_ below holds the .pos
  // path alone, not the PDF.
  dialog.CheckBox1->setChecked(true);
  EXPECT_TRUE(dialog.PosPdfClick());
  // Each document is saved with its detached signature beside it, four files in all, named after
  // the package and not after its entries.
  EXPECT_EQ(FilesIn(archive_.Path()), (std::set<std::string>{"Praha-BH2-17.pdf", "Praha-BH2-17.pdf.p7s",
                                                              "Praha-BH2-17.pos", "Praha-BH2-17.pos.p7s"}));
  EXPECT_EQ(ReadFileBytes(archive_.File("Praha-BH2-17.pos")), pos_);
  EXPECT_EQ(opened_, (std::vector<AnsiString>{archive_.File("Praha-BH2-17.pos")}));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // Saving again keeps the files the user does not let replace, and the dialog stays open.
  TFBHImportXDE again;
  again.Examine(package);
  // The folder still holds the four files of the first save, so this one meets the refusing
  // confirmReplace.
  again.KXStringEdit7->setText(AnsiToQString(archive_.Path()));
  EXPECT_FALSE(again.PosPdfClick());
}

TEST_F(BHImportXDEDialog, TheXmlExportTakesEachContractNumberAndRefusesOtherCharacters) {
  const std::string package = Put("Praha-BH2-17.xde", PackageOf(3, SignedEntries("BH2-17", "jan", "jan")));
  TFBHImportXDE dialog;
  dialog.Examine(package);
  dialog.KXStringEdit8->setText(AnsiToQString(archive_.Path()));
  // The letter makes the whole field invalid. The check comes before any writing, so the folder
  // stays empty and exactly one box appears.
  dialog.KXStringEdit9->setText("12a");
  EXPECT_FALSE(dialog.XmlPdfClick());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text,
            "Položka Číslo/čísla smluv musí obsahovat pouze číslice, čárky a mezery(např. 123, 4567)."_cp);
  EXPECT_TRUE(FilesIn(archive_.Path()).empty());

  dialog.KXStringEdit9->setText("77, 78");
  dialog.CheckBox1->setChecked(true);
  // The XML export goes to the EXTERNI subfolder of the chosen folder, so the test makes that
  // subfolder first.
  std::filesystem::create_directory(archive_.File("EXTERNI"));
  EXPECT_TRUE(dialog.XmlPdfClick());
  // The field "77, 78" gives two numbers, and each gets its own PDF and XML under the same
  // timestamp: 2 x 2 = 4 files.
  EXPECT_EQ(FilesIn(archive_.File("EXTERNI")),
            (std::set<std::string>{"E77_20240105090703.pdf", "E77_20240105090703.xml", "E78_20240105090703.pdf",
                                   "E78_20240105090703.xml"}));
  // Two PDFs were written but a single one is opened, that of the last number.
  EXPECT_EQ(opened_, (std::vector<AnsiString>{archive_.File("EXTERNI") + "/E78_20240105090703.pdf"}));
}

TEST_F(BHImportXDEDialog, AnUnreadablePackageIsReportedAndNothingIsExported) {
  // An index no key has: the archive is read with the empty password.
  const std::string archive = ArchiveOf(SignedEntries("BH2-17", "jan", "jan"), XdePackagePassword(3));
  // The archive is locked with the password of index 3 while the package names index 99, so the
  // password the dialog arrives at cannot open it.
  const std::string locked = Put("Praha-BH2-17.xde", XdePackageBytes(99, archive));
  TFBHImportXDE dialog;
  dialog.Examine(locked);
  ASSERT_FALSE(boxes_.empty());
  EXPECT_EQ(boxes_[0].text,
            "Zadané heslo je špatné pro rozbalení zakódovaného souboru. Soubor se nepodařilo rozbalit"_cp);
  EXPECT_EQ(boxes_[0].caption, "Upozornění programu Taxaro"_cp);
  // Nothing was unpacked, so the dialog also finds no PDF, and without a signer's certificate its
  // button stays disabled.
  EXPECT_EQ(Text(dialog.KXStringEdit1), "V datovém balíčku chybí odpovídající PDF soubor"_cp);
  EXPECT_FALSE(dialog.KXButton1->isEnabled());

  // Clearing the record lets the next check count only the boxes raised by the save.
  boxes_.clear();
  dialog.KXStringEdit7->setText(AnsiToQString(archive_.Path()));
  EXPECT_FALSE(dialog.PosPdfClick());
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Chyba");
  EXPECT_TRUE(FilesIn(archive_.Path()).empty());

  boxes_.clear();
  TFBHImportXDE notAPackage;
  // The content begins with "XDE" but is no package, so those three letters alone must not pass
  // for one.
  notAPackage.Examine(Put("jiny.xde", "XDEjinak"));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, "Načítaný xde soubor není platným XDE souborem."_cp);
}

TEST_F(BHImportXDEDialog, AFolderNamedLikeAnUpdateDoesNotExcuseAMissingPos) {
  auto entries = SignedEntries("BH2-17", "jan", "jan");
  // Keeping the first two of the entries drops the .pos file and its signature, so the PDF is left
  // on its own.
  entries.resize(2);
  TempDir aktualni;
  // "AKT" occurs here only in the folder's name. The package's own name has no such mark, so the
  // missing .pos must still be reported.
  const std::string inFolder = aktualni.Write("AKTUALNI/Praha-BH2-17.xde", PackageOf(3, entries));
  TFBHImportXDE dialog;
  dialog.Examine(inFolder);
  EXPECT_EQ(Text(dialog.KXStringEdit1), "V datového balíčku chybí odpovídající POS soubor"_cp);

  // An update's ".pos" file goes unchecked, so its signature may be missing.
  auto updateEntries = SignedEntries("BH2-17-AKT", "jan", "jan");
  // The last entry is the signature of the .pos file; the .pos itself stays in the package.
  updateEntries.pop_back();
  TFBHImportXDE update;
  update.Examine(Put("Praha-BH2-17-AKT.xde", PackageOf(3, updateEntries)));
  EXPECT_EQ(Text(update.KXStringEdit1), "Datový balíček je kompletní"_cp);
  EXPECT_EQ(Text(update.KXStringEdit2), "Elektronický podpis je validní a shodný."_cp);
}

}  // namespace
