// Exporting an appraisal of 200 valued objects as the appraisal XML 2.1.23: buildings with
// floors, rooms, built-up spaces and equipment (or, for a set of units, units with their rooms
// and houses), other structures, comparisons with their comparables, yields with their rented
// spaces and land with its parcels, their items on 20 title deeds of each state. One benchmark
// times the whole ExportAppraisalXml with its file, one the sections filling the export object,
// one the exporter alone writing the prepared object into memory; each line reports the
// elements written and the bytes. One more times the derivation of the 22 older trees that the
// program's start-up makes.
#include "BenchFolder.h"

#include "program/ClassRegistration.h"
#include "services/banks/Banks.h"
#include "core/TaxaroVersion.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/numbers/KXExpression.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/document/yield/UnitComparisonYieldRecords.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalXsdChanges.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"
#include "services/xmlexport/appraisal/ExportFindings.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"
#include "services/xmlexport/appraisal/ExportLocationAndRisks.h"
#include "services/xmlexport/appraisal/ExportObjectsAndMethods.h"
#include "services/xmlexport/appraisal/ExportPrices.h"
#include "services/xmlexport/appraisal/ExportTitleDeeds.h"
#include "services/xmlexport/appraisal/ValuationSummary.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using kxrows::EndOfTable;
using kxrows::Saved;

// Object i is of kind i % 5, so 200 objects give 40 of each kind. AddDeed divides by kDeeds and
// steps by 5 to hit the buildings among them, so kObjects must stay a multiple of kDeeds, and the
// quotient (here 10) a multiple of 5.
constexpr int kObjects = 200;
constexpr int kFloors = 3;
constexpr int kRooms = 4;
constexpr int kElements = 10;
constexpr int kComparables = 5;
constexpr int kRentedSpaces = 6;
// The parcel figures in AddObjectOfKind are worked out for four parcels: 4 x 365625 is 1462500,
// which is the total area 812.5 times the unit price 1800. Another count needs another price per
// parcel.
constexpr int kParcels = 4;
constexpr int kDeeds = 20;

// Declared at most once per process, under the name the constructor looks up. It has static
// storage because several ExportedAppraisal objects, one after another, point their methodology at
// it.
TKXDataClass xmlBenchRoot;
DataItem xmlBenchRootItems[] = {
    Saved("Titulni strana", dtDataObject, &DC_TITULNI_STRANA),
    Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    Saved("Rekapitulace", dtDataObject, &DC_REKAPITULACE),
    Saved("Nalez", dtDataObject, &DC_NALEZ),
    Saved("Rizika", dtDataObject, &DC_RIZIKA),
    Saved("Prehled jednotek", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Prehled jednotek BS", dtDataObject, &DC_PREHLED_JEDNOTEK),
    Saved("Posouzeni nakladu", dtDataObject, "DC_POSOUZENI_NAKLADU"),
    Saved("Objects", dtBundle, "TKXObject"),
    Saved("ObjectsF", dtBundle, "TKXObject"),
    EndOfTable(),
};

// Creates the single sub-objects of a new root record. FillHeader dereferences the title page
// without a check and reaches the others by dotted paths, so a data object added to the table
// above belongs in this list as well. The two bundles are left out, as they are not single
// objects.
void InitXmlBenchRoot(TKXDataObject* record) {
  for (const char* sub : {"Titulni strana", "Listy vlastnictvi", "Rekapitulace", "Nalez", "Rizika", "Prehled jednotek",
                          "Prehled jednotek BS", "Posouzeni nakladu"})
    record->CreateDataObject(sub, TKXDataObject::kNoIndex);
}

// Adds an empty record of the class the list itself prescribes, so the caller names no data class.
// The list takes the raw pointer, and the returned reference is good for as long as the element
// stays in the list.
TKXDataObject& Append(TKXDataObject& owner, const char* list) {
  auto* element = new TKXDataClassObject(owner.GetListClass(list));
  owner.GetList(list)->Insert(element);
  return *element;
}

// The main window's exporter: every element whose writing the program decides is left out.
class BenchXmlExportServices : public TXmlExportServices {
 public:
  BenchXmlExportServices() {
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) {
      return int(XSD::occOmitted);
    };
  }
  TKXXSDExporter* Exporter() override { return &exporter; }
  // Answers as a cancelled dialog would; the benchmark passes its path to the export itself.
  bool ChooseSaveFile(const AnsiString&, const AnsiString&, const AnsiString&, AnsiString&) override { return false; }
  // Warnings are accepted at once, so that no question stops a timed export.
  bool AcceptXmlWarnings(const AnsiString&) override { return true; }

  TKXXSDExporter exporter;
};

