/*
 * Takes a report from the host, writes it to a PDF or RTF file and tells the user how it went. For
 * an appraisal the edit in progress is committed, the page-field texts and number symbols are set,
 * the report is generated, a target name is settled and the file is written. The texts go into
 * shared globals, so they have to be in place before generation starts. The menu commands show a
 * message window during the long steps.
 */
#include "ReportOutput.h"

#include "PrintTexts.h"
#include "ReportFiles.h"
#include "ReportOutputHost.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"
#include "appraisal/review/model/Posudek.h"

#include <filesystem>

namespace {

AnsiString ReviewNumber(TKXReview& review) {
  return review.GetRootData().GetString("Titulni strana.Cislo odhadu");
}

// The file the appraisal was saved to; empty for one never saved (the appraisal's own
// GetFileName proposes a name for those, which is no place to write to).
AnsiString ReviewFileName(TKXReview& review) { return review.TKXDocument::GetFileName(); }

// A failed query counts as no file instead of throwing.
bool FileExists(const AnsiString& path) {
  std::error_code error;
  return std::filesystem::exists(NativePath(path), error);
}

void ShowWriteError(const AnsiString& target) {
  ShowMessageBox("Do souboru "_cp + target + " nelze zapsat. Pravděpodobně je soubor používán jiným programem."_cp, "Chyba",
                 MB_ICONERROR);
}

}  // namespace

// The copy text is a global that outlives each command, so it is cleared here lest an earlier
// number show up.
void TReportOutput::SetPrintTexts(TKXReview& review) {
  PrintCopyText.clear();
  PrintReviewNumberText = ReviewNumber(review);
  host_.ApplyNumberSymbols(review);
}

