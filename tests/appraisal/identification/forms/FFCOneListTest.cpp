/*
 * Opens the dialog that lists one title deed over a small appraisal tree and checks what it shows
 * and what it writes back. A test fills the deed, then calls Show, which queues a callback and
 * enters the dialog; the callback inspects the controls, works them and closes the dialog, and the
 * test goes on with the data left behind. The controls write straight into the deed's records, so
 * marks can be checked while the dialog is open, and Zrušit has to restore them. Some commands
 * reach beyond the deed, into the appraisal's risks or a building on another deed.
 */
#include "appraisal/identification/forms/FFCOneList.h"

#include "MessageSink.h"
#include "TempDir.h"
#include "services/cadastre/LvXml.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "appraisal/identification/forms/FFCVlastnik.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/identification/forms/FFCNemovitostiFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/identification/LvTestTrees.h"
#include "Shots.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using lvtest::Add;

// The one title-page field that a test here writes: the paged deed sets it to 21.
DataItem fcListingTitleItems[] = {
    kxrows::Saved("Typ nemovitosti", dtWord),
    kxrows::EndOfTable(),
};
TKXDataClass fcListingTitleClass;
// The first row keeps the address of fcListingTitleClass, which has no rows of its own until the
// fixture's constructor declares it. All these tables and classes are at file scope because the
// classes go on pointing at them.
DataItem fcListingRootItems[] = {
    kxrows::Saved("Titulni strana", dtDataObject, &fcListingTitleClass),
    kxrows::Saved("Listy vlastnictvi", dtDataObject, &DC_LISTY_VLASTNICTVI),
    kxrows::Saved("Rizika", dtDataObject, &DC_RIZIKA),
    kxrows::EndOfTable(),
};
TKXDataClass fcListingRootClass;

// Both a form and a review window, so that a dialog opened over it can ask it for the appraisal.
// It only borrows the review, which must live longer than the window.
class FcListingHost : public TKXForm, public TKXReviewWindow {
 public:
  explicit FcListingHost(TKXReview* review) : TKXForm(nullptr), review_(review) { resize(200, 100); }
  TKXReview* GetReview() const override { return review_; }

 private:
  TKXReview* review_;
};

class FFCOneListTest : public testing::Test {
 protected:
  // The order matters: the classes are declared before the root takes one of them, the root has
  // its class before its three child objects are created by name, and the deed is added only when
  // the identification exists.
  FFCOneListTest() {
    RegisterAppraisalDataClasses();
    DeclareStandIn(fcListingTitleClass, "DC_FC_LISTING_TITLE_PAGE", fcListingTitleItems);
    DeclareStandIn(fcListingRootClass, "DC_FC_LISTING_ROOT", fcListingRootItems);
    TKXDataClassObject& root = review.GetRootData();
    root.SetDataClass(&fcListingRootClass);
    root.CreateDataObject("Titulni strana", TKXDataObject::kNoIndex);
    root.CreateDataObject("Listy vlastnictvi", TKXDataObject::kNoIndex);
    root.CreateDataObject("Rizika", TKXDataObject::kNoIndex);
    lv = &lvtest::AddLv(Identification(), "45", 600001);
    host = std::make_unique<FcListingHost>(&review);
    // The dialogs find their appraisal through the window that was active when they opened.
    host->show();
    QApplication::setActiveWindow(host.get());
  }
  // Dereferences without a check, which holds because the constructor creates the object before it
  // first calls this.
  TKXDataObject& Identification() { return *review.GetRootData().GetDataObject("Listy vlastnictvi"); }

