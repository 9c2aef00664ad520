/*
 * Drives the identification page through the three ways a title deed can be brought in: an extract
 * read from a file, an extract ordered by remote access, and the cadastre viewer. A typical test
 * opens a page through the fixture, scripts what the import services answer, presses a button and
 * then compares the records, the page's boxes, the message boxes and the log of service calls. The
 * services, the window commands, the file chooser and the login are shared by the whole program,
 * so they are installed for one test and put back afterwards. Answers to questions and steps in
 * the deed dialog have to be prepared before the click that leads to them.
 */
#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/forms/FFCIdentifikaceFrame.h"
#include "appraisal/identification/forms/FFCNemovitostiFrame.h"
#include "appraisal/identification/forms/FFCOneList.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/TitleDeedImportServices.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "platform/lexicon/LexikonDate.h"
#include "platform/lexicon/LexikonFiles.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/cadastre/LvXml.h"
#include "services/cadastre/viewer/TitleDeedFromViewer.h"
#include "appraisal/identification/deeds/PropertyPlace.h"
#include "tests/services/cadastre/FakeCadastreViewer.h"
#include "tests/appraisal/identification/PropertyTypes.h"
#include "tests/appraisal/identification/forms/IdentifikaceFrameFixture.h"
#include "Shots.h"
#include "TempDir.h"

#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using identificationtest::IdentifikaceFrameFixture;
using lvtest::Add;

constexpr std::uint16_t kImportMethodology = 11;
constexpr std::uint16_t kMonetaMethodology = 71;
constexpr std::uint32_t kImportArea = 727181;
// Benešov u Prahy, where the appraiser chose the place before the extract came.
constexpr std::int32_t kTypedArea = 681000;

// The cadastre's import services as the test scripts them: each part logs its call and answers
// with the test's function.
class ScriptedImports : public TTitleDeedImportServices {
 public:
  // Construction puts this object in force for the whole program and remembers the one it
  // displaced, which the destructor puts back. Such objects must therefore end in the reverse
  // order of their creation. The test without services at the end depends on this, because it
  // first asserts that none are installed.
  ScriptedImports() : previous_(InstallTitleDeedImportServices(this)) {}
  ~ScriptedImports() override { InstallTitleDeedImportServices(previous_); }

  // Access is granted in every test, and the "block" entry shows when it was asked for. A log of
  // only "block" means the page stopped before ordering, while a complete order leaves "block",
  // "order" and "parse" in that order.
  bool MayUseRemoteAccess() override {
    calls.push_back("block");
    return true;
  }
  // The path is logged and not opened, so the chosen file need not exist. What counts as its
  // content is whatever read puts into lv.
  bool LoadLvXmlFile(TKXDataObject&, const AnsiString& fileName, TKXDataObject& lv, AnsiString& message,
                     const std::function<void(const AnsiString&)>&) override {
    calls.push_back("file " + fileName);
    return read(lv, message);
  }
  // The bytes are only logged; the deed comes from read, as it does for a file. A test can
  // therefore order the short default extract and still receive a full deed from a fixture.
  bool ParseLvXml(TKXDataObject&, const AnsiString& bytes, TKXDataObject& lv, AnsiString& message,
                  const std::function<void(const AnsiString&)>&) override {
    calls.push_back("parse " + bytes);
    return read(lv, message);
  }
  // Only the first stream is filled. The page passes its bytes on to ParseLvXml, which is why the
  // log of a complete order ends with the text of extract.
  bool OrderLvExtract(std::uint32_t area, TMemoryStream& xml, TMemoryStream&) override {
    calls.push_back("order " + std::to_string(area));
    xml.Write(extract.data(), extract.size());
    return true;
  }
  // Unlike read, which fills a deed handed to it, the viewer function works on the whole
  // identification record and may change its mode or add deeds. Without a function the call is
  // still logged and answered with 1, and the record stays as it was.
  int ImportFromCadastreViewer(std::uint32_t area, TKXDataObject& identification) override {
    calls.push_back("viewer " + std::to_string(area));
    if (viewer) viewer(identification);
    return 1;
  }

  // Must be set before a click that reads or parses an extract, because it is called unchecked and
  // an empty std::function throws. It fills the deed and returns true, or returns false with the
  // text for the user in the message.
  std::function<bool(TKXDataObject&, AnsiString&)> read;
  std::function<void(TKXDataObject&)> viewer;
  std::string extract = "<VypisZKatastruNemovitosti/>";
  std::vector<std::string> calls;

 private:
  TTitleDeedImportServices* previous_;
};

// The main window's commands as the page switches them.
class CommandSwitches : public TAppraisalWindowServices {
 public:
  CommandSwitches() : previous_(InstallAppraisalWindowServices(this)) {}
  ~CommandSwitches() override { InstallAppraisalWindowServices(previous_); }
  void DisableEditorCommands() override {}
  bool SaveDocument(TKXDocument&) override { return true; }
  void AskBeforeClosing(TKXForm&, TKXDocument&, bool&) override {}
  // Keeps the last state for each command name. A command the page never switched has no entry, so
  // a lookup with at() also proves that it was switched at all, whereas operator[] would add it as
  // false.
  void EnableMainCommand(const char* name, bool enabled) override { enabled_[name] = enabled; }
  std::map<std::string, bool> enabled_;

 private:
  TAppraisalWindowServices* previous_;
};

class IdentifikaceImportTest : public IdentifikaceFrameFixture {
 protected:
  // The members are complete before this body runs, so the scripted services and commands are
  // already in force when a test opens its page. The login is filled in because the order by
  // remote access stops at a notice without a password; the test of that notice empties it again.
  IdentifikaceImportTest() {
    review.Lexikon() = TCOMILexikonT(OpenLexikon(TAXARO_FIXTURES_DIR "/lexikon/areas.tsv"));
    // A fixed day is selected so that the names and codes the tests expect do not depend on when
    // they run.
    review.Lexikon().SelectDate(*LexikonDayCount(2025, 6, 1));
    // Stands in for the file dialog: it records what the page asked for and answers at once with
    // chosenFile. The function holds a pointer to this fixture, so it must not stay installed
    // after the fixture ends.
    previousChooser_ = TFFCIdentifikaceFrame::SetFileChooser([this](const TFFCIdentifikaceFrame::FileRequest& request) {
      requests.push_back(request);
      return TFFCIdentifikaceFrame::ChosenFile{chosenFile, 1};
    });
    Login("uzivatel", "heslo");
  }
  // Undoes what the constructor set outside the fixture. This body runs before the members are
  // destroyed, so the chooser that uses requests and chosenFile is gone before they are.
  ~IdentifikaceImportTest() override {
    TFFCIdentifikaceFrame::SetFileChooser(previousChooser_);
    Login("", "");
  }

