/*
 * Checks paragraph tags from the file that names them to the paragraphs that carry them. The file
 * reader and writer are tested on exact bytes, with damaged files giving an empty list. The editor
 * tests then build the tag menu, which loads the list, trigger its entries and read the tag
 * numbers back from the Qt text blocks. The tag list, file name, loaded flag and name prompt are
 * static and shared by all editors, so the fixture resets them around each test, and the list is
 * saved when the last editor goes.
 */
#include "RichTextTesting.h"

#include "TempDir.h"
#include "framework/editor/dialogs/MParTagProp.h"
#include "framework/editor/styles/ParTagFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/view/WPQtDocument.h"
#include "Shots.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QMimeData>
#include <QClipboard>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Writes the number low byte first on any machine: 7 becomes 07 00 00 00. The unsigned copy keeps
// the shifts well defined for negative values, so -3 becomes FD FF FF FF.
std::string Int(std::int32_t value) {
  const auto bits = std::uint32_t(value);
  return {char(bits), char(bits >> 8), char(bits >> 16), char(bits >> 24)};
}

// A record is the tag, the length of the name in bytes and the name without a terminator: tag 7
// with "Popis" takes 4 + 4 + 5 = 13 bytes.
std::string Record(std::int32_t tag, const std::string& name) { return Int(tag) + Int(std::int32_t(name.size())) + name; }

std::string TagsFile(const std::vector<std::string>& records) {
  std::string bytes = "Taxaro - Paragraph Tags File" + Int(std::int32_t(records.size()));
  for (const std::string& record : records) bytes += record;
  return bytes;
}

TEST(ParTagFileTest, ReadsTheRecordsAndWritesTheSameBytes) {
  // A negative tag and an empty name are valid and have to survive the round trip.
  const std::string bytes = TagsFile({Record(1, "Úvod"_cp), Record(7, "Závěr"_cp), Record(-3, "")});
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), bytes.size());
  stream.SetPosition(0);
  const std::vector<TParTagDesc> tags = partags::ReadParTags(stream);
  EXPECT_EQ(tags, (std::vector<TParTagDesc>{{1, "Úvod"_cp}, {7, "Závěr"_cp}, {-3, ""}}));
  TMemoryStream written;
  partags::WriteParTags(written, tags);
  EXPECT_EQ(written.Bytes(), bytes);
}

TEST(ParTagFileTest, ADamagedFileGivesNoTags) {
  const std::string header = "Taxaro - Paragraph Tags File";
  // The cases are an empty file, a cut header, a count without records, a count of two with one
  // record, a negative count, a negative name length, a name of 512 bytes that is refused although
  // it is all there, a name shorter than its length says, and a huge count. Even where a first
  // record is readable, the whole file gives no tags.
  const std::vector<std::string> damaged = {
      "",
      header.substr(0, 20),
      header + Int(1),
      header + Int(2) + Record(1, "a"),
      header + Int(-1),
      header + Int(1) + Int(1) + Int(-5),
      header + Int(1) + Int(1) + Int(512) + std::string(512, 'x'),
      header + Int(1) + Int(1) + Int(10) + "short",
      header + Int(0x7FFFFFFF) + Record(1, "a"),
  };
  TempDir dir;
  for (const std::string& bytes : damaged) {
    const std::string path = dir.Write("partags.dat", bytes);
    EXPECT_TRUE(partags::LoadParTagsFile(path).empty()) << bytes.size();
  }
  EXPECT_TRUE(partags::LoadParTagsFile(dir.File("missing.dat")).empty());
}

// The old file stays whole when the new one cannot be written.
TEST(ParTagFileTest, AFailedSaveLeavesTheOldFile) {
  TempDir dir;
  const std::string old = TagsFile({Record(1, "a")});
  const std::string path = dir.Write("partags.dat", old);
  // Only the directory is made read-only, and a plain overwrite of the existing file would still
  // succeed. The save is expected to fail because it needs to create a new entry there.
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
  const bool saved = partags::SaveParTagsFile(path, {{2, "b"}});
  ::chmod(dir.Path().c_str(), 0755);
  // Root ignores the permission bits, so the failure is expected only of other users; the old
  // bytes are checked whenever the save did fail.
  if (::geteuid() != 0) EXPECT_FALSE(saved);
  if (!saved) EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_TRUE(partags::SaveParTagsFile(path, {{2, "b"}}));
  EXPECT_EQ(ReadFileBytes(path), TagsFile({Record(2, "b")}));
}

class ParTagsTest : public ::testing::Test {
 protected:
  ParTagsTest() {
    TKXRichText::ParTagsFileName = dir_.File("partags.dat");
    TKXRichText::ParTagPopupItemsDesc.clear();
    TKXRichText::desc_created = false;
  }
  // This body runs before the members are destroyed, so when f takes down its editors the loaded
  // flag is already off and the save that goes with the last editor writes nothing.
  ~ParTagsTest() override {
    TKXRichText::ParTagsFileName.clear();
    TKXRichText::ParTagPopupItemsDesc.clear();
    TKXRichText::desc_created = false;
    TKXRichText::AskNewTagName = askNewTagName_;
  }

