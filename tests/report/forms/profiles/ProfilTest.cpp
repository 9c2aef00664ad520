/*
 * Drives the profile manager window through its real buttons, tree and edits, and checks the
 * result in the window, in the engine's profile data in memory and in the files on disk. The
 * fixture writes the sample files through its engine base and opens the window on them; a test
 * then selects or pops up a tree node, triggers an action and compares. Modal prompts and message
 * boxes are answered by replies queued before the click that opens them. Tests call Load() when
 * they need to see what the files really hold, because the window and the engine share the same
 * profile data until then.
 */
#include "report/forms/profiles/Profil.h"

#include "report/forms/profiles/ProfilDotaz.h"
#include "tests/report/profiles/ProfileManagerFixture.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/text/WPRichText.h"
#include "tests/support/MessageSink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The manager open on the sample profile file, with the status bar's texts recorded.
class ProfilTest : public testing::Test, public ProfileEngineOnDisk {
 protected:
  ProfilTest() {
    // The hook is static and captures this fixture, so it is set before the window opens, to catch
    // its first texts, and cleared in the destructor before the fixture is gone.
    TFProfil::ShowStatusText = [this](const AnsiString& text) { status.push_back(text); };
    Open();
  }
  ~ProfilTest() override {
    // A test may already have closed the window; the QPointer is then null and the delete does
    // nothing. The members are still alive here, so texts sent while the window goes away have
    // somewhere to land.
    delete manager.data();
    TFProfil::ShowStatusText = nullptr;
    TFProfil::AskFindText = nullptr;
  }

  void Open() {
    manager = ShowProfil(engine, nullptr);
    // Lets the events posted while the window was being shown run before a test looks at it.
    QApplication::processEvents();
  }

  // Clicks the button and lets a closed window go.
  void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    // Qt carries out deleteLater() only from an event loop, and none runs between the steps of a
    // test. Without this flush a closed window would still exist and manager.isNull() would stay
    // false.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Answers the next name prompt with the text (null: "Zrušit").
  void AnswerPrompt(const char* text) {
    // Call this before the click that opens the prompt: the zero timer waits until the prompt's
    // own event loop runs, when WProfilDotaz exists. Only the pointer is captured, so the text
    // must live until then.
    QTimer::singleShot(0, [text] {
      ASSERT_NE(WProfilDotaz, nullptr);
      if (!text) return WProfilDotaz->KXButton2->click();
      WProfilDotaz->KXStringEdit1->setText(AnsiToQString(text));
      if (const char* shots = std::getenv("TAXARO_SHOTS")) WProfilDotaz->grab().save(QString(shots) + "/profil-dotaz.png");
      WProfilDotaz->KXButton1->click();
    });
  }

  std::vector<std::string> TreeTexts() const {
    std::vector<std::string> texts;
    for (int i = 0; i < manager->KXTreeView1->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* node = manager->KXTreeView1->topLevelItem(i);
      texts.push_back(QStringToAnsi(node->text(0)));
      // A variant's line carries its picture number, so a change of choice or lock shows up in the
      // text: at the start the chosen "Krátká" reads "  Krátká #2" and the unchosen "Podrobná"
      // beside it "  Podrobná #1".
      for (int j = 0; j < node->childCount(); ++j)
        texts.push_back("  " + QStringToAnsi(node->child(j)->text(0)) + " #" +
                        std::to_string(node->child(j)->data(0, TFProfil::kImageRole).toInt()));
    }
    return texts;
  }

