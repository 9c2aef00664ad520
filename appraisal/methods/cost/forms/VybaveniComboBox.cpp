/*
 * Fills a combo box from the equipment catalogue and passes each item's position in the offered
 * list along with its name, so that position has a meaning only against a list queried with the
 * same arguments.
 */
#include "appraisal/methods/cost/forms/VybaveniComboBox.h"

#include "framework/controls/choices/KXComboBox.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"

void FillVybaveniComboBox(QWidget* control, std::uint32_t decreeCode, std::uint8_t categoryCode, std::uint8_t element,
                          std::uint16_t row) {
  auto* combo = qobject_cast<TKXComboBox*>(control);
  if (!combo) return;
  const std::vector<TOfferedVybaveni> offered =
      EditorVybaveni().OfferedItems(categoryCode, VybaveniDecreeBit(decreeCode), element, row);
  for (std::size_t i = 0; i < offered.size(); ++i)
    combo->AddItem(AnsiString(*offered[i].name), std::uint16_t(i), offered[i].icon);
}
