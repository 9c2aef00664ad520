#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class TKXDataObject;

// The place of a card or of the criteria chosen from the municipality lexicon at today: region,
// district, municipality and cadastral area, each list filled from the level above it. A code
// the lexicon does not know is kept as it was given.
class TDpnPlaceChooser : public QWidget {
  Q_OBJECT

 public:
  explicit TDpnPlaceChooser(QWidget* parent);

  // Shows the record's "Region", "Okres", "Obec" and "KU".
  void Read(TKXDataObject& record);
  // Writes the four codes; withNames also the card's "Kód KU", "NazevKraje", "NazevOkresu",
  // "NazevObce" and "NazevKU".
  void Write(TKXDataObject& record, bool withNames) const;
  // Tells when the user changed a level.
  std::function<void()> OnChange;

  QComboBox* Level(int level) const { return levels_[level]; }

 private:
  void Fill(int level);
  // The chosen code of the level; none when nothing is chosen.
  std::optional<std::uint32_t> Code(int level) const;
  void Select(int level, std::optional<std::uint32_t> code);

  QComboBox* levels_[4];
  bool filling_ = false;
};
