/*
 * Builds small element trees by hand and checks how they are validated, written as XML and
 * reported. Each tree element takes its name, occurrence and label from an Element record and gets
 * its parent at construction, so paths can be followed upwards. Check has to run before Write,
 * because it settles the status that Write depends on. Failures are then collected into a
 * VorlinLog as errors or warnings, which prints them under section headings. The output encoding
 * is a global, so Written sets it for one call and puts UTF8 back.
 */
#include "core/export/XSDElement.h"
#include "core/export/xsd/OutputTree.h"
#include "core/export/xsd/VorlinLog.h"
#include "core/export/xsd/XmlFile.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace XSD;

namespace {

// A label reads "entry|section": the part before the bar goes into the path, the part after it
// names the heading. Either the section or the whole label may be absent.
Element Record(const char* name, std::uint8_t occurrence = occRequired, const char* label = nullptr) {
  return Element{name, 0, nullptr, nullptr, 0, nullptr, nullptr, occurrence, nullptr, label};
}

// Returns the bytes collected in the file's buffer, an empty string when the root has failed its
// check.
std::string Written(Tree& root, Encoding_t encoding = UTF8) {
  OutputEncoding = encoding;
  File file;
  root.Write(file);
  OutputEncoding = UTF8;
  return file.Buffer();
}

std::string Output(const VorlinLog& log) {
  AnsiString out;
  log.GenerateOutput(out);
  return out;
}

// The text reported for a required element left empty. It begins with a blank of its own, so two
// blanks follow the dash in the expected output.
const std::string MissingMessage = " Chybí vyplněna povinná položka"_cp;

}  // namespace

// Each level adds two blanks and lines end in CR LF. A leaf keeps its text and both tags on one
// line, a node puts its children on lines between its tags, and an EmptyLeaf closes itself.
TEST(XsdOutputTree, WritesIndentedLinesWithEndTagsAtTheirElementsColumn) {
  Element a = Record("A"), b = Record("B"), c = Record("C"), d = Record("D"), e = Record("E");
  Element x = Record("x"), y = Record("y");
  Node root(nullptr, &a);
  root.m_attributes.Add("1", &x);
  root.Add(new Leaf("a<b", &b, &root));
  auto* empty = new EmptyLeaf(&root, &c);
  empty->m_attributes.Add("2", &y);
  root.Add(empty);
  auto* inner = new Node(&root, &d);
  root.Add(inner);
  inner->Add(new Leaf("5", &e, inner));
  ASSERT_TRUE(root.Check());
  EXPECT_EQ(Written(root), "<A x=\"1\">\r\n"
                           "  <B>a&lt;b</B>\r\n"
                           "  <C y=\"2\" />\r\n"
                           "  <D>\r\n"
                           "    <E>5</E>\r\n"
                           "  </D>\r\n"
                           "</A>\r\n");
}

TEST(XsdOutputTree, EscapesContentAndAttributesAndDropsBytesNoReaderAccepts) {
  // The tab is dropped, while CR and LF are kept.
  EXPECT_EQ(XmlEscape("A & B <1> \"x\" 'y'\t\r\nz"), "A &amp; B &lt;1&gt; &quot;x&quot; &apos;y&apos;\r\nz");
  // 0x81, 0x83, 0x88, 0x90 and 0x98 have no character in code page 1250 and go the way of the
  // control codes; 0x9A is a letter and stays. The literal is split before b, which would
  // otherwise be read as another hex digit of \x98.
  EXPECT_EQ(XmlEscape("a\x01\x1F\x81\x83\x88\x90\x98" "b\x9A"), "ab\x9A");
  EXPECT_EQ(XmlEscape(nullptr), "");

  Element leafRecord = Record("L"), attribute = Record("a"), other = Record("b", occOptional);
  // The outer blanks are trimmed before the unusable byte is dropped, so the blank in front of
  // 0x81 survives at the end of the written text. In the reverse order it would be trimmed too.
  Leaf leaf("  R&D \"x\" \x81  ", &leafRecord, nullptr);
  leaf.m_attributes.Add("Tom & \"Jerry\"", &attribute);
  leaf.m_attributes.Add("", &other);
  ASSERT_TRUE(leaf.Check());
  EXPECT_EQ(Written(leaf), "<L a=\"Tom &amp; &quot;Jerry&quot;\">R&amp;D &quot;x&quot; </L>\r\n");
}

