/*
 * Decides whether a protocol may be made and then makes its record. Missing values are gathered
 * into one list and shown in a single question, and only after that is the record created, either
 * as a copy of a source or by the prefill. The overloads that take a review first refresh its
 * derived values and then hand over to the ones that work on plain records.
 */
#include "services/protocols/compute/ProtocolCreation.h"

#include "core/data/KXConsistList.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/protocols/compute/ProtocolAppraisal.h"
#include "services/protocols/compute/ProtocolPrefill.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>

namespace {

// A value is missing when it is empty or nearly 0.
bool IsValueMissing(double value) { return is_NaN(value) || std::fabs(value) < 0.005; }

// The value term of the document type between blanks: " NHZP ", " obvyklá cena ", " tržní
// hodnota ". A document type without a term of its own speaks of the usual price.
AnsiString DocumentValueTerm(std::uint8_t documentType) {
  return ReplaceValueTermMarkersForDocument(" <oc> ", documentType <= 3 ? documentType : 2);
}

void CollectMissingValues(TKXDataObject& root, const AppraisalCodes& codes, TKXConsistList& list) {
  // State class 2 is checked on a different cost item than the other classes, though the message
  // is the same.
  const char* costs = codes.stateClass == 2 ? "Posouzeni nakladu.CN doporucene" : "Posouzeni nakladu.NR doporucene";
  if (IsValueMissing(root.GetDouble(costs)))
    list.AddError("Na kartě Posouzení nákladů nejsou vyplněné náklady."_cp, "Investice SS");
  if (codes.subject != psUnit) {
    if (IsValueMissing(root.GetDouble("Rekapitulace.Vecna poz SS")))
      list.AddError("Na kartě Pozemky není vyplněna cena pozemku pro stavající stav."_cp, "Vecna poz SS");
    if (IsValueMissing(root.GetDouble("Rekapitulace.Vecna poz BS")))
      list.AddError("Na kartě Pozemky není vyplněna cena pozemku pro budoucí stav."_cp, "Vecna poz BS");
  }
  if (IsValueMissing(root.GetDouble("Rekapitulace.Obvykla cena BS"))) {
    // The term brings its own blanks on both sides, so the parts are joined without adding one.
    const AnsiString message = AnsiString("Na kartě Rekapitulace není vyplněna"_cp) +
                               DocumentValueTerm(root.GetByte("Titulni strana.Typ dokumentu")) + "pro budoucí stav."_cp;
    list.AddError(TKXString(message), TKXString("Obvykla cena BS"));
  }
}

bool AskToCreateAnyway(const TKXConsistList& list) {
  const AnsiString text = AnsiString("Nejsou vyplněny potřebné údaje pro vytvoření dohlídky. Chybí vyplněny položky:"_cp) +
                          "\n\r" + AnsiString(list.AsText()) + "\r\n\r\nPřejete si přesto vytvořit dohlídku?"_cp;
  // Only an explicit Yes goes on; any other result counts as declining.
  return ShowMessageBox(text, "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace

bool ProtocolCompletenessCheck(TKXDataObject& root) {
  const std::uint8_t kind = root.GetByte("Druh odhadu");
  // A standalone protocol passes before anything is read or asked.
  if (kind != 0 && kind != 1) return true;
  TKXConsistList list;
  CollectMissingValues(root, ReadAppraisalCodes(root), list);
  if (!list.IsError() && !list.IsWarning()) return true;
  return AskToCreateAnyway(list);
}

bool ProtocolCompletenessCheck(TKXReview& review) {
  // The call is made for the values it refreshes in the appraisal. The report data it returns is
  // not needed and belongs to this caller, so it is deleted at once.
  delete review.PrepareReportData();
  return ProtocolCompletenessCheck(review.GetRootData());
}

std::unique_ptr<TKXDataObject> CreateProtocolRecord(const ProtocolAppraisal& appraisal, TKXDataObject* source) {
  // The check runs before the choice between copy and prefill, so copying an existing protocol can
  // bring up the question too. Null therefore means that the user declined.
  if (!ProtocolCompletenessCheck(*appraisal.root)) return nullptr;
  auto protocol = std::make_unique<TKXDataClassObject>(&DC_PROTOKOLY_ITEM);
  if (source) {
    protocol->Assign(source);
    return protocol;
  }
  ProtocolPrefill(*protocol, appraisal);
  return protocol;
}

std::unique_ptr<TKXDataObject> CreateProtocolRecord(TKXReview& review, TKXDataObject* source) {
  // This must come before the records are collected, because both the completeness check and the
  // prefill read the refreshed values.
  delete review.PrepareReportData();
  return CreateProtocolRecord(ProtocolAppraisalOf(review), source);
}