  // Opens the deed's dialog over the host and lets the test look at it before it closes it.
  void Show(const std::function<void(TFFCOneList&)>& look) {
    // The callback has to be queued first, since ShowFcLvListing returns only once the dialog is
    // closed. It therefore runs inside the dialog's event loop, and look must end by closing the
    // dialog, as the tests do with KXButton1Click or KXButton2Click.
    QTimer::singleShot(0, [look] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<TFFCOneList*>(window); dialog && dialog->isVisible()) look(*dialog);
    });
    ShowFcLvListing(host.get(), *lv, Identification());
  }
  // Collects the texts of labels and memos at any depth below the panel. A memo counts as one text
  // with its lines joined without a separator: the rating codes 32110 and 32111 come out as
  // 3211032111.
  static std::vector<std::string> Texts(QWidget& panel) {
    std::vector<std::string> texts;
    for (QWidget* control : panel.findChildren<QWidget*>()) {
      if (auto* label = qobject_cast<TKXLabel*>(control)) texts.emplace_back(label->GetText().c_str());
      if (auto* memo = qobject_cast<TKXMemo*>(control)) texts.emplace_back(memo->JoinedLines().c_str());
    }
    return texts;
  }
  // Compares whole texts, so a fragment of a longer line is not found; the extract's test searches
  // inside the texts for that reason.
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  MessageSink messages;
  TKXReview review;
  // Points into the tree held by review, which owns the deed.
  TKXDataObject* lv = nullptr;
  // Declared after review so that it is destroyed first; the window holds a pointer to the review.
  std::unique_ptr<FcListingHost> host;
};

// Fills one deed so that a single opening of the dialog meets many kinds of record: owners,
// parcels, buildings, units, a restriction, a title and land ratings. Records refer to each other
// by plain Ids and texts, so a changed Id here can break an expectation in the test that calls it.
void FillFixtureDeed(TKXDataObject& lv) {
  lvtest::Apply(lv, {{"Vyhotoveni", "15.12.2026 10:00:00"}, {"KU TXT", "Běchovice"_cp}, {"Obec TXT", "Praha"}});
  Add(lv, "Vlastnici", {{"TypVztahuCode", 0u}, {"TypVlastnictviCode", 0u}, {"Vlastnik.Jmeno", "Jan"},
                        {"Vlastnik.Prijmeni", "Novák"_cp}, {"Vlastnik.ICO", "700101/1234"}});
  // Spouses share one owner record, with a joint name and two identifiers. Their share of 1 and 2
  // is set separately as 64-bit numbers and is expected on screen as "1/2".
  TKXDataObject& spouses = Add(lv, "Vlastnici", {{"TypVztahuCode", 0u}, {"TypVlastnictviCode", 2u},
                                                 {"NazevSJM", "Malý Petr a Malá Eva"_cp}, {"Vlastnik.ICO", "650101/1111"},
                                                 {"Vlastnik 2.ICO", "665101/2222"}});
  spouses.SetQword("Podil 1", 1);
  spouses.SetQword("Podil 2", 2);
  Add(lv, "Vlastnici", {{"TypVztahuCode", 1u}, {"TypVlastnictviCode", 1u}, {"Vlastnik.Spolecnost", "Lesy ČR"_cp}});
  // IdStavba matches the Id of building B1 below, and the parcel is flagged as having that
  // building for a component, which brings up the line "Součástí je stavba:".
  Add(lv, "Pozemky", {{"ParcelniCislo", "St. 120"}, {"Vymera", 450u}, {"DruhPozemku", "zastavěná plocha"_cp},
                      {"IdStavba", "B1"}, {"StavbaJeSoucasti", true}, {"StavbaPopis", "Běchovice, č.p. 12"_cp}});
  // 0xFFFFFFFF marks an area without value, not a very large one.
  Add(lv, "Pozemky", {{"ParcelniCislo", "121"}, {"Vymera", 0xFFFFFFFFu}, {"DruhPozemku", "zahrada"}});
  Add(lv, "Stavby", {{"JeSoucasti", true}, {"Id", "B1"}});
  Add(lv, "Stavby", {{"JeSoucasti", false}, {"Id", "B2"}, {"ZpusobVyuziti", "garáž"_cp}, {"PozemekPopis", "121"}});
  // No field holds the text "obč.z." that the test looks for in the units' panel, so the dialog
  // has to derive it from the record.
  Add(lv, "Jednotky", {{"CisloStavby", "12"}, {"CisloJednotky", "3"}, {"TypJednotkyCode", 4u}, {"ZpusobVyuziti", "byt"},
                       {"StavbaPopis", "č.p. 12"_cp}, {"PozemekPopis", "St. 120"}});
  // The burdened parcel and the deed with an Id are both needed: together with the kind of right
  // they give this entry its three buttons.
  TKXDataObject& pledge = Add(lv, "Sekce C", {{"TypPravnihoVztahu", "Zákaz zcizení a zatížení"_cp}});
  Add(*pledge.GetDataObject("PovinnyKNemovitosti"), "Pozemky", {{"PCKmen", "120"}, {"CislovaniCode", 0u}});
  Add(pledge, "Listiny", {{"Nazev", "Smlouva kupní "_cp}, {"IdRizeni", "V-1/2020"}, {"Id", "9"}});
  // The deed behind this title gets a name but no Id, which is why its button is expected to be
  // disabled.
  TKXDataObject& title = Add(lv, "Sekce E", {{"IdRizeni", "V-2/2019"}});
  title.GetDataObject("Listina")->SetString("Nazev", "Smlouva darovací"_cp);
  Add(title, "Opravneni", {{"TypVlastnictviCode", 0u}, {"Vlastnik.Jmeno", "Jan"}, {"Vlastnik.ICO", "700101/1234"}});
  // Index 1 is the second parcel, 121. Its second rating has no area, so the joined area column
  // reads just "300".
  TKXDataObject& rated = Element(lv, "Pozemky", 1);
  Add(rated, "Bonity", {{"BPEJ", "32110"}, {"Vymera", 300u}});
  Add(rated, "Bonity", {{"BPEJ", "32111"}, {"Vymera", 0xFFFFFFFFu}});
}