// Tag names and content are both converted: the single byte 0xE8 becomes C4 8D in UTF-8 and stays
// as it is in code page 1250. One Check serves both writes.
TEST(XsdOutputTree, EncodesEveryPieceInTheChosenEncoding) {
  Element record = Record("\xE8");  // č
  Leaf leaf("\xE8", &record, nullptr);
  ASSERT_TRUE(leaf.Check());
  EXPECT_EQ(Written(leaf, UTF8), "<\xC4\x8D>\xC4\x8D</\xC4\x8D>\r\n");
  EXPECT_EQ(Written(leaf, WCP1250), "<\xE8>\xE8</\xE8>\r\n");
}

TEST(XsdOutputTree, EmptyAndOptionalElementsAreLeftOut) {
  Element root = Record("R"), blank = Record("Blank"), optional = Record("Opt", occOptional),
          withAttributes = Record("E"), a = Record("a", occOptional), b = Record("b"), emptyRecord = Record("N", occOptional);
  Node node(nullptr, &root);
  // Text made of blanks counts as empty, so this optional leaf is left out without failing the
  // node.
  node.Add(new Leaf("   ", &optional, &node));
  // An EmptyLeaf has no text, so its attributes decide. E is written because b has a value,
  // without the empty optional a; the N below has no attributes and is left out.
  auto* empty = new EmptyLeaf(&node, &withAttributes);
  empty->m_attributes.Add("", &a);
  empty->m_attributes.Add("v", &b);
  node.Add(empty);
  node.Add(new EmptyLeaf(&node, &emptyRecord));
  EXPECT_TRUE(node.Check());
  EXPECT_EQ(Written(node), "<R>\r\n  <E b=\"v\" />\r\n</R>\r\n");

  // A required leaf of blanks fails the root and is reported with the default message.
  Node failing(nullptr, &root);
  failing.Add(new Leaf("\t ", &blank, &failing));
  EXPECT_FALSE(failing.Check());
  // Writing a checked but failed root yields nothing, not even its tags, and does not throw.
  EXPECT_EQ(Written(failing), "");
}

// Each misuse raises an exception whose message starts with the name of the element: a check with
// the occurrence still at occAskOwner, a write before any check, and adding to an EmptyLeaf that
// has no parent.
TEST(XsdOutputTree, ChecksRefuseUnresolvedOccurrenceAndUncheckedWrites) {
  Element unresolved = Record("U", occAskOwner);
  Leaf leaf("v", &unresolved, nullptr);
  try {
    leaf.Check();
    FAIL() << "no exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "U:neznama occurance(occur == NotSet)");
  }
  Element record = Record("W");
  Leaf unchecked("v", &record, nullptr);
  try {
    Written(unchecked);
    FAIL() << "no exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "W:Export error:Unknown status.");
  }
  EmptyLeaf orphan(nullptr, &record);
  // A plain local is enough, as Add throws and the child never gets into a tree.
  Leaf child("v", &record, nullptr);
  try {
    orphan.Add(&child);
    FAIL() << "no exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "W Chyba :EmptyLeaf::Add - m_parent == NULL  ");
  }
}

