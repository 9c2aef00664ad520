/*
 * Runs small RTF templates through the report engine and checks the text, paragraph attributes,
 * fonts and pictures that come out. A test first hands its named templates to Templates(), fills
 * the record that Root() returns, and then asks Report() for plain text or ReportRtf() for RTF.
 * Value formatting and control flow are tables of cases that share one test body each, so a new
 * case is mostly one new row. Functions and events that a template uses must be set on the engine
 * before the report is asked for. Several tests also check that the data stack is empty and the
 * engine idle afterwards, since one engine makes several reports in a row.
 */
#include "core/classes/KXBasic.h"
#include "core/data/KXFile.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"
#include "report/engine/stack/DefaultLoop.h"
#include "report/engine/template/TemplateStore.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/engine/format/CheckBox.h"

#include "TemplateFixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <cstring>
#include <set>

namespace {

class ReportEngine : public TemplateFixture {};

// The result shows the formats at work: -12 is written as 12, 1234567.891 as 1 234 567,89 and 21
// as dvacetjedna, while the counts 3, 1 and 7 choose kusy, kus and kusů.
TEST_F(ReportEngine, FillsFieldsConditionsNestedLoopsIndexesPluralsAndIncludes) {
  Templates({{"Posudek", FixtureText("posudek.rtf")}, {"Zaver", FixtureText("zaver.rtf")}});
  TKXDataClassObject& root = Root();
  root.SetString("Nazev", TKXString("Rodinný dům"_cp));
  root.SetDouble("Cena", 1234567.891);
  root.SetBool("Priznak", true);
  root.SetInt32("Zaporne", -12);
  root.SetDword("Cislo", 21);
  TKXDataClassObject* garaz = Record("Garáž"_cp, 3);
  // Only this record gets children, so the inner loop writes 1.1. and 1.2. here and nothing for
  // the other two.
  garaz->GetList("Polozky")->Insert(Record("vrata"));
  garaz->GetList("Polozky")->Insert(Record("střecha"_cp));
  root.GetList("Polozky")->Insert(garaz);
  root.GetList("Polozky")->Insert(Record("Kůlna"_cp, 1));
  root.GetList("Polozky")->Insert(Record("Sklep", 7));
  EXPECT_EQ(Report("Posudek", &root),
            std::string("Posudek RODINNÝ DŮM\n"
                        "Stav: hotov, záporné 12\n"
                        "1. Garáž (3 kusy): 1.1. vrata 1.2. střecha\n"
                        "2. Kůlna (1 kus):\n"
                        "3. Sklep (7 kusů):\n"
                        "Závěr: 1 234 567,89 "_cp) +
                kCheckedBox + " dvacetjedna\nKonec");
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  EXPECT_FALSE(engine.IsBusy());
}

}  // namespace