  // Replaces the text of the node being edited in place and confirms it.
  void TypeIntoNode(const char* text) {
    // The tree creates this line edit only while a node is being edited, so an action that starts
    // editing must come first. Qt reads the plain char text as UTF-8, so callers pass ASCII names.
    auto* edit = manager->KXTreeView1->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The delegate commits in a queued call and lets the edit go afterwards.
    QApplication::processEvents();
    // Otherwise a second rename in the same test could find the previous edit, still waiting to be
    // deleted, instead of the new one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Calls the popup handler without a mouse. It sets which actions are visible, and an action
  // triggered afterwards works on this node, even if another one was current.
  void Popup(QTreeWidgetItem* node) { manager->KXTreeView1ContextPopup(node); }
  // Moving the current item is what makes the window store the variant being left and show the new
  // one. Selecting the item that is already current sends no signal and so stores nothing.
  void Select(std::int32_t variant) { manager->KXTreeView1->setCurrentItem(manager->VariantNode(variant)); }
  void SetVersion(const char* first, const char* second, const char* third) {
    // Filled from left to right, so that a reset of the later parts caused by an earlier one would
    // be overwritten and the three values end up as given.
    manager->KXIntEdit1->setText(first);
    manager->KXIntEdit2->setText(second);
    manager->KXIntEdit3->setText(third);
  }
  // Reads the engine's copy in memory, not the file, so it shows what leaving a variant stored
  // even before a save.
  std::string StoredText(std::int32_t variant) { return engine.Profiles().GetSouborProfilu()->Varianty[variant]->Text->Bytes(); }
  void Shoot(const char* name) {
    if (const char* shots = std::getenv("TAXARO_SHOTS")) manager->grab().save(QString(shots) + "/" + name + ".png");
  }

  MessageSink messages;
  std::vector<AnsiString> status;
  // Becomes null by itself when the window is destroyed, which is how the tests tell a closed
  // window from an open one.
  QPointer<TFProfil> manager;
};

TEST_F(ProfilTest, OpensOnTheFirstProfileWithTheTreeAndTheVersion) {
  EXPECT_EQ(WProfil, manager.data());
  EXPECT_EQ(manager->windowTitle(), AnsiToQString("Správa profilů - ADMIN MODE"_cp));
  EXPECT_EQ(manager->KXSelection1->count(), 2);
  EXPECT_EQ(manager->KXSelection1->currentText(), "Banka");
  EXPECT_EQ(engine.GetIdProfilu(), 7);
  for (QPushButton* button : {manager->KXButton1, manager->KXButton2, manager->KXButton3, manager->KXButton4})
    EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"Nemovitost (Podrobná)"_cp, "  Podrobná #4"_cp, "Úvod (Krátká)"_cp,
                                                   "  Krátká #2"_cp, "  Podrobná #1"_cp}));
  EXPECT_EQ(manager->KXIntEdit1->text(), "3");
  EXPECT_EQ(manager->KXIntEdit2->text(), "2");
  EXPECT_EQ(manager->KXIntEdit3->text(), "1");
  // This button discards changes and is enabled only while there are some, so the other tests use
  // it as the mark of unsaved changes.
  EXPECT_FALSE(manager->KXButton6->isEnabled());
  EXPECT_TRUE(manager->KXCheckBox1->isChecked());
  EXPECT_TRUE(manager->KXCheckBox2->isChecked());
  EXPECT_EQ(manager->RTFPositinLabel->text(), AnsiToQString("strana: 0 ř. 0 sl. 0"_cp));
  // A second call hands back the window already open instead of building another.
  EXPECT_EQ(ShowProfil(engine, nullptr), manager.data());
  Select(kPodrobnaNemovitost);
  Shoot("profil");
}

TEST_F(ProfilTest, AFileWithoutProfilesOffersOnlyNew) {
  // ShowProfil would return the existing window, so it has to go before Open() can build one from
  // the new files.
  delete manager.data();
  FileBytes empty;
  empty.Int(0x1000002).Text("1.0.0").Byte(0).Int(1).Int(0).Int(0).Text("Nemovitost");
  dir.Write("sysprof.dat", empty.Bytes());
  dir.Write("sysvar.rtf", "");
  // The engine still holds the sample until it reads the files again, so both are written first.
  Load();
  Open();
  EXPECT_EQ(manager->KXSelection1->currentIndex(), -1);
  EXPECT_TRUE(manager->KXButton1->isEnabled());
  for (QPushButton* button : {manager->KXButton2, manager->KXButton3, manager->KXButton4})
    EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(TreeTexts(), std::vector<std::string>{"Nemovitost"});
}

