// Texts from outside: web answers in JSON, RTF documents, patterns with texts, values typed
// into edit controls, Base64 texts, addresses, version numbers, and the lexicon data files that
// come with the program and its tests.
#include "SeedFolder.h"

#include "core/codecs/Base64.h"
#include "core/TaxaroVersion.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/model/WPDocument.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/rtf/RtfReader.h"
#include "platform/wp/rtf/RtfWriter.h"
#include "platform/wp/styles/KXStyleCollection.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

std::string TextFileContents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The first byte chooses the mode: "0" decodes escapes, "1" takes UTF-8.
void WriteJson(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "json");
  seeds.Add('0', "rates", R"({"rates":[{"validFor":"2024-12-24","currencyCode":"EUR","amount":1,"rate":25.12},)"
                          R"({"validFor":"2024-12-24","currencyCode":"JPY","amount":100,"rate":15.3}]})");
  seeds.Add('1', "parcel", R"({"id":123,"kmenoveCislo":"1234","poddeleniCisla":null,"vymera":512.5,)"
                           R"("katastralniUzemi":{"kod":727181,"nazev":"Nové Město"},"vlastnici":["A","B"],"zastav":true})");
  seeds.Add('0', "escapes", R"({"text":"P\u0159\u00edbram \"n\u00e1m\u011bst\u00ed\"\n\t\\","empty":{},"list":[],})");
  seeds.Add('0', "nested", R"({"a":{"b":{"c":[1,[2,[3,{"d":-1.5e3}]]]}},"f":false})");
}

void WriteRtf(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "rtf");
  seeds.Add("paragraphs", R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss\fcharset238 Arial;}})"
                          R"({\colortbl;\red255\green0\blue0;}\f0\fs20 Posudek \'e8.\~12\par\pard\cf1 Druh\'fd\tab odstavec\line dal\'9a\'ed\par})");
  seeds.Add("table", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\trowd\cellx2000\cellx4000 A\cell B\cell\row\trowd\cellx2000 C\cell\row Konec})");
  seeds.Add("unicode", R"({\rtf1\ansi\ansicpg1252\uc1 Caf\'e9 \u268?esk\u253?\uc2\u382??x{\*\ignored hidden}\page dal\'9a\'ed})");
  seeds.Add("fields", R"({\rtf1{\field{\*\fldinst PAGE}{\fldrslt 1}}{\header Hlavi\'e8ka}{\footnote Pozn\'e1mka}{\v skryt\'fd}{\pict\pngblip 89504e47}\sect text\par})");
  seeds.Add("info", R"({\rtf1{\info{\title N\'e1zev}{\author A}}{\stylesheet{\s1 Nadpis;}}{\listtext 1.}Text\bin3 abc})");
  seeds.Add("plain", "Obyčejný text bez RTF"_cp);
}

// Texts as the document model's writer gives them back, from small RTF texts of each kind.
void WriteRtfDocuments(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "rtf_document");
  const std::pair<const char*, std::string> texts[] = {
      {"czech", R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fswiss\fcharset238 Arial;}}{\colortbl;\red255\green0\blue0;})"
                R"(\pard\qj\li567\fi-283\sa120\f0\fs20 \'8elu\'9dou\'e8k\'fd {\cf1\b k\'f9\'f2}{\v skryt\'fd}\par})"},
      {"styles", R"({\rtf1{\stylesheet{\s0 Normal;}{\s1\sbasedon0\snext0\keepn\b\fs28 Nadpis;}})"
                 R"(\pard\s1\tx1440\tqr\tx5000 Nadpis\tab 1\par\pard\kxtag3 Text\par})"},
      {"table", R"({\rtf1\trowd{\*\kxtable\kxtp1\kxtp2\kxtp3 T}\clbrdrt\brdrs\brdrw10\cellx2000\cellx4000)"
                R"(\pard\intbl A1\cell B1\cell\row\trowd\cellx2000\cellx4000\pard\intbl A2\par a\cell B2\cell\row})"},
      {"picture", R"({\rtf1\pard Foto {\pict{\*\kxobjname 0123456789Foto}\kxobjtag999\pngblip\picw2\pich1)"
                  R"(\picwgoal2000\pichgoal1000\picscalex50\picscaley50 89504e470d0a1a0a}\par})"},
      {"field", R"({\rtf1{\header\pard\qr Strana {\field{\*\fldinst PAGE}{\fldrslt 1}}\par}{\footer\pard Pata\par})"
                R"(\paperw16838\paperh11906\landscape\margl1134\pard Pan {\field{\*\fldinst{ MERGEFIELD Jmeno }}{\fldrslt Jan}}\par})"},
      {"footnote", R"({\rtf1\pard Cena{\super\chftn}{\footnote\pard\plain{\super\chftn} Podle \'e8. 1\par dal\'9a\'ed} celkem\par})"},
      {"unicode", R"({\rtf1\ansi\ansicpg1252\uc1 caf\'e9 \u268?esk\u253?\uc2\u382??{\super 2}{\sub x}\line a\page b\par})"},
  };
  for (const auto& [name, rtf] : texts) {
    TWPDocument document;
    rtf::ReadDocument(rtf, document);
    seeds.Add(name, rtf::WriteDocument(document));
  }
}

