#include "WPFontMapping.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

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

// Each family is asked for once: the font database answers through fontconfig's whole
// substitution, a good part of the program's start, and the names come in pairs.
QStringList MapFonts(std::span<const TFontMapping> mappings) {
  QStringList unmapped;
  QHash<QString, bool> installed;
  for (const TFontMapping& mapping : mappings) {
    const QString named = QString::fromLatin1(mapping.Named);
    const QString compatible = QString::fromLatin1(mapping.MetricCompatible);
    const auto known = installed.constFind(compatible);
    const bool hasFamily =
        known != installed.constEnd() ? *known : *installed.insert(compatible, QFontDatabase::hasFamily(compatible));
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