// One row of the table in AddSections. The code is also the key by which AddObject finds the
// section again; results is null for a section whose method has no result class.
struct SectionClasses {
  const char* code;
  TKXDataClass* data;
  TKXDataClass* results;
};

// Owns one filled appraisal together with the program-wide state it needs: a methodology registry
// and the export services, both swapped in by the constructor and swapped back by the destructor.
// Two of these alive at once must therefore be destroyed in the reverse order of their
// construction.
class ExportedAppraisal {
 public:
  // The order matters: the data classes must be registered before a methodology refers to them,
  // the sections must stand before the review is made from them and before AddObject looks them
  // up, and the header's records need the review's root.
  explicit ExportedAppraisal(std::uint16_t propertyType) {
    // The trees, which the first export builds, are there before anything is timed.
    static const bool registered = (RegisterBanks(), RegisterClasses(), InitAppraisalXsdTables(), true);
    (void)registered;
    // Google Benchmark may call a benchmark function several times while it settles the number of
    // iterations, and each call constructs this object anew, so the class is declared only when
    // the lookup finds nothing.
    if (!TKXDataClass::FindDataClass("DC BENCH XML ROOT"))
      xmlBenchRoot.Declare("DC BENCH XML ROOT", 0, xmlBenchRootItems, 0, InitXmlBenchRoot, nullptr, true);
    // Swapped in before the methodology is created, so that the bench works on its own registry
    // and the previous one can be put back unchanged.
    previousRegistry_ = TKXRegReviewHierarchy::Install(&registry_);
    methodology_ = new TKXMReview(3850, "REV_BENCH_XML", "Bench", "", nullptr);
    methodology_->SetDataClasses(&xmlBenchRoot, nullptr);
    AddSections();
    review_ = std::make_unique<TKXReview>(methodology_);
    FillHeader(propertyType);
    for (int i = 0; i < kObjects; ++i) AddObjectOfKind(i);
    previousServices_ = InstallXmlExportServices(&services_);
  }
  // The services go back first, while services_ still exists. The review is destroyed before Clear
  // because it was built on the methodology and its sections. Clear is static and takes no
  // registry, so it has to run before the previous registry is installed again, or it would empty
  // the wrong one.
  ~ExportedAppraisal() {
    InstallXmlExportServices(previousServices_);
    review_.reset();
    TKXRegReviewHierarchy::Clear();
    TKXRegReviewHierarchy::Install(previousRegistry_);
  }

  bool ExportFile(const std::string& path) {
    return ExportAppraisalXml(review_.get(), true, TKXString(path.c_str()), TKXString("2.1.23"), nullptr);
  }

  // The export object as ExportAppraisalXml hands it to the exporter.
  std::unique_ptr<TKXDataClassObject> ExportObject() {
    // The context below receives the bare pointer of this object, and all the section calls write
    // into that one object. Returning the unique_ptr moves the pointer and leaves the object at
    // its address.
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    const AppraisalExportContext context = MakeAppraisalExportContext(review_.get(), target.get());
    // Has to name the same version as the tree WriteToMemory passes to the exporter; a change of
    // version touches both places and ExportFile.
    target->SetString("XSDVersion", TKXString("2.1.23"));
    target->SetString("TXAVersion", TKXString(RunningVersion().ToString()));
    ExportHeaderAndParties(context);
    ExportFindings(context);
    ExportLocationAndRisks(context);
    ExportObjectsAndMethods(context);
    ExportPrices(context);
    ExportCurrentTitleDeeds(context);
    ExportFutureTitleDeeds(context);
    ExportTitlePhotosAndSummary(context);
    return target;
  }

