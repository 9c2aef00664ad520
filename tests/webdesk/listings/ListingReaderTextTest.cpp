/*
 * Checks the helpers that turn the text returned by page scripts into listing fields.
 * RunReaderScript fetches a result, the JSON readers take it apart into rows, lists or members,
 * and the remaining helpers clean a single value: escapes, areas, labels, headings and energy
 * classes. Text may still carry its escapes as a backslash and a letter when it reaches these
 * helpers, and some of them depend on that.
 */
#include "webdesk/listings/readers/ParameterTable.h"
#include "webdesk/listings/readers/ReaderSteps.h"
#include "webdesk/listings/readers/ScriptText.h"

#include <gtest/gtest.h>

namespace {

TEST(ListingReaderTextTest, UnescapeScriptTextDecodesTheEscapesAsEachVariantSays) {
  using V = TScriptUnescape;
  // The raw strings hold a backslash and a letter, as two characters. The variant decides what a
  // line break becomes: LineBreak makes a real one, Space a blank, and both semicolon variants a
  // semicolon. Only SemicolonReturn is seen to turn \r into a semicolon as well; LineBreak and
  // Semicolon leave it as written. Decoding has to go from left to right in one pass, or the n
  // after an escaped backslash would be taken for a line break.
  const struct {
    const char* text;
    V variant;
    const char* expected;
  } cases[] = {
      // An escaped backslash is one backslash, and the n after it a letter.
      {R"(a\\nb)", V::LineBreak, "a\\nb"},
      {R"(x\r\ny)", V::SemicolonReturn, "x;;y"},
      {R"(x\r\ny)", V::Semicolon, "x\\r;y"},
      {R"(x\r\ny)", V::LineBreak, "x\\r\ny"},
      {R"(a\tb\nc)", V::Space, "a b c"},
      // Quotes, slashes and \u escapes as the page showed them; a broken \u escape stays.
      {R"(\u00e1 \"q\" \u0041\/B)", V::LineBreak, "á \"q\" A/B"},
      {R"(\ud83d\ude00 \u00E9)", V::Space, "\U0001F600 é"},
      {R"(\u00g1 \u12)", V::Semicolon, R"(\u00g1 \u12)"},
      {R"(end\)", V::LineBreak, R"(end\)"},
      {"bez escape", V::SemicolonReturn, "bez escape"},
      {R"(\n\t\n\t)", V::LineBreak, "\n\t\n\t"},
      {R"(\t\r\n)", V::SemicolonReturn, ";;;"},
      {"", V::Space, ""},
  };
  for (const auto& c : cases) {
    QString text = QString::fromUtf8(c.text);
    UnescapeScriptText(text, c.variant);
    EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text << " variant " << int(c.variant);
  }
}

// All digits are joined once the unit is gone, so the spaces and the dot in 1 250 and 1.250 only
// group them. A comma starts the decimal part, which rounds half up: 75,5 gives 76 and 75,4 gives
// 75. Text without digits or with a number too large gives 0.
TEST(ListingReaderTextTest, AreaFromTextReadsWholeUnitsAndRoundsADecimalPart) {
  const struct {
    const char* text;
    TAreaUnits units;
    std::int32_t area;
  } cases[] = {
      {"1 250 m²", TAreaUnits::Plain, 1250},
      {"120 m2", TAreaUnits::Plain, 120},
      {"75,5 m²", TAreaUnits::Plain, 76},
      {"75,5 m2", TAreaUnits::Plain, 76},
      {"75,4 m2", TAreaUnits::Plain, 75},
      {"2,50 m2", TAreaUnits::Plain, 3},
      {"3,49 m³", TAreaUnits::Plain, 3},
      {"1.250 m2", TAreaUnits::Plain, 1250},
      // Only the first unit mark goes: the second one's 2 is read as a digit.
      {"Plocha: 812 m2 (zahrada 20 m2)", TAreaUnits::Plain, 812202},
      {"4 500 000 Kč", TAreaUnits::Plain, 4500000},
      {"600 m3", TAreaUnits::Plain, 600},
      {"", TAreaUnits::Plain, 0},
      {"null", TAreaUnits::Plain, 0},
      {"99999999999 m2", TAreaUnits::Plain, 0},
      // An escaped line break between m and 2: portal J drops it, the others read the 2.
      {R"(75 m\n2)", TAreaUnits::SplitUnits, 75},
      {R"(75 m\n2)", TAreaUnits::Plain, 752},
      {R"(600 m\n3)", TAreaUnits::SplitUnits, 600},
  };
  for (const auto& c : cases) EXPECT_EQ(AreaFromText(QString::fromUtf8(c.text), c.units), c.area) << c.text;
}

TEST(ListingReaderTextTest, LabelsHeadingsAndEnergyClassesAreTakenApart) {
  // The label is removed wherever it stands and the ends are trimmed afterwards. Removed from the
  // middle, it leaves the blanks from both its sides, hence the two spaces after "Brno,".
  QString description = QStringLiteral("Popis\n\t Pěkný dům se zahradou. \n");
  StripLabel(description, QStringLiteral("Popis"));
  EXPECT_EQ(description, "Pěkný dům se zahradou.");
  QString locality = QStringLiteral(" Brno, Lokalita: Líšeň");
  StripLabel(locality, QStringLiteral("Lokalita:"));
  EXPECT_EQ(locality, "Brno,  Líšeň");
  QString none = QStringLiteral("  bez štítku ");
  StripLabel(none, QStringLiteral("Popis"));
  EXPECT_EQ(none, "bez štítku");

  // The split is at the first line break still written as an escape, so the heading must not be
  // unescaped beforehand. Later escapes stay in the locality.
  const TSplitHeading split = SplitHeading(QStringLiteral(R"(Prodej bytu 2+kk\nPraha 5\nSmíchov)"));
  EXPECT_TRUE(split.split);
  EXPECT_EQ(split.title, "Prodej bytu 2+kk");
  EXPECT_EQ(split.locality, R"(Praha 5\nSmíchov)");
  const TSplitHeading whole = SplitHeading(QStringLiteral("Prodej domu"));
  EXPECT_FALSE(whole.split);
  EXPECT_EQ(whole.title, "Prodej domu");

  // Classes count from A = 1 to G = 7, in capitals only. EnergyClassOfValue goes by the first
  // character alone, so a text starting with "Energetická" gives 5 for its E; it is meant for a
  // bare value. EnergyClassInText wants a letter standing by itself and finds the B after the
  // colon, which gives 2.
  const struct {
    const char* text;
    std::int32_t value;
    std::int32_t inText;
  } classes[] = {
      {"B - velmi úsporná", 2, 2},
      {"G", 7, 7},
      {"b", 0, 0},
      {"Třída C", 0, 3},
      {"Energetická náročnost budovy: B", 5, 2},
      {"Energetická náročnost budovy: C (G dříve)", 5, 3},
      {"Energetická", 5, 0},
      {"", 0, 0},
      {"H", 0, 0},
  };
  for (const auto& c : classes) {
    EXPECT_EQ(EnergyClassOfValue(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(EnergyClassInText(QString::fromUtf8(c.text)), c.inText) << c.text;
  }
}

TEST(ListingReaderTextTest, ParameterRowsRunTheActionsOfTheirLabels) {
  const QString result = QStringLiteral(
      R"([{"nazev":"Plocha bytu:","hodnota":"72 m²"},null,{"nazev":"Podlahová plocha:","hodnota":"75,5 m2"},)"
      R"({"nazev":"Pozemek celkem:","hodnota":"1 250 m²"},{"nazev":"PENB:","hodnota":"C"},{"nazev":"Bez hodnoty"}])");
  const std::vector<TParameterRow> rows = ReadParameterRows(result);
  // The null item and the one without a value keep their places as rows with empty fields, so the
  // indexes match the array.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].label, "Plocha bytu:");
  EXPECT_EQ(rows[0].value, "72 m²");
  EXPECT_TRUE(rows[1].label.isEmpty() && rows[1].value.isEmpty());
  EXPECT_EQ(rows[5].label, "Bez hodnoty");
  EXPECT_TRUE(rows[5].value.isEmpty());

  QString usable, plot;
  std::int32_t energy = 0;
  QStringList order;
  // Each inner list is a chain in which the first entry whose text occurs in the label wins, while
  // separate lists do not affect each other. "Podlahová plocha:" misses "Plocha bytu:", falls to
  // "plocha" and also matches "Podlahová" in the last list, so its value is added to order twice.
  ApplyParameterRows(rows, {{AreaAction(QStringLiteral("Pozemek celkem:"), plot)},
                            {AreaAction(QStringLiteral("Plocha bytu:"), usable),
                             {QStringLiteral("plocha"), [&](const QString& value) { order << value; }}},
                            {EnergyAction(QStringLiteral("PENB"), energy)},
                            {{QStringLiteral("Podlahová"), [&](const QString& value) { order << value; }}}});
  // The later row overwrites; the else entry runs only where the first did not match.
  EXPECT_EQ(usable, "72");
  EXPECT_EQ(plot, "1250");
  EXPECT_EQ(energy, 3);
  EXPECT_EQ(order, QStringList({"75,5 m2", "75,5 m2"}));

  // Not an array, not JSON, or longer than the bound.
  EXPECT_TRUE(ReadParameterRows(QStringLiteral("null")).empty());
  EXPECT_TRUE(ReadParameterRows(QStringLiteral(R"({"nazev":"a","hodnota":"b"})")).empty());
  EXPECT_TRUE(ReadParameterRows(QStringLiteral("[{\"nazev\":")).empty());
  QString many = QStringLiteral("[");
  for (int i = 0; i < 150; ++i) many += QStringLiteral(R"({"nazev":"r%1","hodnota":"%1"},)").arg(i);
  // JSON allows no comma after the last item.
  many.chop(1);
  many += u']';
  // An array that is too long is cut to the bound, not refused like the inputs above.
  EXPECT_EQ(ReadParameterRows(many).size(), std::size_t(kMaxParameterRows));

  // Strings keep their escapes here, ready for UnescapeScriptText, and null becomes the word null.
  // A missing member reads as empty text.
  EXPECT_EQ(ReadScriptTextList(QStringLiteral(R"(["a\nb",null,"c"])"), 10),
            std::vector<QString>({R"(a\nb)", "null", "c"}));
  EXPECT_EQ(ReadScriptMember(QStringLiteral(R"({"o1":"Praha","o2":""})"), QStringLiteral("o1")), "Praha");
  EXPECT_EQ(ReadScriptMember(QStringLiteral(R"({"o1":"Praha"})"), QStringLiteral("o3")), "");
}

// A page that answers from a list, counting the scripts run.
class CannedScriptForm : public TListingReaderForm {
 public:
  // Takes the answers in order and returns -2 once they run out, leaving result as it was. The
  // script is recorded first, so a call that fails is counted too.
  int ExecuteScriptWait(const QString& script, QString& result) override {
    scripts << script;
    if (answers.empty()) return -2;
    // Copied out, because the erase that follows destroys the front element.
    const auto [code, text] = answers.front();
    answers.erase(answers.begin());
    result = text;
    return code;
  }
  bool LoadPhoto(const QString&) override { return false; }
  std::vector<std::pair<int, QString>> answers;
  QStringList scripts;
};

TEST(ListingReaderTextTest, AStepRunsItsScriptAndFailsOnAnyOtherAnswerOrAnOverlongResult) {
  CannedScriptForm form;
  form.answers = {{0, QStringLiteral("Byt")}, {-1, QString()}, {-2, QString()},
                  {0, QString(kMaxScriptResult + 1, u'x')}, {0, QString()}};
  EXPECT_EQ(RunReaderScript(form, QStringLiteral("a")), QStringLiteral("Byt"));
  EXPECT_FALSE(RunReaderScript(form, QStringLiteral("b")));
  EXPECT_FALSE(RunReaderScript(form, QStringLiteral("c")));
  EXPECT_FALSE(RunReaderScript(form, QStringLiteral("d")));
  // A script that succeeds with empty text still yields a value, unlike the three failures before
  // it.
  EXPECT_EQ(RunReaderScript(form, QStringLiteral("e")), QString());
  // One entry per step shows that a failed script is not tried again.
  EXPECT_EQ(form.scripts, QStringList({"a", "b", "c", "d", "e"}));
}

}  // namespace
