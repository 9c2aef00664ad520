/*
 * Assembles the list of data objects a supervision report reads and stamps the appraisal's
 * identifier into the supervision record on the way. The list holds raw pointers and the carrier
 * only points at the appraisal, so the appraisal and the supervision must outlive the result.
 */
#include "services/banks/supervision/SupervisionReport.h"

#include "services/banks/supervision/SupervisionDataClasses.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/review/model/Posudek.h"

SupervisionReportSources PrepareSupervisionReport(TKXReview& appraisal, TKXDataObject& supervision,
                                                  std::unique_ptr<TKXDataObject> prepared) {
  TKXDataObject& root = appraisal.GetRootData();
  const AnsiString date = root.GetString("Titulni strana.Datum vyhotoveni");
  // Takes the last four characters, so "12.3.2015" gives "2015"; a date of four characters or
  // fewer goes in whole.
  const AnsiString year = date.size() > 4 ? date.substr(date.size() - 4) : date;
  supervision.SetString("Cislo odhadu eo", AnsiString(root.GetString("User Id")) + "/" +
                                               AnsiString(root.GetString("Titulni strana.Cislo odhadu")) + "/" + year);
  SupervisionReportSources report;
  report.carrier = std::make_unique<TKXDataClassObject>(&DC_POSUDEK2);
  report.carrier->SetPointer("Posudek", &appraisal);
  report.prepared = std::move(prepared);
  // Only the report records of the methodologies that print the areas hold the flag.
  if (report.prepared && report.prepared->HasItem("NoPrintVymery", dtBool)) report.prepared->SetBool("NoPrintVymery", true);
  // The last entry is null when no prepared data was passed in.
  report.sources = {OptionGroup(ogPrint), report.carrier.get(), &root, &supervision, report.prepared.get()};
  return report;
}
