#pragma once

#include "ModalForm.h"

#include <cstdint>

class QTreeWidget;

// One municipality part that the lexicon found for a postcode; an array of them ends with a
// record whose part name is null.
struct TObecRecord {
  const char* partName;
  const char* municipality;
  const char* district;
  std::uint32_t item;
  const char* region;
  std::int32_t postcode;
};

// "Seznam nalezených obcí": the user picks one of several municipality parts. A modal result
// of 10000 or more is a choice: the chosen row's item plus 10000.
class TFObce : public TModalForm {
  Q_OBJECT

 public:
  static constexpr int kChoiceBase = 10000;

  explicit TFObce(QWidget* owner = nullptr);
  ~TFObce() override;

  void FillList(const TObecRecord* records);
  // Double click or Enter on the selected row.
  void KXListView1DblClick();

  QTreeWidget* KXListView1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