  // What the exporter reported when it last refused the export object.
  const AnsiString& LastErrors() const { return lastErrors_; }

  // The document written into memory; empty when the exporter refused it.
  std::string WriteToMemory(TKXDataObject& target) {
    TKXXSDExporter& exporter = services_.exporter;
    // The first of two steps: the exporter takes the object in against the schema tree and may
    // refuse it, keeping the reasons in GetErrors. Only after it succeeds is the stream generated
    // from what the exporter holds.
    if (!exporter.ExportToXml(AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23), &target, false)) {
      lastErrors_ = exporter.GetErrors();
      return std::string();
    }
    TMemoryStream* stream = nullptr;
    if (!exporter.GenerateMemoryStream(stream)) return std::string();
    // The exporter hands the stream over through the reference argument, and this pointer frees it
    // on return, after the string has copied the bytes. The length is passed explicitly, as the
    // memory is not treated as a zero-terminated text.
    std::unique_ptr<TMemoryStream> owned(stream);
    return std::string(static_cast<const char*>(stream->Memory()), std::size_t(stream->GetSize()));
  }

 private:
  // Builds the smallest methodology the objects need: five sections, each with one method that has
  // one variant. That is why the rest of the class can always ask for GetMethod(0).
  void AddSections() {
    const SectionClasses sections[] = {{"SG_OBJEKTY", &DC_VECNA_THU, &DC_VECNA_THU_V},
                                       {"SG_OSTATNI", &DC_VECNA_THU, &DC_VECNA_THU_V},
                                       {"SG_POROVNANI", &DC_POROVNAVACI_TRH, nullptr},
                                       {"SG_VYNOSY", &DC_VYNOSOVA_TRH, nullptr},
                                       {"SG_POZEMKY", &DC_POZEMKY_PM, nullptr}};
    // Method and variant of a section share the number: SG_OBJEKTY gets 950, SG_OSTATNI 951 and so
    // on up to 954 for SG_POZEMKY.
    std::uint16_t id = 950;
    for (const SectionClasses& section : sections) {
      auto* entry = new TKXMMethod(section.code, id, "");
      auto* variant = new TKXMVariant(section.code, id, 1, section.code, "", "Hodnota", 0, section.data,
                                      section.results, nullptr, nullptr, nullptr, true);
      entry->variants = {variant};
      // The method and its variant are tied together twice, in the entry's own list and through
      // the descriptor, and the section reaches them by the descriptor alone. A new section needs
      // both links.
      auto* descriptor = new TKXMethodDesc(section.code, section.code);
      descriptor->method = entry;
      descriptor->AddVariant(variant, section.code, "");
      auto* record = new TKXMSection(section.code, section.code, section.code, "");
      record->methodDescs = {descriptor};
      methodology_->sections.push_back(record);
      ++id;
    }
  }

  // Fills what belongs to the whole appraisal rather than to one valued object. The property type
  // comes from the benchmark's argument and is the one input that differs between the runs.
  void FillHeader(std::uint16_t propertyType) {
    TKXDataObject& root = review_->GetRootData();
    root.SetDword("Titulni strana.Metodika", 11);
    root.SetWord("Titulni strana.Typ nemovitosti", propertyType);
    root.SetDword("Titulni strana.Typ stavby", 1);
    TKXDataObject& title = *root.GetDataObject("Titulni strana");
    title.SetString("Cislo odhadu", TKXString("12"));
    for (const char* date : {"Datum vyhotoveni", "Datum zapocteni", "Datum prohlidky"})
      title.SetString(date, TKXString("15.1.2025"));
    struct Text {
      const char* item;
      const char* value;
    };
    for (const Text& text :
         {Text{"Objednatel.CP", "12"}, Text{"Objednatel.PSC", "602 00"}, Text{"Objednatel.Mesto", "Brno"}})
      title.SetString(text.item, TKXString(text.value));
    // The option groups are reached by a free function and do not belong to the review, so these
    // values outlive it. Each construction writes the same ones, which keeps repeated runs equal.
    TKXDataObject& user = *OptionGroup(ogUser);
    for (const Text& text : {Text{"Os cislo", "77"}, Text{"Znalec.Jmeno", "Jan"}, Text{"Znalec.Prijmeni", "Novak"},
                             Text{"Znalec.CP", "7"}, Text{"Znalec.PSC", "110 00"}, Text{"Znalec.Mesto", "Praha"}})
      user.SetString(text.item, TKXString(text.value));
    OptionGroup(ogBanky)->SetString("HS.Osobni cislo", TKXString("4711"));
    root.SetDword("Nalez.Poloha v obci", 1);
    root.SetDword("Nalez.Druh pristupu", 1);
    root.SetDouble("Rekapitulace.Obvykla cena SS", 3500000);
    root.SetDword("Rekapitulace.Prodejnost", 1);
    root.GetRichText("Rekapitulace.Zduvodneni ceny")->GetRtfText()->SetRtf("Podle srovnani");
    // The valued units lie four to a house on the deeds of both states, so a set of units
    // brings ten houses; each of the 20 deeds holds its units, a house standing on a parcel and
    // two owners, one with a birth number to convert.
    root.SetString("Listy vlastnictvi.Obec TXT", TKXString("Brno"));
    root.SetByte("Listy vlastnictvi.LV mode", 1);
    // Both lists get the same 20 deeds with the same indexes, so an object's index finds its unit
    // in either state.
    for (const char* deeds : {"Listy vlastnictvi.Listy vlastnictvi", "Listy vlastnictvi.Listy vlastnictvi BS"})
      for (int d = 0; d < kDeeds; ++d) AddDeed(Append(root, deeds), d);
  }

  static void AddDeed(TKXDataObject& deed, int d) {
    deed.SetString("Nazev", TKXString(std::to_string(100 + d).c_str()));
    deed.SetString("Obec TXT", TKXString("Brno"));
    // Ten objects fall to each deed, and the step of 5 picks the buildings among them, whose index
    // is divisible by 5. Deed 3 covers the objects 30 to 39 and gets the units 30 and 35.
    const int perDeed = kObjects / kDeeds;
    for (int index = d * perDeed; index < (d + 1) * perDeed; index += 5) {
      TKXDataObject& unit = Append(deed, "Jednotky");
      unit.SetDword("Index", std::uint32_t(index));
      // Four units share a house, and two neighbouring deeds share it too: the units 20 and 25 of
      // deed 2 and 30 and 35 of deed 3 all give 1, with the house index 1001. The 40 units make
      // the houses 1000 to 1009.
      unit.SetString("IdStavba", TKXString(std::to_string(index / 20).c_str()));
      unit.SetDword("StavbaIdx", std::uint32_t(1000 + index / 20));
      unit.SetBool("IsUsed", true);
    }
    TKXDataObject& house = Append(deed, "Stavby");
    // Units use the indexes 0 to 195, their houses 1000 to 1009, the standing houses 2000 to 2019
    // and the parcels 3000 to 3019. The ranges are kept apart so that a lookup by index cannot
    // meet a record of another sort.
    house.SetDword("Index", std::uint32_t(2000 + d));
    house.SetDword("ZpusobVyuzitiCode", 6);
    TKXDataObject& parcel = Append(deed, "Pozemky");
    parcel.SetDword("Index", std::uint32_t(3000 + d));
    // Repeats the index of the house added just above, which is what places that house on this
    // parcel.
    parcel.SetDword("StavbaIdx", std::uint32_t(2000 + d));
    parcel.SetDword("DruhPozemkuCode", 8);
    parcel.SetString("ParcelniCislo", TKXString(std::to_string(500 + d).c_str()));
    TKXDataObject& person = Append(deed, "Vlastnici");
    person.SetString("Nazev", TKXString("Jan Novak"));
    person.SetString("Vlastnik.ICO", TKXString("750101/123"));
    // The second owner carries a type code and no name, so the deed also has a sparsely filled
    // record.
    Append(deed, "Vlastnici").SetDword("TypVlastnictviCode", 2);
  }

  // Creates an object of the given section and puts it into the review's list, which holds it from
  // then on. The code must be one of those in AddSections.
  TKXObject& AddObject(const char* section) {
    auto* object = new TKXObject(review_.get(), methodology_->FindSection(section));
    review_->Objects(false)->Insert(object);
    TKXMethod* method = object->GetMethod(0);
    // SG_OBJEKTY and SG_OSTATNI have a result class, the other three sections have none. It must
    // be set before SetCostValues stores VHB in the result data.
    if (method->GetVariant()->resultDataClass)
      method->GetResultData().SetDataClass(method->GetVariant()->resultDataClass);
    return *object;
  }

  // The owner is either a floor or the data of the object itself; both have a list of this name.
  // The area is stored as an expression, 4.2*3.8, and the converted area of 15.96 is its product
  // with the coefficient 1.
  static void AddRoom(TKXDataObject& owner, std::uint32_t kind) {
    TKXDataObject& room = Append(owner, "Jednotky");
    room.SetDword("Typ_vymery_ex", kind);
    // The same kind once more in a byte. The callers pass at most 3 * 7 = 21, so nothing is cut
    // off.
    room.SetByte("Typ_vymery", std::uint8_t(kind));
    room.SetExpression("Plocha", TKXExpression("4.2*3.8"));
    room.SetDouble("Koeficient", 1);
    room.SetDouble("Prepoctena_plocha", 15.96);
  }

  // Shared by the buildings and the other structures, whose sections use the same pair of data
  // classes. It relies on AddObject having set the result class.
  static void SetCostValues(TKXObject& object) {
    TKXDataObject& data = object.GetMethod(0)->GetData();
    data.SetDouble("Jednotkova cena", 8200);
    data.SetDouble("Opotrebeni.Opotrebeni", 25);
    data.SetDouble("Obestaveny prostor", 640);
    object.GetMethod(0)->GetResultData().SetDouble("VHB", 2400000);
    // Empties whatever equipment the new object may start with, so that exactly kElements records
    // are written. Ten records with a UP of 10 add up to 100.
    data.GetList("Vybaveni")->Clear(true);
    for (int i = 0; i < kElements; ++i) {
      TKXDataObject& element = Append(data, "Vybaveni");
      element.SetString("Popis", TKXString("standard"));
      element.SetDouble("UP", 10);
    }
  }

  void AddBuildingOrUnit(int index) {
    TKXObject& object = AddObject("SG_OBJEKTY");
    TKXDataObject& data = object.GetMethod(0)->GetData();
    // Links the object to its deed: AddDeed gives a unit the same number, so object 35 is
    // described by unit 35 of deed 3.
    data.SetDword("IdxStavbaLV", std::uint32_t(index));
    for (int floor = 0; floor < kFloors; ++floor) {
      TKXDataObject& record = Append(data, "Podlazi");
      // The floors 0 and 1 get type 0 and the third gets type 1, so both types occur as long as
      // kFloors is at least 3.
      record.SetByte("Typ", floor == 2 ? 1 : 0);
      record.SetExpression("Plocha", TKXExpression("12.5*10.2"));
      record.SetDouble("Vyska", 2.9);
      record.SetDouble("UPlocha", 110);
      for (int room = 0; room < kRooms; ++room) AddRoom(record, std::uint32_t(room * 7));
    }
    // These rooms hang on the object directly, beside those of its floors. With 3 floors of 4
    // rooms, one object brings 16 room records.
    for (int room = 0; room < kRooms; ++room) AddRoom(data, std::uint32_t(room * 2));
    // Two built-up spaces, given as expressions as a user would type them: 395.25 and 134.4.
    for (const char* volume : {"12.5*10.2*3.1", "8*6*2.8"})
      Append(data, "OP").SetExpression("OP", TKXExpression(volume));
    SetCostValues(object);
  }

  // Deals the kinds out in turn, so they alternate in the review's list instead of standing in
  // blocks: object 7 has the remainder 2 and becomes a comparison. AddDeed counts on the buildings
  // being the remainder 0.
  void AddObjectOfKind(int index) {
    switch (index % 5) {
      case 0:
        AddBuildingOrUnit(index);
        break;
      case 1:
        SetCostValues(AddObject("SG_OSTATNI"));
        break;
      case 2: {
        TKXDataObject& data = AddObject("SG_POROVNANI").GetMethod(0)->GetData();
        for (const char* item : {"VK1", "VK2", "Plocha", "JCena", "Porovnavaci hodnota"}) data.SetDouble(item, 0.15);
        for (int i = 0; i < kComparables; ++i) {
          TKXDataObject& comparable = Append(data, "Seznam");
          comparable.SetString("Nazev", TKXString("Byt 3+1"));
          // The prices run from 3100000 to 3100004, so the comparables of one object differ from
          // each other.
          comparable.SetDouble("Cena", 3100000 + i);
        }
        break;
      }
      case 3: {
        TKXDataObject& data = AddObject("SG_VYNOSY").GetMethod(0)->GetData();
        for (const char* item : {"Prijmy celkem", "Procento pronajmuti", "Vynosy celkem", "Udrzba H", "Naklady celkem",
                                 "Zisk", "Urok", "Cena"})
          data.SetDouble(item, 120000);
        for (int i = 0; i < kRentedSpaces; ++i) {
          TKXDataObject& space = Append(data, "Vynosy");
          space.SetString("Typ str", TKXString("Kancelar"));
          space.SetDouble("Vymera", 45);
          space.SetDouble("Hodnota", 96000);
        }
        break;
      }
      // Takes the remainder 4, the last one left by the cases above.
      default: {
        TKXDataObject& data = AddObject("SG_POZEMKY").GetMethod(0)->GetData();
        data.SetDouble("Plocha celkem", 812.5);
        for (int i = 0; i < kParcels; ++i) {
          TKXDataObject& parcel = Append(data, "Pozemky");
          parcel.SetString("Parcelni cislo.PC", TKXString("1234/5"));
          parcel.SetDouble("Jednotkova cena", 1800);
          // A quarter of the whole: 812.5 / 4 is 203.125, and times 1800 that makes 365625.
          parcel.SetDouble("Cena", 365625);
          parcel.SetQword("SPodil 1", 1);
          parcel.SetQword("SPodil 2", 1);
        }
      }
    }
  }

  // Empty until WriteToMemory sees a refusal; it keeps the text because the exporter is used again
  // for the next document.
  AnsiString lastErrors_;
  TKXRegReviewHierarchy registry_;
  TKXRegReviewHierarchy* previousRegistry_ = nullptr;
  // Created in the constructor and not deleted by this class; the destructor's Clear comes after
  // the review that uses it is gone.
  TKXMReview* methodology_ = nullptr;
  std::unique_ptr<TKXReview> review_;
  BenchXmlExportServices services_;
  TXmlExportServices* previousServices_ = nullptr;
};

