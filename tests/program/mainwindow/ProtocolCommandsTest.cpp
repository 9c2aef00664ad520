/*
 * Fires the main window's appraisal and protocol commands through their menu actions or click
 * handlers, then checks the appraisal data, the recorded messages and the dialogs that result. An
 * answer is handed to the message recorder before the command that asks, because the question is
 * answered while the command runs. Shown messages pile up over a test, so later counts and indexes
 * include the earlier ones. The leading tests check the plain functions that supply the switch
 * rules and texts, and the window tests compare against several of those functions. Dialogs that
 * block their command are handled by a timer started beforehand.
 */
#include "WindowCommandsFixture.h"


#include "services/banks/forms/BHExportIndex.h"
#include "program/AllBankReview.h"
#include "program/mainwindow/commands/ConversionTest.h"
#include "program/mainwindow/commands/DocumentKindSwitch.h"
#include "program/mainwindow/commands/ValuoCleanup.h"
#include "services/banks/forms/BHImportXDE.h"
#include "services/banks/forms/HBPodatelna.h"
#include "framework/controls/lists/KXListView.h"
#include "core/data/KXConsistList.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/system/MissingFeature.h"
#include "program/mainwindow/window/WebBrowserCommand.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/forms/contexts/EditorKontextu.h"
#include "report/forms/profiles/Profil.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "tests/support/ScopedHook.h"
#include "Shots.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <cstring>

namespace {

// Expected on a yes/no question as well as on the confirmation that follows a switch.
constexpr const char* kCaption = "Dotaz programu Taxaro";

TEST(DocumentKindSwitchTest, TheProtocolSwitchTurnsTheProtocolBitOnly) {
  // A kind is two bits: 2 marks a protocol, 1 marks an external version. The protocol switch flips
  // only the upper one, so external appraisal 1 becomes external protocol 3.
  const std::pair<std::uint8_t, std::uint8_t> switches[] = {{0, 2}, {1, 3}, {2, 0}, {3, 1}};
  for (const auto& [kind, onYes] : switches) {
    const std::optional<KindSwitch> change = ProtocolSwitchOf(kind);
    ASSERT_TRUE(change) << int(kind);
    EXPECT_EQ(change->OnYes, onYes);
    EXPECT_EQ(ProtocolSwitchOf(change->OnYes)->OnYes, kind) << "switching back restores the kind";
  }
  // The texts are compared exactly, so any change to the program's wording has to be repeated in
  // these literals.
  EXPECT_STREQ(ProtocolSwitchOf(1)->Question, "Přejete si přepnout odhad na samostatný protokol?"_cp);
  EXPECT_STREQ(ProtocolSwitchOf(1)->Confirmation,
               "Odhad je přepnut na samostatný protkol. Nyní zavřete odhad a znovu otevřete."_cp);
  EXPECT_STREQ(ProtocolSwitchOf(3)->Question, "Přejete si přepnout samostatný protokol na odhad?"_cp);
  EXPECT_STREQ(ProtocolSwitchOf(3)->Confirmation,
               "Samostatný protokol je přepnut na odhad. Nyní zavřete odhad a znovu otevřete."_cp);
  // 4 is the first value beyond the two bits; it has no switch, and the result is an empty
  // optional rather than a default.
  EXPECT_FALSE(ProtocolSwitchOf(4));
}

TEST(DocumentKindSwitchTest, TheInternalExternalSwitchKeepsTheProtocolBit) {
  struct Case {
    std::uint8_t kind;
    std::uint8_t onYes;
    bool toInternal;
  };
  // Here only the low bit flips: internal protocol 2 becomes external protocol 3. An odd kind is
  // external, so the switch goes to internal exactly for 1 and 3.
  for (const Case& c : {Case{0, 1, false}, Case{1, 0, true}, Case{2, 3, false}, Case{3, 2, true}}) {
    const VersionSwitch change = InternalExternalSwitchOf(c.kind);
    EXPECT_EQ(change.OnYes, c.onYes) << int(c.kind);
    EXPECT_EQ(change.ToInternal, c.toInternal) << int(c.kind);
    // The question names the present state first and the target second, so a switch to internal
    // has to begin with the external state.
    EXPECT_STREQ(change.Question,
                 c.toInternal
                     ? "Aktuální odhad je ve stavu [externí odhad]. Přejete si jej přepnout do stavu [interní odhad]?"_cp
                     : "Aktuální odhad je ve stavu [interní odhad]. Přejete si jej přepnout do stavu [externí odhad]?"_cp);
    // The confirmation is looked up by the kind after the switch, not before it: for kind 2 it is
    // asked with 3 and speaks of the external state.
    EXPECT_STREQ(VersionConfirmationOf(change.OnYes),
                 c.toInternal
                     ? "Odhad je přepnut do stavu [interní odhad]. Doporučujeme jej nyní ukončit a znovu otevřít."_cp
                     : "Odhad je přepnut do stavu [externí odhad]. Doporučujeme jej nyní ukončit a znovu otevřít."_cp);
  }
}

TEST(ConversionTestTest, TheMessageShowsBothNumbersAndTheirConversions) {
  EXPECT_EQ(ConversionTestText(64, 94),
            "Test:\r\n       int64 [64] ToDouble [64]\r\n       qword [94] ToDouble [94]");
  EXPECT_EQ(QwordToDouble(0), 0.0L);
  // With only the top bit set, a conversion that went through a signed 64-bit integer would give
  // the negative of this number.
  EXPECT_EQ(QwordToDouble(std::uint64_t(1) << 63), 9223372036854775808.0L);
  // A signed reading of all ones would give -1. The L suffix matters as well: a 53-bit double
  // cannot hold this value and would round it up to 18446744073709551616.
  EXPECT_EQ(QwordToDouble(~std::uint64_t(0)), 18446744073709551615.0L);
}

class ProtocolCommandsTest : public WindowCommandsFixture {
 protected:
  // Opens a new document through the window, which makes it the active one, and gives it the kind
  // and methodology that the commands under test read from its root data.
  TKXReview* NewAppraisal(std::uint8_t kind, std::uint32_t methodology = 11) {
    window->Documents().New();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    review->GetRootData().SetByte("Druh odhadu", kind);
    review->GetRootData().SetDword("Titulni strana.Metodika", methodology);
    // Comes after the two values are set, so that a document found unwritten later was changed by
    // the command under test and not by this preparation.
    review->SetWritten(true);
    return review;
  }

