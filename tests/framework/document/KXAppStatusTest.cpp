/*
 * Drives a real TKXAppStatus and checks how it picks a document class for a file, keeps the
 * recently used files, follows the active window and builds its file filter. Three document
 * classes are registered under the names the status creates, and the constructor of each leaves a
 * pointer in its own `last`, which tells a test what was made. The files are test bodies that
 * begin with a keyword, and recognisers registered once for the suite turn that keyword into a
 * kind. Message boxes land in a MessageSink, so their text can be compared.
 */
#include "DocumentTesting.h"

#include "core/data/KXEmptyValues.h"
#include "framework/document/DocumentContent.h"
#include "framework/document/KXAppStatus.h"
#include "MessageSink.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs on through the whole test program and is not reset by SetUp, so a test may rely on windows
// being different but not on their numbers.
int documentsMade = 0;

// Document classes under the names the application status creates, remembering the last
// one made.
template <int Kind>
class NamedDocument : public TTestDocument {
 public:
  // Hides the member of the same name in TTestDocument, so that every Kind has a description of
  // its own.
  static inline _class_description* class_desc = nullptr;
  // Does not own the document, so it is good only while that document lives; SetUp clears it
  // between tests.
  static inline NamedDocument* last = nullptr;
  static void Register(const char* name) {
    class_desc = TKXClass::RegistryClass(name, "TKXDocument", []() -> TKXBasic* { return new NamedDocument; }, nullptr);
  }
  // The increment comes first, so the first document gets window 1 and the sixteenth 16 % 16 = 0.
  // The remainder keeps the index inside FakeWindow's 16 addresses, and sixteen documents made in
  // a row never share a window.
  NamedDocument() {
    last = this;
    window = FakeWindow(++documentsMade % 16);
  }
  // Repeated here because the inherited override would return TTestDocument's description.
  _class_description* _get_class_desc() const override { return class_desc; }
};
using Review = NamedDocument<1>;
using TextDocument = NamedDocument<2>;
using PhotoDocument = NamedDocument<3>;

// Each kind's files: a body that begins with the kind's word.
template <std::size_t N>
bool BodyBegins(std::string_view head, const char (&word)[N]) {
  // Skips the 4-byte length that BodyBytes puts before the text: "odhad 1" is stored as the length
  // 7 and then the letters. The size test comes first because substr(4) throws on a head shorter
  // than 4 bytes.
  return head.size() >= 4 && head.substr(4).starts_with(word);
}

class AppStatusTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    TTestDocument::RegisterClass();
    Review::Register("TKXReview");
    TextDocument::Register("TKXTextDocument");
    PhotoDocument::Register("TKXFotoDocument");
    // The recogniser kinds equal the numbers 1, 2 and 3 that the tests below use for Review,
    // TextDocument and PhotoDocument.
    RecogniseDocumentsBy(dkReview, [](std::string_view head) { return BodyBegins(head, "odhad"); });
    RecogniseDocumentsBy(dkText, [](std::string_view head) { return BodyBegins(head, "text"); });
    RecogniseDocumentsBy(dkPhoto, [](std::string_view head) { return BodyBegins(head, "obraz"); });
  }
  void SetUp() override {
    Review::last = nullptr;
    TextDocument::last = nullptr;
    PhotoDocument::last = nullptr;
  }

  // The default body makes the file an appraisal by content, whatever name the test gives it.
  std::string Existing(const std::string& name, const std::string& body = "odhad") {
    return dir.Write(name, BodyBytes(body));
  }

  TempDir dir;
  MessageSink messages;
  // Declared last and therefore destroyed first, while the message sink and the folder still
  // exist.
  TKXAppStatus status;
};

TEST_F(AppStatusTest, InstallsItselfAsTheDocumentShell) {
  EXPECT_EQ(KXLBasedApplication, &status);
  EXPECT_EQ(GetDocumentShell(), &status);
  EXPECT_EQ(status.GetMaxMRUItems(), 20);
  EXPECT_EQ(status.GetActiveWindow(), nullptr);
}