// Pattern, a 0 byte, text.
void WriteRegex(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "regex");
  const std::pair<const char*, const char*> cases[] = {
      {R"([A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+(# jméno){0}(\.[A-Za-z0-9!#-'\*\+\-/=\?\^_`\{-~]+)*@[A-Za-z0-9\-]+(\.[A-Za-z0-9\-]+)+)"_cp,
       "jan.novak@example.cz"},
      {R"(\d{1,3}/\d{2}/\d{1,4})", "12/34/5678"},
      {"[á-ý]+"_cp, "čáý"_cp},
      {"^(ab)+$", "abab"},
      {"(a+)b\\1", "aabaa"},
      {"[[:alpha:]]+\\s\\w*", "Abc d_1"},
      {"(?i)a|bc{2,}?", "BCC"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    seeds.Add(std::to_string(i), std::string(cases[i].first) + '\0' + cases[i].second);
}

void WriteValidators(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "validators");
  const char* const values[] = {"123456",   "12.5.2024",  "jan.novak@example.cz", "a@b.cz; c@d.cz", "123456/7890",
                                "12345678", "CZ12345678", "ABCDEF0123456789",      "0",              "  "};
  for (std::size_t i = 0; i < std::size(values); ++i) seeds.Add(std::to_string(i), values[i]);
}

void WriteLexicon(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "lexicon");
  seeds.Add("shipped", TextFileContents(sourceTree / "data" / "lexikon" / "obce.tsv"));
  for (const char* name : {"valid", "damaged"})
    seeds.Add(name, TextFileContents(sourceTree / "tests" / "fixtures" / "lexikon" / (std::string(name) + ".tsv")));
}

// The code lists of a fixture folder, each ended by a zero byte, as the harness splits them.
std::string RuianCodeListsOf(const std::filesystem::path& folder) {
  std::string lists;
  for (const char* name : {"UI_VUSC.csv", "UI_OKRES.csv", "UI_OBEC.csv", "UI_CAST_OBCE.csv", "UI_KATASTRALNI_UZEMI.csv"})
    lists += TextFileContents(folder / name) + '\0';
  return lists;
}

void WriteRuianCodeLists(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "ruian_code_lists");
  const std::filesystem::path fixtures = sourceTree / "tests" / "fixtures" / "ruian";
  seeds.Add("fixture", RuianCodeListsOf(fixtures));
  seeds.Add("kolin", RuianCodeListsOf(fixtures / "kolin"));
}

void WriteCsuPopulation(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "csu_population");
  const std::string fixture =
      TextFileContents(sourceTree / "tests" / "fixtures" / "ruian" / "kolin" / "obyvatelstvo-obce.csv");
  seeds.Add("fixture", fixture);
  // The last line cut short, as by a download that stopped.
  seeds.Add("cut", fixture.substr(0, fixture.size() - 30));
}

void WriteBase64(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "base64");
  seeds.Add("text", AnsiString(EncodeBase64(TKXString("Znalecký posudek č. 12/2024"_cp)).c_str()));
  TMemoryStream bytes;
  for (int i = 0; i < 200; ++i) bytes.WriteBuffer(&i, 1);
  bytes.SetPosition(0);
  seeds.Add("lines", EncodeBase64(&bytes, 76, lbCRLF));
  seeds.Add("padded", "YQ==\r\nYWI=\nYWJj");
}