// Done when: the third part goes to 0 when the second becomes 7, and "Zapsat změny" on 2.3.4
// stores 2.3.5.
TEST_F(ProfilTest, TheVersionEditsResetTheLaterPartsAndASaveStoresTheRaisedVersion) {
  SetVersion("2", "3", "4");
  // With the old digit selected, the typed one replaces it: 2.3.4 becomes 2.7.0. Without the
  // selection the part would become a two-digit number.
  manager->KXIntEdit2->selectAll();
  QTest::keyClicks(manager->KXIntEdit2, "7");
  EXPECT_EQ(manager->KXIntEdit2->text(), "7");
  EXPECT_EQ(manager->KXIntEdit3->text(), "0");
  manager->KXIntEdit1->selectAll();
  // A new first part resets both parts after it, so the version is now 4.0.0.
  QTest::keyClicks(manager->KXIntEdit1, "4");
  EXPECT_EQ(manager->KXIntEdit2->text(), "0");
  EXPECT_EQ(manager->KXIntEdit3->text(), "0");

  SetVersion("2", "3", "4");
  Click(manager->KXButton5);
  EXPECT_EQ(StoredVersion(), "2.3.5");
  EXPECT_EQ(manager->KXIntEdit3->text(), "5");
  // The second save counts on from the 5 that the first one put into the edit, not from the 4
  // entered above.
  Click(manager->KXButton5);
  EXPECT_EQ(StoredVersion(), "2.3.6");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ProfilTest, AWrongVersionIsReportedAndNothingIsSaved) {
  // The whole file is compared, so even a raised version number alone would count as a write.
  const std::string before = ReadFileBytes(dir.File("sysprof.dat"));
  SetVersion("2", "tři"_cp, "4");
  Click(manager->KXButton5);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chybně zadané číslo verze dat."_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chybné číslo verze!"_cp);
  EXPECT_EQ(ReadFileBytes(dir.File("sysprof.dat")), before);
}

TEST_F(ProfilTest, TheMenuShowsTheItemsOfTheNodeUnderTheMouse) {
  struct Case {
    QTreeWidgetItem* node;
    std::vector<bool> shown;  // set variant, rename, new template, new variant, remove template, remove variant, lock
  };
  // The two variant rows differ only in the first flag: "Krátká" is already the choice and cannot
  // be set again. Removing a variant is offered in no row, because both variants are in use by a
  // profile.
  const Case cases[] = {
      {nullptr, {false, false, true, false, false, false, false}},
      {manager->TemplateNode(2), {false, true, true, true, true, false, true}},
      {manager->VariantNode(kPodrobnaUvod), {true, true, false, true, false, false, true}},
      {manager->VariantNode(kKratka), {false, true, false, true, false, false, true}},
  };
  for (const Case& c : cases) {
    Popup(c.node);
    // The order must follow the comment at Case::shown, since the vectors are compared by
    // position. An action's visibility is its own flag, so no menu has to be open.
    const std::vector<bool> shown{manager->NastavitVariantu->isVisible(), manager->Prejmenovat->isVisible(),
                                  manager->NovaSablona->isVisible(),      manager->NovaVarianta->isVisible(),
                                  manager->OdebratSablonu->isVisible(),   manager->OdebratVariantu->isVisible(),
                                  manager->LockEditing->isVisible()};
    EXPECT_EQ(shown, c.shown) << (c.node ? QStringToAnsi(c.node->text(0)) : "no node");
  }
}

TEST_F(ProfilTest, SettingAVariantChangesTheChoiceAndTheTemplatesText) {
  Popup(manager->VariantNode(kPodrobnaUvod));
  manager->NastavitVariantu->trigger();
  // The lines are indexed as in the opening test: 2 is the template "Úvod", 3 and 4 are its
  // variants. The two variants swap pictures 2 and 1, and the template's brackets name the new
  // choice.
  EXPECT_EQ(TreeTexts()[2], "Úvod (Podrobná)"_cp);
  EXPECT_EQ(TreeTexts()[3], "  Krátká #1"_cp);
  EXPECT_EQ(TreeTexts()[4], "  Podrobná #2"_cp);
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Profily[7]->Volby.at(2), kPodrobnaUvod);
  EXPECT_TRUE(manager->KXButton6->isEnabled());
}

