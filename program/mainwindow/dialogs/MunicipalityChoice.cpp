#include "MunicipalityChoice.h"

#include "MunicipalityPicker.h"

int ChooseMunicipalityFromList(const std::vector<LexikonObecRecord>& municipalities) {
  // The list's rows: the cadastral area that stands for the municipality where the part goes,
  // then the municipality, its district and region; the row's item is the municipality code.
  std::vector<TObecRecord> rows;
  rows.reserve(municipalities.size() + 1);
  for (const LexikonObecRecord& record : municipalities)
    rows.push_back({record.NazevKU ? record.NazevKU : "", record.Name, record.NazevOkresu, record.KodObce,
                    record.NazevKraje, 0});
  rows.push_back({nullptr, nullptr, nullptr, 0, nullptr, 0});
  TFObce picker;
  picker.FillList(rows.data());
  return picker.Execute();
}
