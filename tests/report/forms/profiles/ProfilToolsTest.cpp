/*
 * Exercises the manager's text tools, such as styles, marking, page fields, placeholders and white
 * shading, on a short text whose character positions are known. The fixture replaces the text of
 * every variant in the engine's memory and installs two paragraph styles before it opens the
 * window. The tests then place the caret or selection, click a tool and read the result from the
 * editor's model or, after moving to another variant, from the stored text. The last test covers
 * the name prompt alone.
 */
#include "report/forms/profiles/Profil.h"

#include "report/forms/profiles/ProfilDotaz.h"
#include "tests/report/profiles/ProfileManagerFixture.h"

#include "framework/editor/KXRichText.h"
#include "framework/editor/KXRichTextInternal.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPObject.h"
#include "platform/wp/model/WPParagraph.h"
#include "platform/wp/styles/WPStyleCollection.h"
#include "platform/wp/text/WPRichText.h"
#include "tests/support/MessageSink.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// RTF gives shading in hundredths of a per cent, so 10000 is 100 and 5000 is 50; cbpat1 picks the
// white entry of the colour table. The first paragraph "abc def" takes positions 0 to 6 and its
// end position 7, so the second starts at 8.
constexpr const char* kThreeParagraphs =
    "{\\rtf1\\ansi\\ansicpg1250{\\colortbl;\\red255\\green255\\blue255;}"
    "\\pard\\cbpat1\\shading10000 abc def\\par"
    "\\pard druhy\\par"
    "\\pard\\cbpat1\\shading5000 treti\\par}";

// The manager open with the program's paragraph styles "Nadpis" and "Poznamka", and every
// variant's text three paragraphs, the first shaded white at 100 per cent and the third at 50.
class ProfilToolsTest : public testing::Test, public ProfileEngineOnDisk {
 protected:
  ProfilToolsTest() {
    styles.AppendFromText(
        "[WPTOOLS-STYLES]\r\n"
        "[Nadpis]\r\nFont=Times New Roman\r\nSize=16\r\nBold=1\r\n"
        "[Poznamka]\r\nItalic=1\r\n");
    // A static pointer to a member of this fixture: it is set before the window opens, so that the
    // style list is filled, and cleared once the window is gone.
    TKXRichText::GlobalStyleCollection = &styles;
    for (const auto& varianta : engine.Profiles().GetSouborProfilu()->Varianty) {
      // A fresh stream, so that nothing of a longer sample text remains behind the new one.
      varianta->Text = std::make_unique<TMemoryStream>();
      varianta->Text->WriteBuffer(kThreeParagraphs, std::strlen(kThreeParagraphs));
    }
    manager = ShowProfil(engine, nullptr);
    QApplication::processEvents();
  }
  ~ProfilToolsTest() override {
    delete manager.data();
    TKXRichText::GlobalStyleCollection = nullptr;
  }

  TKXRichText& Editor() { return *manager->KXRichText1; }
  void Select(std::int32_t variant) { manager->KXTreeView1->setCurrentItem(manager->VariantNode(variant)); }
  std::string StoredText(std::int32_t variant) {
    return engine.Profiles().GetSouborProfilu()->Varianty[variant]->Text->Bytes();
  }
  bool MarkedAt(int position) {
    // Asking moves the selection, so a test must place the caret again before it types or clicks.
    Editor().SetSelection(position, 1);
    return Editor().HasStyleAtCP(afsHidden);
  }

  TWPStyleCollection styles;
  MessageSink messages;
  QPointer<TFProfil> manager;
};