// A variant only viewed keeps its stored text; one unlocked keeps what was typed into it.
TEST_F(ProfilTest, LeavingAVariantStoresTheEditorOnlyIntoOneThatMayChange) {
  Select(kKratka);
  EXPECT_TRUE(manager->KXRichText1->GetReadOnly());
  EXPECT_EQ(status.back(), "Zobrazená šablona: Úvod - Krátká [verze: 1]"_cp);
  Select(kPodrobnaUvod);
  // Equality with the sample's raw bytes shows that the editor's own RTF was not written back over
  // a read-only variant.
  EXPECT_EQ(StoredText(kKratka), SystemSample::kRtfKratka);

  Popup(manager->VariantNode(kKratka));
  // Unlocked while another variant is current, so the Select that follows is a real change of node
  // and loads the text as editable.
  manager->LockEditing->trigger();
  EXPECT_EQ(TreeTexts()[3], "  Krátká #11"_cp);
  Select(kKratka);
  EXPECT_FALSE(manager->KXRichText1->GetReadOnly());
  // Unlocking raised the variant's version from the 1 shown above to 2.
  EXPECT_EQ(status.back(), "Upravovaná šablona: Úvod - Krátká [verze: 2]"_cp);
  manager->KXRichText1->SetCPPosition(0);
  QTest::keyClicks(manager->KXRichText1->Internal(), "Novy ");
  EXPECT_TRUE(manager->KXButton6->isEnabled());
  Select(kPodrobnaUvod);
  // The editor writes the whole RTF anew, so the test looks for the typed word instead of
  // comparing the full text.
  EXPECT_NE(StoredText(kKratka).find("Novy"), std::string::npos) << StoredText(kKratka);
}

// A writable variant's typing is kept as an unlocked one's is.
TEST_F(ProfilTest, AWritableVariantKeepsWhatWasTyped) {
  Select(kPodrobnaNemovitost);
  EXPECT_FALSE(manager->KXRichText1->GetReadOnly());
  manager->KXRichText1->SetCPPosition(0);
  QTest::keyClicks(manager->KXRichText1->Internal(), "Doplnek ");
  Select(kKratka);
  EXPECT_NE(StoredText(kPodrobnaNemovitost).find("Doplnek"), std::string::npos);
}

TEST_F(ProfilTest, NewCopiedRenamedAndDeletedProfilesGoThroughThePrompt) {
  AnswerPrompt("Hypotéka"_cp);
  Click(manager->KXButton1);
  EXPECT_EQ(manager->KXSelection1->currentText(), AnsiToQString("Hypotéka"_cp));
  EXPECT_EQ(WProfilDotaz->Label1->text(), AnsiToQString("Zadejte jméno nového profilu:"_cp));
  EXPECT_TRUE(manager->KXButton6->isEnabled());

  AnswerPrompt("Hypotéka 2"_cp);
  Click(manager->KXButton2);
  EXPECT_EQ(manager->KXSelection1->currentText(), AnsiToQString("Hypotéka 2"_cp));
  EXPECT_EQ(WProfilDotaz->Label1->text(), AnsiToQString("Zadejte nové jméno pro profil 'Hypotéka':"_cp));

  AnswerPrompt(nullptr);
  Click(manager->KXButton4);
  // The count goes from 2 to 3 with the new profile, stays 3 through the renaming and the
  // cancelled prompt, and returns to 2 after the deletion below.
  EXPECT_EQ(manager->KXSelection1->count(), 3);

  messages.Answer(IDOK);
  Click(manager->KXButton3);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chcete skutečně odstranit profil 'Hypotéka 2'?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Dotaz");
  EXPECT_EQ(manager->KXSelection1->count(), 2);
  EXPECT_EQ(manager->KXSelection1->currentText(), "Banka");
}

// Every variant of the sample is some profile's choice; a new one is none.
TEST_F(ProfilTest, ANewVariantIsEditedInPlaceAndRemovingItSelectsItsTemplate) {
  Popup(manager->TemplateNode(2));
  manager->NovaVarianta->trigger();
  QTreeWidgetItem* node = manager->KXTreeView1->currentItem();
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->parent(), manager->TemplateNode(2));
  // The engine gives out the id, so it is read from the node. It is also the only handle left
  // after the removal, when node no longer points to a live item.
  const std::int32_t id = node->data(0, TFProfil::kIdRole).toInt();
  EXPECT_EQ(node->text(0), "");
  EXPECT_FALSE(manager->KXRichText1->GetReadOnly());
  TypeIntoNode("Nova");
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Varianty[id]->Nazev, "Nova");
  EXPECT_EQ(node->text(0), "Nova");

  Popup(node);
  ASSERT_TRUE(manager->OdebratVariantu->isVisible());
  manager->OdebratVariantu->trigger();
  EXPECT_EQ(manager->VariantNode(id), nullptr);
  EXPECT_EQ(manager->KXTreeView1->currentItem(), manager->TemplateNode(2));
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Varianty[id], nullptr);
}