// With a known name only the extension changes: "x.doc" gives "x.pdf" or "x.rtf". A free name, or
// one that needs no question, is returned at once. Answering No does not cancel but leads on to
// the save dialog, just as an unknown name does; cancelling there gives an empty result.
AnsiString TReportOutput::TargetFileName(const AnsiString& knownName, bool askOverwrite, bool pdf) {
  if (!knownName.empty()) {
    const AnsiString target = ChangeFileExtension(knownName, pdf ? ".pdf" : ".rtf");
    if (!askOverwrite || !FileExists(target)) return target;
    AnsiString question = "Soubor %s již existuje, chcete jej opravdu přepsat?"_cp;
    question.replace(question.find("%s"), 2, target);
    if (ShowMessageBox(question, "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES) return target;
  }
  TSaveFileRequest request;
  request.Title = pdf ? "Uložit dokument ve formátu PDF"_cp : "Otevřít externě"_cp;
  request.InitialDir = TKXString(OptionGroup(ogAdresar)->GetString("Adresar"));
  request.DefaultExt = pdf ? "PDF" : "RTF";
  request.Filter = pdf ? "Dokument ve formátu PDF (*.pdf)|*.pdf"_cp : "Dokument ve formátu RTF (*.rtf)|*.rtf"_cp;
  return host_.AskSaveFileName(request);
}

// False covers a refused edit, a missing text, a cancelled dialog and a failed write.
bool TReportOutput::CreatePdf(TKXReview* review, bool noOverwriteQuestion, const AnsiString& fileName, bool embedFonts) {
  // Qt's PDF writer always embeds the fonts it uses (as subsets), whatever is asked.
  (void)embedFonts;
  if (!host_.CommitActiveEdit()) return false;
  if (!review) review = host_.ActiveReview();
  TReportText source;
  AnsiString documentName;
  if (review) {
    SetPrintTexts(*review);
    source = host_.GenerateReviewReport(*review);
    documentName = ReviewFileName(*review);
  } else {
    source = host_.ActiveTextDocument();
    if (!source.Text) {
      // The waiting window of the command would stay behind the message, empty.
      host_.HideMessageWindow();
      ShowMessageBox("Dokument nelze převést do formátu PDF. Není aktivní žádný dokument."_cp, "Upozornění"_cp, MB_ICONWARNING);
      return false;
    }
  }
  if (!source.Text) {
    host_.HideMessageWindow();
    ShowMessageBox("Nelze vytvořit výstup odhadu ve formátu PDF. "_cp, "Chyba", MB_ICONWARNING);
    return false;
  }
  // A given file name wins over the appraisal's own. For a text document without a given name both
  // are empty, so the dialog opens.
  const AnsiString target = TargetFileName(fileName.empty() ? documentName : fileName, !noOverwriteQuestion, true);
  if (target.empty()) return false;
  try {
    const TWPHeaderFooters none;
    // Storing the answer makes it the fallback for the next PDF: option 1 sets 75, and a later 7
    // keeps 75.
    PdfPictureQuality = PdfJpegQuality(OptionGroup(ogProgram)->GetByte("Kvalita PDF"), PdfPictureQuality);
    WriteReportPdf(source.Text->Document(), source.HeaderFooters ? *source.HeaderFooters : none, target, PdfInfo,
                   PdfPictureQuality);
  } catch (const std::exception&) {
    ShowWriteError(target);
    return false;
  }
  writtenPdf_ = target;
  return true;
}

void TReportOutput::MPDFClick() {
  PrintCopyText.clear();
  if (TKXReview* review = host_.ActiveReview()) PrintReviewNumberText = ReviewNumber(*review);
  host_.ShowMessageWindow("Probíhá export dokumentu do formátu PDF..."_cp);
  const bool written = CreatePdf(nullptr, false, AnsiString(), true);
  // CreatePdf may already have hidden the window before a message, so this can be the second
  // hiding.
  host_.HideMessageWindow();
  // The user chose the name in a dialog that is gone by now: the message says where the file is.
  if (written)
    ShowMessageBox(AnsiString("Výstup souboru do formátu PDF byl úspěšně dokončen"_cp) + "\r\n\r\nSoubor: " + writtenPdf_,
                   "Upozornění"_cp, MB_ICONINFORMATION);
}

// The edit is committed before the window appears, so a refused value leaves no window behind.
void TReportOutput::MRTFClick() {
  if (!host_.CommitActiveEdit()) return;
  host_.ShowMessageWindow("Probíhá sestavení dokumentu ..."_cp);
  PrintCopyText.clear();
  TKXReview* review = host_.ActiveReview();
  if (!review) {
    host_.HideMessageWindow();
    return;
  }
  WriteRtfOutput(*review, false);
}

// The appraisal is looked up before the window is shown, so the warning needs no hiding first.
void TReportOutput::BWordClick() {
  PrintCopyText.clear();
  if (!host_.CommitActiveEdit()) return;
  TKXReview* review = host_.ActiveReview();
  if (!review) {
    ShowMessageBox("Převod do externího editoru nelze dokončit. Není aktivní žádný odhad."_cp, "Upozornění"_cp, MB_ICONWARNING);
    return;
  }
  host_.ShowMessageWindow("Probíhá sestavení dokumentu ..."_cp);
  WriteRtfOutput(*review, true);
}

// Both RTF commands end here with the message window already up, so each way out has to hide it.
void TReportOutput::WriteRtfOutput(TKXReview& review, bool openExternally) {
  SetPrintTexts(review);
  // The flag is on just for the generation, so a later PDF is not made in RTF mode.
  RtfExportMode = true;
  const TReportText report = host_.GenerateReviewReport(review);
  RtfExportMode = false;
  if (!report.Text) {
    host_.HideMessageWindow();
    ShowMessageBox("Nelze vytvořit výstup odhadu do formátu RTF. "_cp, "Chyba", MB_ICONWARNING);
    return;
  }
  const AnsiString target = TargetFileName(ReviewFileName(review), true, false);
  if (target.empty()) {
    host_.HideMessageWindow();
    return;
  }
  try {
    WriteReportRtf(*report.Text, report.HeaderFooters, target);
  } catch (const std::exception&) {
    host_.HideMessageWindow();
    ShowWriteError(target);
    return;
  }
  host_.HideMessageWindow();
  if (!openExternally) {
    ShowMessageBox("Výstup do RTF byl úspěšně dokončen."_cp, "Upozornění"_cp, MB_ICONINFORMATION);
  } else if (!host_.OpenExternally(target)) {
    // The report is written: what lacks is a program for RTF files.
    ShowMessageBox("Posudek nelze otevřít v externím editoru."_cp + AnsiString("\n\nVýstup je uložen v souboru „"_cp) +
                       target +
                       "“, ale v tomto počítači není nastaven žádný program pro soubory RTF. Nainstalujte textový "
                       "editor (např. LibreOffice Writer) a nastavte jej jako výchozí pro soubory RTF."_cp,
                   "Chyba", MB_ICONERROR);
  }
}
