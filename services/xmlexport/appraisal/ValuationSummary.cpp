/*
 * Fills the nested "TOR" record of the export object with an English summary of the appraisal, and
 * copies the title photos. Most values are read from the root record, but the land area comes from
 * the export object, so the summary has to be built after that total is set. The yields are first
 * summed over the objects in use and then turned into one rate, while the building's state class
 * decides which state's objects and which price are read.
 */
#include "services/xmlexport/appraisal/ValuationSummary.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/ExportRecordAccess.h"
#include "services/xmlexport/appraisal/ExportValueCodes.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The exact property type is matched, not its group, so neighbouring numbers can differ: 91 is
// "Mixed-use" and 92 is "Office". A new type falls to "Other" until it is listed here.
const char* AssetTypeOf(std::uint16_t type) {
  switch (type) {
    case 92:
    case 138:
    case 139:
    case 174:
      return "Office";
    case 132:
    case 133:
    case 134:
      return "Retail";
    case 111:
    case 112:
    case 113:
    case 114:
    case 115:
    case 116:
    case 121:
    case 122:
    case 123:
    case 124:
    case 125:
      return "Logistic";
    case 141:
    case 142:
    case 143:
    case 144:
      return "Hotel";
    case 91:
      return "Mixed-use";
    case 151:
    case 152:
    case 153:
    case 161:
    case 162:
    case 163:
    case 164:
      return "Land plot";
    default:
      return "Other";
  }
}

const char* ValuationMethodOf(std::uint32_t method) {
  switch (method) {
    case 1:
      return "Market method";
    case 2:
      return "Income method";
    case 3:
      return "Cost method";
    default:
      return "Other";
  }
}

// A whole number truncated toward zero; -1 for a value that has none (NaN) or lies beyond the
// 32 bits, where the conversion would be undefined.
std::uint32_t TruncatedSummaryNumber(double value) {
  // NaN needs its own test because each comparison with it is false. The bounds are exclusive and
  // allow for truncation: 2147483647.9 still fits as 2147483647, while 2147483648.0 does not.
  if (std::isnan(value) || value <= -2147483649.0 || value >= 2147483648.0) return kExportNoDword;
  return std::uint32_t(std::int32_t(value));
}

// Without a title deed the place stays empty.
void SetSummaryPlace(TKXDataObject& root, TKXDataObject& tor) {
  TKXList* deeds = root.GetList("Listy vlastnictvi.Listy vlastnictvi");
  if (!deeds || deeds->GetCount() == 0) return;
  auto* deed = dynamic_cast<TKXDataClassObject*>(deeds->GetItem(0));
  if (!deed) return;
  // A deed still in the placeholder place names no city.
  if (titledeed::HasChosenPlace(*deed)) tor.SetString("City", deed->GetString("Obec TXT"));
  TKXString street = deed->GetString("Ulice");
  const TKXString& number = deed->GetString("Cislo orientacni");
  // The separating space is added only with a number: "Hlavni" and "12" give "Hlavni 12", and
  // without a number the street stands alone.
  if (number.Length() > 0) street = street + " " + number;
  tor.SetString("StreetNr", street);
}

// Running sums over the yield objects. The field weightedRate holds the sum of income times rate
// and becomes a rate only when SetSummaryYields divides it by the income.
struct SummaryYields {
  bool present = false;
  double leasableArea = 0;
  double income = 0;
  double weightedRate = 0;
};

SummaryYields SumSummaryYields(TKXDataObject& root, bool future) {
  SummaryYields yields;
  TKXList* objects = root.GetBundle(future ? "ObjectsF" : "Objects");
  // A null bundle ends the loop at once, which leaves the sums at zero and present false.
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    if (!object || !object->GetSection() || std::strcmp(object->GetSection()->code, "SG_VYNOSY") != 0) continue;
    // An object must be both used and active to count; one that fails either test does not even
    // set present.
    if (!object->GetData().GetBool("Is used") || !object->GetData().GetBool("Is active")) continue;
    // Set before the method is looked up, so an object without a method still makes the summary
    // write zeros instead of absent marks.
    yields.present = true;
    TKXMethod* method = FirstMethodOfObject(*object);
    if (!method) continue;
    TKXDataObject& data = method->GetData();
    ForEachListRecord(data.GetList("Vynosy"), [&](TKXDataClassObject& space) {
      const double area = space.GetDouble("Vymera");
      // One space without an area must not turn the whole sum into NaN.
      if (!std::isnan(area)) yields.leasableArea += area;
    });
    const double income = data.GetDouble("Vynosy celkem");
    if (!std::isnan(income)) yields.income += income;
    yields.weightedRate += income * data.GetDouble("Urok");
  }
  return yields;
}