TEST_F(FFCOneListTest, AFixtureDeedShowsEverySectionOfTheExtractAndZrusitUndoesTheMarks) {
  FillFixtureDeed(*lv);
  // The mark is cleared before the dialog opens, so that ticking the box makes a real change for
  // Zrušit to undo: false, then true, then false again.
  Element(*lv, "Pozemky", 0).SetBool("IsUsed", false);
  bool shown = false;
  Show([&](TFFCOneList& dialog) {
    shown = true;
    EXPECT_EQ(QStringToAnsi(dialog.windowTitle()), "List vlastnictví"_cp);
    EXPECT_TRUE(dialog.PagesPanel->isHidden()) << "a short deed has no page bars";
    TFFCNemovitostiFrame& listing = *dialog.Listing();
    // The rights panel belongs to this list although the deed has no such record; it stays and
    // says "- Bez zápisu". The two panels checked after the loop are hidden instead.
    for (QWidget* section : {static_cast<QWidget*>(listing.VlastnikPanel), static_cast<QWidget*>(listing.HospodarStatPanel),
                             static_cast<QWidget*>(listing.PozemkyPanel), static_cast<QWidget*>(listing.StavbyPanel),
                             static_cast<QWidget*>(listing.JednotkyPanel), static_cast<QWidget*>(listing.OpravneniPanel),
                             static_cast<QWidget*>(listing.OmezeniPanel), static_cast<QWidget*>(listing.PoznamkyPanel),
                             static_cast<QWidget*>(listing.TitulyPanel), static_cast<QWidget*>(listing.BonityPanel)})
      EXPECT_FALSE(section->isHidden()) << section->objectName().toStdString();
    EXPECT_TRUE(listing.PridatneSpoluvlastnictviPanel->isHidden());
    EXPECT_TRUE(listing.PravaStavbyPanel->isHidden());
    const std::vector<std::string> owners = Texts(*listing.VlastnikPanel);
    EXPECT_TRUE(Has(owners, "650101/1111 665101/2222")) << "the spouses' identifiers on three lines";
    EXPECT_TRUE(Has(owners, "1/2"));
    const std::vector<std::string> parcels = Texts(*listing.PozemkyPanel);
    EXPECT_TRUE(Has(parcels, "Součástí je stavba:"_cp));
    EXPECT_TRUE(Has(parcels, "450"));
    EXPECT_TRUE(Has(Texts(*listing.JednotkyPanel), "obč.z."_cp));
    EXPECT_TRUE(Has(Texts(*listing.OpravneniPanel), "- Bez zápisu"_cp));
    EXPECT_TRUE(Has(Texts(*listing.BonityPanel), "3211032111"));
    EXPECT_TRUE(Has(Texts(*listing.BonityPanel), "300")) << "an area without value is an empty line";
    // "Zákaz zcizení a zatížení" with a burdened parcel and a deed: three buttons.
    std::vector<std::string> buttons;
    // The name prefix keeps out other buttons of the panel, and the comparison below also fixes
    // the order of the three.
    for (TKXButton* button : listing.OmezeniPanel->findChildren<TKXButton*>())
      if (button->objectName().startsWith("EntryButton")) buttons.emplace_back(button->GetCaption().c_str());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Nastavit do rizik", "Nastavit funkční celek"_cp,
                                                 "Stáhnout listinu z KN"_cp}));
    TKXButton* titleButton = listing.TitulyPanel->findChild<TKXButton*>("TitleButton");
    ASSERT_NE(titleButton, nullptr);
    EXPECT_FALSE(titleButton->isEnabled()) << "the title's deed has no Id";
    // Compares addresses: the button must lead to the element in the deed's own tree, not to an
    // equal copy.
    EXPECT_EQ(listing.RecordOf(titleButton), &Element(*lv, "Sekce E", 0));
    // The first parcel's box marks the parcel; "Zrušit" gives the mark back.
    TKXCheckBox* box = listing.PozemkyPanel->findChildren<TKXCheckBox*>().front();
    EXPECT_EQ(listing.RecordOf(box), &Element(*lv, "Pozemky", 0));
    bool on = true;
    // Storing through the control acts like a tick by the user and reaches the deed at once,
    // before the dialog is closed.
    box->SetData(&on, setStore);
    EXPECT_TRUE(Element(*lv, "Pozemky", 0).GetBool("IsUsed"));
    SaveShot(dialog.grab(), "fc_listing_deed.png");
    dialog.KXButton2Click();
  });
  // Guards against a dialog that was never found, in which case none of the expectations in the
  // callback would have run.
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Element(*lv, "Pozemky", 0).GetBool("IsUsed"));
}