// A template's name is edited in place only through "Přejmenovat", and a name another template
// has is refused.
TEST_F(ProfilTest, RenamingATemplateShowsItsBareNameAndRefusesATakenOne) {
  QTreeWidgetItem* node = manager->TemplateNode(2);
  Popup(node);
  manager->Prejmenovat->trigger();
  // Outside editing the node reads "Úvod (Krátká)". The bracketed choice is taken off for the edit
  // so that it cannot become part of the name.
  EXPECT_EQ(node->text(0), AnsiToQString("Úvod"_cp));
  // "Nemovitost" is the sample's other template, so the name is refused and the old text returns
  // with its brackets.
  TypeIntoNode("Nemovitost");
  EXPECT_EQ(node->text(0), AnsiToQString("Úvod (Krátká)"_cp));
  // The flag is set just for the edit; left on, a plain double click could open the name again.
  EXPECT_FALSE(node->flags().testFlag(Qt::ItemIsEditable));

  Popup(node);
  manager->Prejmenovat->trigger();
  TypeIntoNode("Zaver");
  EXPECT_EQ(node->text(0), AnsiToQString("Zaver (Krátká)"_cp));
  EXPECT_TRUE(manager->KXButton6->isEnabled());
}

TEST_F(ProfilTest, DiscardingChangesReadsTheFileAgain) {
  Popup(manager->VariantNode(kPodrobnaUvod));
  manager->NastavitVariantu->trigger();
  // Makes a node other than the changed template current, so the reload has to rebuild the tree
  // while a variant is being shown.
  Select(kPodrobnaUvod);
  Click(manager->KXButton6);
  EXPECT_FALSE(manager->KXButton6->isEnabled());
  EXPECT_EQ(TreeTexts()[2], "Úvod (Krátká)"_cp);
  EXPECT_EQ(manager->KXSelection1->currentText(), "Banka");
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Profily[7]->Volby.at(2), kKratka);
}

TEST_F(ProfilTest, ClosingWithChangesAsksAndCancelKeepsTheWindow) {
  Popup(manager->VariantNode(kPodrobnaUvod));
  manager->NastavitVariantu->trigger();
  // The answer is queued before the click because the question is modal and Click returns only
  // after it is answered.
  messages.Answer(IDCANCEL);
  Click(manager->KXButton7);
  ASSERT_FALSE(manager.isNull());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Data Editoru profilů nejsou uloženy - Uložit?"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění - dotaz"_cp);
  EXPECT_TRUE(manager->KXButton6->isEnabled());
}

// What was not saved must not stay in the engine, where the next report would use it.
TEST_F(ProfilTest, ClosingWithoutSavingKeepsTheChangesInTheEngineOnly) {
  const auto stored = StoredVersion();
  Popup(manager->VariantNode(kPodrobnaUvod));
  manager->NastavitVariantu->trigger();
  messages.Answer(IDNO);
  Click(manager->KXButton7);
  EXPECT_TRUE(manager.isNull());
  EXPECT_EQ(WProfil, nullptr);
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Profily[7]->Volby.at(2), kPodrobnaUvod) << "not reloaded";
  EXPECT_EQ(StoredVersion(), stored) << "nothing written";
  Load();
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Profily[7]->Volby.at(2), kKratka);
}

TEST_F(ProfilTest, ClosingWithYesSavesFirst) {
  Popup(manager->VariantNode(kPodrobnaUvod));
  manager->NastavitVariantu->trigger();
  messages.Answer(IDYES);
  Click(manager->KXButton7);
  EXPECT_TRUE(manager.isNull());
  EXPECT_EQ(StoredVersion(), "3.2.2");
  // Reading the files again proves the choice reached the disk; the engine's memory would show it
  // even without a save.
  Load();
  EXPECT_EQ(engine.Profiles().GetSouborProfilu()->Profily[7]->Volby.at(2), kPodrobnaUvod);
}

