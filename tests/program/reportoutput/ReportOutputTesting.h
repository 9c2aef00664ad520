#pragma once

// Helpers of the report output tests: the page options' texts, a report's text read back, and
// what the PDF tools read from a written file.

#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"
#include "program/reportoutput/ReportOutputHost.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

// A one-paragraph RTF text in Arial.
inline std::string RtfText(const std::string& body) {
  return "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0 " + body + "\\par}";
}

// Sets a rich-text item of the page options.
inline void SetPageOption(const char* item, const std::string& rtf) {
  OptionGroup(ogPage)->GetRichText(item)->GetRtfText()->SetRtf(rtf);
}

// The paragraphs of a rich text, each ended by "\n", in UTF-8.
inline std::string PlainUtf8(const TWPRichText& text) {
  std::string plain = text.GetPlainText();
  for (std::size_t at = plain.find("\r\n"); at != std::string::npos; at = plain.find("\r\n", at)) plain.replace(at, 2, "\n");
  return cp1250::ToUtf8(plain);
}

// A generated report read back from its RTF by the program's own reader; "<none>" when no report
// was made.
inline std::string ReportReadBack(const TReportText& report) {
  if (!report.Text) return "<none>";
  TWPRichText readBack;
  readBack.SetRtfText(report.Text->GetRtfText());
  return PlainUtf8(readBack);
}

// What the program writes to its standard output.
inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of one page of a PDF as poppler reads them, trimmed, blank ones left out.
inline QStringList PdfPage(const std::string& path, int page) {
  const QString text = RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout",
                                             QString::fromStdString(path), "-"});
  QStringList lines;
  for (const QString& line : text.split('\n'))
    if (!line.trimmed().isEmpty()) lines.append(line.simplified());
  return lines;
}