TEST_F(FFCOneListTest, AUnitsLongDeedIsPagedByItsLastUnitsParcels) {
  review.GetRootData().SetWord("Titulni strana.Typ nemovitosti", 21);
  for (int i = 0; i < 44; ++i) Add(*lv, "Vlastnici", {{"TypVztahuCode", 0u}, {"Vlastnik.Prijmeni", "Novák"_cp}});
  Add(*lv, "Jednotky", {});
  // Only this second unit has parcels; the first unit and the deed itself have none, so the 15
  // parcels can be counted only through the last unit.
  TKXDataObject& last = Add(*lv, "Jednotky", {});
  for (int i = 0; i < 15; ++i) Add(last, "Pozemky", {{"ParcelniCislo", "1"}});
  for (int i = 0; i < 14; ++i) Add(*lv, "Sekce D", {{"TypPravnihoVztahu", "Poznámka"_cp}});
  bool shown = false;
  Show([&](TFFCOneList& dialog) {
    shown = true;
    // At nine rows a page the 44 owners would fill only five pages, so the seven expected here do
    // not come from the owners alone.
    EXPECT_EQ(dialog.Pages().pageCount, 7);
    EXPECT_EQ(dialog.Pages().itemsPerPage, 9);
    EXPECT_FALSE(dialog.PagesPanel->isHidden());
    EXPECT_EQ(dialog.PagesLabel->GetText().c_str(), std::string("1/7"));
    EXPECT_FALSE(dialog.PagesPrev->isEnabled());
    EXPECT_EQ(dialog.Listing()->VlastnikPanel->findChildren<TKXCheckBox*>().size(), 9u);
    // The step is made on the second page bar and read from its label, while the first bar's label
    // was checked above; both must follow the same page.
    dialog.PagesNext2->Click();
    EXPECT_EQ(dialog.Page(), 2);
    EXPECT_EQ(dialog.PagesLabel2->GetText().c_str(), std::string("2/7"));
    EXPECT_TRUE(dialog.PagesPrev->isEnabled());
    // Page 1 holds owners 0 to 8, so the first box of page 2 names index 9. The reference keeps
    // the place in the deed, not the place on the page.
    EXPECT_EQ(dialog.Listing()->VlastnikPanel->findChildren<TKXCheckBox*>().front()->Reference,
              std::string("Vlastnici.#9.IsUsed"));
    SaveShot(dialog.grab(), "fc_listing_paged.png");
    dialog.KXButton1Click();
  });
  EXPECT_TRUE(shown);
}