  // Writes to the program's option group and not to the document, so a login set by one test would
  // still be there in the next if the destructor did not blank it.
  static void Login(const char* user, const char* password) {
    OptionGroup(ogBrowser)->SetString("WSDP Username", user);
    OptionGroup(ogBrowser)->SetString("WSDP Password", password);
  }

  // Mode 0 is the page of one deed, which an import overwrites; mode 1 is the list of deeds, to
  // which an import appends. The mode is written before Open so that the page comes up in it.
  TFIdentifikaceFrame& OpenInMode(std::uint8_t mode) {
    Identification().SetByte("LV mode", mode);
    return Open(kFamilyHouse, kImportMethodology);
  }
  // The page of the one deed under MONETA, whose methodology identifies by title deeds.
  TFIdentifikaceFrame& OpenUnderMoneta() {
    Identification().SetByte("LV mode", 0);
    return Open(kFamilyHouse, kMonetaMethodology);
  }
  // The page in Benešov, chosen from the lexicon, over a deed typed by hand; the user agrees that
  // an extract replaces it.
  TFIdentifikaceFrame& OpenTypedDeedInBenesov() {
    // The area is stored first, as choosing it fills in the place from the lexicon, and the number
    // and owner follow. The owner makes the deed count as filled, so a file import will ask before
    // replacing it. The answer is not queued here: the caller does that before the click.
    TFIdentifikaceFrame& page = OpenUnderMoneta();
    std::int32_t area = kTypedArea;
    page.FLVKatastrFrame1->KXIntEdit2->SetData(&area, setStore);
    page.FLVKatastrFrame1->KXStringEdit1->SetData("823", setStore);
    Add(FirstDeed(), "Vlastnici", {{"Nazev", "Jan Kos"}, {"IsManual", true}});
    return page;
  }
  TKXList& Deeds() { return *Identification().GetList("Listy vlastnictvi"); }

  // Runs the steps in the functional unit's one-deed dialog once it is shown.
  static void InTheDeedDialog(std::function<void(TFFCOneList&)> steps) {
    // The dialog holds up the click that opens it, so the steps must be queued beforehand; the
    // timer fires once the dialog's own event loop runs. If nothing runs an event loop the steps
    // are never taken, so tests also check something the steps produce, such as the number read
    // from the dialog.
    QTimer::singleShot(0, [steps] {
      // Visibility is checked because a dialog that was closed may still exist among the top-level
      // widgets. The search stops at the first match, and the steps are expected to close the
      // dialog, or the click would not return.
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<TFFCOneList*>(window); dialog && dialog->isVisible()) return steps(*dialog);
      ADD_FAILURE() << "no deed dialog";
    });
  }

  ScriptedImports imports;
  CommandSwitches commands;
  QString chosenFile = "/home/u/lv.xml";
  std::vector<TFFCIdentifikaceFrame::FileRequest> requests;

 private:
  TFFCIdentifikaceFrame::FileChooser previousChooser_;
};

// A deed of the extract: number, cadastral area and the parcels given.
bool ReadImportedDeed(TKXDataObject& lv, const char* number, std::vector<const char*> parcels) {
  // Gives the area code and area name but no municipality, region or district. A test that finds
  // those in the deed afterwards knows they were derived from the area.
  lvtest::Apply(lv, {{"Nazev", number}, {"KU code", kImportArea}, {"KU TXT", "Nové Město"_cp},
                     {"Demograficky vyvoj txt", "stagnace"}});
  // The parcels are numbered from 100 in the order given, and each carries the Id the deed has at
  // this moment. If the import later gives the deed another Id, the parcels have to follow it,
  // which the tests check through IdxLV.
  std::uint32_t index = 100;
  for (const char* parcel : parcels)
    Add(lv, "Pozemky", {{"Index", index++}, {"IdxLV", lv.GetDword("Id")}, {"PCKmen", parcel}});
  return true;
}

TEST_F(IdentifikaceImportTest, AnExtractFileIsAppendedAsTheNextDeedWithItsLocation) {
  TFIdentifikaceFrame& page = OpenInMode(1);
  // The counter is set apart from the length of the list on purpose. With one deed present, a
  // number taken from the list would be 2, while one taken from the counter is 4 + 1 = 5, and the
  // counter itself must then stand at 5.
  Identification().SetDword("Last LV Index", 4);
  imports.read = [](TKXDataObject& lv, AnsiString&) { return ReadImportedDeed(lv, "45", {"120"}); };
  page.KXButton2->Click();

  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(QStringToAnsi(requests[0].title), "Otevřít XML soubor s elektronickým LV"_cp);
  EXPECT_EQ(requests[0].suffix, "XML");
  EXPECT_EQ(imports.calls, (std::vector<std::string>{"file /home/u/lv.xml"}));
  EXPECT_TRUE(messages.Shown().empty());
  ASSERT_EQ(Deeds().GetCount(), 2);
  TKXDataObject& added = Element(Identification(), "Listy vlastnictvi", 1);
  EXPECT_EQ(added.GetDword("Id"), 5u);
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 5u);
  EXPECT_TRUE(added.GetBool("IsFromXML"));
  EXPECT_EQ(added.GetDword("KU"), kImportArea);
  EXPECT_EQ(added.GetByte("Kraj"), 11);
  EXPECT_EQ(added.GetDword("Obec"), 554782u);
  EXPECT_EQ(page.KXDataSeq1->Count(), 3) << "both deeds and the invitation line";
  Grab(*host, "import_xml_appended");
}

