/*
 * Applies the page options to a report: fixed A4 portrait paper with margins from the options, and
 * headers and footers with the appraisal number put in. Header and footer texts are read as RTF,
 * searched for the placeholder, edited as a document and written back before they are assigned.
 * Missing or empty options are skipped, so after the initial clearing they leave no text for their
 * pages.
 */
#include "ReportPageSetup.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/system/Exception.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"

#include <cmath>
#include <string_view>

namespace {

// A twip is 1/1440 inch and an inch is 2.54 cm, so 2.5 cm gives 1417.3, rounded to 1417.
std::int32_t Twips(double centimetres) { return std::int32_t(std::lround(centimetres * 1440.0 / 2.54)); }

AnsiString OptionRtf(TKXDataObject& options, const char* item) {
  const TWPRtfStorage* storage = options.GetRichText(item);
  return storage ? storage->GetRtfText()->GetRtf() : AnsiString();
}

// Replaces every placeholder of a line by the number, in the attribute of its first character.
// The search goes on after each inserted number, so a number that holds the placeholder's
// text is left as it is.
void ReplaceInLine(TLine& line, const AnsiString& reviewNumber) {
  const std::string_view placeholder(kReviewNumberPlaceholder);
  for (std::size_t found = line.Text().find(placeholder); found != AnsiString::npos;
       found = line.Text().find(placeholder, found + reviewNumber.size())) {
    // Read before the erasing, which removes the character that carries it.
    const TAttr attr = line.AttrAt(int(found));
    line.Erase(int(found), int(placeholder.size()));
    line.Insert(int(found), reviewNumber, attr);
  }
}

}  // namespace

void SetUpReportPage(TWPDocument& report, TKXDataObject& pageOptions) {
  report.Header.DecimalTabChar = ',';
  TWPPageSetup& page = report.Header.Page;
  page.PageSize = wp_DinA4;
  page.PageWidth = kReportPageWidth;
  page.PageHeight = kReportPageHeight;
  page.Landscape = false;
  page.LeftMargin = Twips(pageOptions.GetDouble("Stranka LO"));
  page.RightMargin = Twips(pageOptions.GetDouble("Stranka PO"));
  page.TopMargin = Twips(pageOptions.GetDouble("Stranka HO"));
  page.BottomMargin = Twips(pageOptions.GetDouble("Stranka DO"));
}

AnsiString ReplaceReviewNumber(const AnsiString& rtf, const AnsiString& reviewNumber) {
  // Text without the placeholder is returned as it came, without a parse and rewrite.
  if (rtf.find(kReviewNumberPlaceholder) == AnsiString::npos) return rtf;
  TWPRichText text;
  try {
    text.SetRtfText(rtf);
  } catch (const Exception&) {
    // A damaged text stays as it is; printing leaves it out.
    return rtf;
  }
  for (TParagraph* paragraph = text.Document().Body.First(); paragraph; paragraph = paragraph->Next()) {
    // A placeholder broken across two lines would be missed, since the search looks at one line at
    // a time.
    if (paragraph->LineCount() > 1) paragraph->MergeLines();
    ReplaceInLine(*paragraph->FirstLine(), reviewNumber);
  }
  return text.GetRtfText();
}

void AssignReportHeaderFooters(TWPHeaderFooters& headerFooters, TKXDataObject& pageOptions, const AnsiString& reviewNumber) {
  headerFooters.Clear();
  struct Item {
    const char* name;
    TWPHeaderFooterKind kind;
    bool firstPage;
  };
  // A First text is assigned to the first page alone; an All text is assigned twice, for even and
  // for odd pages.
  static constexpr Item kItems[] = {{"HeaderFirst", wpIsHeader, true},
                                    {"HeaderAll", wpIsHeader, false},
                                    {"FooterFirst", wpIsFooter, true},
                                    {"FooterAll", wpIsFooter, false}};
  for (const Item& item : kItems) {
    const AnsiString rtf = OptionRtf(pageOptions, item.name);
    if (rtf.empty()) continue;
    const AnsiString text = ReplaceReviewNumber(rtf, reviewNumber);
    if (item.firstPage) {
      headerFooters.Assign(item.kind, wpraOnFirstPage, text);
    } else {
      headerFooters.Assign(item.kind, wpraOnEvenPages, text);
      headerFooters.Assign(item.kind, wpraOnOddPages, text);
    }
  }
}