// Elements are counted by their start tags.
double ElementsOf(const std::string& document) {
  double elements = 0;
  // Skips an end tag by its slash and the XML declaration by its question mark. An element that
  // closes itself counts once, as its bracket is followed by the name. The size check keeps a
  // bracket at the very end from reading past the text.
  for (std::size_t at = document.find('<'); at != std::string::npos; at = document.find('<', at + 1))
    if (at + 1 < document.size() && document[at + 1] != '/' && document[at + 1] != '?') ++elements;
  return elements;
}

// Called after the timed loop, so the counting costs nothing in the result. An empty document
// stands for a refusal and turns the run into an error that carries the exporter's reasons.
void ReportDocument(benchmark::State& state, const std::string& document, const ExportedAppraisal& appraisal) {
  state.counters["elements"] = ElementsOf(document);
  state.counters["bytes"] = double(document.size());
  if (document.empty()) state.SkipWithError(("the exporter refused: " + std::string(appraisal.LastErrors())).c_str());
}

// The whole export into a file of a temporary folder. An export the exporter refuses is
// reported once instead of timing refusals.
void BM_ExportAppraisalXml(benchmark::State& state) {
  ExportedAppraisal appraisal(std::uint16_t(state.range(0)));
  BenchFolder folder;
  const std::string path = folder.Path() + "/odhad.xml";
  // One untimed export first, which settles whether the loop makes sense at all. Once
  // SkipWithError is called, the function returns without entering it.
  if (!appraisal.ExportFile(path)) {
    state.SkipWithError("ExportAppraisalXml refused the appraisal");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(appraisal.ExportFile(path));
  // Reads what the last iteration left, as all of them write to the same path. Binary mode keeps
  // the line ends as they are, so the byte count is that of the file.
  std::ifstream file(path, std::ios::binary);
  ReportDocument(state, std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), appraisal);
}
// A family house's appraisal (11) and a set of units with their houses (83).
BENCHMARK(BM_ExportAppraisalXml)->Arg(11)->Arg(83)->Unit(benchmark::kMillisecond);

