#pragma once

#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/BankTitleLayout.h"
#include "appraisal/document/methodology/BankTraits.h"
#include "appraisal/document/methodology/BankYieldMethod.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class TDataStack;
class TKXConsistList;
class TKXDataObject;
class TKXReview;
struct BookCodeItem;
struct SelItem;
struct TAppraisalCheckInput;
struct TBank;

// The banks the program knows, each described once by its own folder under services/banks/ and
// registered at start-up in the order the program lists them. Everything below the services
// that differs from bank to bank reads these descriptions instead of naming a bank's code.

// A bank's own computation of the report's values, computed last; its answer replaces the
// preparation's result (appraisal/review/report/ReportServices.h).
using TBankReportValues = double (*)(TKXReview& review, TKXDataObject& report, double result);

// A bank's own check of an appraisal, run after the check every bank requires
// (appraisal/review/check/AppraisalCheck.h); it only adds findings.
using TBankAppraisalCheck = void (*)(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

// How the XML exports give the appraisal number for the bank.
enum class TBankAppraisalNumber : std::uint8_t {
  AsTyped,
  // "<the appraiser's number with the bank>/<the year's last two digits>/<the number typed>".
  BankYearNumber,
  // "<the appraiser's number with the bank>/<the number typed>/<the year>".
  BankNumberYear,
};

// The number under which the bank knows the appraiser, which the XML exports give in place of
// the appraiser's own.
struct TBankAppraiser {
  // The bank's key in the banks' settings, whose "Osobni cislo" is the number ("HS"); null: the
  // appraiser's own number.
  const char* settingsKey = nullptr;
  // Put before a number that does not hold it yet ("S-"); an empty number stays empty.
  const char* prefix = nullptr;
  // The protocols' XML gives the number too.
  bool inProtocols = false;
  TBankAppraisalNumber appraisalNumber = TBankAppraisalNumber::AsTyped;
};

// One methodology entry of a bank in the methodology lists.
struct TBankMethodology {
  std::uint16_t code;
  // Its name in the list of every methodology.
  const char* name;
  // The caption of the list's group it stands in; entries that follow one another under the
  // same caption share one group, whichever bank they belong to. Null: an entry of its own.
  const char* groupCaption = nullptr;
  // Its name in the title page's offer; null: the title page does not offer it.
  const char* offerName = nullptr;
  // How the title page lays itself out for it. Only the code's first entry counts: an entry
  // listing another bank's methodology again leaves it as it is.
  TitleLayoutRow title{};
  // Its bit in the risk definitions' methodology masks; -1: its appraisals have no risks.
  std::int8_t riskBit = -1;
  // The report templates' flags ("IsCRED") set for its appraisals.
  std::array<const char*, 3> templateFlags{};
  // Two flags of which "MetodikaDetail" 1 sets the first and clears the second and any other
  // detail the other way round; null: the detail decides no flag.
  std::array<const char*, 2> detailFlags{};
  // The bank's computation of the report's values for its appraisals; null: none.
  TBankReportValues reportValues = nullptr;
  // The appraiser's number for this methodology alone, before the bank's.
  TBankAppraiser appraiser{};
  // The check of an appraisal of this methodology alone, before the bank's; null: the bank's.
  TBankAppraisalCheck check = nullptr;
  // The findings' energy panel shows the reference energy for any decree but the first.
  bool energyReferenceByDecree = false;
  // The recapitulation leaves out the investments.
  bool recapitulationWithoutInvestments = false;
  // The recapitulation asks the bank's internal users for the approval of a new appraisal.
  bool internalApproval = false;
  // The code's own sets where it differs from its group (BankSectionRules.h); null: the group's.
  const TBankSending* sending = nullptr;
  const TBankProtocols* protocols = nullptr;
  const TBankRecapitulation* recapitulation = nullptr;
  const TBankFiling* filing = nullptr;
  // The title page, the check and the review.
  // The check leaves out the collateral suitability conditions that its bank asks for.
  bool suitabilityConditionsUnchecked = false;
};

// A report function of the bank's, which the report registers under the slot's name
// ("TitulniRB") for the templates to call.
struct TBankReportFunction {
  const char* slot;
  TKXDataObject* (*function)(TDataStack& stack);
};

// Writes the findings' energy certificate into the appraisal's XML the bank's way: the
// appraisal's findings, the XML's, whether the building has a certificate, the methodology code
// and the subject's code (2003 a unit, 2004 land).
using TBankCertificateXml = void (*)(TKXDataObject& findings, TKXDataObject& exported, bool certified,
                                     std::int16_t methodology, std::int16_t subject);

// The risks page of the bank's appraisals.
enum class TBankRisksPage : std::uint8_t {
  Common,
  // The HS group's page, whose climate risks a change of methodology towards the bank keeps.
  HsClimate,
  MortgageBank,
};

// How the report's findings give the energy certificate.
enum class TBankEnergyReport : std::uint8_t {
  None,
  // Its decree, reference energy and the sources' output.
  ReferenceEnergy,
  // Its decree and the main energy source.
  MainSource,
};

// The findings' energy panel of the bank's appraisals.
enum class TBankEnergyPanel : std::uint8_t {
  None,
  // The decree, reference energy and the sources.
  ReferenceEnergy,
  // The energy demand, with the reconstructions item by item.
  EnergyDemand,
  // The EU taxonomy's criterion.
  EuTaxonomy,
};

// An inclusive range of property type codes.
struct TPropertyTypeRange {
  std::uint16_t first;
  std::uint16_t last;
};

// The property types the title page's list offers for a bank's appraisals.
struct TBankPropertyTypes {
  // The types the full list leaves out; with offered, the only types it keeps.
  std::span<const TPropertyTypeRange> codes;
  bool offered = false;
  // Left out as well unless the components are allowed (bit 0 of "HS.Allowed component").
  std::span<const TPropertyTypeRange> unlessComponents = {};
  // Left out as well unless the appraisal is of detailMethodology with "MetodikaDetail" 1.
  std::span<const TPropertyTypeRange> unlessDetail = {};
  std::uint16_t detailMethodology = 0;
};

// The rows of a bank's panel on the banks' options page beyond its number, certificate,
// signature and role.
enum class TBankOptionsRows : std::uint8_t {
  None,
  // The folders where the bank's internal appraiser keeps the delivered packages.
  DeliveryArchives,
  // The bank's administrator, its technician, its test filing service and the external
  // appraisers its administrator may send for.
  TechnicianIdentity,
  // The address of the bank's filing web service.
  FilingServiceAddress,
  // The euro's exchange rate and its date.
  EuroRate,
};

// A row of the bank's in the list of folders that the appraisals are saved in by methodology.
struct TBankSaveFolder {
  // The row's place in the saved list ("Adresar multi save").
  std::uint8_t row;
  const char* name;
};

// The bank's settings: its record among the banks' settings ("Banky") and its panel on their
// options page. Either order is the saved one or the one the appraiser knows: each is stated
// here, and a bank that states none comes after the ranked ones in the registration order.
struct TBankOptions {
  // The record's name among the banks' settings ("HS"); null: the bank has none.
  const char* key = nullptr;
  // The record's place among the banks' settings, lowest first.
  std::uint8_t savedRank = 0;
  // The panel's object name ("HSPanel"); null: the options page shows the bank no panel.
  const char* panelName = nullptr;
  // The panel's place on the page, lowest first.
  std::uint8_t pageRank = 0;
  const char* caption = nullptr;
  // The edit of the appraiser's number with the bank, and its caption.
  const char* numberEdit = nullptr;
  const char* numberCaption = nullptr;
  // The edit of the signing certificate and its choose and clear buttons; null: none.
  std::array<const char*, 3> certificate{};
  // The picture of the signature with the stamp; null: none.
  const char* signature = nullptr;
  // The check of the bank's internal appraiser; null: none.
  const char* internalRole = nullptr;
  TBankOptionsRows rows = TBankOptionsRows::None;
  // The bank's rows in the list of save folders.
  std::span<const TBankSaveFolder> saveFolders = {};
};

// A mailbox of the bank among the services' addresses: its key in the services file ("WSPK")
// and its caption on the services' options page, where the banks' mailboxes come first, each
// in the place its rank states (lowest first; rank 0: after the ranked ones, in registration
// order), as installations and appraisers know them.
struct TBankMailbox {
  const char* key;
  const char* caption;
  std::uint8_t rank = 0;
};

// A flag the bank names in its place among the items of the report's flags record ("DC_INIT_V"),
// counted from the record's first item ("IsHS" 1).
struct TBankFlagPlace {
  const char* flag;
  std::uint8_t place;
};

struct TBankDescription {
  // The name of the bank's folder ("cred").
  const char* id;
  // The methodology group, the code divided by 10: codes of the group that no entry lists
  // belong to the bank too.
  std::uint16_t group;
  // In the order of the lists. An entry may list another bank's methodology again under a
  // group of its own (code 42); the code still belongs to the bank registered first.
  std::span<const TBankMethodology> methodologies;
  // The report templates' flags set for the appraisals of every code of the group.
  std::array<const char*, 2> groupFlags{};
  // The report record class of the bank's title page that a protocol's identification fills
  // ("DC_TITULNI_HS_V"); null: the bank's protocols have none.
  const char* protocolTitleClass = nullptr;
  TBankRisksPage risksPage = TBankRisksPage::Common;
  TBankEnergyReport energyReport = TBankEnergyReport::None;
  // The findings' flag of the bank's energy report ("IsESG_HS").
  const char* energyReportFlag = nullptr;
  // The bank values agricultural and forest land (property types 161 and 165) as land of its own:
  // the templates' "IsPuda" and "IsPudaNew", not a residential property, and the recapitulation
  // sums the parcels' usual prices.
  bool agriculturalLand = false;
  // The appraiser's number for every code of the group, where the code's entry names none.
  TBankAppraiser appraiser{};
  // The check of an appraisal of every code of the group, where the code's entry names none;
  // null: none.
  TBankAppraisalCheck check = nullptr;
  // Why a building of the bank's appraisals and protocols has no energy certificate; null: the
  // reader's own list.
  const SelItem* missingCertificateReasons = nullptr;
  TBankEnergyPanel energyPanel = TBankEnergyPanel::None;
  // The recapitulation's purchase document kind is typed, not chosen from the code book.
  bool typedDocumentKind = false;
  // The recapitulation's suitability conditions state the future state too.
  bool futureSuitabilityText = false;
  // What sets the bank's appraisals apart, by methodology or for all its codes.
  std::span<const TBankTraitRow> traits = {};
  // The sets of every code of the group (BankSectionRules.h), where the code's entry states none.
  TBankSending sending{};
  TBankProtocols protocols{};
  TBankTitlePanels titlePanels{};
  TBankIdentification identification{};
  TBankFindings findings{};
  TBankRiskSection riskSection{};
  TBankRecapitulation recapitulation{};
  TBankValueTerms valueTerms{};
  TBankComparison comparison{};
  TBankLandRules land{};
  TBankCostMethod costMethod{};
  TBankFiling filing{};

  // The sections.
  // The cost assessment of a reconstruction checks the green mortgage's conditions; a group no
  // bank answers for checks them too.
  bool costGreenMortgage = true;

  // The methods.
  TBankYieldMethod yieldMethod{};

  // The XML exports and the report's sections.
  // The energy certificate in the appraisal's XML; null: the XML gives only its class.
  TBankCertificateXml certificateXml = nullptr;
  // The banks' option that makes the appraiser one of the bank's own ("HS.IsInterni"), whose
  // protocols the XML gives as internal; null: the XML gives every protocol as external.
  const char* internalProtocolsOption = nullptr;
  // The kinds of purchase document the recapitulation offers and its report names; null: the
  // code book's.
  const BookCodeItem* purchaseDocumentKinds = nullptr;

  // The title page, the check and the review.
  // The banks' settings' item that makes the user the bank's internal appraiser, whose new
  // appraisals of the bank are internal ("HB.IsInterni"); null: they are never internal.
  const char* internalAppraiserOption = nullptr;
  // The property types the title page offers for the bank's appraisals; null: every type but 37
  // and 85.
  const TBankPropertyTypes* propertyTypes = nullptr;

  // The registry and the services' banks.
  // The services' bank this describes (services/banks/Bank.h), so that the services list the
  // registry's banks and a test's registry replaces both; null: a description registered alone.
  const TBank* serviceBank = nullptr;
  // The bank's report functions (its title pages', protocols' and supervision's), each under a name
  // of its own.
  std::span<const TBankReportFunction> reportFunctions = {};

  // The bank's settings and its panel on their options page.
  TBankOptions options{};

  // The report's flags record and the banks' report records.
  // The places of the flags the bank names (its group's, its entries' and their details') among
  // the report's flags record's items; a flag whose place no bank states comes after the record's
  // items, in the order the banks name them.
  std::span<const TBankFlagPlace> flagPlaces = {};
  // Registers the bank's own report records, once (the few registered in places of their own
  // are services/banks/BankDataClasses.cpp's); null: the bank has none.
  void (*registerClasses)() = nullptr;
  // The place of the bank's records among the banks' records, lowest first: the templates find
  // the classes by position. A bank that states none comes after the ranked ones.
  std::uint8_t classesRank = 0;
  // Installs what the bank gives the rest of the program once the banks' records are registered;
  // null: nothing.
  void (*installModule)() = nullptr;

  // The bank's mailboxes among the services' addresses.
  std::span<const TBankMailbox> mailboxes = {};
  // The private folders in which the bank's deliveries hand copies to the mail route; emptied
  // at start, when no mail client reads them any more.
  std::span<const char* const> deliveryFolders = {};
};

// The registered banks in registration order. Tests install a registry of their own.
class TBankRegistry {
 public:
  TBankRegistry() = default;
  TBankRegistry(const TBankRegistry&) = delete;
  TBankRegistry& operator=(const TBankRegistry&) = delete;

  // Makes the registry the process-wide one (null: the program's own again) and returns the
  // one it replaces (null for the program's own).
  static TBankRegistry* Install(TBankRegistry* registry);

  // Appends the bank; a description registered already is left where it is.
  void Register(const TBankDescription& bank);
  const std::vector<const TBankDescription*>& Banks() const { return banks_; }

 private:
  std::vector<const TBankDescription*> banks_;
};

// Appends the bank to the process-wide registry (see TBankRegistry::Register).
void RegisterBank(const TBankDescription& bank);
const std::vector<const TBankDescription*>& RegisteredBanks();
// Changes whenever a bank is registered or another registry is installed, so that lists built
// from the registry know when to build themselves again.
std::uint32_t BankRegistryGeneration();

// The first bank that lists the code, else the first bank of the code's group (the code
// divided by 10); null when neither is registered.
const TBankDescription* BankOfMethodology(std::uint32_t code);
// The first registered bank of the group; null when none is.
const TBankDescription* BankOfGroup(std::uint32_t group);
// The first entry of the code in the registration order, or null.
const TBankMethodology* FindBankMethodology(std::uint32_t code);
// The appraiser's number of the code's entry, else of the bank of its group; null when neither
// names a bank's key.
const TBankAppraiser* BankAppraiserOf(std::uint32_t code);
// Banks that share a group (ČSOB and its building society) say a group-wide property once: the
// group's first registered bank states it for all the codes of the group, its own, the unlisted
// and the other banks' alike, and a bank registered later in the group states only what its own
// codes add. A question asked by group is answered by the group's first bank alone.

// The code's bank (BankOfMethodology) lists the trait for all its codes or for this one, or the
// first bank of the code's group lists it for all its codes; a code no bank answers for has none.
bool BankHasTrait(TBankTrait trait, std::uint32_t code);
// The group's first bank lists the trait for all its codes.
bool GroupHasTrait(TBankTrait trait, std::uint32_t group);