namespace {

// One field, suffix, check box or symbol in a one-paragraph template, and what it writes.
struct ValueCase {
  // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
  // comes through the record.
  void (*set)(TKXDataObject& record);
  // The command as it stands in the hidden text, without the RTF that hides it.
  const char* command;
  // Bytes in code page 1250, without the angle brackets that the test puts around them.
  const char* expected;
};

class ValueFormatting : public TemplateFixture, public testing::WithParamInterface<ValueCase> {};

// The angle brackets enclose the value so that an empty result and stray blanks both show: a
// command that writes nothing must give exactly "<>".
TEST_P(ValueFormatting, WritesTheValueUnderTheCommandsFlags) {
  const ValueCase& c = GetParam();
  Templates({{"Hodnota", OneParagraph("<" + Hidden(c.command) + ">")}});
  // Both signs are set before the report, because the expression 2*3.5/7 and the commands "*" and
  // "/" are expected to use them.
  engine.GetSymbols().multiplySign = '\xD7';
  engine.GetSymbols().divideSign = ':';
  c.set(Root());
  EXPECT_EQ(Report("Hodnota", &Root()), std::string("<") + c.expected + ">") << c.command;
}

// For cases that need the record just as Root() gives it, such as those about unknown names.
void SetNothing(TKXDataObject&) {}

// With "3" the sign takes one of the places: 7 gives 007 but -7 gives -07. With "2z" the value
// 0.000001 is left out, as it rounds to zero at two decimals. For the check boxes, 4 has only bit
// 2 set, so B2 is checked and R2 is not. Given two plural forms, 7 takes the second; an unknown
// name takes the last of three. The literal "\xD7" "3,5:7" is split because a hex escape would
// otherwise take in the 3 as another digit.
INSTANTIATE_TEST_SUITE_P(
    Flags, ValueFormatting,
    testing::Values(
        // No-value marks and "z".
        ValueCase{[](TKXDataObject& r) { r.SetByte("Bajt", 255); }, "[Bajt]", ""},
        ValueCase{[](TKXDataObject& r) { r.SetByte("Bajt", 0); }, "[Bajt]", "0"},
        ValueCase{[](TKXDataObject& r) { r.SetByte("Bajt", 0); }, "[Bajt|z]", ""},
        ValueCase{[](TKXDataObject& r) { r.SetInt32("Zaporne", INT32_MIN); }, "[Zaporne]", ""},
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 0.000001); }, "[Cena|2z]", ""},
        // Decimals, grouping, money.
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 1234.5); }, "[Cena|2]", "1 234,50"},
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 1234.5); }, "[Cena|2t]", "1234,50"},
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 1234.5); }, "[Cena|-]", "1 234,50"},
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 1234); }, "[Cena|-]", "1 234,-"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 1500); }, "[Cislo|-]", "1 500,- K\xE8"},
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 2.5); }, "[Cena]", "2,500000"},
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", -2.5); }, "[Cena|1a]", "2,5"},
        // Digits, signs, Roman numerals, letters, words.
        ValueCase{[](TKXDataObject& r) { r.SetInt32("Zaporne", 7); }, "[Zaporne|3]", "007"},
        ValueCase{[](TKXDataObject& r) { r.SetInt32("Zaporne", -7); }, "[Zaporne|3]", "-07"},
        ValueCase{[](TKXDataObject& r) { r.SetInt32("Zaporne", 5); }, "[Zaporne|+]", "+5"},
        ValueCase{[](TKXDataObject& r) { r.SetInt32("Zaporne", 5); }, "[Zaporne|n]", "-"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 3); }, "[Cislo|R]", "III"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 3); }, "[Cislo|l]", "c"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 3); }, "[Cislo|L]", "C"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 2); }, "[Cislo|W]", "Dv\xEC"},
        // Expressions as text with the configured signs, or as their value under any flag.
        ValueCase{[](TKXDataObject& r) { r.SetExpression("Vyraz", TKXExpression("2*3.5/7")); }, "[Vyraz]", "2\xD7" "3,5:7"},
        ValueCase{[](TKXDataObject& r) { r.SetExpression("Vyraz", TKXExpression("2*3.5")); }, "[Vyraz|2]", "7,00"},
        // Texts, lists, unknown names.
        ValueCase{[](TKXDataObject& r) { r.SetString("Nazev", TKXString("d\xF9m")); }, "[Nazev|c]", "D\xF9m"},
        ValueCase{[](TKXDataObject& r) { r.SetString("Nazev", TKXString("d\xF9m")); }, "[Nazev|C]", "D\xD9M"},
        ValueCase{[](TKXDataObject& r) { auto& o = static_cast<TKXDataClassObject&>(r); o.GetList("Polozky")->Insert(new TKXDataClassObject(o.GetDataClass())); }, "[Polozky]", "1"},
        ValueCase{SetNothing, "[Neni|2]", ""},
        // Units keep their place behind the value.
        ValueCase{[](TKXDataObject& r) { r.SetDouble("Cena", 12.5); }, "[Cena|1j m2]", "12,5 m2"},
        // Czech plurals.
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 1); }, "[Cislo|rok,roky,let]", "rok"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 3); }, "[Cislo|rok,roky,let]", "roky"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 7); }, "[Cislo|rok,roky,let]", "let"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 7); }, "[Cislo|kus,kusy]", "kusy"},
        ValueCase{SetNothing, "[Neni|rok,roky,let]", "let"},
        // Check boxes: not zero, equal, bit set, bit clear.
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 4); }, "check(Cislo)", "\xFD"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 4); }, "check(Cislo,4)", "\xFD"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 4); }, "check(Cislo,B2)", "\xFD"},
        ValueCase{[](TKXDataObject& r) { r.SetDword("Cislo", 4); }, "check(Cislo,R2)", "\xA8"},
        ValueCase{SetNothing, "check(Neni)", "\xA8"},
        // The configured signs.
        ValueCase{SetNothing, "*", "\xD7"}, ValueCase{SetNothing, "/", ":"}, ValueCase{SetNothing, ",", ","}));

}  // namespace