// An extract names its cadastral area; the region and district printed and shown with the deed
// are those of that area, also outside Praha.
TEST_F(IdentifikaceImportTest, AnImportedDeedTakesTheRegionAndDistrictOfItsArea) {
  struct Case {
    std::uint32_t area;
    std::uint8_t region;
    const char* regionName;
    const char* districtName;
    const char* regionCode;
    const char* districtCode;
  };
  const Case cases[] = {
      {kImportArea, 11, "Hlavní město Praha"_cp, "Hlavní město Praha"_cp, "CZ010", "CZ0100"},
      {790001, 21, "Středočeský kraj"_cp, "Praha-východ"_cp, "CZ020", "CZ020A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    TFIdentifikaceFrame& page = OpenInMode(1);
    // Replaced on each turn, as it refers to the case of that turn. Only the number and the area
    // code are given, so the region and district checked below can come from nowhere but the area.
    imports.read = [&c](TKXDataObject& lv, AnsiString&) {
      lvtest::Apply(lv, {{"Nazev", "45"}, {"KU code", c.area}});
      return true;
    };
    page.KXButton2->Click();
    // The deed is looked up as the last one and not at a fixed index, so the check holds whether
    // or not the deed from the previous turn is still in the list.
    TKXDataObject& added = Element(Identification(), "Listy vlastnictvi", Deeds().GetCount() - 1);
    EXPECT_EQ(added.GetByte("Kraj"), c.region);
    EXPECT_EQ(std::string(added.GetString("Kraj TXT").c_str()), c.regionName);
    EXPECT_EQ(std::string(added.GetString("Okres TXT").c_str()), c.districtName);
    EXPECT_EQ(std::string(added.GetString("Kraj code").c_str()), c.regionCode);
    EXPECT_EQ(std::string(added.GetString("Okres code").c_str()), c.districtCode);
  }
}

TEST_F(IdentifikaceImportTest, AnExtractFileThatCannotBeReadAddsNothingButKeepsItsNumberUsed) {
  TFIdentifikaceFrame& page = OpenInMode(1);
  Identification().SetDword("Last LV Index", 4);
  // Fails without touching the deed. The number is used up all the same: the counter goes from 4
  // to 5 although the list still holds one deed, so a later import would get 6 and no number is
  // given twice.
  imports.read = [](TKXDataObject&, AnsiString& message) {
    message = "Soubor x.xml nejde otevřít. Soubor je buď poškozen nebo neexistuje."_cp;
    return false;
  };
  page.KXButton2Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor x.xml nejde otevřít. Soubor je buď poškozen nebo neexistuje."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba při načítání LV"_cp);
  // The bits under 0xF0 of the message box flags choose the icon; the mask leaves out the buttons
  // and other options, which this test does not fix.
  EXPECT_EQ(messages.Shown()[0].flags & 0xF0u, unsigned(MB_ICONWARNING));
  EXPECT_EQ(Deeds().GetCount(), 1);
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 5u);
}