// BuildPath climbs from the element and joins the entry parts of the labels with colons. An
// element without a label adds an empty entry, so below X its path is "X:" and the section follows
// as "|S". With neither a label nor a parent the path is empty.
TEST(XsdOutputTree, PathsJoinLabelsUpToTheFirstUnlabelledAncestor) {
  Element root = Record("Root"), outer = Record("O", occRequired, "X|S"), middle = Record("M", occRequired, "Y"),
          unlabelled = Record("L"), own = Record("P", occRequired, "Pole|Vlastní"_cp);
  Node top(nullptr, &root);
  auto* x = new Node(&top, &outer);
  top.Add(x);
  auto* leaf = new Leaf("", &unlabelled, x);
  x->Add(leaf);
  EXPECT_EQ(leaf->BuildPath(), "X:|S");
  auto* y = new Node(x, &middle);
  x->Add(y);
  auto* field = new Leaf("", &own, y);
  y->Add(field);
  // The outermost section wins.
  EXPECT_EQ(field->BuildPath(), "X:Y:Pole|S");
  auto* deep = new Leaf("", &unlabelled, y);
  y->Add(deep);
  EXPECT_EQ(deep->BuildPath(), "X:Y:|S");
  Leaf alone("", &unlabelled, nullptr);
  EXPECT_EQ(alone.BuildPath(), "");
  Element omitted = Record("Z", occOmitted);
  Node skipped(nullptr, &omitted);
  // The parent is the omitted one here; deep has required elements all the way up.
  Leaf below("", &unlabelled, &skipped);
  EXPECT_TRUE(below.HasOmittedAncestor());
  EXPECT_FALSE(deep->HasOmittedAncestor());
}

TEST(XsdOutputTree, RequiredFailuresAreErrorsAndABlankNodeIsReportedOnce) {
  Element root = Record("R", occRequired, "Posudek|Titulní strana"_cp), group = Record("G", occRequired, "Vlastník"_cp),
          name = Record("N", occRequired, "Jméno|Vlastník"_cp), town = Record("T", occRequired, "Obec|Adresa");
  Node top(nullptr, &root);
  // Both leaves of this group are empty, so the errors show one line for Vlastník instead of one
  // each for Jméno and Obec.
  auto* owner = new Node(&top, &group);
  top.Add(owner);
  owner->Add(new Leaf("", &name, owner));
  owner->Add(new Leaf("", &town, owner));
  auto* rejected = new Leaf("12x", &town, &top);
  // Set before Check, which leaves the status and message in place, so the text reaches the
  // collected errors in place of the default one.
  rejected->m_status = Tree::Failed;
  rejected->m_message = "Chybně zadané číslo. Hodnota=12x"_cp;
  top.Add(rejected);
  EXPECT_FALSE(top.Check());
  VorlinLog errors;
  top.CollectErrors(errors);
  // Both entries stand under one heading: the root's section is the outermost and overrides those
  // in the labels below it.
  EXPECT_EQ(Output(errors), "***Titulní strana***\n"_cp + std::string("  #Posudek:Vlastník - "_cp) + MissingMessage +
                                "\n  #Posudek:Obec - " + "Chybně zadané číslo. Hodnota=12x\n"_cp);
}

// A failed optional node does not fail its parent. Check answers true for the root while owner
// keeps the status Failed, and what went wrong inside it goes to the warnings.
TEST(XsdOutputTree, AFailedOptionalNodeIsAWarningGroupNotAnError) {
  Element root = Record("R"), optional = Record("O", occOptional, "Vlastník|Titulní strana"_cp),
          required = Record("N", occRequired, "Jméno|Vlastník"_cp), omitted = Record("Z", occOmitted, "Z|Z");
  Node top(nullptr, &root);
  auto* owner = new Node(&top, &optional);
  top.Add(owner);
  auto* name = new Leaf("x", &required, owner);
  name->m_status = Tree::Failed;
  name->m_message = "Chybné data"_cp;
  owner->Add(name);
  // Marked as failed, but its occurrence is occOmitted, so it appears in neither log nor in the
  // written document.
  auto* skipped = new Leaf("", &omitted, &top);
  skipped->m_status = Tree::Failed;
  top.Add(skipped);
  top.Add(new Leaf("v", &required, &top));
  EXPECT_TRUE(top.Check());
  EXPECT_EQ(owner->m_status, Tree::Failed);
  VorlinLog errors;
  top.CollectErrors(errors);
  EXPECT_EQ(errors.StorageSize(), 0);
  VorlinLog warnings;
  top.CollectWarnings(warnings);
  // Inside the frame the group is treated as a root without a label: its leaf is listed as Jméno
  // under its own section, not as Vlastník:Jméno under Titulní strana.
  EXPECT_EQ(Output(warnings), " \n----Element Vlastník ------\n***Vlastník***\n  #Jméno - Chybné data\n"_cp +
                                  std::string("----------------\n \n"));
  // The group element gets its parent and label back.
  EXPECT_EQ(owner->m_parent, &top);
  EXPECT_EQ(owner->m_label, "Vlastník|Titulní strana"_cp);
  EXPECT_EQ(Written(top), "<R>\r\n  <N>v</N>\r\n</R>\r\n");
}

