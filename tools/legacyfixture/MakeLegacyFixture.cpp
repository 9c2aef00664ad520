// taxaro_legacy_fixture FILE.pos: writes the HB group's sample appraisal of the older program
// generation (see HbAppraisalFile), as the appraisers' older program left such files.
#include "tests/support/LegacyAppraisalWriter.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: taxaro_legacy_fixture FILE.pos\n";
    return 2;
  }
  std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
  output << legacywriter::HbAppraisalFile();
  output.flush();
  if (!output) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
