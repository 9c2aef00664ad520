// Text-stack files as the stack writes them, a user's file of each older version, the files
// an import takes in, and the older generation's "txr.gcl".
#include "LegacyTextStackWriter.h"
#include "SeedFolder.h"

#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "report/texts/TextStackFormat.h"

#include <memory>
#include <vector>

namespace {

TPolozkaZasobniku Item(const char* name, const char* shortcut, std::uint16_t context, const char* text, bool isDefault) {
  TPolozkaZasobniku item;
  item.Name = name;
  item.Shortcut = shortcut;
  item.Context = context;
  item.Default = isDefault;
  item.TimeStamp = 12345;
  item.Text = std::make_unique<TMemoryStream>();
  item.Text->WriteBuffer(text, std::char_traits<char>::length(text));
  return item;
}

std::string Written(std::vector<TPolozkaZasobniku> items) {
  std::vector<TPolozkaZasobniku*> pointers;
  for (TPolozkaZasobniku& item : items) pointers.push_back(&item);
  std::uint32_t indexOffset = 0;
  return WriteUserStack(pointers, indexOffset);
}

// A version-1 or -2 file of one item "Obec" with the key, holding "{\rtf1 }".
std::string Older(std::uint8_t version, std::uint16_t key) {
  std::string file(1, char(version));
  const std::string text = "{\\rtf1 }";
  const std::uint32_t index = std::uint32_t(5 + text.size());
  for (int i = 0; i < 4; ++i) file.push_back(char(index >> (8 * i)));
  file += text;
  file += std::string("\x01\x00\x00\x00", 4) + "\x04" + "Obec";
  file.push_back(char(key & 0xFF));
  file.push_back(char(key >> 8));
  file += std::string("\x05\x00\x00\x00", 4);
  for (int i = 0; i < 4; ++i) file.push_back(char(text.size() >> (8 * i)));
  return file;
}

}  // namespace

void WriteTextStackSeeds(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "text_stack");
  std::vector<TPolozkaZasobniku> none;
  seeds.Add('0', "empty", Written(std::move(none)));
  std::vector<TPolozkaZasobniku> two;
  two.push_back(Item("Úvod"_cp, "uv", 0, "{\\rtf1 \\'da\\'favod}", false));
  two.push_back(Item("Obec", "", 700, "{\\rtf1 Obec}", true));
  const std::string user = Written(std::move(two));
  seeds.Add('0', "two", user);
  seeds.Add('1', "maker", user);
  seeds.Add('0', "version-1", Older(1, 32809));
  seeds.Add('0', "version-2", Older(2, 17));
  seeds.Add('2', "import", user);
  std::string older = user;
  older[0] = 3;
  seeds.Add('2', "import-version-3", older);

  SeedFolder legacy(corpus, "legacy_text_stack");
  legacy.Add("plain", legacy_stack::File({{legacy_stack::NumericAtom(10), {{"Popis", {legacy_stack::StringBlock("Text")}}}}}));
  const std::string paragraphs = "x" + legacy_stack::Paragraph({{"Pozemek "}, {"skrytý "_cp, true}}, {"v obci."}) +
                                 legacy_stack::Paragraph({}, {"Druhý."_cp});
  legacy.Add("rich", legacy_stack::File({
                         {legacy_stack::NameAtom("POZEMKY127"),
                          {{"Pozemky", {legacy_stack::Block("Rich_text_data", paragraphs)}}}},
                         {legacy_stack::NameAtom("HLAVNI_STAVBY295"),
                          {{"Stavba", {legacy_stack::Block("Rich_string_data", legacy_stack::Paragraph({}, {"Dům"_cp})),
                                       legacy_stack::Block("Obrazek", "xyz")}}}},
                     }));
}
