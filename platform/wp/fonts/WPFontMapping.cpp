#include "WPFontMapping.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace wp {

namespace {

constexpr TFontMapping kReportFontMappings[] = {
    {"Arial", "Liberation Sans"},
    {"Arial CE", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman CE", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier New CE", "Liberation Mono"},
    {"Calibri", "Carlito"},
    {"Calibri CE", "Carlito"},
};

}  // namespace

std::span<const TFontMapping> ReportFontMappings() { return kReportFontMappings; }

// The families are compared by name: the font database's own test of a family first runs
// fontconfig's whole substitution for the name, a good part of the program's start, and the
// compatible families are real family names, which no substitution changes.
QStringList MapFonts(std::span<const TFontMapping> mappings) {
  QStringList unmapped;
  const QStringList installed = QFontDatabase::families();
  for (const TFontMapping& mapping : mappings) {
    const QString named = QString::fromLatin1(mapping.Named);
    const QString compatible = QString::fromLatin1(mapping.MetricCompatible);
    const bool hasFamily = installed.contains(compatible, Qt::CaseInsensitive);
    if (hasFamily) {
      QFont::removeSubstitutions(named);
      QFont::insertSubstitution(named, compatible);
      continue;
    }
    unmapped.append(named);
    qWarning("Font \"%s\": its metric-compatible family \"%s\" is not installed; \"%s\" stands in, so pages may "
             "break differently from other machines",
             mapping.Named, mapping.MetricCompatible, qPrintable(QFontInfo(QFont(named)).family()));
  }
  return unmapped;
}

void MapReportFonts() { MapFonts(ReportFontMappings()); }

}  // namespace wp