// The system templates lie in the program folder, which an installed program may not write.
TEST_F(ProfilTest, ASaveThatFailsIsReportedAndKeepsTheChangeMark) {
  Popup(manager->VariantNode(kPodrobnaUvod));
  manager->NastavitVariantu->trigger();
  // Blocked only after the change is made, so that the failure strikes the save started by the
  // closing question.
  BlockSystemVariantFile();
  messages.Answer(IDYES);
  Click(manager->KXButton7);
  ASSERT_FALSE(manager.isNull());
  // Message 0 is the question about saving, message 1 the error. The window stays open and the
  // version stays 3.2.1, not the 3.2.2 a successful save would give.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[1].caption, "Chyba");
  EXPECT_TRUE(manager->KXButton6->isEnabled());
  EXPECT_EQ(manager->KXIntEdit3->text(), "1");
}

TEST_F(ProfilTest, DestroyingTheWindowClearsItsPointer) {
  delete manager.data();
  EXPECT_EQ(WProfil, nullptr);
}

TEST_F(ProfilTest, TheSearchGoesThroughTheVariantsInTreeOrder) {
  // Takes the place of the search dialog: true with a text starts the search, false, as further
  // down, means it was cancelled and the current node must stay.
  TFProfil::AskFindText = [](AnsiString& text) {
    text = "PODROB";
    return true;
  };
  // Only "Podrobná" of "Úvod" holds the word.
  Click(manager->FindButton);
  EXPECT_EQ(manager->KXTreeView1->currentItem(), manager->VariantNode(kPodrobnaUvod));
  // The hit is left selected, and "PODROB" has 6 letters.
  EXPECT_EQ(manager->KXRichText1->SelLength(), 6);
  Click(manager->FindNextButton);
  EXPECT_TRUE(messages.Shown().empty()) << "no further hit says nothing";
  EXPECT_EQ(manager->KXTreeView1->currentItem(), manager->VariantNode(kPodrobnaUvod));

  TFProfil::AskFindText = [](AnsiString&) { return false; };
  Select(kKratka);
  Click(manager->FindButton);
  EXPECT_EQ(manager->KXTreeView1->currentItem(), manager->VariantNode(kKratka));
}

TEST_F(ProfilTest, ShadingPageBreaksAndPicturesChangeOnlyAnEditableVariant) {
  // "Krátká" is locked, so none of the three clicks below may touch the text or mark a change.
  Select(kKratka);
  Click(manager->BankButtons[0]);
  Click(manager->PageBreakButton);
  Click(manager->CreatePicture);
  EXPECT_EQ(manager->KXRichText1->Model().Document().Body.First()->Attr.Color, 0);
  EXPECT_FALSE(manager->KXButton6->isEnabled());

  Select(kPodrobnaNemovitost);
  Click(manager->BankButtons[0]);
  Click(manager->PageBreakButton);
  const TParAttr& attr = manager->KXRichText1->Model().Document().Body.First()->Attr;
  // A paragraph stores a number into the document's colour table, not the colour itself, so it is
  // translated before comparing.
  EXPECT_EQ(manager->KXRichText1->Model().Header().NrToColor(attr.Color), 0xB4000Au);
  EXPECT_TRUE(attr.Has(paprNewPage));
  EXPECT_TRUE(manager->KXButton6->isEnabled());

  manager->KXRichText1->SetCPPosition(0);
  Click(manager->CreatePicture);
  // The placeholder takes up one character, here the one at position 0, and the reference buttons
  // work on the selection.
  manager->KXRichText1->SetSelection(0, 1);
  manager->KXStringEdit1->setText("foto");
  Click(manager->SetPictureReference);
  // Emptied so that "foto" can only come back from the placeholder.
  manager->KXStringEdit1->clear();
  manager->KXRichText1->SetSelection(0, 1);
  Click(manager->GetPictureReference);
  EXPECT_EQ(manager->KXStringEdit1->text(), "foto");
  Shoot("profil-nastroje");
}

}  // namespace