namespace {

// Looks only at the argument's text and never at the stack, so it shows that the argument arrives
// as written: Je(Byt) is true and Je(Dum) is false.
bool IsByt(const char* argument, TDataStack&, const char*) { return std::strcmp(argument, "Byt") == 0; }

// Takes the first argument as a name to look up and the second as a decimal number. The type is
// tested before the cast, so only a dword is read as one; a missing value, another type or no
// second argument gives false.
bool Equal(const char* argument, TDataStack& stack, const char* second) {
  std::uint8_t type = dtNone;
  const void* value = stack.FindData(argument, type);
  return value && type == dtDword && second && *static_cast<const std::uint32_t*>(value) == std::uint32_t(std::atoi(second));
}

// A loop through a function: as many repetitions as its argument says, with no element.
void* Repeat(TForFceMode mode, TForItem& item, const char* name, std::uint8_t& type, TDataStack& stack) {
  switch (mode) {
    case fmStart:
      // The argument comes as text, so "3" gives three repetitions; without an argument the count
      // is 0.
      item.count = std::uint32_t(std::atoi(item.argument ? item.argument : "0"));
      item.index = 0;
      return nullptr;
    case fmNext:
      // There is no element to move to, so only the index advances and the null result carries no
      // data.
      ++item.index;
      return nullptr;
    default:
      // The remaining modes go to FindLoopSpecial together with the item whose count and index are
      // kept up above.
      return FindLoopSpecial(item, name, type, stack);
  }
}

struct FlowCase {
  // Runs after the three records a, b and c are in the root's list, so a case can change or clear
  // them.
  void (*set)(TKXDataObject& record);
  const char* body;  // commands between braces: "{if(A)}x{endif}"
  const char* expected;
};

// The template of a body whose commands stand between braces, each as hidden text.
std::string BracedTemplate(const std::string& body) {
  // Copies plain text as it is and wraps each command in hidden text. In "<{if(Cena)}A" the braces
  // stand at 1 and 10, so "<" is copied, the 8 characters from 2 on become the command, and the
  // scan goes on at 11 with "A".
  std::string rtf;
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t open = body.find('{', at);
    // No further command: the rest is plain text and ends the scan.
    if (open == std::string::npos) {
      rtf += body.substr(at);
      break;
    }
    // Each opening brace in a body needs its closing one, and braces cannot be used as plain text.
    const std::size_t close = body.find('}', open);
    rtf += body.substr(at, open - at) + Hidden(body.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return OneParagraph(rtf);
}

class TemplateFlow : public TemplateFixture, public testing::WithParamInterface<FlowCase> {};

// One set of data serves all cases: a root record whose list holds a, b and c with the numbers 1,
// 2 and 3. A case changes only what it is about.
TEST_P(TemplateFlow, WritesTheBranchesAndRepetitionsTheDataChooses) {
  const FlowCase& c = GetParam();
  Templates({{"Tok", BracedTemplate(c.body)}});
  // Templates know the functions by these registered names, not by their C++ names. "Neni" is left
  // unregistered on purpose, as cases use it for an unknown function.
  engine.InsertIfFce(IsByt, "Je");
  engine.InsertIfFce(Equal, "Rovno");
  engine.InsertForFce(Repeat, "Opakuj");
  TKXDataClassObject& root = Root();
  root.GetList("Polozky")->Insert(Record("a", 1));
  root.GetList("Polozky")->Insert(Record("b", 2));
  root.GetList("Polozky")->Insert(Record("c", 3));
  // Must come after the inserts, since one case empties the list and another adds children to its
  // first record.
  c.set(root);
  EXPECT_EQ(Report("Tok", &root), c.expected) << c.body;
  // Holds for malformed bodies too: an open condition or a stray end must not leave anything on
  // the stack.
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
}

// In the case that gives <45>, the inner if(true) lies in a branch that is left out, so its 2 is
// not written and its endif closes only itself; the else then still belongs to the outer if. A
// stray else acts like the end of a true branch: what follows is left out, even the closing
// bracket, which gives "<A". The expression 1-1 is judged by its value 0, not by its text.
INSTANTIATE_TEST_SUITE_P(
    Conditions, TemplateFlow,
    testing::Values(
        // Doubles count from 0.00005 on; texts, lists and rich texts when not empty.
        FlowCase{[](TKXDataObject& r) { r.SetDouble("Cena", 0.00004); }, "<{if(Cena)}A{else}B{endif}>", "<B>"},
        FlowCase{[](TKXDataObject& r) { r.SetDouble("Cena", 0.00005); }, "<{if(Cena)}A{else}B{endif}>", "<A>"},
        FlowCase{[](TKXDataObject& r) { r.SetString("Nazev", TKXString("")); }, "<{if(Nazev)}A{else}B{endif}>", "<B>"},
        FlowCase{SetNothing, "<{if(Polozky)}A{else}B{endif}>", "<A>"},
        FlowCase{SetNothing, "<{if(Popis)}A{else}B{endif}>", "<B>"},
        FlowCase{[](TKXDataObject& r) { r.SetExpression("Vyraz", TKXExpression("1-1")); }, "<{if(Vyraz)}A{else}B{endif}>", "<B>"},
        FlowCase{SetNothing, "<{if(Neni)}A{endif}B>", "<B>"},
        // Condition functions with one and two arguments; an unregistered one is false.
        FlowCase{SetNothing, "<{if(Je(Byt))}A{else}B{endif}>", "<A>"},
        FlowCase{SetNothing, "<{if(Je(Dum))}A{else}B{endif}>", "<B>"},
        FlowCase{[](TKXDataObject& r) { r.SetDword("Cislo", 2); }, "<{if(Rovno(Cislo,2))}A{endif}>", "<A>"},
        FlowCase{SetNothing, "<{if(Neni(Byt))}A{else}B{endif}>", "<B>"},
        // Nested conditions: each end closes the innermost open one.
        FlowCase{SetNothing, "<{if(true)}1{if(false)}2{else}3{endif}4{endif}5>", "<1345>"},
        FlowCase{SetNothing, "<{if(false)}1{if(true)}2{endif}3{else}4{endif}5>", "<45>"},
        // Malformed: a stray end is passed over, an open false condition leaves out the rest.
        FlowCase{SetNothing, "<{endif}A{else}B>", "<A"},
        FlowCase{SetNothing, "<{if(false)}A>", "<"}));

// The index [i] counts from 1. In the nested case the first record gets two children, so its part
// reads 1.1 and 1.2 run together as "1.11.2", while b and c give empty parentheses. With the
// unregistered loop function, the inner endfor must not end the outer loop, so [x] appears once
// for each of the three records.
INSTANTIATE_TEST_SUITE_P(
    Loops, TemplateFlow,
    testing::Values(
        // Every element once, with the loop's own names.
        FlowCase{SetNothing, "<{for(i,Polozky)}{[i]}{[Nazev]}{if(IS_LAST)}.{else},{endif}{endfor}>", "<1a,2b,3c.>"},
        FlowCase{SetNothing, "<{for(i,Polozky)}{if(IS_FIRST)}[{endif}{[Cislo]}{endfor}]>", "<[123]>"},
        // An empty list writes nothing of the body and goes on behind its end.
        FlowCase{[](TKXDataObject& r) { r.GetList("Polozky")->Clear(true); }, "<{for(i,Polozky)}x{endfor}y>", "<y>"},
        // Nested loops, the inner one over the outer element's list, reading both elements.
        FlowCase{[](TKXDataObject& r) {
                   auto& o = static_cast<TKXDataClassObject&>(r);
                   // Item 0 is record a, which the test body has inserted before it calls this
                   // function.
                   auto* first = dynamic_cast<TKXDataObject*>(o.GetList("Polozky")->GetItem(0));
                   first->GetList("Polozky")->Insert(new TKXDataClassObject(o.GetDataClass()));
                   first->GetList("Polozky")->Insert(new TKXDataClassObject(o.GetDataClass()));
                 },
                 "<{for(i,Polozky)}{[Nazev]}({for(j,Polozky)}{[i]}.{[j]}{endfor}){endfor}>", "<a(1.11.2)b()c()>"},
        // A loop function, and one that is not registered: its body is written once and its
        // end does not take over the loop around it.
        FlowCase{SetNothing, "<{for(i,Opakuj,3)}{[i]}{endfor}>", "<123>"},
        FlowCase{SetNothing, "<{for(i,Polozky)}[{for(j,Neni,1)}x{endfor}]{endfor}>", "<[x][x][x]>"},
        // Data functions push what they find; an unregistered one does nothing.
        FlowCase{SetNothing, "<{func(Neni)}{[Nazev]}>", "<Zprava>"}));

}  // namespace

namespace {

// A data function receives only the stack, so the test leaves the engine here for NestedReport
// before it starts the report.
TKXReporter* running = nullptr;

// A data function that asks for a report while one is being made.
TKXDataObject* NestedReport(TDataStack&) {
  // "Dil" is in the template list of the test, so the null result comes from the report already
  // being made and not from an unknown name.
  EXPECT_EQ(running->ProcessTemplates("Dil"), nullptr);
  return nullptr;
}

class Includes : public TemplateFixture {};

TEST_F(Includes, LoadEachTemplateOnceAndLeaveOutTheCharacterBehindTheInclude) {
  // The underscore behind each include is the character that is left out. The second include takes
  // its template name from the item Sablona, which holds "Dil". The included paragraph brings its
  // own end, hence the line breaks before B and C.
  Templates({{"Hlavni", OneParagraph("A" + Hidden("include(Dil)") + "_B" + Hidden("include([Sablona])") + "_C")},
             {"Dil", OneParagraph("d" + Hidden("[Nazev]"))}});
  Root().SetString("Sablona", TKXString("Dil"));
  EXPECT_EQ(Report("Hlavni", &Root()), "AdZprava\nBdZprava\nC");
  // Hlavni and Dil: the second include of Dil finds it loaded.
  EXPECT_EQ(engine.Templates().TemplateCount(), 2u);
  // Loaded templates are walked again, not loaded again.
  const int loaded = engine.Templates().Editor().GetCharCount(true);
  EXPECT_EQ(Report("Hlavni", &Root()), "AdZprava\nBdZprava\nC");
  EXPECT_EQ(engine.Templates().Editor().GetCharCount(true), loaded);
  // An item that holds no text names no template.
  Root().SetDword("Cislo", 7);
  // Cislo holds the number 7, so nothing is included and the underscore stays in the result: a
  // character is left out only behind an include that takes place.
  Templates({{"Cislem", OneParagraph("a" + Hidden("include([Cislo])") + "_b")}, {"Dil", OneParagraph("d")}});
  EXPECT_EQ(Report("Cislem", &Root()), "a_b");
}

// A refused or unknown include writes nothing and keeps the character behind it. In Prvni, the
// inner include of Prvni is refused, so "_b2" stays whole, while the underscore before "a2" goes
// with the include of Druhy that succeeded.
TEST_F(Includes, RefuseATemplateThatIsOpenAlreadyAndPassOverUnknownOnes) {
  Templates({{"Kruh", OneParagraph("k" + Hidden("include(Kruh)") + "_" + Hidden("include(Neni)") + "!")},
             {"Prvni", OneParagraph("a" + Hidden("include(Druhy)") + "_a2")},
             {"Druhy", OneParagraph("b" + Hidden("include(Prvni)") + "_b2")}});
  EXPECT_EQ(Report("Kruh", nullptr), "k_!");
  EXPECT_EQ(Report("Prvni", nullptr), "ab_b2\na2");
}

// An "endif" in an included template whose "if" stands in the including one must not end the
// include: the templates would then include each other again and again, without end.
TEST_F(Includes, AnEndifOfTheIncludingTemplateLeavesTheIncludeOpen) {
  Templates({{"Prvni", OneParagraph("a" + Hidden("if(Cislo)") + Hidden("include(Druhy)") + "_a2" + Hidden("endif"))},
             {"Druhy", OneParagraph("b" + Hidden("endif") + Hidden("include(Prvni)") + "_b2")}});
  // A value other than zero makes the condition true, so that the walk reaches the include with
  // the "if" still open.
  Root().SetDword("Cislo", 21);
  // The underscore in "_b2" shows that Prvni still counted as open when Druhy tried to include it.
  EXPECT_EQ(Report("Prvni", &Root()), "ab_b2\na2");
}

TEST_F(Includes, AFolderPartIsRefusedAtTheTopWithAWordButIncludedWithout) {
  // The backslash is doubled once for C++ and once more for the RTF text of the command; the
  // template's name itself has a single one.
  Templates({{"sablony\\Dil", OneParagraph("d")}, {"Hlavni", OneParagraph("h" + Hidden("include(sablony\\\\Dil)") + "_")}});
  EXPECT_EQ(Report("sablony\\Dil", nullptr), "<none>");
  // An assertion and not an expectation, because the next line reads the first message.
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, "Šablonu \"sablony\\Dil\" nelze zpracovat: název šablony nesmí obsahovat složku."_cp);
  EXPECT_EQ(Report("Hlavni", nullptr), "hd");
}

// The hidden hash stands right before the paragraph end, so A and B, two paragraphs in the
// template, come out as one.
TEST_F(ReportEngine, SkipsTheParagraphEndBehindAHash) {
  Templates({{"Spoj", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\plain A" + Hidden("#") + "\\par B" +
                          Hidden("endtemplate") + "\\par}"}});
  EXPECT_EQ(Report("Spoj", nullptr), "AB");
}

// Every position of the template editor, counted through the store's paragraph starts and
// through the editor's own text from its beginning.
void ExpectTemplatePlacesAsTheEditorFindsThem(const TTemplateStore& store, const char* after) {
  // The loop below goes one past this count, so the end of the text is compared as well. A failed
  // ASSERT leaves only this helper; the calling test goes on, and the text in "after" tells which
  // step failed.
  const int count = store.Editor().GetCharCount(true);
  for (int position = 0; position <= count + 1; ++position)
    ASSERT_TRUE(store.Locate(position) == store.Editor().GetLocation(position)) << after << ", position " << position;
}

// The walk finds its places in the templates through the store's paragraph starts, which must
// follow every load, failed load and clearing of the template editor.
TEST_F(ReportEngine, FindsTemplatePlacesAsTheEditorDoesAfterEveryLoad) {
  // The words behind "endtemplate" must not reach the report.
  const std::string twoParagraphs = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\plain Prvni " + Hidden("[Nazev]") +
                                    "\\par Druhy " + Hidden("include(Dil)") + "_\\par Treti" + Hidden("endtemplate") +
                                    " za koncem\\par posledni\\par}";
  Templates({{"Hlavni", twoParagraphs},
             {"Dil", OneParagraph("d" + Hidden("[Nazev]"))},
             {"Bez konce", "{\\rtf1\\ansi\\pard text\\par dalsi\\par}"}});
  const TTemplateStore& store = engine.Templates();
  // An empty store must already agree with the editor, before any paragraph start has been noted.
  ExpectTemplatePlacesAsTheEditorFindsThem(store, "nothing loaded");
  // The empty line comes from two paragraph ends in a row: that of the included Dil, and that of
  // Hlavni's own paragraph once the underscore is left out.
  EXPECT_EQ(Report("Hlavni", &Root()), "Prvni Zprava\nDruhy dZprava\n\nTreti");
  ExpectTemplatePlacesAsTheEditorFindsThem(store, "two loaded");
  // This template has no "endtemplate", so its load fails after the two good ones, and the places
  // of those must still be right.
  EXPECT_EQ(Report("Bez konce", &Root()), "<none>");
  ExpectTemplatePlacesAsTheEditorFindsThem(store, "a load dropped");
  // Giving new templates clears the loaded ones. Dil has another text now, so an old copy would
  // show in the reports below.
  Templates({{"Dil", OneParagraph("jiny " + Hidden("[Nazev]"))}, {"Hlavni", twoParagraphs}});
  ExpectTemplatePlacesAsTheEditorFindsThem(store, "cleared");
  // Dil is loaded first this time and Hlavni after it, the reverse of the first round, so the
  // paragraphs stand at other positions.
  EXPECT_EQ(Report("Dil", &Root()), "jiny Zprava");
  EXPECT_EQ(Report("Hlavni", &Root()), "Prvni Zprava\nDruhy jiny Zprava\n\nTreti");
  ExpectTemplatePlacesAsTheEditorFindsThem(store, "loaded again");
}

TEST_F(ReportEngine, EveryExitLeavesTheEngineIdleWithAnEmptyStack) {
  // "Bez konce" lacks its "endtemplate" and "Vadna" leaves groups open; they fail in different
  // ways, the first without a report and the second with an exception.
  Templates({{"Dil", OneParagraph("d")},
             {"Bez konce", "{\\rtf1\\ansi\\pard text\\par}"},
             {"Vadna", "{\\rtf1{\\stylesheet{\\s1 A;}\\pard x"},
             {"Vnorena", OneParagraph("n" + Hidden("func(Vnor)"))}});
  // Not listed, without an end, damaged: nothing, and nothing pushed is left behind.
  EXPECT_EQ(Report("Neni", &Root()), "<none>");
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  // Taken before the failing loads: two failures in a row must leave the editor's text as long as
  // it was.
  const int before = engine.Templates().Editor().GetCharCount(true);
  EXPECT_EQ(Report("Bez konce", &Root()), "<none>");
  EXPECT_EQ(Report("Bez konce", &Root()), "<none>");
  EXPECT_EQ(engine.Templates().Editor().GetCharCount(true), before);
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  // Pushed by hand because ProcessTemplates is called directly here. The exception must still
  // clear this record off the stack, which the count of 0 below checks.
  engine.InsertDataObj(&Root());
  EXPECT_EQ(RaisedMessage([&] { engine.ProcessTemplates("Vadna"); }), "Soubor Vadna obsahuje chybná data."_cp);
  EXPECT_EQ(engine.GetDataStack().GetCount(), 0u);
  EXPECT_FALSE(engine.IsBusy());
  // A report asked for while one is being made gets nothing; the first one goes on.
  running = &engine;
  // The function returns null and writes nothing, so the outer report is just "n".
  engine.InsertFuncFce(NestedReport, "Vnor");
  EXPECT_EQ(Report("Vnorena", &Root()), "n");
  EXPECT_FALSE(engine.IsBusy());
}

TEST_F(ReportEngine, AnUnknownProfileIsReportedAndNoneIsCurrent) {
  Templates({{"Dil", OneParagraph("d")}});
  EXPECT_EQ(engine.GetIdProfilu(), 1);
  // The current profile is 1 and there is no 5. The wrong choice does not keep the old profile but
  // leaves 0, none.
  engine.SetIdProfilu(5);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text,
            "Zvolen chybný profil výstupních šablon!\nProfil lze změnit v menu Volby/Nastavení/na kartě Tisk"_cp);
  EXPECT_EQ(messages.Shown()[0].caption, "Upozornění!"_cp);
  EXPECT_EQ(messages.Shown()[0].flags, unsigned(MB_OK | MB_ICONWARNING));
  EXPECT_EQ(engine.GetIdProfilu(), 0);
  // Without a current profile even a listed template cannot be found.
  EXPECT_EQ(Report("Dil", nullptr), "<none>");
}

}  // namespace

