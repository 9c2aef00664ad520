/*
 * Checks that the fonts reports name are laid out with the metrics of their compatible families.
 * The first test compares Qt's font metrics, the second follows the same mapping through to the
 * page breaks of the paginator. Neither installs the mapping, so it must be in place before they
 * run. The third calls wp::MapFonts itself, with one family that does not exist, and looks at the
 * substitutes and the warning that result.
 */
#include "WPTestText.h"

#include "platform/wp/fonts/WPFontMapping.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/print/WPPaginator.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The project installs every metric-compatible family (fonts-liberation2, fonts-crosextra-carlito);
// each report font lays out as it, with its widths and line height.
TEST(WPFontMapping, ReportFontsLayOutAsTheirMetricCompatibleFamilies) {
  for (const wp::TFontMapping& mapping : wp::ReportFontMappings()) {
    SCOPED_TRACE(mapping.Named);
    const QString compatible = QString::fromLatin1(mapping.MetricCompatible);
    ASSERT_TRUE(QFontDatabase::hasFamily(compatible)) << "a package of scripts/install-deps.sh is missing";
    QFont named(QString::fromLatin1(mapping.Named));
    named.setPointSize(12);
    QFont direct(compatible);
    direct.setPointSize(12);
    // QFontInfo tells the family that Qt really resolved, while the font itself would only repeat
    // the requested name.
    EXPECT_EQ(QFontInfo(named).family(), compatible);
    const QFontMetricsF namedMetrics(named);
    const QFontMetricsF directMetrics(direct);
    EXPECT_EQ(namedMetrics.height(), directMetrics.height());
    EXPECT_EQ(namedMetrics.horizontalAdvance("Znalecký posudek 2026"),
              directMetrics.horizontalAdvance("Znalecký posudek 2026"));
  }
}

// A page of 12-point Arial: Liberation Sans gives it lines of 19 pixels (285 twips), so a body
// of 2850 twips holds ten of them, whichever family fontconfig would choose for "Arial".
TEST(WPFontMapping, APageOfTwelvePointArialHasLiberationSansLines) {
  const auto layOut = [](const std::string& font) {
    // With no top or bottom margin the body is as high as the paper. The size after \fs is in
    // half-points, so 24 means 12 points.
    std::string body = "\\paperw11906\\paperh2850\\margl1134\\margr1134\\margt0\\margb0 \\f0\\fs24 ";
    for (int i = 1; i <= 25; ++i) body += "\\pard Radek " + std::to_string(i) + "\\par ";
    TWPRichText text;
    wptest::Load(text, body, "{\\fonttbl{\\f0\\fswiss\\fcharset238 " + font + ";}}");
    // The text dies when the lambda returns and the paginator lives on, so the checks below rely
    // on a layout that no longer needs the document.
    return std::make_unique<TWPPaginator>(text.Document(), TWPHeaderFooters());
  };
  for (const std::string font : {"Arial", "Arial CE", "Liberation Sans"}) {
    SCOPED_TRACE(font);
    const auto paginator = layOut(font);
    EXPECT_EQ(paginator->PageText(0).split('\n').size(), 10);
    EXPECT_EQ(paginator->PageText(1).split('\n').front(), "Radek 11");
    EXPECT_EQ(paginator->PageCount(), 3);
  }
}

// Qt takes a plain function as its message handler, which cannot capture a local list, so the
// warnings are gathered here.
QStringList warnings;

void RecordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) warnings.append(message);
}

TEST(WPFontMapping, AFontWhoseCompatibleFamilyIsMissingFallsBackVisibly) {
  const wp::TFontMapping mappings[] = {{"Taxaro Test Face", "Taxaro Missing Family"}, {"Arial", "Liberation Sans"}};
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(RecordWarning);
  const QStringList unmapped = wp::MapFonts(mappings);
  // Put back before the checks, so that later messages reach the usual handler and do not count as
  // warnings of the mapping.
  qInstallMessageHandler(previous);
  EXPECT_EQ(unmapped, QStringList{"Taxaro Test Face"});
  EXPECT_TRUE(QFont::substitutes("Taxaro Test Face").isEmpty());
  const QStringList arial = QFont::substitutes("Arial");
  ASSERT_EQ(arial.size(), 1) << "mapping again keeps one substitute";
  // Qt keeps substitute names in lower case, so the comparison ignores case.
  EXPECT_EQ(arial.front().compare("Liberation Sans", Qt::CaseInsensitive), 0);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings.front().contains("\"Taxaro Test Face\"")) << warnings.front().toStdString();
  EXPECT_TRUE(warnings.front().contains("\"Taxaro Missing Family\" is not installed")) << warnings.front().toStdString();
}

}  // namespace
