#include "app/modules/ProgramModules.h"

#include "app/AppraisalWindowHooks.h"
#include "app/ClassRegistration.h"
#include "app/mainwindow/status/TemporaryRecord.h"
#include "app/modules/IdentificationParcelMap.h"
#include "app/modules/ProgramComparableServices.h"
#include "banks/packages/PackageVerification.h"
#include "banks/priceindex/PriceIndexExport.h"
#include "cadastre/Katastr.h"
#include "cadastre/KatastrServices.h"
#include "cadastre/viewer/BrowserDataClasses.h"
#include "identification/forms/FFCIdentifikaceFrame.h"
#include "maps/DataModuleRUIAN.h"
#include "maps/forms/ProgramMapServices.h"
#include "market/valuo/DMValuo.h"
#include "methods/comparison/agricultural/SoilPriceHook.h"
#include "methods/comparison/forms/AnalyzaVynosu.h"
#include "methods/comparison/forms/ComparisonFrames.h"
#include "methods/comparison/forms/RentRoll.h"
#include "methods/comparison/forms/TypyProstor.h"
#include "methods/comparison/rent/SpaceTypeCatalogue.h"
#include "methods/land/forms/AgriculturalLandFrames.h"
#include "methods/land/forms/HSOceneniZemFrame.h"
#include "methods/land/forms/LandCadastreServices.h"
#include "methods/land/forms/LandFormFrames.h"
#include "shell/CommandLine.h"
#include "shell/SoilUnitPrices.h"

#include <QApplication>

void InstallProgramModules() {
  RegisterClasses();
  // The land methods price soil-quality codes by the official list of the shell.
  InstallSoilPriceLookup(LookupBpej);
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
