/*
 * Fills the table of cadastre services with functions that reach the identification's parcel
 * dialog, parcel check and verification window, and installs it for the land code to call.
 */
#include "appraisal/methods/land/forms/LandCadastreServices.h"

#include "core/data/KXDataObject.h"
#include "appraisal/identification/forms/FLVPozemek.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "appraisal/methods/land/agri/CadastreParcelServices.h"

#include <QApplication>

#include <utility>
#include <vector>

void InstallLandCadastreServices() {
  TCadastreParcelServices services;
  // The dialog opens over the appraisal's window and searches the cadastre in the parcel's deed.
  services.showParcelDetail = [](TKXDataObject& parcel, TKXDataObject& identification, TKXDataObject* deed) {
    ShowParcelDialog(QApplication::activeWindow(), parcel, nullptr, &identification, deed);
  };
  services.verifyParcel = [](TKXDataObject& parcel, TKXDataObject* deed, TKXString& message) {
    return VerifyParcelItem(parcel, deed, message, true);
  };
  // KatastrEvalWindow() is called inside the functions, so installing the services does not touch
  // the window yet.
  services.beginItems = [](int count) { KatastrEvalWindow().BeginItems(count); };
  services.showProblems = [](const std::vector<TKXString>& problems) {
    std::vector<AnsiString> lines;
    // The window takes AnsiString lines, so each problem is converted, keeping the order; an empty
    // list is passed on as an empty list.
    lines.reserve(problems.size());
    for (const TKXString& problem : problems) lines.emplace_back(problem.c_str());
    KatastrEvalWindow().ShowProblems(lines);
  };
  services.endItems = [] { KatastrEvalWindow().EndItems(); };
  // The table is handed over by move and must not be used here afterwards.
  InstallCadastreParcelServices(std::move(services));
}
