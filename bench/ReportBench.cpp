// A report of about 50 pages: a title page with the appraisal's figures, then a chapter for
// each of 160 valued objects with its heading, fields, a picture and a table of its 12 parts,
// and a closing chapter included from a second template. The templates are loaded in the
// first round and only walked from then on, as the program does from its second report on.
#include "core/classes/KXRegistration.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kObjects = 160;
constexpr int kParts = 12;

// Fills in the parts of a row that the tables below share; only the name, the type and, for a
// list, the class of its elements differ.
DataItem Row(const char* name, std::uint8_t type, DataSub sub = {}) {
  return DataItem{name, type, sub, 0, 0, 1, nullptr};
}

TKXDataClass partClass;
TKXDataClass objectClass;
TKXDataClass reportClass;
// The empty entry at the end closes the table, as Declare is given no number of rows.
DataItem partRows[] = {Row("Nazev", dtString), Row("Plocha", dtDouble), Row("Pocet", dtDword), Row("Cena", dtDouble), {}};
// The tables take only the address of partClass and objectClass, so they can be set up before
// those classes are declared in MakeReport.
DataItem objectRows[] = {Row("Nazev objektu", dtString), Row("Cena", dtDouble), Row("Vek", dtDword),
                         Row("Foto", dtFile), Row("Casti", dtList, &partClass), {}};
DataItem reportRows[] = {Row("Cislo posudku", dtDword), Row("Objekty", dtList, &objectClass), Row("Zadavatel", dtString),
                         Row("Cena celkem", dtDouble), {}};

// Encodes a small picture of one colour as PNG in memory. The buffer writes straight into bytes,
// from which the result is copied out with its length, because PNG data contains zero bytes.
std::string Picture() {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// Declares the classes from the innermost outwards, then fills 160 objects with 12 parts each,
// 1,920 table rows in the finished report. Each inserted object passes to its list; the caller
// owns only the outermost record.
std::unique_ptr<TKXDataClassObject> MakeReport() {
  partClass.Declare("DC_B_TEMPLATE_PART", 1, partRows, 0, nullptr, nullptr, true);
  objectClass.Declare("DC_B_TEMPLATE_OBJECT", 1, objectRows, 0, nullptr, nullptr, true);
  reportClass.Declare("DC_B_TEMPLATE_REPORT", 1, reportRows, 0, nullptr, nullptr, true);
  const std::string picture = Picture();
  auto report = std::make_unique<TKXDataClassObject>(&reportClass);
  report->SetDword("Cislo posudku", 4711);
  report->SetString("Zadavatel", TKXString("Banka a.s."));
  report->SetDouble("Cena celkem", 12345678.9);
  for (int i = 0; i < kObjects; ++i) {
    auto* object = new TKXDataClassObject(&objectClass);
    object->SetString("Nazev objektu", TKXString(("Objekt " + std::to_string(i + 1)).c_str()));
    // From 100,000.5 for the first object to 16,000,000.5 for the last; the half gives the
    // template's two-decimal price something to show.
    object->SetDouble("Cena", 100000.0 * (i + 1) + 0.5);
    // Ages run from 0 to 59, so objects 1, 61 and 121 have age 0. The template's if(Vek) thus
    // meets both zero and other values, and its three word forms meet 1, small numbers and larger
    // ones.
    object->SetDword("Vek", std::uint32_t(i % 60));
    TMemoryStream content;
    content.WriteBuffer(picture.data(), picture.size());
    object->GetFile("Foto")->SetStream(&content);
    object->GetFile("Foto")->ChangeName("foto.png");
    for (int j = 0; j < kParts; ++j) {
      auto* part = new TKXDataClassObject(&partClass);
      part->SetString("Nazev", TKXString(("Konstrukce " + std::to_string(j + 1)).c_str()));
      part->SetDouble("Plocha", 12.25 * (j + 1));
      part->SetDword("Pocet", std::uint32_t(j + 1));
      part->SetDouble("Cena", 1500.0 * (j + 1));
      object->GetList("Casti")->Insert(part);
    }
    report->GetList("Objekty")->Insert(object);
  }
  return report;
}

// Puts a template command into hidden text: "[Vek]" becomes {\v [Vek]}. The braces end the hiding
// with the command, so the text after it is visible again. The space after \v only ends the
// control word and is not part of the command.
std::string Hidden(const std::string& command) { return "{\\v " + command + "}"; }

// The RTF is put together in three pieces that are valid only as a whole: the group opened in the
// first closes in the last, and so does the loop over the objects that the second piece opens.
// Accented letters are written as \'xx bytes of code page 1250, which the header declares.
std::string MainTemplate() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
      "{\\colortbl;\\red0\\green0\\blue128;}{\\stylesheet{\\fs20 Normal;}{\\s1\\b\\fs32 Nadpis 1;}{\\s2\\b\\fs24 Nadpis 2;}}"
      "\\pard\\plain\\s1 Znaleck\\'fd posudek \\'e8. " + Hidden("[Cislo posudku]") + "\\par"
      "\\pard\\plain Zadavatel: " + Hidden("[Zadavatel|C]") + ", cena celkem " + Hidden("[Cena celkem|-]") + " K\\'e8\\par";
  rtf += Hidden("for(i,Objekty)") + "\\pard\\plain\\s2 " + Hidden("[^i]") + " " + Hidden("[Nazev objektu]") + "\\par"
         "\\pard\\plain\\cf1 St\\'e1\\'f8\\'ed " + Hidden("[Vek]") + " " + Hidden("[Vek|rok,roky,let]") +
         ", cena " + Hidden("[Cena|2]") + " K\\'e8" + Hidden("if(Vek)") + " (opot\\'f8eben\\'ed)" + Hidden("endif") + "\\par"
         "\\pard\\plain\\qc " + Hidden("[Foto]") + "\\par"
         "\\trowd\\cellx3000\\cellx5000\\cellx7000\\cellx9000\\pard\\plain\\intbl\\b Konstrukce\\cell Plocha\\cell Po\\'e8et\\cell Cena\\cell\\row";
  // The loop encloses one whole table row, from \trowd to \row, so every part adds a row under the
  // heading, which stands before the loop. The \cellx positions repeat those of the heading to
  // keep the columns aligned. The \pard after endfor- leaves the table before the next object
  // begins, and the include stands after the outer endfor, so the closing chapter comes once.
  rtf += Hidden("for(j,Casti)") + "\\trowd\\cellx3000\\cellx5000\\cellx7000\\cellx9000\\pard\\plain\\intbl " +
         Hidden("[^i,j]") + " " + Hidden("[Nazev]") + "\\cell " + Hidden("[Plocha|2j m2]") + "\\cell " +
         Hidden("[Pocet]") + "\\cell " + Hidden("[Cena|-]") + "\\cell\\row" + Hidden("endfor-") + "\\pard\\plain " +
         Hidden("endfor") + Hidden("include(Zaver)") + "\\par" + Hidden("endtemplate") + "\\par}";
  return rtf;
}

