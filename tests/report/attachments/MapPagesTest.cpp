/*
 * Covers the way from title deeds to a map request and from downloaded map pictures to attachment
 * pages. ChooseMapParcel picks one parcel from the deeds, and FillMapRequest writes it into the
 * request as numbers, together with the user's map options. AddCadastralMapCopyPage and
 * AddAreaMapPage then append pages holding the pictures, or return null and append nothing when
 * the needed picture is missing. The pictures here are short texts, because the tests compare only
 * the stored bytes.
 */
#include "report/attachments/MapPages.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/attachments/AttachmentPages.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "tests/support/DataClassTesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using lvtest::Add;
using lvtest::AddLv;

namespace {

// strlen leaves out the terminating zero, so the stored bytes compare equal to the literal.
std::unique_ptr<TMemoryStream> PictureBytes(const char* bytes) {
  auto stream = std::make_unique<TMemoryStream>();
  stream->WriteBuffer(bytes, std::strlen(bytes));
  return stream;
}

AnsiString EmbeddedName(TKXDataObject& page, const char* item) { return page.GetFile(item)->FileName(); }

// Blanks may stand before the digits but not after or between them: " 45/2" gives 45, while "123
// /4" and "1 2" give -1. Text before the run is skipped, as in "st. 88". Zero is a valid number,
// so -1 marks failure, including a value too large for an int.
TEST(LeadingNumberTest, ReadsTheFirstRunOfDigitsAndBlanks) {
  struct Case {
    const char* text;
    int number;
  };
  const Case cases[] = {
      {" 45/2", 45}, {"123/4", 123}, {"123", 123}, {"  7", 7},  {"st. 88", 88}, {"123 /4", -1},
      {"", -1},      {"/", -1},      {"  ", -1},   {"1 2", -1}, {"0", 0},       {"99999999999", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.number) << '"' << c.text << '"';
}

class MapPagesTest : public testing::Test {
 protected:
  TKXDataClassObject root{&DC_PODKLADY};
  // Refers into root, so root has to be declared first.
  TKXDataClassObject& attachment = Append(root, "Podklady");
  TKXDataClassObject deeds{&DC_LISTY_VLASTNICTVI};
};

// Builds up the deeds step by step, so each expectation depends on the parcels added before it.
TEST_F(MapPagesTest, TheRequestTakesTheLastParcelUnderABuildingOrElseTheFirstNumberedOne) {
  TKXDataClassObject& lv = AddLv(deeds, "101", 600001);
  deeds.SetDword("KU", 600001);
  deeds.SetByte("LV mode", 0);
  // kEmptyDword means no building. With none of the three under a building, the parcel with a
  // blank number is passed over and 12 wins over 13 by coming first.
  Add(lv, "Pozemky", {{"PCKmen", ""}, {"StavbaIdx", kEmptyDword}});
  Add(lv, "Pozemky", {{"PCKmen", "12"}, {"PCPoddeleni", "3"}, {"StavbaIdx", kEmptyDword}});
  Add(lv, "Pozemky", {{"PCKmen", "13"}, {"StavbaIdx", kEmptyDword}});
  TMapParcel parcel = ChooseMapParcel(deeds);
  EXPECT_EQ(parcel.number, "12");
  EXPECT_EQ(parcel.subdivision, "3");

  // Now two parcels have a building, and the later one is taken. Its number comes back as stored,
  // with the leading blank.
  Add(lv, "Pozemky", {{"PCKmen", "st. 40"}, {"PCPoddeleni", ""}, {"StavbaIdx", 1u}});
  Add(lv, "Pozemky", {{"PCKmen", " 41/2"}, {"PCPoddeleni", "2"}, {"StavbaIdx", 2u}});
  // A second title deed counts only when every deed is taken.
  Add(AddLv(deeds, "102", 600001), "Pozemky", {{"PCKmen", "90"}, {"PCPoddeleni", "1"}, {"StavbaIdx", 5u}});
  EXPECT_EQ(ChooseMapParcel(deeds).number, " 41/2");
  // Mode 1 takes every deed, so the last parcel under a building is now 90 from the second deed.
  deeds.SetByte("LV mode", 1);
  EXPECT_EQ(ChooseMapParcel(deeds).number, "90");

  // Back to the first deed only, so the request below is made for parcel 41 and not 90.
  deeds.SetByte("LV mode", 0);
  TKXDataClassObject mapOptions{&DC_BROWSER};
  // The paired options get different values, so that a mix-up of first and second map would show.
  mapOptions.SetByte("TPM mode", 2);
  mapOptions.SetByte("TPM zoom 1", 16);
  mapOptions.SetByte("TPM zoom 2", 13);
  mapOptions.SetDword("TPM layer 1", 7);
  mapOptions.SetDword("TPM layer 2", 8);
  mapOptions.SetString("TPM popisek 1", "Okolí"_cp);
  mapOptions.SetString("TPM popisek 2", "Detail");
  TKXDataClassObject request{&DC_GETMAP_DATA};
  FillMapRequest(request, &deeds, mapOptions);
  EXPECT_EQ(request.GetDword("KU"), 600001u);
  // The request holds numbers where the parcel holds text: " 41/2" is cut to its leading number,
  // 41.
  EXPECT_EQ(request.GetDword("PCKmen"), 41u);
  EXPECT_EQ(request.GetDword("PCPoddeleni"), 2u);
  EXPECT_EQ(request.GetByte("Druh TM"), 2);
  EXPECT_EQ(request.GetByte("Zoom1"), 16);
  EXPECT_EQ(request.GetByte("Zoom2"), 13);
  EXPECT_EQ(request.GetDword("Layer1"), 7u);
  EXPECT_EQ(request.GetDword("Layer2"), 8u);
  EXPECT_EQ(request.GetString("Popisek1"), "Okolí"_cp);
  EXPECT_EQ(request.GetString("Popisek2"), "Detail");
}

TEST_F(MapPagesTest, ACadastralMapCopyIsDatedToday) {
  // The date is passed in, so the caption can be checked against a fixed day. It is written
  // without leading zeros, 5.3.2024.
  TKXDateTime today;
  today.EncodeDate(2024, 3, 5);
  const auto picture = PictureBytes("jpeg");
  TKXDataObject* page = AddCadastralMapCopyPage(attachment, "výřez"_cp, picture.get(), today);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->GetString("Titulek"), "Kopie katastrální mapy ze dne 5.3.2024"_cp);
  EXPECT_EQ(page->GetString("Popis1"), "výřez"_cp);
  EXPECT_EQ(page->GetByte("Druh podkladu"), attachmentkind::kPhotoOne);
  EXPECT_EQ(EmbeddedName(*page, "Soubor1"), "kopieKM.jpg");
  EXPECT_EQ(page->GetFile("Soubor1")->GetFile()->Bytes(), "jpeg");
}

// A null stream and an empty one are treated alike.
TEST_F(MapPagesTest, NoPictureGivesNoPage) {
  TKXDateTime today;
  today.EncodeDate(2024, 3, 5);
  TMemoryStream empty;
  EXPECT_EQ(AddCadastralMapCopyPage(attachment, "", nullptr, today), nullptr);
  EXPECT_EQ(AddCadastralMapCopyPage(attachment, "", &empty, today), nullptr);
  const auto second = PictureBytes("b");
  // The first picture is required: the second alone makes no page, although it has content.
  EXPECT_EQ(AddAreaMapPage(attachment, "", "", &empty, second.get()), nullptr);
  EXPECT_EQ(AddAreaMapPage(attachment, "", "", nullptr, nullptr), nullptr);
  // The refused calls must leave no half-made page behind in the attachment.
  EXPECT_EQ(attachment.GetList("Soubory")->GetCount(), 0);
}

TEST_F(MapPagesTest, AreaMapsMakeAOneOrTwoPicturePage) {
  const auto first = PictureBytes("a");
  const auto second = PictureBytes("b");
  // Stands for a second picture that did not arrive: the page falls back to the one-picture kind,
  // and Soubor2 stays empty.
  TMemoryStream empty;
  TKXDataObject* one = AddAreaMapPage(attachment, "obec", "detail", first.get(), &empty);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->GetByte("Druh podkladu"), attachmentkind::kPhotoOne);
  EXPECT_EQ(one->GetString("Titulek"), "Mapa oblasti");
  EXPECT_EQ(EmbeddedName(*one, "Soubor1"), "mapaOblasti.jpg");
  EXPECT_TRUE(one->GetFile("Soubor2")->IsEmpty());

  // With both pictures the page kind changes, and the file names get the letters A and B to tell
  // them apart.
  TKXDataObject* two = AddAreaMapPage(attachment, "obec", "detail", first.get(), second.get());
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->GetByte("Druh podkladu"), attachmentkind::kPhotoTwo);
  EXPECT_EQ(EmbeddedName(*two, "Soubor1"), "mapaOblastiA.jpg");
  EXPECT_EQ(EmbeddedName(*two, "Soubor2"), "mapaOblastiB.jpg");
  EXPECT_EQ(two->GetString("Popis2"), "detail");
  EXPECT_EQ(two->GetFile("Soubor2")->GetFile()->Bytes(), "b");
}

}  // namespace
