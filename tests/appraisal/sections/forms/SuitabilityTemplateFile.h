#pragma once

#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <filesystem>
#include <fstream>
#include <string>

// A collateral-suitability template in the folder "Podminky vhodnosti" of the test program's
// folder, where the program looks for it, so that a condition of its kind can be added; removed
// again at the end unless it was there before.
class SuitabilityTemplateFile {
 public:
  explicit SuitabilityTemplateFile(const char* name)
      : path_(std::filesystem::path(AnsiToQString(AnsiString(GetExeDir().c_str())).toStdString()) /
              "Podminky vhodnosti" / name),
        existed_(std::filesystem::exists(path_)) {
    if (existed_) return;
    std::filesystem::create_directories(path_.parent_path());
    std::ofstream(path_, std::ios::binary) << "{\\rtf1\\ansi\\pard " << name << "\\par}";
  }
  ~SuitabilityTemplateFile() {
    if (!existed_) std::filesystem::remove(path_);
  }
  SuitabilityTemplateFile(const SuitabilityTemplateFile&) = delete;
  SuitabilityTemplateFile& operator=(const SuitabilityTemplateFile&) = delete;

 private:
  std::filesystem::path path_;
  bool existed_;
};