// Included when both loops are closed, so it uses fields of the report record itself, among them
// the list Objekty as a value outside any loop.
std::string ClosingTemplate() {
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\s1 Z\\'e1v\\'ecr\\par"
         "\\pard\\plain Posudek \\'e8. " + Hidden("[Cislo posudku]") + " obsahuje " + Hidden("[Objekty]") + " " +
         Hidden("[Objekty|objekt,objekty,objekt\\'f9]") + "." + Hidden("endtemplate") + "\\par}";
}

void BM_FiftyPageReport(benchmark::State& state) {
  RegisterCoreClasses();
  const std::unique_ptr<TKXDataClassObject> report = MakeReport();
  // The template source captures this map by reference, so it is declared before the reporter and
  // outlives it. The keys must match the name given to ProcessTemplates and the one in the
  // template's include command.
  const std::map<std::string, std::string> templates = {{"Posudek", MainTemplate()}, {"Zaver", ClosingTemplate()}};
  TKXReporter reporter;
  reporter.SetIndexMask("1 ..1 ..");
  reporter.GetSymbols().currency = ",-";
  reporter.Templates().SetVariantSource([&templates](const char* name) -> std::unique_ptr<TMemoryStream> {
    const auto found = templates.find(name);
    if (found == templates.end()) return nullptr;
    auto stream = std::make_unique<TMemoryStream>();
    stream->WriteBuffer(found->second.data(), found->second.size());
    // Writing leaves the position at the end; without going back to the start, a reader would find
    // nothing left to read.
    stream->SetPosition(0);
    return stream;
  });
  std::size_t bytes = 0;
  int paragraphs = 0;
  for (auto _ : state) {
    // The record is put on the reporter again for every report. It stays owned by the unique_ptr
    // above, which outlives the reporter.
    reporter.InsertDataObj(report.get());
    const std::unique_ptr<TMemoryStream> rtf = reporter.ProcessTemplates("Posudek");
    if (!rtf) {
      state.SkipWithError("no report");
      return;
    }
    bytes = std::size_t(rtf->GetSize());
    // The finished RTF is read back only while no count is known, normally in the first round.
    // Later rounds use the same data and templates, so the number holds for them too.
    if (paragraphs == 0) {
      TWPRichText text;
      text.SetRtfText(rtf->Bytes());
      paragraphs = text.Document().Body.Count();
    }
  }
  state.counters["paragraphs"] = paragraphs;
  state.counters["rtf_bytes"] = double(bytes);
}
BENCHMARK(BM_FiftyPageReport)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