  // The program's own way of asking, put back after each test.
  std::function<bool(AnsiString&)> askNewTagName_ = TKXRichText::AskNewTagName;

  // A block without the property gives an invalid variant, which reads as 0, so 0 stands for an
  // untagged paragraph.
  static std::int32_t TagOfBlock(TKXRichText* editor, int block) {
    return editor->Internal()->document()->findBlockByNumber(block).blockFormat().property(wp::kTagProperty).toInt();
  }

  static std::vector<std::string> Captions(QMenu* menu) {
    std::vector<std::string> captions;
    for (QAction* action : menu->actions()) captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return captions;
  }

  TempDir dir_;
  RichTextFixture f;
};

TEST_F(ParTagsTest, TheMenuListsTheTagsOfTheFileAndTagsTheActiveParagraph) {
  dir_.Write("partags.dat", TagsFile({Record(2, "Úvod"_cp), Record(7, "Popis"), Record(3, "Závěr"_cp)}));
  TKXRichText* editor = f.Make("Text");
  f.Show();
  editor->SetRtfText(RtfOf("První\r\nDruhý"_cp));
  // Position 8 is in the second paragraph, which starts at 6, so block 1 has to receive the tag
  // and block 0 must stay at 0.
  editor->SetCPPosition(8);
  std::unique_ptr<QMenu> menu(editor->GetParTagPopupItems(f.form));
  EXPECT_EQ(menu->title().toStdString(), "Značky");
  // The entries keep the order of the file, 2, 7, 3, and are not sorted by number. Index 3 is the
  // entry for no tag and the last one asks for a new tag.
  EXPECT_EQ(Captions(menu.get()),
            (std::vector<std::string>{"Úvod", "Popis", "Závěr", "<žádná značka>", "-", "Nová značka..."}));
  EXPECT_TRUE(menu->actions()[3]->isChecked());
  menu->adjustSize();
  EXPECT_TRUE(SaveShot(menu->grab(), "taxaro_editor_tagmenu.png"));
  // Entry 1 sets tag 7, the number from the file and not the place in the menu.
  menu->actions()[1]->trigger();
  EXPECT_EQ(TagOfBlock(editor, 1), 7);
  EXPECT_EQ(TagOfBlock(editor, 0), 0);

  // The menu is built afresh because its check mark is set from the active paragraph at the time
  // of building.
  menu.reset(editor->GetParTagPopupItems(f.form));
  EXPECT_TRUE(menu->actions()[1]->isChecked());
  EXPECT_FALSE(menu->actions()[3]->isChecked());
  menu->actions()[3]->trigger();
  EXPECT_EQ(TagOfBlock(editor, 1), 0);
}

TEST_F(ParTagsTest, ANewTagTakesTheNextNumberAndIsSavedWithTheLastEditor) {
  EXPECT_EQ(TKXRichText::getNewParTag(), 1);
  dir_.Write("partags.dat", TagsFile({Record(2, "a"), Record(7, "b")}));
  {
    RichTextFixture local;
    TKXRichText* editor = local.Make("Text");
    local.Show();
    TKXRichText::AskNewTagName = [](AnsiString& name) {
      name = "Nová"_cp;
      return true;
    };
    std::unique_ptr<QMenu> menu(editor->GetParTagPopupItems(local.form));
    // The next number is one above the highest, 7 + 1 = 8, and not the count of tags plus one.
    // With an empty list it is 1, as checked at the start.
    EXPECT_EQ(TKXRichText::getNewParTag(), 8);
    menu->actions().back()->trigger();
    EXPECT_EQ(TagOfBlock(editor, 0), 8);
    // A refused prompt must add no tag, so the list stays at the two from the file and the one
    // added before.
    TKXRichText::AskNewTagName = [](AnsiString&) { return false; };
    menu->actions().back()->trigger();
    EXPECT_EQ(TKXRichText::ParTagPopupItemsDesc.size(), 3u);
    // f's form still holds no editor: destroying this one leaves none alive.
  }
  EXPECT_EQ(ReadFileBytes(dir_.File("partags.dat")), TagsFile({Record(2, "a"), Record(7, "b"), Record(8, "Nová"_cp)}));
}

TEST_F(ParTagsTest, NoFileIsWrittenInARunThatNeverBuiltTheMenu) {
  TKXRichText::ParTagPopupItemsDesc = {{1, "a"}};
  TKXRichText::SaveParTags();
  EXPECT_EQ(ReadFileBytes(dir_.File("partags.dat")), "");
}