// Whatever the one deed holds, owners typed by hand too, the file replaces: the user is asked first.
TEST_F(IdentifikaceImportTest, OneDeedAlreadyFilledAsksBeforeTheFileOverwritesIt) {
  struct Case {
    const char* name;
    bool owner;
    bool building;
    int answer;
    bool asked;
    bool loaded;
  };
  // Answer 0 means no question is expected and none is prepared. A No must leave the services
  // uncalled, so the question has to come before the file is read and not after it.
  const Case cases[] = {
      {"nothing entered: no question", false, false, 0, false, true},
      {"owners only, No", true, false, IDNO, true, false},
      {"owners only, Yes", true, false, IDYES, true, true},
      {"a building, No", false, true, IDNO, true, false},
      {"a building, Yes", false, true, IDYES, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFIdentifikaceFrame& page = OpenInMode(0);
    // The deed the page opens with is emptied first, lists and number alike, so that only what the
    // case adds can make the page ask.
    for (const char* list : {"Vlastnici", "Stavby", "Pozemky"}) FirstDeed().GetList(list)->Clear(true);
    FirstDeed().SetString("Nazev", "");
    if (c.owner) Add(FirstDeed(), "Vlastnici", {{"Nazev", "Novak"}});
    if (c.building) Add(FirstDeed(), "Stavby", {{"CP", "12"}});
    const std::uint32_t counter = Identification().GetDword("Last LV Index");
    const std::size_t before = messages.Shown().size();
    imports.calls.clear();
    if (c.answer) messages.Answer(c.answer);
    imports.read = [](TKXDataObject& lv, AnsiString&) { return ReadImportedDeed(lv, "777", {"5"}); };
    page.KXButton2Click();
    // The size is compared first because the entry at before exists only if the click showed
    // something. Messages from earlier turns stay in the list, hence the index and not the first
    // entry.
    const bool asked = messages.Shown().size() > before &&
                       messages.Shown()[before].text ==
                           "Na listě vlastnictví jsou již zadány údaje. Chcete tyto údaje přepsat načítaným listem "
                           "vlastnictví z XML souboru?"_cp;
    EXPECT_EQ(asked, c.asked);
    if (asked) EXPECT_EQ(messages.Shown()[before].caption, "Upozornění programu Taxaro"_cp);
    EXPECT_EQ(imports.calls.size(), c.loaded ? 1u : 0u);
    EXPECT_EQ(Identification().GetDword("Last LV Index"), counter) << "one deed takes no new number";
    EXPECT_EQ(Deeds().GetCount(), 1);
    // The imported deed brings one parcel and no owner or building. After a load both lists must
    // therefore be empty, and after a No they still hold the one entry that was typed.
    EXPECT_EQ(FirstDeed().GetList("Vlastnici")->GetCount(), c.owner && !c.loaded ? 1 : 0);
    EXPECT_EQ(FirstDeed().GetList("Stavby")->GetCount(), c.building && !c.loaded ? 1 : 0);
    if (c.loaded) {
      // In the mode of one deed the identification record carries the number and texts as well, so
      // an import has to bring both records up to date, not just the deed in the list.
      EXPECT_STREQ(Identification().GetString("Nazev").c_str(), "777");
      EXPECT_STREQ(Identification().GetString("Demograficky vyvoj txt").c_str(), "stagnace");
      EXPECT_EQ(Identification().GetDword("KU"), kImportArea);
      EXPECT_TRUE(FirstDeed().GetBool("IsFromXML"));
      // The page's area code, which the verification copies into the deed, is the extract's.
      for (TKXDataObject* place : {&Identification(), &FirstDeed()}) EXPECT_EQ(place->GetDword("KU code"), kImportArea);
      EXPECT_EQ(page.FLVKatastrFrame1->KXIntEdit2->ShownValue(), kImportArea);
    }
  }
}

// An extract of either layout read over a deed typed by hand (LV 823 with three owners sharing
// it 1/2, 1/4, 1/4 and a parcel) leaves the deed as the extract gives it: LV 711 and its one
// owner with 5/6, nothing of LV 823 beside them; the deed keeps its own number in the list.
TEST_F(IdentifikaceImportTest, AnExtractReadOverTheOneDeedReplacesWhatTheDeedHeld) {
  for (const char* file : {"lv-simplified.xml", "lv-simplified-3.0.xml"}) {
    SCOPED_TRACE(file);
    TFIdentifikaceFrame& page = OpenInMode(0);
    TKXDataObject& deed = FirstDeed();
    for (const char* list : {"Vlastnici", "Stavby", "Pozemky"}) deed.GetList(list)->Clear(true);
    deed.SetString("Nazev", "823");
    Identification().SetString("Nazev", "823");
    // The typed shares add up to a whole, 1/2 + 1/4 + 1/4. Were the new owner added beside the old
    // ones, the list of names and fractions compared below would show four entries and not one.
    const std::pair<const char*, lvtest::Share> typed[] = {
        {"Jan Kos", {1, 2}}, {"Eva Kosová"_cp, {1, 4}}, {"Petr Kos", {1, 4}}};
    for (const auto& [name, share] : typed)
      lvtest::SetShare(Add(deed, "Vlastnici", {{"Nazev", name}, {"IsManual", true}}), "Podil 1", "Podil 2", share);
    Add(deed, "Pozemky", {{"PCKmen", "77"}, {"IsManual", true}});
    // Kept from before the import, since the deed's Id has to survive it: parcels refer to their
    // deed through IdxLV, and those from the extract must end up with this Id and not one of their
    // own.
    const std::uint32_t id = deed.GetDword("Id");
    const std::string path = std::string(TAXARO_FIXTURES_DIR) + "/cadastre/" + file;
    // Here the program's own parser reads a fixture file, so the test covers the layout of the
    // extract together with the replacing. The path is captured by value, which keeps it apart
    // from the loop's string.
    imports.read = [this, path](TKXDataObject& lv, AnsiString& message) {
      return ParseLvXml(Identification(), ReadFileBytes(path), lv, message);
    };
    messages.Answer(IDYES);
    page.KXButton2Click();

    ASSERT_EQ(Deeds().GetCount(), 1);
    // Compares addresses and not contents: the import must fill the existing object, because the
    // page and its frames may hold references to it, as this test does.
    EXPECT_EQ(&FirstDeed(), &deed);
    EXPECT_EQ(deed.GetDword("Id"), id);
    EXPECT_STREQ(deed.GetString("Nazev").c_str(), "711");
    EXPECT_STREQ(Identification().GetString("Nazev").c_str(), "711");
    std::vector<std::string> owners;
    for (std::uint16_t i = 0; i < deed.GetList("Vlastnici")->GetCount(); ++i) {
      TKXDataObject& owner = Element(deed, "Vlastnici", i);
      owners.push_back(std::string(owner.GetString("Nazev").c_str()) + " " +
                       std::to_string(owner.GetQword("Podil 1")) + "/" + std::to_string(owner.GetQword("Podil 2")));
    }
    EXPECT_EQ(owners, (std::vector<std::string>{"Radim Zelenka 5/6"}));
    std::vector<std::string> parcels;
    for (std::uint16_t i = 0; i < deed.GetList("Pozemky")->GetCount(); ++i) {
      parcels.emplace_back(Element(deed, "Pozemky", i).GetString("PCKmen").c_str());
      EXPECT_EQ(Element(deed, "Pozemky", i).GetDword("IdxLV"), id);
    }
    EXPECT_EQ(parcels, (std::vector<std::string>{"1203", "1210"}));
    EXPECT_TRUE(deed.GetBool("IsFromXML"));
  }
}

// What every box of the page's place shows, box by box: the four choices, then the deed number,
// codes, street, orientation number, trend, postcode, municipality and area codes, population.
std::vector<std::string> ShownPlace(TFLVKatastrFrame& area) {
  std::vector<std::string> shown;
  // The order is fixed and the tests index into it: 0 to 3 are the choices, 4 is the deed number,
  // and the list has 4 + 7 + 3 = 14 entries. A new box belongs at the end, or those indexes must
  // change too.
  for (TKXSelection* choice : {area.KXSelection1, area.KXSelection2, area.KXSelection3, area.KXSelection4})
    shown.emplace_back(choice->ShownText().c_str());
  for (TKXStringEdit* edit : {area.KXStringEdit1, area.KXStringEdit3, area.KXStringEdit4, area.KXStringEdit2,
                              area.KXStringEdit5, area.KXStringEdit6, area.KXStringEdit7})
    shown.emplace_back(edit->GetText().c_str());
  for (TKXIntEdit* edit : {area.KXIntEdit1, area.KXIntEdit2, area.KXIntEdit3}) shown.emplace_back(edit->GetText().c_str());
  return shown;
}

// An extract of the test's own: the layout-1.0 fixture whose district carries its statistical
// code, so that the region is read from the extract.
std::string ExtractWithDistrictCode() {
  // The fixture stays untouched on disk; the code is inserted into the bytes in memory.
  std::string bytes = ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-simplified.xml");
  const std::string district = "<OKRES><nazev>";
  // Only the first matching element is changed. If the fixture no longer contained this exact
  // text, find would give npos and replace would throw, so the test cannot go on with an extract
  // that lacks the code.
  bytes.replace(bytes.find(district), district.size(), "<OKRES><nuts4>CZ0325</nuts4><nazev>");
  return bytes;
}

// Right after the import every box of the page shows what the record holds, as the page opened
// again shows it, and nothing of Benešov; where the lexicon does not know the extract's area, the
// boxes name the district, municipality and area the message says were taken from the extract.
TEST_F(IdentifikaceImportTest, AfterAnImportEveryBoxOfThePageShowsTheRecordsPlaceAtOnce) {
  struct Case {
    const char* name;
    std::function<std::string()> extract;  // empty: the lexicon's area 721981
    std::vector<std::string> choices;      // region, district, municipality, area
    const char* told;                      // a part of the message, empty where none is shown
  };
  const auto fixture = [](const char* file) {
    return [file] { return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/" + file); };
  };
  const Case cases[] = {
      {"layout 1.0, the district by its name", fixture("lv-simplified.xml"),
       {"Neuvedeno", "Plzeň-sever"_cp, "Úvozy"_cp, "Horní Úvozy"_cp}, " Obec a okres jsou převzaty z výpisu"_cp},
      {"layout 3.0, the district by its name and number", fixture("lv-simplified-3.0.xml"),
       {"Neuvedeno", "Plzeň-sever"_cp, "Úvozy"_cp, "Horní Úvozy"_cp}, " Obec a okres jsou převzaty z výpisu"_cp},
      {"layout 1.0, the district by its code", ExtractWithDistrictCode,
       {"Plzeňský kraj"_cp, "Plzeň-sever"_cp, "Úvozy"_cp, "Horní Úvozy"_cp}, " Obec, okres a kraj jsou převzaty"_cp},
      {"an area the lexicon knows", nullptr, {"Plzeňský kraj"_cp, "Plzeň-město"_cp, "Plzeň"_cp, "Plzeň"_cp}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFIdentifikaceFrame& page = OpenTypedDeedInBenesov();
    // With a fixture the program's parser fills the deed; without one just the number and an area
    // code are written, which leaves the whole place to be found in the lexicon.
    imports.read = [this, &c](TKXDataObject& lv, AnsiString& message) {
      if (c.extract) return ParseLvXml(Identification(), c.extract(), lv, message);
      lvtest::Apply(lv, {{"Nazev", "711"}, {"KU code", 721981u}});
      return true;
    };
    const std::size_t before = messages.Shown().size();
    messages.Answer(IDYES);
    page.KXButton2Click();

    const std::vector<std::string> shown = ShownPlace(*page.FLVKatastrFrame1);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4), c.choices);
    EXPECT_EQ(shown[4], "711");
    // The question about overwriting is shown in each case, so there is a last message to read.
    // Where the place came from the extract, the last one is the notice; where the lexicon knew
    // the area, it is still the question, and the count may rise by one only.
    const std::string told = messages.Shown().back().text.c_str();
    if (*c.told) EXPECT_NE(told.find(c.told), std::string::npos) << told;
    else EXPECT_EQ(messages.Shown().size(), before + 1) << "only the question";
    // The stem is searched for in all boxes and not just in the choices, so a leftover in the
    // street or a code box is found as well.
    for (const std::string& box : shown) EXPECT_EQ(box.find("Beneš"_cp), std::string::npos) << box;
    EXPECT_NE(page.FLVKatastrFrame1->KXIntEdit1->ShownValue(), 530000);
    EXPECT_EQ(page.FLVKatastrFrame1->KXIntEdit2->ShownValue(), std::int64_t(Identification().GetDword("KU code")));
    EXPECT_EQ(std::string(page.FLVKatastrFrame1->KXStringEdit4->GetText().c_str()),
              std::string(Identification().GetString("Okres code").c_str()));
    Grab(*host, "import_place_shown");

    // Opens a new page on the same record. From here it is reached through frame, since page
    // refers to the one opened before. Equal lists prove that the boxes were brought up to date by
    // the import itself and not only by opening.
    OpenUnderMoneta();
    EXPECT_EQ(ShownPlace(*frame->FLVKatastrFrame1), shown) << "the page opened again shows the same";
  }
}

// MONETA, then Horácká spořitelna (the deeds emptied), then MONETA again: the page opened then
// names no place of the deed read from the extract, which is gone, and raises no box about it.
TEST_F(IdentifikaceImportTest, AfterAMethodologySwitchEmptiedTheDeedsThePageKeepsNoPlaceOfTheDeedGone) {
  TFIdentifikaceFrame& page = OpenTypedDeedInBenesov();
  imports.read = [this](TKXDataObject& lv, AnsiString& message) {
    return ParseLvXml(Identification(), ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-simplified.xml"),
                      lv, message);
  };
  messages.Answer(IDYES);
  page.KXButton2Click();
  ASSERT_EQ(Identification().GetDword("KU code"), 699711u);

  // Horácká spořitelna, the user agreeing that the deeds are emptied.
  ClearLvListsWithTheirPlace(Identification(), &review.Lexikon());
  ApplyMethodologyIdentificationMode(Identification(), true);
  ASSERT_EQ(Deeds().GetCount(), 0);
  // Goes back to identifying by title deeds while the list is empty. The deed looked at below is
  // therefore a new one, and so must not carry any place from the old.
  ApplyMethodologyIdentificationMode(Identification(), false);
  const std::size_t before = messages.Shown().size();
  TFIdentifikaceFrame& again = OpenUnderMoneta();

  // Any message raised while the page opens fails the test, and its text goes into the report so
  // that the cause can be seen.
  for (std::size_t i = before; i < messages.Shown().size(); ++i) ADD_FAILURE() << messages.Shown()[i].text.c_str();
  EXPECT_NE(again.FLVKatastrFrame1->KXIntEdit1->ShownValue(), 599711);
  EXPECT_NE(again.FLVKatastrFrame1->KXIntEdit2->ShownValue(), 699711);
  const std::string extracted[] = {"Plzeň-sever"_cp, "Úvozy"_cp, "Horní Úvozy"_cp};
  // Both records are checked, because the place is kept in the identification record as well as in
  // the deed, and clearing the list alone would leave the first of them filled.
  for (TKXDataObject* record : {&Identification(), &FirstDeed()}) {
    EXPECT_EQ(record->GetDword("KU code"), titledeed::kPlaceholderCadastralArea) << "where a new one starts";
    EXPECT_NE(record->GetDword("Obec code"), 599711u);
    for (const char* text : {"Okres TXT", "Obec TXT", "KU TXT"})
      for (const std::string& name : extracted) EXPECT_NE(record->GetString(text).c_str(), name) << text;
    for (const char* text : {"PSC", "Ulice"}) EXPECT_STREQ(record->GetString(text).c_str(), "") << text;
  }
  Grab(*host, "switch_place_gone");
}

// A reader that fails after it wrote part of the deed: the one deed is as it was.
TEST_F(IdentifikaceImportTest, AnExtractThatFailsHalfWayLeavesTheOneDeedAsItWas) {
  TFIdentifikaceFrame& page = OpenInMode(0);
  TKXDataObject& deed = FirstDeed();
  deed.GetList("Vlastnici")->Clear(true);
  deed.SetString("Nazev", "823");
  Add(deed, "Vlastnici", {{"Nazev", "Jan Kos"}, {"IsManual", true}});
  // Writes a number and an owner before it fails, so a page that let the reader work directly on
  // the existing deed would be left with LV 711 or with two owners.
  imports.read = [](TKXDataObject& lv, AnsiString& message) {
    lv.SetString("Nazev", "711");
    Add(lv, "Vlastnici", {{"Nazev", "Radim Zelenka"}});
    message = "Výpis z katastru nemovitostí neobsahuje list vlastnictví (listVlastnictvi)."_cp;
    return false;
  };
  messages.Answer(IDYES);
  page.KXButton2Click();
  // The first message is the question answered with Yes, the second the reader's error.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].caption, "Chyba při načítání LV"_cp);
  EXPECT_STREQ(deed.GetString("Nazev").c_str(), "823");
  ASSERT_EQ(deed.GetList("Vlastnici")->GetCount(), 1);
  EXPECT_STREQ(Element(deed, "Vlastnici", 0).GetString("Nazev").c_str(), "Jan Kos");
  EXPECT_FALSE(deed.GetBool("IsFromXML"));
}

TEST_F(IdentifikaceImportTest, TheRemoteAccessWithoutALoginShowsTheNoticeAndOrdersNothing) {
  TFIdentifikaceFrame& page = OpenInMode(1);
  // The user name alone is not enough. The login is changed after the page was opened, so it has
  // to be read at the click.
  Login("uzivatel", "");
  page.KXButton3->Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Aby bylo možné použít funkci Načíst LV z WSDP KN, musíte zadata v menu Volby - Nastavení - karta "
            "Internetové služby -  přístupová hesla"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Informace programu Taxaro");
  EXPECT_EQ(imports.calls, (std::vector<std::string>{"block"}));
  EXPECT_EQ(messages.Shown()[0].text.find("heslo "), std::string::npos) << "the password is never shown";
  EXPECT_EQ(Deeds().GetCount(), 1);
}

TEST_F(IdentifikaceImportTest, AnExtractOrderedForOneDeedKeepsItsNumberAndTheTakenParcelsAndEndsUnverified) {
  TFIdentifikaceFrame& page = OpenInMode(0);
  Identification().SetDword("KU code", kImportArea);
  const std::uint32_t firstId = FirstDeed().GetDword("Id");
  TKXDataObject* first = &FirstDeed();
  // A former parcel linked to its building: the link goes with them.
  Add(FirstDeed(), "Stavby", {{"Index", 1u}, {"CP", "7"}});
  // Building 1 and parcel 2 are linked by these indexes. The extract's entries are numbered from
  // 100, so a link left behind would point at nothing in the new deed; the list of links must be
  // empty afterwards.
  Add(FirstDeed(), "Pozemky", {{"Index", 2u}, {"PCKmen", "9"}});
  LinkParcelToBuilding(Identification(), 1, 2);
  imports.read = [](TKXDataObject& lv, AnsiString&) {
    // Three parcels let the dialog refuse the middle one, and the owner with the full share 1/1
    // gives the verification nothing to report. The owner's index 110 keeps clear of the parcels'
    // 100 to 102.
    ReadImportedDeed(lv, "777", {"5", "6", "7"});
    Add(lv, "Vlastnici", {{"Index", 110u}, {"IsUsed", true}, {"Nazev", "Obec Ořech"_cp}});
    lvtest::SetShare(Element(lv, "Vlastnici", 0), "Podil 1", "Podil 2", {1, 1});
    return true;
  };
  InTheDeedDialog([](TFFCOneList& dialog) {
    SaveShot(dialog.grab(), "identification_import_wsdp_items.png");
    const QList<TKXCheckBox*> boxes = dialog.Listing()->PozemkyPanel->findChildren<TKXCheckBox*>();
    ASSERT_EQ(boxes.size(), 3);
    // The boxes stand in the order of the parcels, so leaving out box 1 drops parcel 6 and takes 5
    // and 7.
    for (int box = 0; box < 3; ++box) {
      bool taken = box != 1;
      boxes[box]->SetData(&taken, setStore);
    }
    dialog.KXButton1Click();
  });
  page.KXButton3Click();

  EXPECT_EQ(imports.calls, (std::vector<std::string>{"block", "order 727181", "parse <VypisZKatastruNemovitosti/>"}));
  ASSERT_EQ(Deeds().GetCount(), 1);
  EXPECT_EQ(&FirstDeed(), first);
  EXPECT_EQ(FirstDeed().GetDword("Id"), firstId);
  std::vector<std::string> parcels;
  for (std::uint16_t i = 0; i < FirstDeed().GetList("Pozemky")->GetCount(); ++i) {
    parcels.emplace_back(Element(FirstDeed(), "Pozemky", i).GetString("PCKmen").c_str());
    EXPECT_EQ(Element(FirstDeed(), "Pozemky", i).GetDword("IdxLV"), firstId);
  }
  EXPECT_EQ(parcels, (std::vector<std::string>{"5", "7"}));
  EXPECT_EQ(Identification().GetList("Vazby")->GetCount(), 0);
  EXPECT_STREQ(Identification().GetString("Nazev").c_str(), "777");
  // The verification has to come out without problems, otherwise the unverified state checked next
  // could be put down to a failed verification and would prove nothing.
  for (const AnsiString& problem : window.problems) ADD_FAILURE() << problem;
  EXPECT_FALSE(Identification().GetBool("IsValidated")) << "a loaded deed ends unverified even after a clean verification";
  EXPECT_EQ(page.KXButton1->GetCaption(), "Ověřit v katastru nemovitostí"_cp);
  Grab(*host, "import_wsdp_one_deed");
}

TEST_F(IdentifikaceImportTest, AnOrderedExtractThatDoesNotParseShowsTheReadersMessage) {
  TFIdentifikaceFrame& page = OpenInMode(1);
  Identification().SetDword("Last LV Index", 4);
  // The order itself succeeds and just the parsing fails, so the number was already taken: the
  // counter moves from 4 to 5 and no deed is added.
  imports.read = [](TKXDataObject&, AnsiString& message) {
    message = "Soubor není výpisem z katastru nemovitostí."_cp;
    return false;
  };
  page.KXButton3Click();
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Soubor není výpisem z katastru nemovitostí."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba při načítání LV"_cp);
  EXPECT_EQ(Deeds().GetCount(), 1);
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 5u) << "the number stays used";
}