  static std::uint8_t Kind(TKXReview* review) { return review->GetRootData().GetByte("Druh odhadu"); }
};

TEST_F(ProtocolCommandsTest, ANewProtocolIsAnAppraisalOfTheGeneralMethodologyOfAProtocolKind) {
  // The option decides the low bit of the new kind: internal gives 2, external gives 3, and both
  // carry the protocol bit.
  for (const bool internal : {true, false}) {
    OptionGroup(ogProgram)->SetBool("IsInterni", internal);
    window->BNewProtokol->trigger();
    auto* review = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(Kind(review), internal ? 2 : 3);
    EXPECT_EQ(review->GetRootData().GetDword("Titulni strana.Metodika"), 11u);
    EXPECT_EQ(review->GetWindow(), Status().GetActiveWindow());
  }
  EXPECT_TRUE(requests.empty()) << "without auto-save no name is asked";

  OptionGroup(ogProgram)->SetBool("Auto save", true);
  OptionGroup(ogProgram)->SetBool("Required name", false);
  window->Protocols().BNewProtokolClick();
  // The two protocols made in the loop are still open, and this one is the third.
  EXPECT_EQ(Status().DocumentCount(), 3);
  EXPECT_TRUE(Status().GetActiveDocument()->TKXDocument::GetFileName().IsEmpty()) << "it is not saved";
  EXPECT_TRUE(messages.Shown().empty());
}

// The completeness check asked before a report names only pages that the document shows: a
// protocol has neither the findings nor the risks nor the recapitulation, a new appraisal has.
TEST_F(ProtocolCommandsTest, TheCompletenessCheckOfAProtocolNamesOnlyItsOwnPages) {
  const char* const appraisalOnly[] = {"kartě Rizika"_cp, "kartě Nález a místopis"_cp, "kartě Rekapitulace"_cp};
  // Flattens the whole list of missing items into one text, so that a page can be looked for by
  // its wording alone.
  const auto missing = [](TKXReview& review) {
    TKXConsistList list;
    review.IsConsistent(list);
    return std::string(list.AsTextFull().c_str());
  };
  window->Documents().New();
  auto* appraisal = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(appraisal, nullptr);
  const std::string ofAppraisal = missing(*appraisal);
  // Proves that the searched phrases really occur for an appraisal. Without this, the search in
  // the protocol would also succeed if the wording of the check had changed.
  int named = 0;
  for (const char* page : appraisalOnly) named += ofAppraisal.find(page) != std::string::npos;
  EXPECT_GT(named, 0) << "a new appraisal lacks items of these pages: " << ofAppraisal;

  window->Protocols().BNewProtokolClick();
  auto* protocol = dynamic_cast<TKXReview*>(Status().GetActiveDocument());
  ASSERT_NE(protocol, nullptr);
  // Guards against comparing the appraisal with itself, should the command leave the old document
  // active.
  ASSERT_NE(protocol, appraisal);
  const std::string ofProtocol = missing(*protocol);
  for (const char* page : appraisalOnly) EXPECT_EQ(ofProtocol.find(page), std::string::npos) << page << ": " << ofProtocol;
  // Nor does it list an item of those pages' records that names no card.
  TKXConsistList list;
  protocol->IsConsistent(list);
  for (std::uint32_t i = 0; i < list.Count(); ++i)
    for (const char* record : {"Rizika", "Nalez", "Rekapitulace"})
      EXPECT_NE(std::string(list.GetItem(i).GetSource().c_str()), record) << list.GetItem(i).GetText().c_str();
}

TEST_F(ProtocolCommandsTest, SwitchingToAProtocolAndBackAsksAndConfirmsOnlyAfterYes) {
  TKXReview* review = NewAppraisal(1);
  messages.Answer(IDNO);
  window->Protocols().Zmnitodhadnaprotokol1Click();
  EXPECT_EQ(Kind(review), 1);
  // After No there is the question alone: the kind stays and no confirmation follows.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, kCaption);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONQUESTION | MB_YESNO));

  messages.Answer(IDYES);
  window->Protocols().Zmnitodhadnaprotokol1Click();
  EXPECT_EQ(Kind(review), 3);
  EXPECT_FALSE(review->IsWritten()) << "closing the document offers to save the switch";
  // One question from the refused round plus a question and a confirmation from this one make
  // three, so the confirmation is at index 2.
  ASSERT_EQ(messages.Shown().size(), 3u);
  EXPECT_EQ(messages.Shown()[2].text, ProtocolSwitchOf(1)->Confirmation);
  EXPECT_EQ(messages.Shown()[2].flags, unsigned(MB_ICONINFORMATION));

  messages.Answer(IDYES);
  window->Protocols().Zmnitodhadnaprotokol1Click();
  EXPECT_EQ(Kind(review), 1);

  // 7 lies outside the four known kinds, so the command has to end before it asks anything.
  review->GetRootData().SetByte("Druh odhadu", 7);
  const std::size_t shown = messages.Shown().size();
  window->Protocols().Zmnitodhadnaprotokol1Click();
  EXPECT_EQ(messages.Shown().size(), shown) << "another kind does nothing";
}

TEST_F(ProtocolCommandsTest, TheInternalExternalSwitchNamesTheStateAfterEitherAnswerAndKeepsAProtocolAProtocol) {
  TKXReview* review = NewAppraisal(2);
  messages.Answer(IDNO);
  window->ChangeOdhadVersion->setVisible(true);
  window->ChangeOdhadVersion->trigger();
  // Unlike the protocol switch, this command also reports after No, using the confirmation text of
  // the unchanged kind 2.
  ASSERT_EQ(messages.Shown().size(), 2u) << "No is followed by the state that stays";
  EXPECT_EQ(messages.Shown()[0].text, InternalExternalSwitchOf(2).Question);
  EXPECT_EQ(messages.Shown()[1].text, AnsiString(VersionConfirmationOf(2)));
  EXPECT_EQ(Kind(review), 2);

  messages.Answer(IDYES);
  window->Protocols().ChangeOdhadVersionClick();
  // 2 becomes 3: the low bit changes and the protocol bit stays.
  EXPECT_EQ(Kind(review), 3) << "the protocol stays a protocol";
  ASSERT_EQ(messages.Shown().size(), 4u);
  EXPECT_EQ(messages.Shown()[3].text,
            "Odhad je přepnut do stavu [externí odhad]. Doporučujeme jej nyní ukončit a znovu otevřít."_cp);
  EXPECT_EQ(messages.Shown()[3].caption, kCaption);
  EXPECT_EQ(messages.Shown()[3].flags, unsigned(MB_ICONINFORMATION));
}

TEST_F(ProtocolCommandsTest, TheInternalPageOfTheBrandhofMethodologiesFollowsTheSwitch) {
  TKXReview* review = NewAppraisal(0, 41);
  // The item is looked up once and its flag read again after each switch, so the command must
  // update this same item and not replace it with another.
  TKXReviewInterfaceItem* page = review->FindInterfaceItem(30);
  ASSERT_NE(page, nullptr);
  messages.Answer(IDYES);
  window->Protocols().ChangeOdhadVersionClick();
  EXPECT_EQ(Kind(review), 1);
  EXPECT_FALSE(page->shown);
  messages.Answer(IDYES);
  window->Protocols().ChangeOdhadVersionClick();
  EXPECT_EQ(Kind(review), 0);
  EXPECT_TRUE(page->shown);
}

// Without an appraisal the kind switches, the protocol's sending and the Valuo clean-up of the
// tools menu do nothing and say nothing.
TEST_F(ProtocolCommandsTest, WithoutAnAppraisalTheKindCommandsAndTheValuoCleanUpDoNothing) {
  window->Protocols().Zmnitodhadnaprotokol1Click();
  window->Protocols().ChangeOdhadVersionClick();
  window->SendProtokol->setVisible(true);
  window->SendProtokol->trigger();
  window->OdstranitzodhadudetailnzznamydatabzeValuo1->trigger();
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ProtocolCommandsTest, TheValuoCleanUpEmptiesTheDetailsOfTheComparablesOnly) {
  TKXReview* review = NewAppraisal(0);
  TKXMSection* comparison = nullptr;
  // The section is found by its code, which is a C string and therefore needs strcmp; comparing
  // with == would compare addresses. The new objects below are built on this section.
  for (TKXMSection* section : review->GetMethodology()->sections)
    if (std::strcmp(section->code, "SG_POROVNANI") == 0) comparison = section;
  ASSERT_NE(comparison, nullptr);

  // Set again right before the clean-up, so that the flag checked below tells whether a run that
  // finds nothing leaves the document untouched.
  review->SetWritten(true);
  window->OdstranitzodhadudetailnzznamydatabzeValuo1->trigger();
  ASSERT_EQ(messages.Shown().size(), 1u) << "without a market comparison the user learns that nothing was there";
  EXPECT_EQ(messages.Shown()[0].text, ValuoDetailsRemovedText(0));
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONINFORMATION));
  EXPECT_NE(messages.Shown()[0].text.find("nebylo nic odstraněno"_cp), std::string::npos);
  EXPECT_TRUE(review->IsWritten()) << "nothing changed";

  // Adds an object of the comparison section to the present or the future state and fills the list
  // of its first method with comparables carrying Valuo details. The list is returned so that its
  // items can be checked after the clean-up.
  const auto addComparables = [&](bool future, int count) {
    auto* object = new TKXObject(review, comparison);
    review->Objects(future)->Insert(object);
    TKXList*& list = object->GetMethod(0)->GetData().GetList("Seznam");
    for (int i = 0; i < count; ++i) {
      auto* comparable = new TKXDataClassObject(&DC_POROV_TRH_ITEM);
      comparable->SetString("Box name", "Valuo");
      // The nested record is created before the dotted path "DataValuo.Id" writes into it. The ids
      // run from 100, so they differ from the empty value expected after the clean-up.
      comparable->CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
      comparable->SetDword("DataValuo.Id", 100 + std::uint32_t(i));
      list->Insert(comparable);
    }
    return list;
  };
  // Two comparables in the present state and one in the future state: the different counts show
  // that the reported 3 is the sum of both.
  TKXList* current = addComparables(false, 2);
  TKXList* future = addComparables(true, 1);

  window->Protocols().OdstranitzodhadudetailnzznamydatabzeValuo1Click();
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].text, ValuoDetailsRemovedText(3)) << "the comparables of both states";
  EXPECT_NE(messages.Shown()[1].text.find("odstraněny (počet srovnávacích nemovitostí: 3)"_cp), std::string::npos);
  EXPECT_FALSE(review->IsWritten());
  // The details must be emptied, not dropped: the nested record still exists but its id is empty,
  // while "Box name", which lies outside that record, keeps its value.
  for (TKXList* list : {current, future})
    for (std::uint16_t i = 0; i < list->GetCount(); ++i) {
      auto* comparable = dynamic_cast<TKXDataObject*>(list->GetItem(i));
      ASSERT_NE(comparable->GetDataObject("DataValuo"), nullptr);
      EXPECT_EQ(comparable->GetDword("DataValuo.Id"), kEmptyDword) << "a new empty record";
      EXPECT_EQ(comparable->GetString("Box name"), TKXString("Valuo"));
    }
}