// A failed leaf gets no frame, unlike a failed node; its single line stands under the section
// heading.
TEST(XsdOutputTree, ARejectedOptionalLeafIsASingleEntryGroup) {
  Element root = Record("R"), region = Record("K", occOptional, "Kraj|Titulní strana"_cp);
  Node top(nullptr, &root);
  auto* leaf = new Leaf("9", &region, &top);
  leaf->m_status = Tree::Failed;
  leaf->m_message = "Chybné data"_cp;
  top.Add(leaf);
  top.Add(new Leaf("1", &root, &top));
  EXPECT_TRUE(top.Check());
  VorlinLog warnings;
  top.CollectWarnings(warnings);
  EXPECT_EQ(Output(warnings), "***Titulní strana***\n  #Kraj - Chybné data\n"_cp);
}

// An optional summary without a label fails for a required group of it left empty: the warnings
// name what the group lacks under their own labels, or the group's place in the document when
// nothing in it has a label, never an entry without a name.
TEST(XsdOutputTree, AnEmptyRequiredGroupWithoutALabelIsNamedByWhatItLacksOrByItsPlace) {
  Element root = Record("Odhad"), summary = Record("TOR", occOptional), general = Record("GeneralInformation"),
          objects = Record("ObjectInformation"), city = Record("City", occRequired, "City|TOR-GeneralInformation"),
          country = Record("Country", occRequired, "Country|TOR-GeneralInformation"),
          size = Record("SizeOfLandPlot"), rooms = Record("NumberOfRooms", occOptional);
  // With labels, City and Country are both missing and get a line each. Without them, the required
  // SizeOfLandPlot is missing, and one line names the group by the element names from the root
  // down, with no heading above it.
  const struct {
    bool labelled;
    std::string expected;
  } cases[] = {
      {true, "***TOR-GeneralInformation***\n  #City - "_cp + MissingMessage + "\n  #Country - " + MissingMessage + "\n"},
      {false, "  #Odhad/TOR/ObjectInformation - "_cp + MissingMessage + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labelled);
    Node top(nullptr, &root);
    auto* tor = new Node(&top, &summary);
    top.Add(tor);
    auto* group = new Node(tor, c.labelled ? &general : &objects);
    tor->Add(group);
    group->Add(new Leaf("", c.labelled ? &city : &size, group));
    group->Add(new Leaf("", c.labelled ? &country : &rooms, group));
    // This group is complete, so TOR has content and fails for the other group, rather than being
    // an optional element that was simply left empty.
    auto* filled = new Node(tor, &general);
    tor->Add(filled);
    filled->Add(new Leaf("CZ", &country, filled));
    top.Add(new Leaf("1", &root, &top));
    EXPECT_TRUE(top.Check());
    VorlinLog warnings;
    top.CollectWarnings(warnings);
    EXPECT_EQ(Output(warnings), c.expected);
    // The failed TOR is left out whole, the valid CZ included, and the root is still written. The
    // inner Odhad is the leaf that reuses the root's record.
    EXPECT_EQ(Written(top), "<Odhad>\r\n  <Odhad>1</Odhad>\r\n</Odhad>\r\n");
  }
}