TEST_F(ProfilToolsTest, AClickedStyleShapesTheParagraphAndTheCaretMovesOn) {
  ASSERT_EQ(manager->KXListView1->count(), 2);
  Select(kPodrobnaNemovitost);
  Editor().SetCPPosition(1);
  manager->KXListView1Click(manager->KXListView1->item(0));
  // The caret went from 1, inside "abc def", past its 7 letters and the paragraph end.
  EXPECT_EQ(Editor().GetCPPosition(), 8) << "the start of the next paragraph";
  TWPRichText& model = Editor().Model();
  EXPECT_EQ(model.GetStyleNameForNr(model.Document().Body.First()->Attr.Style), "Nadpis");

  // The paragraph at the caret gives its style to those without one.
  Editor().SetCPPosition(1);
  QTest::mouseClick(manager->StyleButton, Qt::LeftButton);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Hotovo");
  TWPRichText& styled = Editor().Model();
  EXPECT_EQ(styled.GetStyleNameForNr(styled.Document().Body.First()->Next()->Attr.Style), "Nadpis");
  EXPECT_TRUE(manager->KXButton6->isEnabled());
  if (const char* shots = std::getenv("TAXARO_SHOTS")) manager->grab().save(QString(shots) + "/profil-styly.png");
}

TEST_F(ProfilToolsTest, TypingRightAfterACommandExtendsIt) {
  Select(kPodrobnaNemovitost);
  // Covers "abc", positions 0 to 2; position 4, the "d", must stay unmarked.
  Editor().SetSelection(0, 3);
  QTest::mouseClick(manager->HideButton, Qt::LeftButton);
  EXPECT_TRUE(MarkedAt(0));
  EXPECT_TRUE(MarkedAt(2));
  EXPECT_FALSE(MarkedAt(4));

  Editor().SetCPPosition(3);
  QTest::keyClicks(Editor().Internal(), "X");
  // The X typed behind the marked "c" takes over its marking, giving "abcX def".
  EXPECT_TRUE(MarkedAt(3));
  // With the X the paragraph has 8 letters, so 8 is its end. The Y follows the unmarked "f" and
  // stays unmarked.
  Editor().SetCPPosition(8);
  QTest::keyClicks(Editor().Internal(), "Y");
  EXPECT_FALSE(MarkedAt(8));

  Editor().SetSelection(1, 1);
  QTest::mouseClick(manager->UnHideButton, Qt::LeftButton);
  EXPECT_FALSE(MarkedAt(1));
  EXPECT_TRUE(MarkedAt(0));
}

TEST_F(ProfilToolsTest, PageFieldsGoOnlyIntoAnEditableVariant) {
  Select(kKratka);
  QTest::mouseClick(manager->KXButton9, Qt::LeftButton);
  EXPECT_EQ(Editor().GetRtfText().find("NUMPAGES"), std::string::npos);
  Select(kPodrobnaNemovitost);
  Editor().SetCPPosition(0);
  QTest::mouseClick(manager->KXButton9, Qt::LeftButton);
  QTest::mouseClick(manager->KXButton10, Qt::LeftButton);
  const AnsiString rtf = Editor().GetRtfText();
  EXPECT_NE(rtf.find("NUMPAGES"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("PAGE"), std::string::npos);
  // Leaving the variant is what writes the editor's text into the engine.
  Select(kKratka);
  EXPECT_NE(StoredText(kPodrobnaNemovitost).find("NUMPAGES"), std::string::npos);
}

TEST_F(ProfilToolsTest, APlaceholdersSizeIsReadAndSetInCentimetres) {
  Select(kPodrobnaNemovitost);
  Editor().SetCPPosition(0);
  QTest::mouseClick(manager->CreatePicture, Qt::LeftButton);
  Editor().SetSelection(0, 1);
  // A decimal comma is accepted on input, while the size is shown again with a point and two
  // decimals.
  manager->KXDoubleEdit1->setText("3,5");
  manager->KXDoubleEdit2->setText("4");
  QTest::mouseClick(manager->KXButton14, Qt::LeftButton);
  // Emptied so that the values checked next must come from the placeholder itself.
  manager->KXDoubleEdit1->clear();
  manager->KXDoubleEdit2->clear();
  Editor().SetSelection(0, 1);
  QTest::mouseClick(manager->KXButton13, Qt::LeftButton);
  EXPECT_EQ(manager->KXDoubleEdit1->text(), "3.50");
  EXPECT_EQ(manager->KXDoubleEdit2->text(), "4.00");

  manager->KXDoubleEdit1->setText("velky");
  Editor().SetSelection(0, 1);
  QTest::mouseClick(manager->KXButton14, Qt::LeftButton);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Chybně zadané rozměry obrázku"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Chyba");
  Editor().SetSelection(0, 1);
  QTest::mouseClick(manager->KXButton13, Qt::LeftButton);
  // The refused input changed nothing: the placeholder still has the 3.5 cm set before.
  EXPECT_EQ(manager->KXDoubleEdit1->text(), "3.50");
}

