/*
 * Turns the choices stored in a coefficient set into one multiplied index, recording the value and
 * text used for each coefficient on the target. Both value tables are flat and share one offset
 * array, which marks where each coefficient's rows begin. The caller picks the table, while range
 * checks and row positions are the same for either.
 */
#include "appraisal/methods/comparison/agricultural/IndexCoefficients.h"

#include "core/data/KXDataObject.h"
#include "appraisal/methods/comparison/AgriculturalLandClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// The texts are those of the code books, the same for both tables.
const char* const kIndexCoefficientTexts[kIndexCoefficientRows] = {
    "2-3 km",
    "3-4 km",
    "4-5 km",
    "5 km a více"_cp,
    "do 2 km",
    "pravidelný"_cp,
    "značně nepravidelný"_cp,
    "přístup po zpevněné komunikaci"_cp,
    "přístup přes pozemky jiného vlastníka"_cp,
    "bez pevných překážek, balvanitost odpovídající BPEJ"_cp,
    "6 sloupů nebo více než jeden stožár VVN na 1 ha"_cp,
    "není"_cp,
    "III. a IV. zóna CHKO a NP"_cp,
    "II. zóna CHKO a NP"_cp,
    "I. zóna CHKO a NP"_cp,
    "není"_cp,
    "není potřeba"_cp,
};

// The number of choices of coefficient i.
std::uint8_t IndexCoefficientChoices(std::uint16_t i) {
  // The next coefficient's offset ends this one's rows, and the last coefficient ends at the
  // table's end, which avoids reading past the offsets. Coefficient 1 has 7 - 5 = 2 choices and
  // coefficient 6 has 17 - 16 = 1.
  const std::uint8_t next = i + 1 < kLandCoefficientCount ? IndexCoefficientOffsets[i + 1] : kIndexCoefficientRows;
  return next - IndexCoefficientOffsets[i];
}

}  // namespace

// The row order must match IndexCoefficientOffsets and the texts: moving or inserting a row shifts
// what stored choices mean, in this table and in the next one alike.
const IndexCoefficientRow BpejIndexCoefficients[kIndexCoefficientRows] = {
    {1.03, kIndexCoefficientTexts[0]},  {1.00, kIndexCoefficientTexts[1]},  {0.95, kIndexCoefficientTexts[2]},
    {0.90, kIndexCoefficientTexts[3]},  {1.05, kIndexCoefficientTexts[4]},  {1.02, kIndexCoefficientTexts[5]},
    {0.92, kIndexCoefficientTexts[6]},  {1.05, kIndexCoefficientTexts[7]},  {0.95, kIndexCoefficientTexts[8]},
    {1.05, kIndexCoefficientTexts[9]},  {0.80, kIndexCoefficientTexts[10]}, {1.05, kIndexCoefficientTexts[11]},
    {1.00, kIndexCoefficientTexts[12]}, {0.85, kIndexCoefficientTexts[13]}, {0.70, kIndexCoefficientTexts[14]},
    {1.00, kIndexCoefficientTexts[15]}, {1.00, kIndexCoefficientTexts[16]},
};

const IndexCoefficientRow JtcIndexCoefficients[kIndexCoefficientRows] = {
    {0.97, kIndexCoefficientTexts[0]},  {0.94, kIndexCoefficientTexts[1]},  {0.90, kIndexCoefficientTexts[2]},
    {0.85, kIndexCoefficientTexts[3]},  {1.00, kIndexCoefficientTexts[4]},  {1.00, kIndexCoefficientTexts[5]},
    {0.90, kIndexCoefficientTexts[6]},  {1.05, kIndexCoefficientTexts[7]},  {0.95, kIndexCoefficientTexts[8]},
    {1.00, kIndexCoefficientTexts[9]},  {0.75, kIndexCoefficientTexts[10]}, {1.00, kIndexCoefficientTexts[11]},
    {1.00, kIndexCoefficientTexts[12]}, {0.85, kIndexCoefficientTexts[13]}, {0.70, kIndexCoefficientTexts[14]},
    {1.00, kIndexCoefficientTexts[15]}, {1.00, kIndexCoefficientTexts[16]},
};

double ComputeCoefficientIndex(TKXDataObject& set, IndexCoefficientTable table, TKXDataObject& target) {
  double product = 1;
  for (std::uint16_t i = 0; i < kLandCoefficientCount; ++i) {
    const std::uint8_t choice = set.GetByte("K_Idx.%", i);
    // The value starts at 0 and the text empty, so a choice that fits neither branch below, 0
    // included, brings the whole product to 0.
    double value = 0;
    TKXString text;
    if (choice == kCoefficientByHand) {
      value = set.GetDouble("K_Dbl.%", i);
      text = set.GetString("K_Str.%", i);
    } else if (choice >= 1 && choice <= IndexCoefficientChoices(i)) {
      // Choices count from 1, hence the - 1: coefficient 2 with choice 2 reads row 7 + 2 - 1 = 8,
      // which is 0.95 in both tables.
      const IndexCoefficientRow& row = table[IndexCoefficientOffsets[i] + choice - 1];
      value = row.value;
      text = row.text;
    }
    target.SetDouble("K.%", value, i);
    target.SetString("K_popis.%", text, i);
    // The product is not rounded here, and a value entered by hand is multiplied in without a
    // range check.
    product *= value;
  }
  return product;
}