// The sections alone: the export object filled from the appraisal.
void BM_AppraisalXmlSections(benchmark::State& state) {
  ExportedAppraisal appraisal(std::uint16_t(state.range(0)));
  // The object returned is a temporary, so its destruction is part of the measured time as well.
  for (auto _ : state) benchmark::DoNotOptimize(appraisal.ExportObject());
  // One more object outside the timing, written once to obtain the counters and to show whether
  // the exporter accepts what the sections filled.
  const std::unique_ptr<TKXDataClassObject> target = appraisal.ExportObject();
  ReportDocument(state, appraisal.WriteToMemory(*target), appraisal);
}
BENCHMARK(BM_AppraisalXmlSections)->Arg(11)->Arg(83)->Unit(benchmark::kMillisecond);

// The exporter alone: the prepared export object checked and written into memory.
void BM_AppraisalXmlExporterAlone(benchmark::State& state) {
  ExportedAppraisal appraisal(std::uint16_t(state.range(0)));
  const std::unique_ptr<TKXDataClassObject> target = appraisal.ExportObject();
  // Lives outside the loop so that the last document can be reported. The same target is written
  // in each iteration, which leaves the filling of the sections out of the time.
  std::string document;
  for (auto _ : state) {
    document = appraisal.WriteToMemory(*target);
    benchmark::DoNotOptimize(document.data());
  }
  ReportDocument(state, document, appraisal);
}
BENCHMARK(BM_AppraisalXmlExporterAlone)->Arg(11)->Arg(83)->Unit(benchmark::kMillisecond);