TEST_F(ProtocolCommandsTest, CommandsOfPartsNotInstalledSayThatTheyAreNotAvailable) {
  // Pointers to members let the loop reach menu items of the fixture's window by name; another
  // item of this sort only needs an entry here.
  QAction* TFMainWindow::* const items[] = {&TFMainWindow::Internetovprohle1};
  for (QAction* TFMainWindow::*item : items) {
    const std::size_t shown = messages.Shown().size();
    (window.get()->*item)->setVisible(true);
    (window.get()->*item)->trigger();
    ASSERT_EQ(messages.Shown().size(), shown + 1);
    EXPECT_STREQ(messages.Shown().back().text.c_str(), kMissingFeatureText);
  }

  int browserShown = 0;
  // From here on the same menu item calls this function instead of reporting a missing part. The
  // counter is declared before the hook and so outlives it, which the capture by reference needs.
  const ScopedHook browser(SetWebBrowserCommand, [&browserShown] { ++browserShown; });
  const std::size_t shown = messages.Shown().size();
  window->Internetovprohle1->trigger();
  EXPECT_EQ(browserShown, 1) << "the installed browser is shown";
  EXPECT_EQ(messages.Shown().size(), shown);
}

TEST_F(ProtocolCommandsTest, ThePriceIndexCommandOpensItsDialogWithoutBlockingTheWindow) {
  window->BHExportProIndex->setVisible(true);
  window->BHExportProIndex->trigger();
  // The test can look for the dialog straight after the trigger only because the dialog is not
  // modal; a modal one would hold the command until it was closed.
  auto* dialog = window->findChild<TFBHExportIndex*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Export cenového indexu"));
  dialog->close();
}

