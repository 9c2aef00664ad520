/*
 * Turns a supervision input into the record its report prints, deriving flags, heading and names
 * from a few coded values. The report entry point finds the input on the stack, has a new record
 * built from it and hands that record to the stack. Results go both ways: some texts land in the
 * new record and others are written back into the input, so producing the report also changes the
 * input.
 */
#include "services/banks/bh/BhSupervision.h"

#include "core/classes/KXBasic.h"
#include "core/data/KXDataClassObject.h"
#include "core/text/KXString.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/stack/DataStack.h"

namespace {

constexpr std::uint8_t kBhHeadingInCapitals = 2;


// The five flags are cleared first, so a record filled again keeps nothing of its former purpose.
// Purpose 9 falls through into 8 and sets both IsCenovaMapa and IsCiziOdhad; 0, 2, 5, 6 and 7 have
// no case of their own and take the default.
void SetBhPurposeFlags(TKXDataObject& result, std::uint8_t purpose) {
  for (const char* flag : {"IsSupervizeCiOstatni", "IsSupervizeCenZjisteni", "IsCiziOdhad", "IsCenovaMapa",
                           "IsCTPciNedoporucZastava"})
    result.SetBool(flag, false);
  switch (purpose) {
    case 1:
      result.SetBool("IsSupervizeCenZjisteni", true);
      result.SetBool("IsSupervizeCiOstatni", true);
      break;
    case 3:
    case 4: result.SetBool("IsCTPciNedoporucZastava", true); break;
    case 9: result.SetBool("IsCenovaMapa", true); [[fallthrough]];
    case 8: result.SetBool("IsCiziOdhad", true); break;
    default: result.SetBool("IsSupervizeCiOstatni", true); break;
  }
}

// A purpose that the table does not list leaves both texts as they were.
void SetBhPurposeTexts(TKXDataObject& supervision, TKXDataObject& result, std::uint8_t purpose) {
  const SelItem* row = FindSelItem(purpose, BhSupervisionPurposes());
  if (!row) return;
  TKXString heading(row->text);
  if (purpose == kBhHeadingInCapitals)
    heading.ToUpper();
  else
    heading.ToUpper(0);
  result.SetString("Nadpis supervize ci CTP", heading);
  supervision.SetString("Ucel posouzeni str", TKXString(row->text));
}

// Values from 2 up to 255 all give "C", so an unlisted code gets a letter too.
const char* BhCreditworthinessLetter(std::uint8_t bonita) {
  if (bonita == 0) return "A";
  return bonita == 1 ? "B" : "C";
}

}  // namespace

bool IsBuildingSocietySupervision(std::uint16_t methodology) {
  // The building society's own methodology in the group.
  constexpr std::uint16_t kBuildingSociety = 42;
  return methodology == kBuildingSociety;
}

const SelItem* BhSupervisionPurposes() {
  static const SelItem table[] = {
      PlainSelItem(0, "nespecifikováno"_cp),         PlainSelItem(1, "cenové zjištění"_cp),
      PlainSelItem(2, "supervize odhadu"_cp),        PlainSelItem(8, "supervize cizího odhadu"_cp),
      PlainSelItem(3, "stanovisko CTP"_cp),          PlainSelItem(4, "nedoporučená zástava"_cp),
      PlainSelItem(5, "přecenění pro VP"_cp),        PlainSelItem(6, "stavební zpráva"_cp),
      PlainSelItem(7, "aktualizace automatická"_cp), PlainSelItem(9, "cenové zjištění - cenová mapa"_cp),
      kSelItemEndRow};
  return table;
}

std::unique_ptr<TKXDataObject> BuildSupervisionData(TKXDataObject& supervision) {
  auto result = std::make_unique<TKXDataClassObject>(TKXDataClass::FindDataClass("DC_SUPERVIZE_BH_V"));
  const std::uint8_t purpose = supervision.GetByte("Ucel posouzeni");
  SetBhPurposeFlags(*result, purpose);
  SetBhPurposeTexts(supervision, *result, purpose);
  // Without user options a null person goes to FormatPersonName, and "Vypracoval" is written all
  // the same.
  TKXDataObject* user = OptionGroup(ogUser);
  supervision.SetString("Vypracoval",
                        TKXString(FormatPersonName(user ? user->GetDataObject("Znalec") : nullptr)));
  result->SetString("Klient jmeno", TKXString(FormatClientName(supervision.GetDataObject("Klient"))));
  supervision.SetString("Bonita str", TKXString(BhCreditworthinessLetter(supervision.GetByte("Bonita"))));
  return result;
}

TKXDataObject* BhSupervisionReportData(TDataStack& stack) {
  // The type is tested again after the search, because the slot may be read as the address of a
  // record only for dtDataObject.
  std::uint8_t type = dtDataObject;
  void* slot = stack.FindData("SupervizeBH", type);
  // A record entry's slot holds the address of the record.
  TKXDataObject* supervision = slot && type == dtDataObject ? *static_cast<TKXDataObject**>(slot) : nullptr;
  if (!supervision) return nullptr;
  return stack.AdoptRunRecord(BuildSupervisionData(*supervision));
}
