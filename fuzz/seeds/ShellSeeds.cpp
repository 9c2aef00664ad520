// What the shell reads from outside: the update information of the maker's server, the
// central bank's exchange-rate list and the soil-unit price file, from the samples that come
// with the program and its tests, and the command lines a second start hands over.
#include "SeedFolder.h"

#include "services/banks/BookCodeFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::string ShellFileContents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The first byte chooses the check: "0" with a line list, "1" the history of every version,
// "2" without a line list, "3" the history of newer versions.
void WriteUpdateInfo(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "update_info");
  const std::string newer =
      "[MAIN]\r\nTXAVersion=2.3.0\r\nBrowserVersion=1.6.0\r\nTXASize=2345678\r\n"
      "[MESSAGE]\r\n1=Servis v sobotu\r\n[BLOCKED]\r\nblockKN=1\r\nmsgKN=Katastr mimo provoz\r\nblockMAPY=ano\r\n"
      "[Verze 2.2.45]\r\n1=oprava\r\n[EdgeDll 1.6]\r\n1=knihovna\r\n[Verze 2.3.0]\r\n1=Nová funkce\r\n"
      "[URL]\r\n1.0.0=https://dl.test/A.bin\r\n2.2.0=https://dl.test/B.bin\r\n[SHA256]\r\n1.0.0=00ff\r\n"_cp;
  seeds.Add('0', "newer", newer);
  seeds.Add('1', "history", newer);
  seeds.Add('2', "blocks-only", "[BLOCKED]\nblockWSDP=1\nmsgWSDP=\nblockTHU=0\n");
  seeds.Add('3', "current", "[MAIN]\nTXAVersion=2.2.44\n[Verze bez čísla]\nřádek bez rovnítka\n"_cp);
}

void WriteCnbRates(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "cnb_rates");
  seeds.Add("daily", ShellFileContents(sourceTree / "tests" / "fixtures" / "cnb" / "denni_kurz.txt"));
  seeds.Add("no-number", "11.12.2026\r\nzem\xC4\x9B|m\xC4\x9Bna\r\nEMU|euro|1|EUR|24,335");
}

void WriteSoilPrices(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "soil_prices");
  seeds.Add("shipped", ShellFileContents(sourceTree / "data" / "bpej" / "ceny.tsv"));
  seeds.Add("bad-line", "A\t100\t1.00\r\nB\t100\t1.5\r\n");
}

// The bank's code books: the empty one the program ships and one with rows of every kind.
void WriteBookCodes(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  SeedFolder seeds(corpus, "book_codes");
  seeds.Add("shipped", ShellFileContents(sourceTree / "data" / "BookCodes" / "BC_branch.dat"));
  seeds.Add("appraisers", BookCodeFileBytes({{1, "5001", "Jana Nová"_cp, "i", ""},
                                             {2, "5002", "Petr Dvořák"_cp, "e", "poznámka"_cp},
                                             {3, "", "bez kódu", "c", ""}}));
}

// The command lines the program's tests start it with, and the batch modes.
void WriteCommandLines(const std::filesystem::path& corpus) {
  SeedFolder seeds(corpus, "command_line");
  seeds.Add("file", "/home/odhadce/Posudky/Rodinný dům.pos"_cp);
  seeds.Add("quoted", "\"/home/odhadce/Posudky/Byt 2+kk.pos\" \"druhý.pos\""_cp);
  seeds.Add("package", "XDE: /tmp/balicek.xde");
  seeds.Add("export", "export indir: \"/data/posudky\" OUTFILE: /tmp/index.csv");
  seeds.Add("no-value", "EXPORT INDIR:");
}

}  // namespace

void WriteShellSeeds(const std::filesystem::path& corpus, const std::filesystem::path& sourceTree) {
  WriteUpdateInfo(corpus);
  WriteCnbRates(corpus, sourceTree);
  WriteSoilPrices(corpus, sourceTree);
  WriteBookCodes(corpus, sourceTree);
  WriteCommandLines(corpus);
}