namespace {

// The report as a rich text, to look at its paragraphs and characters.
class ReportText : public TemplateFixture {
 protected:
  // Makes the report from the root record and reads it back into the member "text"; the returned
  // reference is that same member.
  TWPRichText& Load(const char* name) {
    text.SetRtfText(ReportRtf(name, &Root()));
    return text;
  }

  TWPRichText text;
};

TEST_F(ReportText, RepeatedTableRowsStayOneTableAndOnlyTheLastKeepsWithTheNext) {
  Templates({{"Tabulka", FixtureText("tabulka.rtf")}});
  Root().GetList("Polozky")->Insert(Record("a", 1));
  Root().GetList("Polozky")->Insert(Record("b", 2));
  Root().GetList("Polozky")->Insert(Record("c", 3));
  Load("Tabulka");
  std::vector<std::string> cells;
  std::set<std::int32_t> tables;
  std::string kept;
  for (const TParagraph* p = text.Document().Body.First(); p; p = p->Next()) {
    // Skips text outside the table, such as the line with the total; only table paragraphs have
    // the cell that is read below.
    if (!p->IsTable()) continue;
    cells.push_back(p->Text());
    // A set, so that its size tells how many different tables the rows belong to.
    tables.insert(p->Attr.Cell->TableId);
    // One letter for each cell paragraph, in the same order as "cells".
    kept += p->Attr.Has(paprKeepN) ? "k" : "-";
  }
  // Two header cells and two for each of the three records. "Po\xE8" "et" is split because the e
  // would otherwise be read as part of the hex escape.
  EXPECT_EQ(cells, (std::vector<std::string>{"Polo\x9Eka", "Po\xE8" "et", "a", "1 m2", "b", "2 m2", "c", "3 m2"}));
  EXPECT_EQ(tables.size(), 1u);
  // Eight cells: the six of the header and the first two records are free, and only the last row's
  // two keep with the paragraph that follows.
  EXPECT_EQ(kept, "------kk");
  EXPECT_TRUE(text.GetPlainText().ends_with("Celkem 3")) << text.GetPlainText();
}

TEST_F(ReportText, UnitsRaiseTheirDigitsAndCheckBoxesUseTheirFont) {
  Templates({{"Jednotky", OneParagraph(Hidden("[Cena|1j m2]") + " " + Hidden("check(Priznak)"))}});
  Root().SetDouble("Cena", 12.5);
  Load("Jednotky");
  const TLine& line = *text.Document().Body.First()->FirstLine();
  // The positions used below rest on this text: the 2 of "m2" is at 6 and the check box at 8.
  ASSERT_EQ(line.Text(), "12,5 m2 \xA8");
  std::string raised;
  for (int i = 0; i < line.Length(); ++i) raised += line.AttrAt(i).Has(afsSuper) ? "^" : ".";
  EXPECT_EQ(raised, "......^..");
  EXPECT_EQ(text.GetFontName(line.AttrAt(8).Font), "Wingdings");
  EXPECT_NE(line.AttrAt(0).Font, line.AttrAt(8).Font);
}

TEST_F(ReportText, RichTextValuesKeepTheirFormattingWithoutHiddenText) {
  Templates({{"Popis", OneParagraph("<" + Hidden("[Popis]") + ">")}});
  TWPRtfStorage value;
  // The hidden parts are written in two ways, with one \v and with a doubled one. Both must go,
  // which leaves a plain x and a bold y.
  value.GetRtfText()->SetRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\plain x{\\v skryt\\'e9}{\\b y}{\\v\\v z}\\par}");
  Root().SetRichText("Popis", &value);
  Load("Popis");
  const TLine& line = *text.Document().Body.First()->FirstLine();
  EXPECT_EQ(line.Text(), "<xy>");
  // Position 0 is the bracket, so x is at 1 and y at 2.
  EXPECT_TRUE(line.AttrAt(2).Has(afsBold));
  EXPECT_FALSE(line.AttrAt(1).Has(afsBold));
}

// Builds a real PNG in memory, 4 by 2 pixels, so the tests need no picture file.
std::string PngBytes() {
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // The size is passed along because PNG data contains zero bytes, at which a plain C string would
  // end.
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// A picture needs both a fitting file name and content that can be read as one. Upper case in the
// name does not matter; a .txt name, other content or an empty file gives no picture.
TEST_F(ReportText, PicturesAreWrittenOnlyForPictureFiles) {
  Templates({{"Foto", OneParagraph("<" + Hidden("[Foto]") + ">")}});
  const std::string png = PngBytes();
  const struct {
    const char* name;
    std::string content;
    bool written;
  } cases[] = {{"fasada.png", png, true}, {"FASADA.PNG", png, true}, {"fasada.txt", png, false},
               {"fasada.png", "not a picture", false}, {"fasada.png", "", false}};
  for (const auto& c : cases) {
    TKXFile*& file = Root().GetFile("Foto");
    // Stays the owner of the stream and lives to the end of the round, past the report that reads
    // the file.
    auto stream = std::make_unique<TMemoryStream>();
    stream->WriteBuffer(c.content.data(), c.content.size());
    file->SetStream(stream.get());
    file->ChangeName(c.name);
    const std::string rtf = ReportRtf("Foto", &Root());
    EXPECT_EQ(rtf.find("\\pngblip") != std::string::npos, c.written) << c.name;
    // Reading the report back checks that the picture is also a proper object and not just a word
    // in the RTF.
    text.SetRtfText(rtf);
    EXPECT_EQ(text.Document().Objects().size(), c.written ? 1u : 0u) << c.name;
  }
}

}  // namespace

namespace {

// The table ends with an entry whose id is kSelItemEnd and whose text is null, so readers go by
// that id and not by a count. Each table goes back to DestroyProfilesSelItem, the one for an empty
// profile list too.
TEST_F(ReportEngine, ListsTheProfilesAsAChoiceTable) {
  Templates({{"Dil", OneParagraph("d")}});
  SelItem* table = engine.CreateProfilesSelItem();
  ASSERT_EQ(table[0].id, 1u);
  EXPECT_STREQ(table[0].text, " Test");
  EXPECT_EQ(table[0].alt_text, nullptr);
  EXPECT_EQ(table[0].image_index, 0);
  EXPECT_EQ(table[1].id, kSelItemEnd);
  EXPECT_EQ(table[1].text, nullptr);
  TKXReporter::DestroyProfilesSelItem(table);
  engine.DeleteProfiles();
  table = engine.CreateProfilesSelItem();
  EXPECT_EQ(table[0].id, kSelItemEnd);
  TKXReporter::DestroyProfilesSelItem(table);
  EXPECT_EQ(Report("Dil", nullptr), "<none>");
}

}  // namespace

namespace {

TEST_F(ReportText, PlaceholdersTakeThePicturesOfTheirItemsScaledIntoTheirBoxes) {
  // The placeholder names its item, Foto, behind ten leading characters, and its goal sizes give
  // the box to fill.
  const std::string box = "{\\pict\\kxobjtag999{\\*\\kxobjname 0123456789Foto}\\picwgoal2000\\pichgoal1000\\pngblip 00}";
  // The same box for an item that the record does not have.
  const std::string missing = "{\\pict\\kxobjtag999{\\*\\kxobjname 0123456789Neni}\\picwgoal2000\\pichgoal1000\\pngblip 00}";
  Templates({{"Foto", OneParagraph("<" + box + missing + ">")}});
  const std::string png = PngBytes();
  TMemoryStream content;
  content.WriteBuffer(png.data(), png.size());
  Root().GetFile("Foto")->SetStream(&content);
  Root().GetFile("Foto")->ChangeName("fasada.png");
  Load("Foto");
  ASSERT_EQ(text.Document().Objects().size(), 1u);
  const TWPObject& picture = *text.Document().Objects().begin()->second;
  EXPECT_EQ(picture.Format, "png");
  // The picture's 4 to 2 has the same proportions as the box, so it fills both sides.
  EXPECT_EQ(picture.Width, 2000);
  EXPECT_EQ(picture.Height, 1000);
  // One object character only: the placeholder without an item leaves nothing in the text.
  EXPECT_EQ(text.Document().Body.First()->Text(), std::string("<") + kObjectChar + ">");
}

TEST_F(ReportText, MergeFieldsOfRichTextValuesAreFilledFromTheStack) {
  Templates({{"Popis", OneParagraph("<" + Hidden("[Popis]") + ">")}});
  TWPRtfStorage value;
  value.GetRtfText()->SetRtf("{\\rtf1\\ansi\\pard\\plain a{\\field{\\*\\fldinst{MERGEFIELD Nazev}}{\\fldrslt{x}}}b\\par}");
  Root().SetRichText("Popis", &value);
  // Looks the field's name up on the engine's stack. A found string is reached through a pointer
  // to a pointer, hence the double dereference after the type is tested; anything else gives "?".
  engine.MailMergeEvent = [](const AnsiString& field, TWPMMInsertTextContents& contents, TDataStack& stack) {
    std::uint8_t type = dtNone;
    const void* found = stack.FindData(field.c_str(), type);
    contents.Text = found && type == dtString ? AnsiString(**static_cast<TKXString* const*>(found)) : AnsiString("?");
  };
  EXPECT_EQ(Report("Popis", &Root()), "<aZpravab>");
  // Without a handler the field keeps the result stored in the value, here x.
  engine.MailMergeEvent = nullptr;
  EXPECT_EQ(Report("Popis", &Root()), "<axb>");
}

}  // namespace

namespace {

TEST_F(ReportText, TheFinishedReportsFontsAreCentralEuropeanAndOfferedForRenaming) {
  Templates({{"Pismo", "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset0 Times New Roman;}}\\pard\\plain\\f0 a"
                           "{\\f1 b}" + Hidden("endtemplate") + "\\par}"}});
  // Leaves the replacement untouched for other names, and such fonts keep their own.
  engine.ConvertFontEvent = [](const AnsiString& name, AnsiString& replacement) {
    if (name == "Arial") replacement = "Liberation Sans";
  };
  Load("Pismo");
  const TTextHeader& header = text.Document().Header;
  const TLine& line = *text.Document().Body.First()->FirstLine();
  ASSERT_EQ(line.Text(), "ab");
  EXPECT_EQ(header.Font(line.AttrAt(0).Font).Name, "Liberation Sans");
  EXPECT_EQ(header.Font(line.AttrAt(1).Font).Name, "Times New Roman");
  // The template declares the font with \fcharset0, so this charset was set while the report was
  // made.
  EXPECT_EQ(header.Font(line.AttrAt(0).Font).Charset, kCentralEuropeanCharset);
}

}  // namespace
