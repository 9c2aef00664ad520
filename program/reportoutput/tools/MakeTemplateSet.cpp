// Makes the program's own template set at build time: the system profile file and variant
// file from RTF templates, each named by its file name without the extension.
//
//   taxaro_template_set <profile file> <variant file> <template.rtf>...

#include "program/reportoutput/TemplateSet.h"

#include "platform/rtl/text/Cp1250.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

TTemplateSource ReadTemplate(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  TTemplateSource source;
  source.Name = cp1250::FromUtf8(file.stem().string());
  source.Rtf.assign(std::istreambuf_iterator<char>(stream), {});
  return source;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: " << argv[0] << " <profile file> <variant file> <template.rtf>...\n";
    return 2;
  }
  try {
    std::vector<TTemplateSource> templates;
    for (int i = 3; i < argc; ++i) templates.push_back(ReadTemplate(argv[i]));
    WriteTemplateSet(argv[1], argv[2], templates);
  } catch (const std::exception& failure) {
    std::cerr << argv[0] << ": " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