// Looks for the list of filings once it is shown modally, a while longer each time, and closes it.
void CloseTheListOfFilingsWhenShown(int tries) {
  // The modal list keeps the command from returning, but its event loop still runs timers, so this
  // is where it can be examined. Each look comes 20 ms after the previous one; starting with 100
  // tries there are up to 101 looks, about two seconds, before the failure is recorded.
  QTimer::singleShot(20, [tries] {
    for (QWidget* shown : QApplication::topLevelWidgets())
      if (auto* list = qobject_cast<TFHBPodatelna*>(shown); list && list->isVisible() && list->isModal()) {
        EXPECT_EQ(list->KXListView1->ColumnCount(), 5);
        EXPECT_EQ(list->windowTitle(), AnsiToQString("Přehled podání na iPodatelnu ČSOB"_cp));
        SaveShot(list->grab(), "hb-podatelna-menu.png");
        // Closing the list lets the blocked command return to the test, and the return that
        // follows ends the chain of timers.
        list->KXButton2Click();
        return;
      }
    if (tries > 0) return CloseTheListOfFilingsWhenShown(tries - 1);
    ADD_FAILURE() << "no list of filings shown";
  });
}

TEST_F(ProtocolCommandsTest, TheFilingsWithIPodatelnaOpenInTheirList) {
  // Has to be started before the trigger, which does not return while the list is open.
  CloseTheListOfFilingsWhenShown(100);
  window->iPodatelna->setVisible(true);
  window->iPodatelna->trigger();
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ProtocolCommandsTest, TheProfileAndContextEditorsOpenOnceEach) {
  // Both menu items lead to the same editor, reached through the global WProfil.
  for (QAction* item : {window->EditProfile, window->BEditProfile}) {
    item->setVisible(true);
    item->trigger();
    ASSERT_NE(WProfil, nullptr);
  }
  TFProfil* manager = WProfil;
  EXPECT_EQ(manager->windowTitle(), QString::fromUtf8("Správa profilů - ADMIN MODE"));
  window->Editorkontextovchnabdek1->trigger();
  window->Editorkontextovchnabdek1->trigger();
  ASSERT_NE(WEditorKontextu, nullptr);
  EXPECT_TRUE(messages.Shown().empty());
  // The editors are deleted here by hand. WProfil is deleted through the copy in manager, so a
  // null global afterwards shows that the deletion itself reset it.
  delete WEditorKontextu;
  delete manager;
  EXPECT_EQ(WProfil, nullptr);
  EXPECT_EQ(WEditorKontextu, nullptr);
}

