/*
 * Checks what the user sees and what happens to the target file when an appraisal is exported to
 * XML: a version without a tree, a file that already exists, and an export that fails. The fixture
 * records message boxes and gives answers set beforehand, and its services note what the file
 * dialog was asked for. Real files in a temporary directory show whether the target was touched.
 */
#include "AppraisalExportFixture.h"

#include "core/TaxaroVersion.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/TempDir.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"

#include <fstream>
#include <sstream>
#include <string>

using xmlexporttest::AppraisalExportTest;

namespace {

std::string ReadExportedFile(const std::string& path) {
  // Binary mode on reading and writing keeps the bytes as they are; text mode on Windows would
  // convert line ends.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteExportedFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST_F(AppraisalExportTest, AVersionWithoutTreeIsShownAndNothingIsWritten) {
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  for (const char* version : {"2.1.22", "2.1.23 ", "v2.1.23", "2.0.25", ""}) {
    // The recorder keeps the boxes of earlier passes, so one new box is shown by the difference,
    // not by the total.
    const std::size_t before = boxes.Shown().size();
    EXPECT_FALSE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString(version)));
    ASSERT_EQ(boxes.Shown().size(), before + 1) << version;
    const MessageBoxRequest& box = boxes.Shown().back();
    // The version is quoted as it was given, with its trailing space too; for the empty one the
    // text ends in "verzi .".
    EXPECT_EQ(box.text, "Není k dispozici XSD definice pro verzi "_cp + std::string(version) + ".");
    EXPECT_EQ(box.caption, "Chyba");
    EXPECT_EQ(box.flags, unsigned(MB_OK | MB_ICONWARNING));
  }
  EXPECT_FALSE(std::ifstream(path).good());
  EXPECT_EQ(services.dialogs, 0);
}

TEST_F(AppraisalExportTest, AnExistingFileIsAskedAboutAndTheDialogOffersAnother) {
  TempDir dir;
  AnsiString fileName = dir.File("odhad.xml");
  // Not there: nothing is asked.
  EXPECT_TRUE(ChooseAppraisalXmlFile(services, false, fileName));
  EXPECT_TRUE(boxes.Shown().empty());
  WriteExportedFile(fileName, "stary");

  boxes.Answer(IDYES);
  EXPECT_TRUE(ChooseAppraisalXmlFile(services, false, fileName));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "Soubor "_cp + fileName + " již existuje, chcete jej opravdu přepsat?"_cp);
  EXPECT_EQ(boxes.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(boxes.Shown()[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(services.dialogs, 0);
  EXPECT_EQ(fileName, dir.File("odhad.xml"));

  // Refusing to overwrite leads to the dialog, with the old path as its preset. No name has been
  // chosen for it yet, which acts as a cancelled dialog and makes the call return false.
  boxes.Answer(IDNO);
  EXPECT_FALSE(ChooseAppraisalXmlFile(services, false, fileName));
  EXPECT_EQ(services.dialogs, 1);
  EXPECT_EQ(services.dialogTitle, "Výstup do XML souboru"_cp);
  EXPECT_EQ(services.dialogExtension, "XML");
  EXPECT_EQ(services.dialogFilter, "Dokument ve formátu XML (*.xml)|*.xml"_cp);
  EXPECT_EQ(services.dialogPreset, dir.File("odhad.xml"));

  services.chosen = dir.File("jiny.xml");
  boxes.Answer(IDNO);
  EXPECT_TRUE(ChooseAppraisalXmlFile(services, false, fileName));
  // The parameter is both preset and result: it now holds the name from the dialog.
  EXPECT_EQ(fileName, dir.File("jiny.xml"));

  // The banks' callers replace without asking.
  AnsiString bankName = dir.File("odhad.xml");
  const std::size_t asked = boxes.Shown().size();
  EXPECT_TRUE(ChooseAppraisalXmlFile(services, true, bankName));
  EXPECT_EQ(boxes.Shown().size(), asked);
}

TEST_F(AppraisalExportTest, AFailedExportShowsTheErrorsAndLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir.File("odhad.xml");
  WriteExportedFile(path, "predchozi export");
  // A marker that shows whether a failed export touches the output parameter.
  AnsiString written = "nic";
  EXPECT_FALSE(ExportAppraisalXml(review.get(), true, TKXString(path.c_str()), TKXString("2.1.23"), &written));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].caption, "Chyba");
  EXPECT_EQ(boxes.Shown()[0].flags, unsigned(MB_OK));
  EXPECT_EQ(boxes.Shown()[0].text, services.exporter.GetErrors());
  EXPECT_NE(boxes.Shown()[0].text.find("Chybí vyplněna povinná položka"_cp), std::string::npos);
  // The target must not be opened for writing before the export has succeeded, or the previous
  // export would be lost.
  EXPECT_EQ(ReadExportedFile(path), "predchozi export");
  EXPECT_EQ(written, "nic");
  // The exporter's handlers saw the appraisal during the export, and only then.
  EXPECT_EQ(services.documentDuringExport, &Root());
  EXPECT_EQ(services.exporter.ExportedDocument, nullptr);
}
