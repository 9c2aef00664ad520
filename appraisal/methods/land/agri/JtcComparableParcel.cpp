/*
 * Checks a comparable parcel's input, derives its two unit prices and formats it for the list. The
 * check has to pass before the prices are computed, because it guarantees the positive area that
 * the agreed price is divided by.
 */
#include "appraisal/methods/land/agri/JtcComparableParcel.h"

#include "core/data/KXDataObject.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <cstdio>

namespace {

bool HasOfficialPrice(TKXDataObject& parcel) {
  double price = 0;
  return OfficialBpejPrice(std::int32_t(parcel.GetDword("BPEJ")), price);
}

TKXString ComparableMoney(double value) { return TKXString(FloatToStrF(value, ffNumber, 15, 2).c_str()); }

}  // namespace

ComparableParcelField CheckComparableParcelInput(TKXDataObject& parcel, TKXString& message) {
  if (parcel.GetDword("KKU") == 0) {
    message = "Musí být zadán kód katastrálního území."_cp;
    return ComparableParcelField::CadastralArea;
  }
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negatives.
  if (!(parcel.GetDouble("Vymera") > 0)) {
    message = "Musí být zadána výměra."_cp;
    return ComparableParcelField::Area;
  }
  if (!HasOfficialPrice(parcel)) {
    message = "Zadaný kód BPEJ je neplatný."_cp;
    return ComparableParcelField::Bpej;
  }
  if (!(parcel.GetDouble("CS") > 0)) {
    message = "Musí být zadána sjednaná cena."_cp;
    return ComparableParcelField::Price;
  }
  return ComparableParcelField::None;
}

void ComputeComparableParcelUnitPrices(TKXDataObject& parcel) {
  double price = 0;
  OfficialBpejPrice(std::int32_t(parcel.GetDword("BPEJ")), price);
  parcel.SetDouble("JC", price);
  // An agreed price of 150000 for an area of 1234 gives 121.5559, stored as 121.56. An area of 0
  // must not get this far.
  parcel.SetDouble("JCS", RoundTo2Decimals(parcel.GetDouble("CS") / parcel.GetDouble("Vymera")));
}

std::array<TKXString, 6> ComparableParcelLine(TKXDataObject& parcel) {
  char bpej[16];
  // The code is stored as a number and so loses leading zeros; 1234 is shown as "01234". Sixteen
  // characters hold even the largest 32-bit value.
  std::snprintf(bpej, sizeof bpej, "%05u", unsigned(parcel.GetDword("BPEJ")));
  return {parcel.GetString("Nazev"),
          parcel.GetString("PC"),
          TKXString(std::to_string(parcel.GetDword("KKU")).c_str()),
          TKXString(bpej),
          ComparableMoney(parcel.GetDouble("JC")),
          ComparableMoney(parcel.GetDouble("JCS"))};
}

TKXString ComparableParcelErrorQuestion(bool adding, const TKXString& message) {
  TKXString question(adding ? "Objekt nelze přidat. "_cp : "Objekt nelze upravit. "_cp);
  question += message;
  question += " Chcete chybu opravit ?";
  return question;
}