TEST_F(ProtocolCommandsTest, ThePackageImportOffersPackagesFromTheOpenFolder) {
  OptionGroup(ogAdresar)->SetString("Adresar open", dir.File("balicky").c_str());
  window->BHImport->trigger();
  // No path has been chosen yet, so the file dialog counts as cancelled; its request is still
  // recorded and shows what the user would have been offered.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_FALSE(requests[0].Save);
  EXPECT_EQ(Utf8Of(requests[0].Title), "Otevřít soubor");
  EXPECT_EQ(Utf8Of(requests[0].Folder), dir.File("balicky"));
  EXPECT_TRUE(requests[0].FileName.isEmpty());
  EXPECT_EQ(Utf8Of(requests[0].DefaultSuffix), "XDE");
  EXPECT_EQ(Utf8Of(requests[0].Filter), "Emailový balíček (*.xde)|*.xde|Všechny soubory (*.*)|*.*");
  EXPECT_TRUE(messages.Shown().empty()) << "a cancelled dialog ends the command";

  // A chosen package is examined in the import dialog, which the user closes.
  chosenPaths.push_back(dir.Write("balicky/Praha-BH2-17.xde", "zadny balicek"));
  std::string shownFile;
  // Queued before the trigger so that it runs while the import dialog is open. It notes the file
  // name shown, which is expected without its folder, and presses the button that closes the
  // dialog.
  QTimer::singleShot(0, [&shownFile] {
    for (QWidget* open : QApplication::topLevelWidgets())
      if (auto* import = qobject_cast<TFBHImportXDE*>(open); import && import->isVisible()) {
        shownFile = import->KXStringEdit6->text().toStdString();
        import->KXButton3->click();
      }
  });
  window->BHImport->trigger();
  EXPECT_EQ(shownFile, "Praha-BH2-17.xde");
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Načítaný xde soubor není platným XDE souborem."_cp);
}

TEST_F(ProtocolCommandsTest, TheConversionTestAndTheMethodLinkItem) {
  // The item must be hidden at this point, otherwise the key press below would not show that the
  // shortcut works without a visible menu item.
  ASSERT_FALSE(window->TestproMAC1->isVisible());
  window->activateWindow();
  // Shortcuts depend on the active window, so the key press waits until the window system has
  // really activated this one.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, "Testování převodů"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_ICONINFORMATION));
  EXPECT_EQ(messages.Shown()[0].text, ConversionTestText(64, 94)) << "the hidden item is reached by its keys";
  window->TestproMAC1->setVisible(true);
  window->TestproMAC1->trigger();
  EXPECT_EQ(messages.Shown().size(), 2u);

  window->Rozvazatmetody->setVisible(true);
  // The item is a toggle: it starts unchecked, and each trigger turns it over, first on and then
  // off again.
  EXPECT_FALSE(window->Rozvazatmetody->isChecked());
  window->Rozvazatmetody->trigger();
  EXPECT_TRUE(window->Rozvazatmetody->isChecked());
  window->Rozvazatmetody->trigger();
  EXPECT_FALSE(window->Rozvazatmetody->isChecked());
}

}  // namespace