TEST_F(ParTagsTest, PastedAndNewParagraphsCarryNoTag) {
  TKXRichText* editor = f.Make("Text");
  f.Show();
  RichTextFixture::Focus(editor);
  editor->SetRtfText(RtfOf("První"_cp));
  editor->ParTagPopupItemsClick(5);
  editor->SetCPPosition(5);
  // Qt gives a new block the format of the one it was split from, so without the editor's own care
  // the new paragraph would inherit tag 5.
  QTest::keyClick(editor->Internal(), Qt::Key_Return);
  QTest::keyClicks(editor->Internal(), "dalsi");
  EXPECT_EQ(TagOfBlock(editor, 0), 5);
  EXPECT_EQ(TagOfBlock(editor, 1), 0);

  // A paste into the tagged paragraph leaves it its tag; the paragraphs it brings have none.
  editor->SetCPPosition(2);
  auto* data = new QMimeData;
  data->setHtml(QStringLiteral("<p>a</p><p>b</p>"));
  QApplication::clipboard()->setMimeData(data);
  editor->PasteFromClipboard();
  const QTextDocument* document = editor->Internal()->document();
  // The two paragraphs typed so far and at least one from the paste; this keeps the loop below
  // from passing without having looked at a pasted block.
  ASSERT_GE(document->blockCount(), 3);
  EXPECT_EQ(TagOfBlock(editor, 0), 5);
  for (int block = 1; block < document->blockCount(); ++block) EXPECT_EQ(TagOfBlock(editor, block), 0) << block;
}

TEST_F(ParTagsTest, TaggedParagraphsOfAnotherEditorAreCopiedAfterTheSameTag) {
  TKXRichText* target = f.Make("");
  TKXRichText* source = f.Make("");
  f.Show();
  source->SetRtfText(RtfOf("Hlava\r\nJedna\r\nDva\r\nKonec\r\nTri"_cp));
  TParagraph* p = source->Model().Document().Body.First();
  p->Attr.Tag = 4;
  // Three steps from "Hlava" lead to "Konec". The tags are set in the model, so Refresh has to
  // follow before the editors are used.
  p->Next()->Next()->Next()->Attr.Tag = 9;
  source->Refresh();
  target->SetRtfText(RtfOf("Nadpis\r\nstare\r\nZaver\r\nx"_cp));
  TParagraph* t = target->Model().Document().Body.First();
  t->Attr.Tag = 4;
  t->Next()->Next()->Attr.Tag = 9;
  target->Refresh();

  // Tagged paragraphs are anchors: the target keeps its own "Nadpis" and "Zaver", and what follows
  // each is replaced by what follows the same tag in the source. "stare" gives way to "Jedna" and
  // "Dva" after tag 4, and "x" to "Tri" after tag 9.
  target->GetTaggedParsFrom(source);
  EXPECT_EQ(target->GetPlainText(), "Nadpis\r\nJedna\r\nDva\r\nZaver\r\nTri"_cp);
  EXPECT_EQ(TagOfBlock(target, 0), 4);
  EXPECT_EQ(TagOfBlock(target, 1), 0);
  EXPECT_EQ(TagOfBlock(target, 2), 0);
  EXPECT_EQ(TagOfBlock(target, 3), 9);
}

// "Nová značka..." asks for the name with the program's tag-name form, not a generic box.
TEST_F(ParTagsTest, ANewTagsNameIsAskedForWithTheTagNameForm) {
  RichTextFixture local;
  TKXRichText* editor = local.Make("Text");
  local.Show();
  std::unique_ptr<QMenu> menu(editor->GetParTagPopupItems(local.form));
  bool asked = false;
  // Triggering the entry blocks in the modal form's own event loop, so the code that fills in and
  // closes the form is queued beforehand and runs inside that loop.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFParTagProp*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    // Set only once the form has been found, so the check after the trigger fails if another kind
    // of window came up or none did.
    asked = true;
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Nová značka odstavce"));
    form->KXStringEdit1->setText(QString::fromUtf8(" Výměra "));
    SaveShot(form->grab(), "richtext-tagname.png");
    QTest::mouseClick(form->KXButton1, Qt::LeftButton);
  });
  menu->actions().back()->trigger();
  EXPECT_TRUE(asked);
  ASSERT_EQ(TKXRichText::ParTagPopupItemsDesc.size(), 1u);
  EXPECT_EQ(TKXRichText::ParTagPopupItemsDesc[0].Name, " Výměra "_cp) << "the name as typed, blanks included";
  EXPECT_EQ(TagOfBlock(editor, 0), 1);
  std::unique_ptr<QMenu> again(editor->GetParTagPopupItems(local.form));
  SaveShot(again->grab(), "richtext-tagmenu.png");
  // The blanks typed around the name also stay in the menu, and the new tag is checked because the
  // paragraph received it at once.
  EXPECT_EQ(Captions(again.get()), (std::vector<std::string>{" Výměra ", "<žádná značka>", "-", "Nová značka..."}));
  EXPECT_TRUE(again->actions().front()->isChecked());
}

}  // namespace
