#include "program/modules/ProgramModules.h"

#include "program/AppraisalWindowHooks.h"
#include "program/ClassRegistration.h"
#include "program/mainwindow/status/TemporaryRecord.h"
#include "program/modules/IdentificationParcelMap.h"
#include "program/modules/ProgramComparableServices.h"
#include "services/banks/Banks.h"
#include "services/banks/bh/packages/PackageVerification.h"
#include "services/banks/priceindex/PriceIndexExport.h"
#include "services/cadastre/Katastr.h"
#include "services/cadastre/KatastrServices.h"
#include "services/cadastre/viewer/BrowserDataClasses.h"
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "services/maps/DataModuleRUIAN.h"
#include "services/maps/forms/ProgramMapServices.h"
#include "services/market/valuo/DMValuo.h"
#include "appraisal/methods/comparison/agricultural/SoilPriceHook.h"
#include "appraisal/methods/comparison/forms/AnalyzaVynosu.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "appraisal/methods/comparison/forms/RentRoll.h"
#include "appraisal/methods/comparison/forms/TypyProstor.h"
#include "appraisal/methods/comparison/rent/SpaceTypeCatalogue.h"
#include "appraisal/methods/land/forms/AgriculturalLandFrames.h"
#include "appraisal/methods/land/forms/HSOceneniZemFrame.h"
#include "appraisal/methods/land/forms/LandCadastreServices.h"
#include "appraisal/methods/land/forms/LandFormFrames.h"
#include "program/startup/CommandLine.h"
#include "program/startup/SoilUnitPrices.h"

#include <QApplication>

void InstallProgramModules() {
  // The banks first: the methodology lists, the title page and the report read their registry.
  RegisterBanks();
  RegisterClasses();
  // The land methods price soil-quality codes by the official list of the shell.
  InstallSoilPriceLookup(LookupBpej, SoilUnitPriceListNote);
  // The appraisal window's comparison pages and the object windows show the comparison frames.
  InstallComparisonFrames();
  // The land objects show the frame of the land valuation by comparison.
  InstallLandFormFrames();
  // The appraisals' space types are named by their categories.
  InstallSpaceTypeNames();
  // The floor and unit frames open the space-type catalogue; the rent analysis has its page.
  InstallSpaceTypesWindow();
  SetAppraisalPageFrame(AppraisalPageFrame::RentAnalysis, CreateRentAnalysisFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::RentRoll, CreateRentRollFrame);
  // The agricultural and forest land frames, and the HS methodology's overview of the land.
  InstallAgriculturalLandFrames();
  SetAppraisalPageFrame(AppraisalPageFrame::LandOverview, CreateHSLandFrame);
  // Their parcels open the title deeds' parcel dialog and are checked in the cadastre.
  InstallLandCadastreServices();
  // The cadastre office's remote-access service, reached through one module for the whole run.
  CreateKatastrModule();
  // The cadastre import form's records.
  RegisterBrowserDataClasses();
  // The title deeds' items and the findings' access parcels are verified through it.
  InstallKatastrServices();
  // The market-data services' modules, Valuo's with the deployment's address.
  CreateMarketDataModules();
  // The parcel and map service, after the market services as the program has always made it; the
  // identification pages reach its map and location, the comparables its definition points.
  CreateDataModuleRUIAN();
  InstallProgramParcelMapServices([] { return QApplication::activeWindow(); });
  InstallProgramComparableServices();
  InstallIdentificationParcelMap();
  // An appraisal identified by title deeds of both states shows the functional unit's page.
  InstallFcIdentificationFrame();
  RegisterMainWindowClasses();
  // "XDE:<package>" checks a signed package before the program shows any window.
  BatchModeHandlers batch = SetBatchModeHandlers({});
  batch.verifyPackage = VerifyPackage;
  batch.priceIndexExport = RunPriceIndexExport;
  SetBatchModeHandlers(std::move(batch));
}