TEST_F(FFCOneListTest, OwnersListedBySurnameAreSortedInTheDeedAndTheirBoxesFollow) {
  // The options are freed before and after, so that the sorting switched on here starts from a
  // fresh state and does not carry over into other tests.
  FreeOptions();
  OptionGroup(ogProgram)->SetBool("HS_Sort_Lastname", true);
  // The names are entered out of order, and Č has to sort as a letter after C: treated as a plain
  // C, Čermák would come before Cibulka.
  for (const char* surname : {"Čermák"_cp, "Adámek"_cp, "Cibulka"})
    Add(*lv, "Vlastnici", {{"TypVztahuCode", 0u}, {"Vlastnik.Prijmeni", surname}});
  Show([&](TFFCOneList& dialog) {
    std::vector<std::string> references;
    for (TKXCheckBox* box : dialog.Listing()->VlastnikPanel->findChildren<TKXCheckBox*>())
      references.emplace_back(box->Reference.c_str());
    // Had only the rows on screen been sorted, the boxes would read #1, #2, #0, because Adámek was
    // entered second, Cibulka third and Čermák first.
    EXPECT_EQ(references, (std::vector<std::string>{"Vlastnici.#0.IsUsed", "Vlastnici.#1.IsUsed", "Vlastnici.#2.IsUsed"}));
    dialog.KXButton1Click();
  });
  // The deed itself is sorted, and each box names its owner's new place.
  EXPECT_EQ(std::string(Element(*lv, "Vlastnici", 0).GetString("Vlastnik.Prijmeni").c_str()), "Adámek"_cp);
  EXPECT_EQ(std::string(Element(*lv, "Vlastnici", 2).GetString("Vlastnik.Prijmeni").c_str()), "Čermák"_cp);
  FreeOptions();
}

