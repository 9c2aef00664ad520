/*
 * Turns the program options, the appraisal's codes and its records into the flags and texts that a
 * report prints by. Facts come from three places: the global option groups, the root record with
 * its sub-records, and the bank rules looked up by methodology or methodology group. The functions
 * keep no state of their own, but the external signature and the report's "IsInterni" rest on the
 * same test of the program options, so the two agree.
 */
#include "appraisal/review/report/ReportFlags.h"

#include "appraisal/document/methodology/BankRegistry.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/check/AppraisalCheckItems.h"

namespace {


const SelItem kSaleability[] = {
    {0, "prodejná do 6 měsíců"_cp, nullptr, kSelItemNoImage},
    {1, "prodejná od 6 do 12 měsíců"_cp, nullptr, kSelItemNoImage},
    {2, "prodejná nad 1 rok"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, nullptr, nullptr, kSelItemNoImage},
};

// Missing program options count as an external appraiser, because the null test yields false.
bool InternalAppraiser() {
  TKXDataObject* program = OptionGroup(ogProgram);
  return program && program->GetBool("IsInterni");
}

}  // namespace

void TakeExternalAppraiser(TKXDataObject& root, const AppraisalCodes& codes) {
  if (InternalAppraiser()) return;
  TKXDataObject* user = OptionGroup(ogUser);
  if (!user) return;
  root.SetString("Externi odhadce", FormatClientName(SubRecord(*user, "Znalec")));
  if (TKXDataObject* copy = SubRecord(root, "EO data")) copy->Assign(user);
  // The expert's name and the copy of the options are written by now, so groups without this trait
  // still get them.
  if (!GroupHasTrait(TBankTrait::BankNumberAsUserId, codes.methodologyGroup)) return;
  if (TKXDataObject* banks = OptionGroup(ogBanky)) root.SetString("User Id", banks->GetString("BH.Osobni cislo"));
}

void FillReportKindFlags(TKXDataObject& root, const AppraisalCodes& codes, TKXDataObject& report) {
  TKXDataObject* title = SubRecord(root, "Titulni strana");
  report.SetBool("IsInterni", InternalAppraiser());
  // Without a title page the flag is written as false rather than left alone; the pointer is
  // tested before the document type is read.
  report.SetBool("IsPosudek", GroupHasTrait(TBankTrait::CommercialExpertOpinion, codes.methodologyGroup) &&
                                  IsCommercialPropertyType(codes.propertyType) && title &&
                                  title->GetByte("Typ dokumentu") == 1);
  // This pair follows the appraisal's own kind, where 0 is internal, and not the program options,
  // so "IsInterni" and "IsReviewExterni" can both be true.
  const bool external = root.GetByte("Druh odhadu") != 0;
  report.SetBool("IsReviewInterni", !external);
  report.SetBool("IsReviewExterni", external);
  const TBankSending* send = MethodologySendInfo(codes.methodology);
  report.SetBool("IsPosouzeniNakladu", send->costAssessment != 0 && codes.stateClass != 1);
  report.SetBool("IsIdentifikaceXML", UsesLvIdentificationMode(send, root));
}

void SwitchOnUnitOverviews(TKXDataObject& root, const AppraisalCodes& codes) {
  // Returning here keeps both title page flags as they stand; the same methodology with a non-zero
  // kind goes on and has them set.
  if (BankHasTrait(TBankTrait::InternalUnitOverviewsKept, std::uint16_t(codes.methodology)) &&
      root.GetByte("Druh odhadu") == 0)
    return;
  TKXDataObject* title = SubRecord(root, "Titulni strana");
  if (!title) return;
  title->SetBool("IsPrehledJednotekSS", true);
  title->SetBool("IsPrehledJednotekBS", true);
}

void ResetSimplifiedAppraisal(TKXDataObject& root, const AppraisalCodes& codes) {
  if (!GroupHasTrait(TBankTrait::SimplifiedAppraisal, codes.methodologyGroup))
    root.SetBool("Zjednoduseny odhad", false);
}

void FillSaleabilityText(TKXDataObject& root, TKXDataObject& report) {
  TKXDataObject* recapitulation = SubRecord(root, "Rekapitulace");
  if (!recapitulation) return;
  if (const SelItem* caption = FindSelItem(recapitulation->GetDword("Prodejnost"), kSaleability))
    report.SetString("Prodejnost txt", caption->text);
}
