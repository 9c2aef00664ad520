/*
 * Turns a finished report into a PDF or RTF file. The PDF route paginates the text, prints every
 * page into memory, adds the document information and only then saves. The RTF route copies the
 * text, paginates the report merely to learn its page count, and places the headers and footers in
 * the copy, so the caller's report is not altered. In both routes the target file is touched only
 * after its whole content has been built.
 */
#include "ReportFiles.h"

#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/print/WPFieldText.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"
#include "platform/wp/print/WPParagraphCopy.h"
#include "platform/wp/print/WPPrintPages.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/text/WPRichText.h"

#include <QBuffer>
#include <QPdfWriter>

#include <numeric>

// A dot counts only after the last slash: "a.b/c" becomes "a.b/c.pdf", and "a.b/c.doc" becomes
// "a.b/c.pdf" too. The extension must bring its own dot.
AnsiString ChangeFileExtension(const AnsiString& path, const char* extension) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  const bool hasExtension = dot != AnsiString::npos && (slash == AnsiString::npos || dot > slash);
  return (hasExtension ? path.substr(0, dot) : path) + extension;
}

void WriteReportPdf(const TWPDocument& report, const TWPHeaderFooters& headerFooters, const AnsiString& path,
                    const TPdfDocumentInfo& info, int jpegQuality) {
  TWPPaginator paginator(report, headerFooters);
  paginator.SetPictureQuality(jpegQuality);
  // The inner block ends the writer and then the buffer before the bytes are extended and saved,
  // because the buffer writes into this array and the PDF is complete only once writing has
  // finished.
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(info.Title);
    writer.setCreator(info.Author);
    std::vector<int> pages(std::size_t(paginator.PageCount()));
    // Page indexes start at 0: three pages give 0, 1, 2.
    std::iota(pages.begin(), pages.end(), 0);
    if (!PrintPages(paginator, writer, pages)) throw Exception("PDF nelze vytvořit."_cp);
  }
  AppendPdfDocumentInfo(pdf, info);
  SaveFileReplacing(path, pdf.constData(), std::size_t(pdf.size()));
}

namespace {

// Puts the header or footer of a page, fields shown with their values, into the output.
void CopyDecoration(const AnsiString& rtf, int pageCount, TWPDocument& output, TWPParagraphList& target) {
  // Clearing first means that empty or unreadable text leaves no earlier paragraphs behind.
  target.Clear();
  if (rtf.empty()) return;
  TWPDocument text;
  try {
    rtf::ReadDocument(rtf, text);
  } catch (const Exception&) {
    // A damaged header is left out, as printing leaves it out.
    return;
  }
  wp::RenderFields(text, text.Body, 1, pageCount, WPFieldGetText(), true);
  wp::CopyParagraphs(text, text.Body, output, target);
}

}  // namespace

AnsiString ReportRtfText(const TWPRichText& report, const TWPHeaderFooters* headerFooters) {
  TWPRichText output;
  output.SetRtfText(report.GetRtfText());
  if (headerFooters && !headerFooters->IsEmpty()) {
    const int pageCount = TWPPaginator(report.Document(), *headerFooters).PageCount();
    TWPDocument& document = output.Document();
    // Page 3 stands for the odd pages after the first.
    CopyDecoration(headerFooters->For(wpIsHeader, 3), pageCount, document, document.PageHeader);
    CopyDecoration(headerFooters->For(wpIsFooter, 3), pageCount, document, document.PageFooter);
    // A first page of its own gets both of its texts: a title page shows no others.
    const bool titlePage = headerFooters->For(wpIsHeader, 1) != headerFooters->For(wpIsHeader, 3) ||
                           headerFooters->For(wpIsFooter, 1) != headerFooters->For(wpIsFooter, 3);
    // Equal texts need no separate first-page copy.
    if (titlePage) {
      CopyDecoration(headerFooters->For(wpIsHeader, 1), pageCount, document, document.FirstPageHeader);
      CopyDecoration(headerFooters->For(wpIsFooter, 1), pageCount, document, document.FirstPageFooter);
    }
  }
  return output.GetRtfText();
}

void WriteReportRtf(const TWPRichText& report, const TWPHeaderFooters* headerFooters, const AnsiString& path) {
  SaveFileReplacing(path, ReportRtfText(report, headerFooters));
}