TEST_F(IdentifikaceImportTest, TheCadastreViewerFillsTheOneDeedAndTheReportCommandsComeOn) {
  TFIdentifikaceFrame& page = OpenInMode(0);
  // This value means no area has been chosen. It must not reach the viewer as a huge code, so the
  // log is expected to show 0.
  Identification().SetDword("KU", 0xFFFFFFFFu);
  imports.viewer = [](TKXDataObject& identification) {
    TKXDataObject& first = Element(identification, "Listy vlastnictvi", 0);
    lvtest::Apply(first, {{"Nazev", "777"}, {"Obec TXT", "Ořech"_cp}, {"KU TXT", "Ořech"_cp}});
    Add(first, "Pozemky", {{"Index", 40u}, {"PCKmen", "12"}});
  };
  page.KXButton6->Click();
  EXPECT_EQ(imports.calls, (std::vector<std::string>{"viewer 0"})) << "no area is asked as 0";
  EXPECT_STREQ(Identification().GetString("Nazev").c_str(), "777");
  EXPECT_EQ(Identification().GetString("Obec TXT"), std::string("Ořech"_cp));
  EXPECT_EQ(page.FLVKatastrFrame1->KXStringEdit1->GetText(), "777");
  for (const char* command : {"BPreview", "MPreview", "BEdit", "MEdit", "BWord", "MWord", "MRTF"})
    EXPECT_TRUE(commands.enabled_[command]) << command;
  // Read with at(), which throws for a missing entry: these two commands must have been switched
  // off explicitly, not merely left alone.
  for (const char* command : {"BObject", "MObject"}) EXPECT_FALSE(commands.enabled_.at(command)) << command;
  Grab(*host, "import_viewer_one_deed");
}

