/*
 * Checks that CadastreViewerUrl writes the parcel's Id into the address as one encoded query
 * value, whatever characters it holds.
 */
#include "appraisal/identification/verification/CadastreViewer.h"

#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/records/TitleDeedClasses.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace {

TEST(CadastreViewerTest, TheViewerAddressCarriesTheParcelIdAsAQueryValueOnly) {
  TKXDataClassObject parcel(&DC_LV_POZEMEK);
  parcel.SetString("Id", "12345678");
  const QUrl url = CadastreViewerUrl(parcel);
  EXPECT_EQ(url.scheme().toStdString(), "https");
  EXPECT_TRUE(url.toString().endsWith("ZobrazObjekt.aspx?typ=parcela&id=12345678"));
  // Left unencoded, the ampersand would start another parameter and the # a fragment.
  parcel.SetString("Id", "1&typ=x#/../evil");
  const QUrl hostile = CadastreViewerUrl(parcel);
  EXPECT_EQ(hostile.host(), url.host());
  EXPECT_EQ(hostile.path(), url.path());
  EXPECT_TRUE(hostile.fragment().isEmpty());
  const QUrlQuery query(hostile);
  // Only typ and id may be there, and decoding id has to give back the whole text.
  EXPECT_EQ(query.queryItems().size(), 2);
  EXPECT_EQ(query.queryItemValue("id", QUrl::FullyDecoded).toStdString(), "1&typ=x#/../evil");
}

}  // namespace
