/*
 * Exercises the path from an appraisal to imported Valuo comparables: search criteria are filled
 * from the appraisal, located from a parcel id, and picked offers then become items of the
 * comparison method with their own record and pictures. The fixture's criteria object carries the
 * offers, the method object receives the results in its "Seznam" list, and the fake services
 * supply scripted answers and log what they were asked. A test therefore sets up its offers and
 * pictures first, runs the import, and then reads the method and the logs.
 */
#include "appraisal/methods/comparison/sources/ValuoComparables.h"

#include "FakeComparableServices.h"
#include "SourceTesting.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/document/comparables/MarketDataClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sourcetesting::JpegBytes;
using sourcetesting::JpegSize;

class ValuoComparablesTest : public testing::Test {
 protected:
  // The appraisal member is constructed from this root class, so the class must be declared before
  // the first fixture object exists; suite set-up runs ahead of that.
  static void SetUpTestSuite() { sourcetesting::DeclareSourceTestRoot(); }

  TKXDataClassObject& AddOffer(bool picked) {
    TKXDataClassObject& offer = Append(criteria, "Nemovitosti");
    offer.SetBool("Vyber", picked);
    return offer;
  }

  // The result of the cast is dereferenced at once, so the index must name an existing entry of
  // the list.
  TKXDataObject& Comparable(int i) {
    return *dynamic_cast<TKXDataObject*>(method.GetList("Seznam")->GetItem(std::uint16_t(i)));
  }

  // Every progress text the import reports lands in steps, so a test can count the reports. The
  // return value is the number of comparables added.
  int Import() {
    return ImportValuoSelection(method, criteria, services, 300, [this](const char* text) { steps.push_back(text); });
  }

  TKXDataClassObject appraisal{&sourcetesting::DC_SOURCE_TEST_ROOT};
  TKXDataClassObject method{&DC_POROVNAVACI_TRH};
  TKXDataClassObject criteria{&DC_VALUO};
  FakeComparableServices services;
  std::vector<std::string> steps;
};

TEST_F(ValuoComparablesTest, CriteriaComeFromTheAppraisal) {
  TKXDataClassObject objects{&DC_VECNA_THU};
  objects.SetDword("Konstrukcni charakteristika", 5);
  objects.SetDword("Typ bytu", 3);
  // The two states differ so that the result tells which one was read: the unit's 1 comes back as
  // 2, while the house below turns the 4 into 5.
  appraisal.SetByte("Nalez.Technicky stav", 4);
  appraisal.SetByte("Nalez.Technicky stav J", 1);
  method.SetDouble("Plocha", 64);
  method.SetDouble("Vymera", KX_NaN);
  FillValuoCriteria(criteria, ComparableAppraisal{&appraisal, &objects, nullptr, 21, 2, 2003}, method);
  EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 0u);
  EXPECT_EQ(criteria.GetDword("Druh objektu"), 2u) << "a unit's kind comes from its flat type";
  EXPECT_EQ(criteria.GetDword("Technicky stav"), 2u) << "a unit's state";
  EXPECT_EQ(criteria.GetDword("Konstrukce"), 1u);
  EXPECT_EQ(criteria.GetDouble("Uzitna plocha"), 64);

  TKXDataClassObject house{&DC_VALUO};
  // A null objects pointer has to be accepted. Without a flat type to read, the kind 3 can only
  // come from the other arguments.
  FillValuoCriteria(house, ComparableAppraisal{&appraisal, nullptr, nullptr, 41, 4, 2001}, method);
  EXPECT_EQ(house.GetDword("Typ nemovitosti"), 1u);
  EXPECT_EQ(house.GetDword("Druh objektu"), 3u);
  EXPECT_EQ(house.GetDword("Technicky stav"), 5u);
}

