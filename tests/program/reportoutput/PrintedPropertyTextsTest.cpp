#include "TypedFlat.h"

#include "appraisal/identification/deeds/PropertyPlace.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The flat's unit valued in the buildings' section as well, as a bank's title page describes it.
void ValueTheUnit(TypedFlat& flat) {
  TKXObject* unit = reviewtest::AddObject(flat.review, flat.methodology->FindSection("SG_OBJEKTY"), false,
                                          TypedText("Byt č. 1234/12").c_str());
  unit->GetMethod(0)->GetData().SetDword("IdxStavbaLV", 2);
}

// A land valuation with one other structure, a well typed without the parcel it stands on.
void AddAWellWithoutItsParcel(TypedFlat& flat) {
  TKXObject* land = reviewtest::AddObject(flat.review, flat.methodology->FindSection("SG_POZEMKY"), false, "Pozemky");
  TKXDataClassObject& well = AppendShippedRecord(land->GetMethod(0)->GetData(), "Ostatni stavby");
  well.SetString("Nazev", "Studna");
  well.SetString("PC", "");
}

// How often the text holds the part.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

constexpr std::uint32_t kAirBank = 1041;
constexpr std::uint32_t kMortgageBank = 22;

// Air Bank's title page describes the flat whose building stands on no parcel typed, and the well
// typed without its parcel, leaving out what nobody gave with its words, and names the region's
// word once in its cadastral line.
TEST(PrintedPropertyTextsTest, AirBanksTitlePageLeavesOutTheParcelsNobodyTyped) {
  TypedFlat flat;
  flat.SetMethodology(kAirBank);
  ValueTheUnit(flat);
  AddAWellWithoutItsParcel(flat);
  const std::string printed = flat.PrintedText();
  ASSERT_FALSE(printed.empty());
  EXPECT_NE(printed.find("číslo jednotky 1234/12 v budově č.p. 1234 včetně spoluvlastnického podílu 6543/125000 na "
                         "společných částech domu a ostatní stavba Studna v k.ú. Veveří."),
            std::string::npos)
      << printed;
  for (const char* hole : {"na pozemku p.č. včetně", "na pozemku p.č v", "Studna na pozemku", "p.č. v k.ú.",
                           "Kraj Jihomoravský kraj"})
    EXPECT_EQ(printed.find(hole), std::string::npos) << hole << "\n" << printed;
  EXPECT_NE(printed.find("Jihomoravský kraj, okres Brno-město"), std::string::npos) << printed;
}

// Every place the report prints the flat's address, it prints the one address typed now: the
// general title page under the name and as "Nemovitost:", the banks' title pages and the
// property's chapter; with a street the postcode and the town follow it, without one the town
// begins the line and still follows the postcode.
TEST(PrintedPropertyTextsTest, TheFlatsAddressIsOneAddressWhereverItIsPrinted) {
  const struct {
    const char* street;
    const char* address;
  } cases[] = {
      {kTypedStreet, "Veveří 1234 / 25, 602 00 Brno"},
      {"", "Brno 1234 / 25, 602 00 Brno"},
  };
  for (const std::uint32_t code : {11u, kAirBank, 31u, 1011u}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << code << ", " << c.address);
      TypedFlat flat;
      flat.SetMethodology(code);
      titledeed::PropertyAddressRecord(flat.Identification()).SetString("Ulice", TypedText(c.street));
      const std::string printed = flat.PrintedText();
      ASSERT_FALSE(printed.empty());
      for (const char* place : {"Nemovitost: ", "Adresa: "})
        EXPECT_NE(printed.find(place + std::string(c.address)), std::string::npos) << place << "\n" << printed;
      // Each line naming the numbers names the whole address, and no other.
      EXPECT_GE(Occurrences(printed, c.address), 3u) << printed;
      EXPECT_EQ(Occurrences(printed, "1234 / 25"), Occurrences(printed, c.address)) << printed;
    }
  }
}

// The mortgage bank's supervision prints a risk question nobody answered as an empty cell, never
// as "ne"; an answer prints as it was given. Its title page names no owners' share while no owner
// was typed, never the number that marks it unknown.
TEST(PrintedPropertyTextsTest, TheSupervisionPrintsNoAnswerNobodyGave) {
  const struct {
    std::uint8_t mark;
    const char* noise;
  } cases[] = {{kEmptyByte, "Hluk Znečištění"}, {0, "Hluk Znečištění"}, {2, "Hluk ano Znečištění"},
               {1, "Hluk ne Znečištění"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.mark));
    TypedFlat flat;
    flat.SetMethodology(kMortgageBank);
    flat.Root().SetString("SupervizeHB.Cislo supervize", "S-17/2026");
    flat.Root().SetByte("Rizika.Rizika misto.#2", c.mark);
    flat.Deed().GetList("Vlastnici")->Clear(true);
    ValueTheUnit(flat);
    const std::string printed = flat.PrintedText();
    ASSERT_NE(printed.find("Supervize pro Hypoteční banku"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("4 294 967 295"), std::string::npos) << printed;
    EXPECT_NE(printed.find(c.noise), std::string::npos) << printed;
    // Nobody answered the access, the easements, the pollution or the flood zone, which a new
    // appraisal keeps as not assessed.
    for (const char* unanswered : {"přístup ne", "břemeno ne", "Znečištění ne", "oblast ne"})
      EXPECT_EQ(printed.find(unanswered), std::string::npos) << unanswered << "\n" << printed;
  }
}

}  // namespace