// The 22 older trees derived from the rows of 2.1.23, as the program's start-up derives them.
void BM_AppraisalXsdOlderTrees(benchmark::State& state) {
  const auto versions = AppraisalXsdVersions();
  std::size_t elements = 0;
  for (auto _ : state) {
    // Reset in each iteration, so the counter shows the elements of one derivation and does not
    // grow with the number of iterations.
    elements = 0;
    // Grouped afresh each time because the steps below change the arrays in place; a second pass
    // over the same arrays would start from the oldest version.
    AppraisalXsdArrays arrays = GroupAppraisalXsdRows(AppraisalXsdRows2_1_23());
    for (std::size_t i = 1; i < versions.size(); ++i) {
      // The steps build on each other: undoing the step of versions[i - 1] turns its arrays into
      // those of versions[i]. The list therefore has to run from the newest version to the oldest,
      // and no step may be left out.
      UndoAppraisalXsdStep(arrays, versions[i - 1].text);
      const AppraisalXsdTree tree(FlattenAppraisalXsdArrays(arrays), arrays.size());
      // Walks the finished tree, so this count is included in the time along with undoing,
      // flattening and building.
      elements += CountExpandedElements(tree.Root());
    }
    benchmark::DoNotOptimize(elements);
  }
  state.counters["elements"] = double(elements);
}
BENCHMARK(BM_AppraisalXsdOlderTrees)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