TEST_F(IdentifikaceImportTest, AViewerThatMovesToSeveralDeedsShowsTheDeedList) {
  TFIdentifikaceFrame& page = OpenInMode(0);
  imports.viewer = [](TKXDataObject& identification) {
    identification.SetByte("LV mode", 1);
    Add(identification, "Listy vlastnictvi", {{"Id", 9u}, {"Nazev", "778"}});
  };
  // The first button runs the function that adds the second deed and changes the mode. The
  // function is then removed, so the other two buttons only show that each leads to exactly one
  // viewer call, and the list stays at two deeds.
  for (TKXButton* button : {page.FLVKatastrFrame1->KXButton3, page.FLVKatastrFrame1->KXButton1, page.KXButton5}) {
    imports.calls.clear();
    button->Click();
    EXPECT_EQ(imports.calls.size(), 1u) << button->objectName().toStdString();
    imports.viewer = nullptr;
  }
  EXPECT_TRUE(page.SeznamLV->isVisible());
  EXPECT_EQ(page.KXDataSeq1->Count(), 3) << "both deeds and the invitation line";
}

// The extract of deed 711 in the cadastral area Plzeň (721981) of the municipality Plzeň, whose
// postcode the lexicon gives as 30100; its owner lives at the postcode 33151, which is no address
// of the property.
std::string PlzenExtract() { return ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-plzen.xml"); }

// Every way a deed comes onto the page of the one deed brings its area's postcode up to the record
// the address is typed on, which the page shows and the report prints, while what was typed stays: the
// street and orientation number always, and the postcode while the page stays in its
// municipality. The page starts in Benešov with the postcode the lexicon gave, or in Plzeň with
// the postcode typed, or in Plzeň with none.
TEST_F(IdentifikaceImportTest, EveryImportBringsTheDeedsPostcodeUpKeepingTheAddressTyped) {
  viewertest::FakeViewer viewer;
  viewertest::DeedTexts viewerDeed;
  viewerDeed.parcels = {"PZE 1203"};
  viewer.deed = std::make_unique<viewertest::DeedRecord>(viewerDeed);
  // The program's parser is used for the file and for the order alike. The order logs the short
  // default extract, but the deed is read from the Plzeň fixture in both cases.
  imports.read = [this](TKXDataObject& lv, AnsiString& message) {
    return ParseLvXml(Identification(), PlzenExtract(), lv, message);
  };
  // Runs the program's own loading against the fake viewer, which holds a deed with one parcel.
  // The request names the same area and number as the fixture, so all three ways should end in the
  // same place.
  imports.viewer = [this](TKXDataObject& identification) {
    TViewerDeedRequest request;
    request.areaCode = 721981;
    request.deedNumber = 711;
    request.deedText = "711";
    LoadTitleDeedFromViewer(request, &identification, &review.Lexikon(), TViewerLogin{}, {});
  };
  const struct {
    const char* path;
    std::function<void(TFIdentifikaceFrame&)> import;
  } paths[] = {
      {"z XML souboru",
       [this](TFIdentifikaceFrame& page) {
         messages.Answer(IDYES);
         page.KXButton2Click();
       }},
      {"z WSDP do KN",
       [](TFIdentifikaceFrame& page) {
         // The steps go in first, then the click. This way confirms the deed in the dialog instead
         // of answering a question, so no answer is queued; one left over would be taken by a
         // later message.
         InTheDeedDialog([](TFFCOneList& dialog) { dialog.KXButton1Click(); });
         page.KXButton3Click();
       }},
      {"z nahlížení do KN"_cp,
       [this](TFIdentifikaceFrame& page) {
         messages.Answer(IDYES);
         page.KXButton6->Click();
       }},
  };
  const struct {
    const char* before;
    std::int32_t area;
    const char* typedPostcode;  // null: the lexicon's, as the area chosen gave it
    // The typed postcode differs from the lexicon's by its space, so "301 00" coming back shows
    // that the text was kept and not written again from the lexicon. From Benešov the municipality
    // changes, so 30100 replaces the old postcode; an empty one is filled in the same way.
    const char* postcode;
  } pages[] = {
      {"in Benešov with its postcode", kTypedArea, nullptr, "30100"},
      {"in Plzeň with a postcode typed"_cp, 721981, "301 00", "301 00"},
      {"in Plzeň without a postcode"_cp, 721981, "", "30100"},
  };
  for (const auto& path : paths) {
    for (const auto& before : pages) {
      SCOPED_TRACE(std::string(path.path) + ", " + before.before);
      TFIdentifikaceFrame& page = OpenUnderMoneta();
      TFLVKatastrFrame& area = *page.FLVKatastrFrame1;
      // The area goes in first because choosing it writes the lexicon's postcode. A postcode
      // stored before it would be overwritten, and the empty one of the third case has to wipe
      // what the area has just filled in.
      std::int32_t code = before.area;
      area.KXIntEdit2->SetData(&code, setStore);
      area.KXStringEdit1->SetData("823", setStore);
      area.KXStringEdit2->SetData("Klatovská"_cp, setStore);
      area.KXStringEdit5->SetData("12", setStore);
      if (before.typedPostcode) area.KXStringEdit7->SetData(before.typedPostcode, setStore);
      path.import(page);

      EXPECT_EQ(Identification().GetDword("KU code"), 721981u);
      // The address is read from the record the helper names, not from a fixed one, and the page's
      // boxes are checked beside it, as the two could differ.
      TKXDataObject& typed = titledeed::PropertyAddressRecord(Identification());
      EXPECT_EQ(std::string(typed.GetString("PSC").c_str()), before.postcode);
      EXPECT_EQ(std::string(typed.GetString("Ulice").c_str()), "Klatovská"_cp);
      EXPECT_EQ(std::string(typed.GetString("Cislo orientacni").c_str()), "12");
      EXPECT_EQ(std::string(area.KXStringEdit7->GetText().c_str()), before.postcode) << "the page's box";
      EXPECT_EQ(std::string(area.KXStringEdit2->GetText().c_str()), "Klatovská"_cp);
    }
  }
}

TEST_F(IdentifikaceImportTest, ADeedReadFromXmlOpensAsTheCadastresExtract) {
  TFIdentifikaceFrame& page = OpenInMode(1);
  TKXDataObject& read = Add(Identification(), "Listy vlastnictvi", {{"Id", 2u}, {"IsFromXML", true}});
  ReadImportedDeed(read, "45", {"120"});
  Identification().SetBool("IsValidated", true);
  std::string shownNumber;
  // The number is carried out through a reference, which is valid because the dialog runs within
  // the call below. Were the dialog never shown, the text would stay empty and the comparison
  // would fail.
  InTheDeedDialog([&shownNumber](TFFCOneList& dialog) {
    shownNumber = dialog.GetDataObject()->GetString("Nazev").c_str();
    dialog.KXButton1Click();
  });
  page.KXDataSeq1CreateInterface(&read);
  EXPECT_EQ(shownNumber, "45");
  // The mark was set before the deed was opened, so confirming the dialog has to withdraw it.
  EXPECT_FALSE(Identification().GetBool("IsValidated"));
}

// Before the program installs the cadastre's services nothing is chosen, numbered or asked.
class IdentifikaceImportMissingTest : public IdentifikaceFrameFixture {};

TEST_F(IdentifikaceImportMissingTest, WithoutTheServicesEveryImportTellsTheFeatureIsMissingFirst) {
  ASSERT_FALSE(TitleDeedImportServicesInstalled());
  // The services are checked before anything else happens, so the count must stay 0 for the file
  // button too: nobody should pick a file that cannot then be read.
  int chosen = 0;
  const auto previous = TFFCIdentifikaceFrame::SetFileChooser([&chosen](const TFFCIdentifikaceFrame::FileRequest&) {
    ++chosen;
    return TFFCIdentifikaceFrame::ChosenFile{};
  });
  Identification().SetByte("LV mode", 1);
  TFIdentifikaceFrame& page = Open(kFamilyHouse, kImportMethodology);
  Identification().SetDword("Last LV Index", 4);
  for (TKXButton* button : {page.KXButton2, page.KXButton3, page.KXButton6, page.KXButton5}) button->Click();
  // Put back before the first assertion after the clicks. A failing ASSERT leaves the test at
  // once, and the chooser refers to a local counter that would no longer exist.
  TFFCIdentifikaceFrame::SetFileChooser(previous);
  ASSERT_EQ(messages.Shown().size(), 4u);
  for (const MessageBoxRequest& box : messages.Shown()) EXPECT_EQ(box.text, kMissingFeatureText);
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(Identification().GetDword("Last LV Index"), 4u);
  EXPECT_EQ(Identification().GetList("Listy vlastnictvi")->GetCount(), 1);
}

}  // namespace