TEST_F(ValuoComparablesTest, ThePropertyIsLocatedFromItsParcel) {
  TKXDataObject& deeds = *appraisal.GetDataObject("Listy vlastnictvi");
  EXPECT_EQ(ValuoParcelId(&deeds), "");
  // An empty parcel id is not an error: no message comes back and the coordinates stay empty,
  // which for a double means NaN.
  EXPECT_EQ(LocateValuoCriteria(criteria, "", services), "");
  EXPECT_TRUE(is_NaN(criteria.GetDouble("GPS lat")));

  TKXDataClassObject& first = Append(deeds, "Listy vlastnictvi");
  Append(first, "Pozemky");
  TKXDataClassObject& second = Append(deeds, "Listy vlastnictvi");
  Append(second, "Pozemky").SetString("Id", "111");
  Append(second, "Pozemky").SetString("Id", "112");
  // The first building's parcel has no id and is passed over, 220 gives way to 330, and a
  // building's parcel beats the deed's own parcels 111 and 112.
  TKXDataClassObject& unit = Append(second, "Jednotky");
  Append(Append(unit, "Budovy"), "NaPozemcich");
  Append(Append(unit, "Budovy"), "NaPozemcich").SetString("Id", "220");
  Append(Append(unit, "Budovy"), "NaPozemcich").SetString("Id", "330");
  EXPECT_EQ(ValuoParcelId(&deeds), "330") << "the last building with a parcel wins";

  // The parcel's pair is negative and a hundred times larger than what the conversion gets. The
  // import divides by 100, drops the sign and swaps the order: -74,300,000 arrives first, as
  // 743,000.
  services.jtsk = ParcelJtsk{-1'043'000'00, -743'000'00};
  EXPECT_EQ(LocateValuoCriteria(criteria, "330", services), "");
  ASSERT_EQ(services.krovak.size(), 1u);
  EXPECT_DOUBLE_EQ(services.krovak[0].first, 743'000);
  EXPECT_DOUBLE_EQ(services.krovak[0].second, 1'043'000);
  EXPECT_DOUBLE_EQ(criteria.GetDouble("GPS lat"), 50.1);

  // A zero pair counts as no position, so the lookup falls back to the cadastre, whose message is
  // returned when it finds nothing.
  services.jtsk = ParcelJtsk{0, 0};
  services.cadastreMessage = "Parcela nenalezena";
  criteria.SetDouble("GPS lat", 1);
  EXPECT_EQ(LocateValuoCriteria(criteria, "330", services), "Parcela nenalezena");
  EXPECT_EQ(criteria.GetDouble("GPS lat"), 1) << "a failed location keeps the coordinates";
  services.cadastre = GeoPosition{49.2, 16.6};
  EXPECT_EQ(LocateValuoCriteria(criteria, "330", services), "");
  EXPECT_DOUBLE_EQ(criteria.GetDouble("GPS lon"), 16.6);
  // Only the two runs with the zero pair reached the cadastre, the one that failed and the one
  // that found a position.
  EXPECT_EQ(services.located.size(), 2u);
}

TEST_F(ValuoComparablesTest, AnOfferBecomesAComparableWithItsRecord) {
  TKXDataClassObject& flat = AddOffer(true);
  flat.SetString("Adresa", "Praha 4, Nuselská"_cp);
  flat.SetDword("Typ nemovitosti", 0);
  flat.SetDword("Druh objektu", 3);
  flat.SetDword("Konstrukce", 4);
  flat.SetDword("Technicky stav", 3);
  // The unit price is the price over the usable area: 2,400,000 / 60 = 40,000.
  flat.SetDouble("Cena", 2'400'000);
  flat.SetDouble("Uzitna plocha", 60);
  flat.SetString("Popis", "{\\rtf1 Byt}\r\n2. patro");
  // An offer that is not picked stands between two picked ones, so the results must close up: the
  // third offer becomes comparable 1.
  AddOffer(false);
  TKXDataClassObject& tiny = AddOffer(true);
  tiny.SetDword("Typ nemovitosti", 1);
  tiny.SetDword("Druh objektu", 9);
  tiny.SetDouble("Cena", 3'000'000);
  // Dividing by 0.4 would give 7,500,000; the import leaves the unit price at its default instead.
  tiny.SetDouble("Uzitna plocha", 0.4);

  EXPECT_EQ(MarkedValuoOffers(criteria.GetList("Nemovitosti")), 2);
  EXPECT_EQ(Import(), 2);
  TKXDataObject& comparable = Comparable(0);
  TKXDataObject& record = *comparable.GetDataObject("DataValuo");
  EXPECT_TRUE(comparable.GetBool("IsValuo"));
  EXPECT_EQ(comparable.GetString("Nazev"), "Praha 4, Nuselská"_cp);
  EXPECT_EQ(comparable.GetString("Lokalita"), "Praha 4, Nuselská"_cp);
  EXPECT_EQ(record.GetString("Nazev"), "Praha 4, Nuselská"_cp);
  EXPECT_TRUE(record.GetBool("IsFlat"));
  EXPECT_EQ(record.GetString("DruhValuo"), "2+1");
  EXPECT_EQ(record.GetString("KonstrukceValuo"), "Panelová"_cp);
  EXPECT_EQ(record.GetString("TechStavValuo"), "Průměrný"_cp);
  EXPECT_EQ(comparable.GetDouble("JCena"), 40'000);
  EXPECT_EQ(comparable.GetDouble("UCena"), 40'000);
  EXPECT_EQ(comparable.GetDouble("Plocha"), 60);
  const AnsiString rtf = comparable.GetRichText("Popis")->GetRtfText()->GetRtf();
  // Braces and backslashes of the offer's text must come out escaped, or the text would be read as
  // RTF commands and partly vanish.
  EXPECT_NE(rtf.find("\\{\\\\rtf1 Byt\\}"), AnsiString::npos) << "the description stays plain text: " << rtf;
  EXPECT_EQ(comparable.GetRichText("Popis")->GetRtfText()->GetPlainText().find("2. patro") != AnsiString::npos, true);

  TKXDataObject& house = Comparable(1);
  EXPECT_FALSE(house.GetDataObject("DataValuo")->GetBool("IsFlat"));
  EXPECT_TRUE(house.GetDataObject("DataValuo")->GetString("DruhValuo").IsEmpty());
  TKXDataClassObject fresh{&DC_POROV_TRH_ITEM};
  EXPECT_EQ(house.GetDouble("JCena"), fresh.GetDouble("JCena"))
      << "an area of 0.4 gives no unit price";
  // With the mark cleared, importing the same criteria again would not add this offer a second
  // time.
  EXPECT_FALSE(flat.GetBool("Vyber"));
  // Two reports for each of the two picked offers; the offer left out reports nothing.
  EXPECT_EQ(steps.size(), 4u);
}

TEST_F(ValuoComparablesTest, AtMostSevenSafePicturesAreKept) {
  TKXDataClassObject& offer = AddOffer(true);
  const std::string big = JpegBytes(1600, 1200);
  for (int i = 0; i < 9; ++i) {
    TKXDataClassObject& picture = Append(offer, "Fotografie");
    picture.SetString("URL", "https://valuo.example/foto/" + std::to_string(i));
    services.pictures["https://valuo.example/foto/" + std::to_string(i)] = big;
  }
  auto picture = [&](int i) -> TKXDataObject& {
    return *dynamic_cast<TKXDataObject*>(offer.GetList("Fotografie")->GetItem(std::uint16_t(i)));
  };
  picture(1).SetString("URL", "http://valuo.example/foto/1");
  picture(2).SetString("URL", "https://valuo.example/broken");
  services.pictures["https://valuo.example/broken"] = "not a picture";
  picture(3).SetString("URL", "");
  // This picture already holds an image, so it is not downloaded, only scaled from 800x600 to
  // 640x480. Its name carries a path, of which just the last part may remain.
  sourcetesting::PutFile(*picture(4).GetFile("Image"), "../../etc/passwd", JpegBytes(800, 600));
  sourcetesting::PutFile(*picture(8).GetFile("Image"), "osma.jpg", JpegBytes(10, 10));

  ASSERT_EQ(Import(), 1);
  TKXDataObject& record = *Comparable(0).GetDataObject("DataValuo");
  auto image = [&](int i) -> TKXFile& {
    return *dynamic_cast<TKXDataObject*>(record.GetList("Fotografie")->GetItem(std::uint16_t(i)))->GetFile("Image");
  };
  EXPECT_EQ(JpegSize(image(0)), QSize(640, 480));
  EXPECT_EQ(image(0).FileName(), "foto.jpg");
  EXPECT_TRUE(image(1).IsEmpty()) << "an address other than https is not asked";
  EXPECT_TRUE(image(2).IsEmpty()) << "a picture that does not decode is dropped";
  EXPECT_TRUE(image(3).IsEmpty());
  EXPECT_EQ(image(4).FileName(), "passwd");
  EXPECT_EQ(JpegSize(image(4)), QSize(640, 480));
  EXPECT_EQ(JpegSize(image(6)), QSize(640, 480));
  // The limit of seven counts positions, not successes: pictures 1 to 3 yield nothing, and yet 7
  // is not fetched and the image 8 already held is left out.
  EXPECT_TRUE(image(7).IsEmpty());
  EXPECT_TRUE(image(8).IsEmpty());
  for (const AnsiString& url : services.downloads) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
  // Pictures 0, 2, 5 and 6 are asked for. Of the others, 1 is not https, 3 has no address, 4 has
  // its image already, and 7 and 8 lie beyond the limit.
  EXPECT_EQ(services.downloads.size(), 4u);
  TKXFile& main = *Comparable(0).GetFile("Main foto");
  // The main photo is a smaller copy of the first picture in the same 4:3 shape: 354 * 3 / 4 =
  // 265.5, cut to 265.
  EXPECT_EQ(JpegSize(main), QSize(354, 265));
  EXPECT_EQ(main.FileName(), "foto.jpg");
}

}  // namespace