TEST_F(FFCOneListTest, TheCommandsCarryARightIntoTheRisksAndEditAnOwnerThatZrusitGivesBack) {
  // A couple entered by hand with only the first birth number, the case in which the owner dialog
  // insists on both.
  TKXDataObject& owner = Add(*lv, "Vlastnici", {{"TypVztahuCode", 0u}, {"TypVlastnictviCode", 2u}, {"IsManual", true},
                                                {"NazevSJM", "Malý Petr a Malá Eva"_cp}, {"Vlastnik.ICO", "650101/1111"}});
  Add(*lv, "Sekce C", {{"TypPravnihoVztahu", "Zákaz zcizení a zatížení"_cp}, {"PopisPravnihoVztahu", "Pro banku"}});
  std::vector<std::string> ownerTexts;
  bool refused = false;
  bool refusedOnCancel = false;
  // The denominator was never set, so its starting value is taken as it is. Adding 2 later gives a
  // different number whatever it was, which makes the undo visible.
  const std::uint64_t denominatorBefore = owner.GetQword("Podil 2");
  Show([&](TFFCOneList& dialog) {
    TFFCNemovitostiFrame& listing = *dialog.Listing();
    TKXButton* risk = listing.OmezeniPanel->findChild<TKXButton*>("EntryButton0");
    ASSERT_NE(risk, nullptr);
    // Two clicks on purpose: each must add the right's description to the risk comment again.
    risk->Click();
    risk->Click();
    // Queued before the owner button is clicked, because that click opens a second dialog and
    // returns only when it closes. The captured references stay valid, since the surrounding
    // callback is still waiting in that click.
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* editor = dynamic_cast<TFFCVlastnik*>(window); editor && editor->isVisible()) {
          ownerTexts.emplace_back(QStringToAnsi(editor->windowTitle()));
          EXPECT_FALSE(editor->KXStringEdit12->isHidden()) << "spouses show both birth numbers";
          // Blanking the second birth number makes OK fail its check; the editor staying visible
          // together with a message counts as a refusal.
          editor->GetDataObject()->SetString("Vlastnik 2.ICO", "");
          editor->GetDataObject()->SetQword("Podil 1", 5);
          SaveShot(editor->grab(), "fc_owner_dialog.png");
          editor->OkClick();
          refused = editor->isVisible() && !messages.Shown().empty();
          // Tried with the same incomplete data, so the editor is expected to stay open once more.
          editor->ZrusitClick();
          refusedOnCancel = editor->isVisible();
          // The owner is made valid again, otherwise Zrušit could not close the editor. Only then
          // can the changed denominator show whether closing restores the record.
          editor->GetDataObject()->SetString("Vlastnik 2.ICO", "665101/2222");
          editor->GetDataObject()->SetQword("Podil 1", 1);
          editor->GetDataObject()->SetQword("Podil 2", denominatorBefore + 2);
          editor->ZrusitClick();
        }
    });
    listing.VlastnikPanel->findChild<TKXButton*>("OwnerButton")->Click();
    dialog.KXButton1Click();
  });
  // Exactly one title means that the editor was found, and found once.
  EXPECT_EQ(ownerTexts, (std::vector<std::string>{"LV - Vlastník"_cp}));
  EXPECT_TRUE(refused) << "spouses typed by hand need both birth numbers";
  EXPECT_TRUE(refusedOnCancel) << "the checks hold for Zrušit too";
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  EXPECT_EQ(owner.GetQword("Podil 2"), denominatorBefore) << "Zrušit gave the owner back";
  // The risks lie beside the deeds in the appraisal's root, so the result is read from there and
  // not from the deed.
  TKXDataObject& risks = *review.GetRootData().GetDataObject("Rizika");
  EXPECT_EQ(risks.GetByte("Rizika stav.#17"), 2);
  const std::string comment = risks.GetRichText("Popis rizik stav")->GetRtfText()->GetPlainText();
  // The first and the last occurrence differ only when the text is there at least twice; if it
  // were missing, both searches would give the same value and the check would fail.
  EXPECT_NE(comment.find("Pro banku"), comment.rfind("Pro banku")) << "two copies after two clicks: " << comment;
}

TEST_F(FFCOneListTest, AComponentBuildingFollowsItsParcelAndTheEditionBanksPledgesAreMarked) {
  TKXDataObject& other = lvtest::AddLv(Identification(), "46", 600001);
  // The building sits on deed 46 while its parcel P1 is on deed 45. The two are joined by the
  // number 50, as the building's Index and the parcel's StavbaIdx, so the search has to cross
  // deeds.
  TKXDataObject& building = Add(other, "Stavby", {{"Index", 50u}, {"IsUsed", true}});
  Add(*lv, "Pozemky", {{"Id", "P1"}, {"IsUsed", true}, {"StavbaJeSoucasti", true}, {"StavbaIdx", 50u}, {"IdStavba", "B"}});
  Add(*lv, "Pozemky", {{"Id", "P2"}, {"IsUsed", true}});
  TKXDataObject& pledge = Add(*lv, "Sekce C", {{"TypPravnihoVztahu", "Zástavní právo smluvní"_cp}});
  // The beneficiary has nothing but an ICO, so the bank has to be recognised by that number.
  Add(*pledge.GetDataObject("OpravnenyProOsobu"), "Osoby", {{"Vlastnik.ICO", "67203915"}});
  // The pledge burdens P2 alone, by its Id; P1 is there to show that the command leaves other
  // parcels as they are.
  Add(*pledge.GetDataObject("PovinnyKNemovitosti"), "Pozemky", {{"Id", "P2"}});
  Show([&](TFFCOneList& dialog) {
    TFFCNemovitostiFrame& listing = *dialog.Listing();
    TKXCheckBox* box = listing.PozemkyPanel->findChildren<TKXCheckBox*>().front();
    bool off = false;
    box->SetData(&off, setStore);
    EXPECT_FALSE(building.GetBool("IsUsed")) << "the building on the other deed follows";
    // P1 was unticked just before, so its mark staying off shows that the command picks out the
    // burdened parcel instead of marking the whole deed.
    listing.KXButton7->Click();
    EXPECT_FALSE(Element(*lv, "Pozemky", 0).GetBool("IsUsed"));
    EXPECT_TRUE(Element(*lv, "Pozemky", 1).GetBool("IsUsed"));
    EXPECT_TRUE(listing.PozemkyPanel->findChildren<TKXCheckBox*>().back()->GetChecked()) << "the boxes read again";
    dialog.KXButton1Click();
  });
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_EQ(messages.Shown().back().text, "Všechny dílčí nemovitosti se úspěšně povedlo nastavit."_cp);
}