void WriteUrls(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "url");
  const char* const urls[] = {"https://user:heslo@www.example.cz:8443/cesta/soubor.xml?a=1&b=2#cast",
                              "http://host/path@x", "ftp://[::1]:21/", "www.example.cz", "https://h:port/"};
  for (std::size_t i = 0; i < std::size(urls); ++i) seeds.Add(std::to_string(i), urls[i]);
}

void WriteVersions(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "version");
  seeds.Add("release", TTaxaroVersion(3, 2, 1, "", 0).ToString());
  seeds.Add("beta", TTaxaroVersion(3, 2, 1, "beta", 45).ToString());
  seeds.Add("build", "12.0.3.4567");
}

// The prepared texts of the text boxes' context menus, as the program writes them.
void WriteIniFiles(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "ini_file");
  TMemIniFile texts("");
  texts.WriteString("Ulice", "0", "Hlavní"_cp);
  texts.WriteString("Ulice", "1", "Nádražní = stará"_cp);
  texts.WriteString("Obec", "0", "Brno");
  seeds.Add("written", texts.GetText());
  seeds.Add("loose", "; poznámka\n[ Prázdná ]\r\n[Klíče]\nbez rovnítka\n=hodnota\nklíč==\n[klíče]\nx=1"_cp);
}

// Style files as the collection writes them, with the formatting the format dialogs give a
// style, and one written by hand.
void WriteStyleFiles(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "style_file");
  TKXStyleCollection styles;
  TTextHeader header;
  TParAttr par;
  par.IndentLeft = 567;
  par.IndentFirst = -283;
  par.LineSpacing = 360;
  par.Include(paprMultSpacing);
  par.Include(paprKeepN);
  par.Border.Sides = bsTop | bsBottom;
  par.Border.Flags = bfEnabled | bfDouble;
  par.Border.Width = 260;
  par.Border.Color = std::uint8_t(header.ColorToNr(0x0000FF));
  par.Color = std::uint8_t(header.ColorToNr(0xFFFF00));
  par.Shading = 40;
  par.Tabs.set(std::size_t(header.AddTab({1134, tkRight})));
  TAttr chr;
  chr.Font = std::uint8_t(header.AddFont({"Arial", ffSwiss, kCentralEuropeanCharset}));
  chr.Size = 24;
  chr.Include(afsBold);
  styles.Add("Nadpis", TKXStyleCollection::stSystem)->ReadFromPar(par, chr, header);
  TWPParStyle* note = styles.Add("Poznámka"_cp, TKXStyleCollection::stSystem);
  note->SetValue("StyleBaseOn", "Nadpis");
  note->SetValue("Italic", "1");
  seeds.Add("written", styles.ToINIText(TKXStyleCollection::stSystem));
  seeds.Add("loose", "  \r\n[wptools-styles]\r\n[Bez konce\r\nTabs=;1:9;-5:1;x;300\r\nBorderLines=255\r\n"
                     "[Bez konce]\r\nBorderWidth=99999\r\nShadingColor=zz\r\nSize=-3\r\n"_cp);
}