TEST_F(ProfilToolsTest, RepairingTheTagMakesAnObjectAPlaceholder) {
  Select(kPodrobnaNemovitost);
  Editor().SetCPPosition(0);
  QTest::mouseClick(manager->CreatePicture, Qt::LeftButton);
  TWPRichText& model = Editor().Model();
  // The prepared text holds no objects, so the first one is the placeholder just created.
  TWPObject* picture = model.Document().Objects().begin()->second.get();
  // Without its tag the object no longer counts as a placeholder, so its reference cannot be read
  // and "nic" stays in the edit.
  picture->Tag = 0;
  Editor().Refresh();
  Editor().SetSelection(0, 1);
  manager->KXStringEdit1->setText("nic");
  QTest::mouseClick(manager->GetPictureReference, Qt::LeftButton);
  EXPECT_EQ(manager->KXStringEdit1->text(), "nic") << "no placeholder, nothing shown";
  QTest::mouseClick(manager->KXButton11, Qt::LeftButton);
  EXPECT_EQ(Editor().Model().Document().Objects().begin()->second->Tag, kPlaceholderTag);
}

TEST_F(ProfilToolsTest, ShiftWhiteClearsWhiteShadingInEveryVariant) {
  manager->WhiteButtonClick(true);
  for (std::int32_t variant : {kKratka, kPodrobnaNemovitost, kPodrobnaUvod}) {
    // The tool reaches all three variants without selecting them, and those it changes end up
    // unlocked.
    EXPECT_TRUE(manager->Manager().IsUnlocked(variant)) << variant;
    TWPRichText stored;
    TMemoryStream text;
    text.LoadFromStream(*engine.Profiles().GetSouborProfilu()->Varianty[variant]->Text);
    stored.LoadFromStream(text);
    const TParagraph* first = stored.Document().Body.First();
    EXPECT_EQ(first->Attr.Shading, 0) << variant;
    // White at 50 per cent is kept; only the full white of the first paragraph is cleared.
    EXPECT_EQ(first->Next()->Next()->Attr.Shading, 50) << variant;
  }
  EXPECT_TRUE(manager->KXButton6->isEnabled());
}

TEST_F(ProfilToolsTest, ANewVariantGetsTheReportPage) {
  manager->KXTreeView1ContextPopup(manager->TemplateNode(1));
  manager->NovaVarianta->trigger();
  const std::int32_t id = manager->KXTreeView1->currentItem()->data(0, TFProfil::kIdRole).toInt();
  // Moves away so that the new variant's text is stored; its id was read before, while it was
  // still current.
  Select(kKratka);
  const std::string stored = StoredText(id);
  // RTF margins are in twips, about 567 to a centimetre: 1417 is 2.5 cm and 1134 is 2 cm.
  for (const char* margin : {"\\margl1417", "\\margr1134", "\\margt1417", "\\margb1417"})
    EXPECT_NE(stored.find(margin), std::string::npos) << margin << " in " << stored;
}

TEST(ProfilDotazTest, ThePromptGoneWhileShownAnswersCancel) {
  AnsiString name = "beze změny"_cp;
  // Runs inside the prompt's own event loop, so Ask has to return after its window is gone,
  // without touching the name.
  QTimer::singleShot(0, [] { delete WProfilDotaz; });
  EXPECT_EQ(ProfilDotaz().Ask("Zadejte jméno nového profilu:"_cp, name), TFProfilDotaz::kCancel);
  EXPECT_EQ(WProfilDotaz, nullptr);
  EXPECT_EQ(name, "beze změny"_cp);
}

}  // namespace
