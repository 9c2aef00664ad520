#pragma once

#include "report/engine/template/BookMarkItem.h"
#include "report/engine/template/CommandDecoder.h"

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

// A command of a template, hidden in its RTF: the hidden text as the RTF writes it, and what the
// report engine decodes from it, null when it is no command.
struct HiddenTemplateCommand {
  std::string written;
  std::unique_ptr<TBookMarkItem> item;
};

// The commands hidden in a template's RTF, in order, their escaped characters read as the
// engine reads them.
inline std::vector<HiddenTemplateCommand> HiddenTemplateCommands(const std::string& rtf) {
  std::vector<HiddenTemplateCommand> commands;
  static const std::regex hidden(R"(\{\\v ([^{}]*)\})");
  static const std::regex escaped(R"(\\'([0-9a-f]{2}))");
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), hidden); it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[1];
    std::string decoded;
    std::size_t last = 0;
    for (auto e = std::sregex_iterator(text.begin(), text.end(), escaped); e != std::sregex_iterator(); ++e) {
      decoded += text.substr(last, std::size_t(e->position()) - last) + char(std::stoi((*e)[1], nullptr, 16));
      last = std::size_t(e->position() + e->length());
    }
    TKXString command((decoded + text.substr(last)).c_str());
    std::uint32_t consumed = 0;
    commands.push_back({text, DecodeCommand(command, consumed)});
  }
  return commands;
}