// A file opens as what its content is, whatever its name says; only a file that cannot be
// read (one that does not exist) goes by its extension, the family's main one an appraisal.
TEST_F(AppStatusTest, OpenDocumentChoosesTheClassByContentAndAMissingFileByExtension) {
  struct Case {
    eProgramFamily family;
    const char* name;
    const char* body;  // null: no such file
    int kind;
  };
  // The rows with a body contradict their extension: c.pos with "obraz 3" has to open as kind 3.
  // Without a file the family decides: .pos gives 1 under epfTXA but 3 under epfTRMA, and .trma
  // the reverse. e.Pos and h.TRMA show that letter case does not matter.
  const Case cases[] = {
      {eProgramFamily::epfTXA, "a.rtf", "odhad 1", 1},  {eProgramFamily::epfTXA, "b.pos", "text 2", 2},
      {eProgramFamily::epfTXA, "c.pos", "obraz 3", 3},  {eProgramFamily::epfTRMA, "d.pos", "odhad 4", 1},
      {eProgramFamily::epfTXA, "e.Pos", nullptr, 1},    {eProgramFamily::epfTXA, "f.rtf", nullptr, 2},
      {eProgramFamily::epfTXA, "g.trma", nullptr, 3},   {eProgramFamily::epfTRMA, "h.TRMA", nullptr, 1},
      {eProgramFamily::epfTRMA, "i.pos", nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the `last` pointers again, so that a document from an earlier row cannot pass for the
    // one opened now.
    SetUp();
    status.SetProgramFamily(c.family);
    // dir.File only names a path and creates nothing, which gives the rows without a body their
    // missing file.
    const std::string path = c.body ? Existing(c.name, c.body) : dir.File(c.name);
    EXPECT_EQ(status.KindOfFile(path.c_str()), std::uint32_t(c.kind));
    // kEmptyDword names no type and leaves the choice to the status.
    status.OpenDocument(path.c_str(), kEmptyDword);
    TTestDocument* opened = c.kind == 1 ? static_cast<TTestDocument*>(Review::last)
                            : c.kind == 2 ? static_cast<TTestDocument*>(TextDocument::last)
                                          : static_cast<TTestDocument*>(PhotoDocument::last);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(status.GetActiveDocument(), opened);
    // A missing file still opens a document, with an empty body.
    EXPECT_EQ(opened->body, c.body ? c.body : "");
    EXPECT_EQ(AnsiString(status.MRUItems().front()), path);
  }
  // The status is shared by the rows and nothing is closed between them, so the nine documents add
  // up.
  EXPECT_EQ(status.DocumentCount(), int(std::size(cases)));
  EXPECT_TRUE(messages.Shown().empty());
}

// A file that no document class reads opens nothing: a box says what the file is and which
// files the program opens, and the file does not join the recently used files.
TEST_F(AppStatusTest, AFileNoClassReadsIsRefusedWithWhatItIsAndWhatTheProgramOpens) {
  // Byte strings with a zero inside carry their length, because a string built from a bare literal
  // would end at the first zero.
  const struct {
    const char* name;
    std::string bytes;
    const char* what;
  } cases[] = {
      {"prazdny.pos", "", "prázdný soubor"},
      {"zprava.pos", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n", "dokument PDF"},
      {"tabulka.pos", std::string("PK\x03\x04\x14\0\x06\0", 8), "archiv ZIP nebo dokument Wordu či Excelu (.docx, .xlsx)"},
      {"stary.rtf", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10), "dokument Wordu či Excelu (.doc, .xls)"},
      {"vypis.pos", "<?xml version=\"1.0\"?><a/>", "soubor XML"},
      {"poznamky.rtf", "Rodinny dum\r\nJihlava\r\n", "text bez formátování, ne textový dokument RTF"},
      {"data.jpg", std::string("\x01\x02\0\x7F", 4), "soubor, jehož obsah program nezná"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Write(c.name, c.bytes);
    EXPECT_EQ(status.KindOfFile(path.c_str()), std::uint32_t(dkNone));
    // The sink keeps the boxes of earlier rows, so the count before the call is needed to prove
    // that this row adds exactly one.
    const std::size_t said = messages.Shown().size();
    status.OpenDocument(path.c_str(), kEmptyDword);
    ASSERT_EQ(messages.Shown().size(), said + 1);
    // The shown text is in code page 1250 while the expected literals are UTF-8, so it is
    // converted before comparing.
    EXPECT_EQ(cp1250::ToUtf8(messages.Shown().back().text),
              "Soubor \"" + path + "\" nelze otevřít: je to " + c.what +
                  ".\r\nProgram otevírá tyto soubory:\r\n- Posudky a odhady programu Taxaro (*.pos)\r\n"
                  "- Textové dokumenty (*.rtf)\r\n- Fotografie, obrázky\r\n- Záložní soubory programu Taxaro (*.bak)");
    EXPECT_EQ(messages.Shown().back().caption, "Upozornění"_cp);
  }
  EXPECT_EQ(status.DocumentCount(), 0);
  EXPECT_EQ(Review::last, nullptr);
  EXPECT_TRUE(status.MRUItems().empty());
}

TEST_F(AppStatusTest, AnExplicitTypeWinsAndAnUnknownOneOpensNothing) {
  const std::string path = Existing("a.pos");
  // The content says kind 1, but the type 2 passed in decides.
  status.OpenDocument(path.c_str(), 2);
  EXPECT_NE(TextDocument::last, nullptr);
  EXPECT_EQ(Review::last, nullptr);
  // 7 is not a known kind: the call returns without a document and the count stays at one.
  status.OpenDocument(Existing("b.pos").c_str(), 7);
  EXPECT_EQ(status.DocumentCount(), 1);
}

TEST_F(AppStatusTest, RecentFilesAreUniqueAndSkipMissingAndOpenFiles) {
  const std::string open = Existing("open.pos");
  const std::string kept = Existing("kept.pos");
  status.AddMRUItem(kept.c_str());
  status.AddMRUItem(open.c_str());
  status.AddMRUItem(dir.File("gone.pos").c_str());
  // Adding a listed path again moves it to the front instead of repeating it: four calls leave
  // kept, gone and open.
  status.AddMRUItem(kept.c_str());
  ASSERT_EQ(status.MRUItems().size(), 3u);
  EXPECT_EQ(status.MRUItems().front(), kept.c_str());

  status.OpenDocument(open.c_str(), kEmptyDword);
  ASSERT_EQ(status.DocumentCount(), 1);
  // MRUItems holds the raw list, while GetMRUItem counts only files it can offer. With gone.pos
  // now in front and open.pos shown in a window, index 0 is kept.pos and index 1 is already past
  // the end, which gives an empty string.
  status.AddMRUItem(dir.File("gone.pos").c_str());
  EXPECT_EQ(status.GetMRUItem(0), kept.c_str());
  EXPECT_EQ(status.GetMRUItem(1), TKXString());
}

TEST_F(AppStatusTest, WindowsChangeTheActiveWindowAndDocument) {
  auto* first = new TTestDocument;
  auto* second = new TTestDocument;
  status.InsertDocWnd(FakeWindow(1), first);
  status.InsertDocWnd(FakeWindow(2), second);
  EXPECT_EQ(first->GetWindow(), FakeWindow(1));
  // Inserting a child activates its parent's document, here the first one, although the second was
  // inserted later.
  status.InsertChildWnd(FakeWindow(3), FakeWindow(1));
  EXPECT_EQ(status.GetActiveDocument(), first);
  status.InsertChildWnd(FakeWindow(4), FakeWindow(1));
  EXPECT_EQ(status.GetNumChildWnd4Parent(FakeWindow(1)), 2);
  EXPECT_EQ(status.GetChildWindow4Parent(FakeWindow(1), 1), FakeWindow(4));
  // The index counts from 0 among the children of that parent, so 2 is one past the last and gives
  // null.
  EXPECT_EQ(status.GetChildWindow4Parent(FakeWindow(1), 2), nullptr);

  status.ChangeActiveWnd(FakeWindow(2));
  EXPECT_EQ(status.GetActiveDocument(), second);
  status.ChangeActiveWnd(FakeWindow(9));
  EXPECT_EQ(status.GetActiveDocument(), second) << "an unknown window keeps the document";

  status.InsertModalWnd(FakeWindow(9), FakeWindow(2));
  EXPECT_FALSE(status.DeleteModalWnd(FakeWindow(9))) << "it was already active";
  // The second argument is the window to return to: closing window 5 makes window 2 active again.
  status.InsertModalWnd(FakeWindow(5), FakeWindow(2));
  EXPECT_EQ(status.GetActiveWindow(), FakeWindow(5));
  EXPECT_TRUE(status.DeleteWnd(FakeWindow(5)));
  EXPECT_EQ(status.GetActiveWindow(), FakeWindow(2));

  EXPECT_FALSE(status.DeleteWnd(FakeWindow(10)));
  EXPECT_EQ(status.GetActiveWindow(), FakeWindow(2));
  // Closing a document's window takes the document off the list too. No other window is activated
  // in its place, and the remaining document moves to index 0.
  EXPECT_TRUE(status.DeleteWnd(FakeWindow(2)));
  EXPECT_EQ(status.GetActiveWindow(), nullptr);
  EXPECT_EQ(status.GetActiveDocument(), nullptr);
  EXPECT_EQ(status.DocumentCount(), 1);
  EXPECT_EQ(status.GetDocument(0), first);
}

// A window that closes before the modal and child windows that refer to it leaves them no
// pointer to it: the modal window returns to none, the children count under no parent.
TEST_F(AppStatusTest, AClosedWindowIsForgottenByTheWindowsThatReferToIt) {
  auto* document = new TTestDocument;
  status.InsertDocWnd(FakeWindow(1), document);
  status.InsertChildWnd(FakeWindow(3), FakeWindow(1));
  status.InsertModalWnd(FakeWindow(5), FakeWindow(1));
  EXPECT_TRUE(status.DeleteWnd(FakeWindow(1)));
  EXPECT_EQ(status.GetNumChildWnd4Parent(FakeWindow(1)), 0);
  EXPECT_EQ(status.ChildWindowCount(), 1) << "the child stays registered";
  EXPECT_TRUE(status.DeleteWnd(FakeWindow(5)));
  EXPECT_EQ(status.GetActiveWindow(), nullptr) << "not the window that has gone";

  // A kept popup window in its modal run is in two lists and leaves both.
  status.InsertPopupWnd(FakeWindow(6));
  status.InsertModalWnd(FakeWindow(6), FakeWindow(3));
  EXPECT_TRUE(status.DeleteWnd(FakeWindow(6)));
  EXPECT_EQ(status.PopupWindowCount(), 0);
  // False shows that the single DeleteWnd call above had already removed the modal entry along
  // with the popup one.
  EXPECT_FALSE(status.DeleteModalWnd(FakeWindow(6)));
}

TEST_F(AppStatusTest, DocFilterFollowsTheProgramFamily) {
  const std::string txa = status.GetDocFilter();
  // Description and mask alternate, parted by bars. The first 50 characters are the 40 of the
  // description, "|*.pos|" and the start of the next entry.
  EXPECT_EQ(txa.substr(0, 50), std::string("Posudky a odhady programu Taxaro (*.pos)|*.pos|Tex"));
  EXPECT_NE(txa.find("Textové dokumenty (*.rtf)|*.rtf|Fotografie, obrázky |*.eps;"_cp), std::string::npos);
  const std::string backups = "|Záložní soubory programu Taxaro (*.bak)|*.bak"_cp;
  EXPECT_EQ(txa.substr(txa.size() - backups.size()), backups);
  status.SetProgramFamily(eProgramFamily::epfTRMA);
  const std::string trma = status.GetDocFilter();
  // Thirteen counts code page 1250 bytes, in which "ů" takes one; in UTF-8 the same words would
  // take 14.
  EXPECT_EQ(trma.substr(0, 13), std::string("Průkazy energ"_cp));
  EXPECT_NE(trma.find("programu Termaro (*.trma)|*.trma|"), std::string::npos);
  EXPECT_EQ(trma.substr(trma.size() - 6), std::string("|*.bak"));
}

}  // namespace