// Facet values (length, fraction digits, total digits as signed bytes, the two bounds as
// doubles), the value, a 0 byte, the pattern, a 0 byte, the enumeration's items: the chains
// and values of the banks' XML formats.
void WriteXsdFacets(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "xsd_facets");
  struct Seed {
    const char* name;
    signed char length, fractionDigits, totalDigits;
    double lower, upper;
    const char* value;
    const char* pattern;
    const char* items;
  };
  const char* const email =
      R"([A-Za-z0-9!#$%&'\*\+\-/=\?\^_`\{\|\}~]+(# prvni){0}(\.[A-Za-z0-9!#$%&'\*\+\-/=\?\^_`\{\|\}~]+)*)"
      R"((# tecka, dalsi casti na emailove adrese){0}@(# zavinac, oddelenei jmena a domeny){0})"
      R"([A-Za-z0-9!#$%&'\*\+\-/=\?\^_`\{\|\}~]+(# domena){0}(\.[A-Za-z0-9!#$%&'\*\+\-/=\?\^_`\{\|\}~]+)*)"
      R"(\.[A-Za-z]{2,6}(# tecka domena){0}$)";
  const Seed cases[] = {
      {"appraisal-number", 30, 0, 15, 1, 2147483647, "12/34/5678", R"(\d{1,3}/\d{2}/\d{1,4})", "12/34/5678"},
      {"orientation-number", 4, 0, 5, 1, 99999, "12a", R"(^\d{1,3}[A-Za-z]?$)", "12a|7"},
      {"email", 127, 0, 15, 0, 1, "jan.novak@example.cz", email, "jan.novak@example.cz"},
      {"cadastral-area", 6, 0, 6, 0, 999999, "600011",
       "^(([69]([0-9][0-9][0-9][1-9]|[0-9][0-9][1-9][0-9]|[0-9][1-9][0-9][0-9]|[1-9][0-9][0-9][0-9])|7[0-9]{4})[0-9])"
       "(# rozsahy 70000-79999){0}$",
       "600011"},
      {"price", 20, 2, 15, 0, 1e15, "0012.50", R"(\d+(\.\d{1,2})?)", ""},
      {"percentage", 6, 2, 5, 0, 100, "100.004", R"(\d+\.\d+)", "100.00"},
      {"state", 15, 0, 3, 1, 2147483647, "zhodnoceno"_cp, "[A-Z_]+", "ZHODNOCENO|NEZHODNOCENO|NENI_RELEVANTNI"},
      {"yes-no", 1, 0, 1, 0, 0, "AN", "[AN]", "A|N"},
      {"czech-text", 5, 3, 2, -1, 1, "Věcná hodnota"_cp, "[[:alpha:] ]+", "||"},
      {"negative", -3, -5, -1, -2.5, -2.5, "-0.5e1", "-?\\d", "|"},
  };
  for (const Seed& seed : cases) {
    std::string bytes{char(seed.length), char(seed.fractionDigits), char(seed.totalDigits)};
    bytes.append(reinterpret_cast<const char*>(&seed.lower), sizeof seed.lower);
    bytes.append(reinterpret_cast<const char*>(&seed.upper), sizeof seed.upper);
    bytes += seed.value;
    bytes += '\0';
    bytes += seed.pattern;
    bytes += '\0';
    bytes += seed.items;
    seeds.Add(seed.name, bytes);
  }
}

// The encoding selector ("0" UTF-8, "1" Windows-1250), then the values of an export separated
// by 0 bytes: integer, decimal, year, text, date, attribute, code-list text, file content.
void WriteXsdExport(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "xsd_export");
  const std::vector<const char*> cases[] = {
      {"12", "1 234,50", "985", "Žluťoučký kůň"_cp, "5.3.2024", "A & \"B\"", "dva", "PDF"},
      {"0", "-1", "0", "", "32.1.2020", "", "nic", ""},
      {"12,5", "abc", "-12", "<a>'x'</a>\t\x81\x98", "31.12.1899", "\x01\x1F", "jedna", "\xFF\xFE"},
      {"99999999999", "12.345", "12345", "x", "1.1.2100", "y", "", "z"},
  };
  int number = 0;
  for (const auto& values : cases) {
    std::string bytes;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i) bytes += '\0';
      bytes += values[i];
    }
    seeds.Add('0', "utf8-" + std::to_string(number), bytes);
    seeds.Add('1', "cp1250-" + std::to_string(number), bytes);
    ++number;
  }
}

}  // namespace

void WriteTextSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  WriteJson(corpus);
  WriteRtf(corpus);
  WriteRtfDocuments(corpus);
  WriteRegex(corpus);
  WriteValidators(corpus);
  WriteLexicon(corpus, sourceTree);
  WriteRuianCodeLists(corpus, sourceTree);
  WriteCsuPopulation(corpus, sourceTree);
  WriteBase64(corpus);
  WriteUrls(corpus);
  WriteVersions(corpus);
  WriteIniFiles(corpus);
  WriteStyleFiles(corpus);
  WriteXsdFacets(corpus);
  WriteXsdExport(corpus);
}
