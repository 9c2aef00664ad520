#pragma once

#include "framework/controls/KXForm.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QApplication>
#include <QTimer>

#include <functional>

// A record with one item of each type that the choice controls bind.
inline DataItem ChoiceRow(const char* name, std::uint8_t type) { return DataItem{name, type, {}, 0, 0, 1, nullptr}; }

inline DataItem choiceRows[] = {ChoiceRow("B", dtByte),   ChoiceRow("W", dtWord),   ChoiceRow("D", dtDword),
                                ChoiceRow("I8", dtInt8),  ChoiceRow("I16", dtInt16), ChoiceRow("I32", dtInt32),
                                ChoiceRow("Bo", dtBool),  ChoiceRow("S", dtString),  ChoiceRow("K", dtBookCode),
                                ChoiceRow("B2", dtByte),  {}};
inline TKXDataClass choiceClass{"DC_T_UI_VOLBY", 1, choiceRows, 0, nullptr, nullptr, false};

struct ChoiceRecord {
  ChoiceRecord() : record(&choiceClass) {}
  TKXDataClassObject record;
};

// A form on the record, shown and active, for controls that are driven by mouse and keys.
class ChoiceForm : public TKXForm {
 public:
  explicit ChoiceForm(TKXDataObject* data) {
    SetDataObjects(data, nullptr);
    resize(400, 300);
  }
};

// Runs the action on the menu that the next click or key opens, once it is shown; gives up
// after a second.
inline void OnNextPopup(std::function<void(QWidget* popup)> action, int triesLeft = 100) {
  QTimer::singleShot(10, [action = std::move(action), triesLeft]() mutable {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      action(popup);
    } else if (triesLeft > 0) {
      OnNextPopup(std::move(action), triesLeft - 1);
    }
  });
}

// A table of choices: ids 1 to 3, a group of two, then 9.
inline const SelItem kBuildingKinds[] = {
    {1, "Rodinný dům"_cp, nullptr, kSelItemNoImage},
    {2, "Bytový dům"_cp, "Dům s byty"_cp, kSelItemNoImage},
    {3, "Garáž"_cp, nullptr, kSelItemNoImage},
    {kSelItemGroupStart, "Stavby", "Jiné stavby"_cp, kSelItemNoImage},
    {kSelItemGroupStart, "Zemědělské"_cp, nullptr, kSelItemNoImage},
    {7, "Stodola", nullptr, kSelItemNoImage},
    {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
    {8, "Sklad", nullptr, kSelItemNoImage},
    {kSelItemGroupEnd, "", nullptr, kSelItemNoImage},
    {9, "Jiné"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, "", nullptr, kSelItemNoImage},
};