// A deed read from the registry's extract: the pledge names the bank and the flat it burdens, the
// easement the parcel of another deed that serves the flat.
TEST_F(FFCOneListTest, AnExtractsRightsOfferTheFunctionalUnitAndTheBanksPledgeMarksTheFlat) {
  AnsiString told;
  // On failure the parser's own message is printed. The test stops there, since the flat read next
  // exists only if the extract was taken into the deed.
  ASSERT_TRUE(ParseLvXml(Identification(), ReadFileBytes(std::string(TAXARO_FIXTURES_DIR) + "/cadastre/lv-company.xml"),
                         *lv, told))
      << told;
  TKXDataObject& flat = Element(*lv, "Jednotky", 0);
  // Cleared first, so that a mark found later can only come from the command.
  flat.SetBool("IsUsed", false);
  // Texts are copied out because the dialog and its controls are gone by the time they are
  // compared.
  std::vector<std::string> owners;
  Show([&](TFFCOneList& dialog) {
    TFFCNemovitostiFrame& listing = *dialog.Listing();
    owners = Texts(*listing.VlastnikPanel);
    std::vector<std::string> buttons;
    for (TKXButton* button : listing.OmezeniPanel->findChildren<TKXButton*>())
      if (button->objectName().startsWith("EntryButton")) buttons.emplace_back(button->GetCaption().c_str());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Nastavit do rizik", "Nastavit funkční celek"_cp,
                                                 "Stáhnout listinu z KN"_cp}));
    const std::vector<std::string> pledgeTexts = Texts(*listing.OmezeniPanel);
    // Searched as a fragment, because the text with the unit's number may hold more than that.
    EXPECT_TRUE(std::any_of(pledgeTexts.begin(), pledgeTexts.end(), [](const std::string& text) {
      return text.find("Jednotka: 640/7") != std::string::npos;
    })) << "the pledge names the flat it burdens";
    listing.KXButton7->Click();
    EXPECT_TRUE(flat.GetBool("IsUsed")) << "the edition bank's pledge burdens the flat";
    // The easement's burdened parcel lies on another deed: nothing of this one is marked.
    flat.SetBool("IsUsed", false);
    TKXButton* easement = listing.OpravneniPanel->findChild<TKXButton*>("EntryButton1");
    ASSERT_NE(easement, nullptr);
    // The caption is checked before the click to be sure that the numbered name still leads to the
    // command meant here.
    EXPECT_EQ(easement->GetCaption().c_str(), std::string("Nastavit funkční celek"_cp));
    easement->Click();
    EXPECT_FALSE(flat.GetBool("IsUsed"));
    SaveShot(dialog.grab(), "fc_listing_extract.png");
    dialog.KXButton1Click();
  });
  EXPECT_TRUE(Has(owners, "Modrý dvůr s.r.o., Polní 12, 59801 Dolní Brod"_cp)) << "the owners' column names the company";
  // Both commands leave a message, in the order of the clicks: success for the pledge, then
  // failure for the easement. At least two are required before size() - 2 is used as an index,
  // which would wrap round on a shorter list.
  ASSERT_GE(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[messages.Shown().size() - 2].text, "Všechny dílčí nemovitosti se úspěšně povedlo nastavit."_cp);
  EXPECT_EQ(messages.Shown().back().text, "Některé dílčí nemovitosti se nepovedlo úspěšně nastavit!"_cp);
}

}  // namespace