void SetSummaryYields(TKXDataObject& root, bool future, TKXDataObject& tor) {
  const SummaryYields yields = SumSummaryYields(root, future);
  if (!yields.present) {
    tor.SetDouble("CapitalizationRate", kExportNoDouble);
    tor.SetDword("NetLeasableArea", kExportNoDword);
    tor.SetDword("AnnuelNetRentalIncome", kExportNoDword);
    return;
  }
  // Incomes of 100000 at 6 and 300000 at 8 sum to a weighted 3000000, which divided by 400000
  // gives 7.5. An income of 1 or less is not used as a divisor, which also keeps a zero income
  // from dividing by zero.
  tor.SetDouble("CapitalizationRate", yields.income > 1 ? yields.weightedRate / yields.income : yields.weightedRate);
  tor.SetDword("NetLeasableArea", TruncatedSummaryNumber(yields.leasableArea));
  tor.SetDword("AnnuelNetRentalIncome", TruncatedSummaryNumber(yields.income));
}

}  // namespace

void BuildValuationSummary(TKXDataObject& target, TKXDataObject& root) {
  TKXDataObject& tor = *target.GetDataObject("TOR");
  tor.SetString("Country", TKXString("CZ"));
  SetSummaryPlace(root, tor);
  tor.SetString("AssetType", TKXString(AssetTypeOf(root.GetWord("Titulni strana.Typ nemovitosti"))));
  tor.SetString("ValuationType", TKXString("Fullscope valuation"));
  // The two uses of the class split differently: the future yields are taken only for class 3, but
  // the price "Obvykla cena BS" for every class except 1. A class 2 building therefore combines
  // current yields with that price.
  const std::uint8_t stateClass = BuildingStateClass(std::uint8_t(root.GetDword("Titulni strana.Typ stavby")));
  SetSummaryYields(root, stateClass == 3, tor);
  tor.SetString("ValuationMethod", TKXString(ValuationMethodOf(root.GetDword("Rekapitulace.Hlavni ocenovaci metoda"))));
  tor.SetString("ValuationCurrency", TKXString("CZK"));
  tor.SetDouble("MarketValue",
                root.GetDouble(stateClass == 1 ? "Rekapitulace.Obvykla cena SS" : "Rekapitulace.Obvykla cena BS"));
  tor.SetString("ValuationDate", root.GetString("Titulni strana.Datum zapocteni"));
  // Read from the export object, so it must already hold the total; an area of 812.7 is written as
  // 812.
  tor.SetDword("SizeOfLandPlot", TruncatedSummaryNumber(target.GetDouble("VymeraPozemkuCelkem")));
  tor.SetBool("OwnerOccupied", root.GetByte("Nalez.Nemovitost pronajata") == 1);
  tor.SetString("ConstructionYear", root.GetString("Nalez.Datum dokonceni"));
  for (const char* item : {"NumberOfRooms", "TotalRevenues", "GrossOperatingProfit"})
    tor.SetDword(item, kExportNoDword);
}

void ExportTitlePhotosAndSummary(const AppraisalExportContext& context) {
  for (int photo = 1; photo <= 2; ++photo) {
    const std::string from = "Titulni obrazek " + std::to_string(photo);
    const std::string to = "Foto" + std::to_string(photo);
    TKXFile* source = context.titlePage->GetFile(from.c_str());
    // A photo that the title page lacks is skipped, and whatever the target holds under that name
    // stays.
    if (!source) continue;
    // The reference is to the target's own pointer, so a file created here is stored in the
    // target, and a file already there is reused and overwritten.
    TKXFile*& copy = context.target->GetFile(to.c_str());
    if (!copy) copy = new TKXFile();
    *copy = *source;
  }
  if (GroupHasTrait(TBankTrait::ValuationSummaryInXml, std::uint32_t(context.methodologyGroup)))
    BuildValuationSummary(*context.target, *context.data);
}
