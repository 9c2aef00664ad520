/*
 * Builds seven boxes of radio buttons from one static table, with the matching coefficient printed
 * beside the options and a last row for the user's own value and reason. The shared base
 * constructor creates and binds all the controls; a single flag picks the captions, the
 * coefficients and the limits of the own value. The two concrete frames pass that flag, set their
 * object name and then call Loaded, which must come after the controls have their references.
 */
#include "appraisal/methods/land/forms/ZSIndexFrames.h"

#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/comparison/agricultural/IndexCoefficients.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/NumberFormat.h"

#include <initializer_list>

namespace {

constexpr int kIndexRowHeight = 21;
constexpr int kIndexGroupWidth = 470;
constexpr int kIndexGap = 6;
// Option buttons start at 10 and are 420 - 16 = 404 wide, so they end at 414, just short of the
// coefficients.
constexpr int kIndexCoefficientLeft = 420;

// The number is what the radio button stores, and it also selects the row in the coefficient
// table. It is independent of the place on screen, so options can be shown in another order
// without changing stored data.
struct IndexOption {
  int number;
  const char* text;
};

// The limits apply to the user's own value; the listed options take their coefficients from the
// separate tables.
struct IndexGroup {
  const char* jtcCaption;
  const char* bpejCaption;
  std::initializer_list<IndexOption> options;  // in the order they are shown
  double jtcMinimum, jtcMaximum, bpejMinimum, bpejMaximum;
};

// The index runs from 0 for B to 6 for H and is not checked. The table is a function static, so
// the returned reference and the option lists inside it stay valid after the call.
const IndexGroup& IndexGroupOf(int coefficient) {
  static const IndexGroup kGroups[] = {
      {"B - Vzdálenost od obce nebo města (1.00 - 0.85)"_cp,
       "B - Vzdálenost od obce nebo města (1.05 - 0.90)"_cp,
       {{5, "do 2 km"}, {1, "2 - 3 km"}, {2, "3 - 4 km"}, {3, "4 - 5 km"}, {4, "5 km a více"_cp}},
       0.85, 1.00, 0.90, 1.03},
      {"C - Tvar pozemku (1.00 - 0.90)", "C - Tvar pozemku (1.02 - 0.92)",
       {{1, "pravidelný"_cp}, {2, "značně nepravidelný"_cp}},
       0.90, 1.00, 0.92, 1.02},
      {"D - Dopravní infrastruktura a přístupnost (1.05 - 0.95)"_cp,
       "D - Dopravní infrastruktura a přístupnost (1.05 - 0.95)"_cp,
       {{1, "přístup po zpevněné komunikaci"_cp}, {2, "přístup přes pozemky jiného vlastníka"_cp}},
       0.95, 1.05, 0.95, 1.05},
      {"E - Zvýšená balvanitost nebo pevné překážky (1.00 - 0.85)"_cp,
       "E - Zvýšená balvanitost nebo pevné překážky (1.05 - 0.90)"_cp,
       {{1, "bez pevných překážek, balvanitost odpovídající BPEJ"_cp}},
       0.85, 1.00, 0.90, 1.05},
      {"F - Zvýšený výskyt stožárů (1.05 - 0.75)"_cp, "F - Zvýšený výskyt stožárů (1.05 - 0.80)"_cp,
       {{2, "není"_cp}, {1, "6 sloupů nebo více než jeden stožár VVN na 1 ha"_cp}},
       0.75, 1.05, 0.80, 1.05},
      {"G - Chráněné území (1.00 - 0.70)"_cp, "G - Chráněné území (1.00 - 0.70)"_cp,
       {{4, "není"_cp}, {1, "III. a IV. zóna CHKO a NP"_cp}, {2, "II. zóna CHKO a NP"_cp}, {3, "I. zóna CHKO a NP"_cp}},
       0.70, 1.00, 0.70, 1.00},
      {"H - Korekce tržních vlivů"_cp, "H - Korekce tržních vlivů"_cp, {{1, "není potřeba"_cp}}, 0, 1.00, 0, 1.00},
  };
  return kGroups[coefficient];
}

AnsiString IndexCoefficientText(bool jtc, int coefficient, int option) {
  IndexCoefficientTable table = jtc ? JtcIndexCoefficients : BpejIndexCoefficients;
  // The offset points at the coefficient's first row in a flat table, and option numbers start at
  // 1, hence the - 1. In group B the option numbered 5 is shown first but reads the fifth row of
  // its group.
  return FloatToStrF(table[IndexCoefficientOffsets[coefficient] + option - 1].value, ffFixed, 3, 2);
}

// Addresses one element of a list item: "K_Idx" with coefficient 2, the group D, gives "K_Idx.#2".
AnsiString ElementPath(const char* item, int coefficient) {
  return AnsiString(item) + ".#" + std::to_string(coefficient).c_str();
}

}  // namespace

TFZSIndexFrameBase::TFZSIndexFrameBase(QWidget* owner, bool jtc) : TKXFrame(owner) {
  // Holds the next free top edge of the left and the right column. Groups 0 to 3 go left and 4 to
  // 6 right, and the two columns grow independently.
  int columnTop[2] = {kIndexGap, kIndexGap};
  for (int i = 0; i < kCoefficientCount; ++i) {
    const IndexGroup& group = IndexGroupOf(i);
    const int column = i < 4 ? 0 : 1;
    auto* box = new TKXGroupBox(this);
    box->setObjectName(QStringLiteral("KXGroupBox%1").arg(i + 1));
    box->Reference = ElementPath("K_Idx", i);
    // One byte is enough for the option numbers and for the 255 that marks the own value.
    box->IntType = itByte;
    box->Text = jtc ? group.jtcCaption : group.bpejCaption;
    // The extra line is the row for the own value. Group B has five options, so six lines and a
    // height of 6 * 21 + 24 = 150, and the box below it starts at 6 + 150 + 6 = 162.
    const int lines = int(group.options.size()) + 1;
    box->setGeometry(kIndexGap + column * (kIndexGroupWidth + kIndexGap), columnTop[column], kIndexGroupWidth,
                     lines * kIndexRowHeight + 24);
    columnTop[column] += box->height() + kIndexGap;
    int top = 18;
    for (const IndexOption& option : group.options) {
      auto* button = new TKXRadioButton(box);
      button->setObjectName(QStringLiteral("KXRadioButton%1_%2").arg(i + 1).arg(option.number));
      // The stored index is the option's number and not its position, so the top button of group B
      // stores 5.
      button->Index = option.number;
      button->SetText(option.text);
      button->setGeometry(10, top, kIndexCoefficientLeft - 16, DefaultControlHeight);
      auto* coefficient = new TKXLabel(box);
      coefficient->SetText(IndexCoefficientText(jtc, i, option.number));
      coefficient->setGeometry(kIndexCoefficientLeft, top + 2, 40, DefaultControlHeight);
      top += kIndexRowHeight;
    }
    auto* own = new TKXRadioButton(box);
    own->setObjectName(QStringLiteral("KXRadioButton%1_own").arg(i + 1));
    own->Index = kCoefficientByHand;
    own->SetText("vlastní:"_cp);
    own->setGeometry(10, top, 80, DefaultControlHeight);
    auto* reason = new TKXStringEdit(box);
    reason->setObjectName(QStringLiteral("KXStringEdit%1").arg(i + 1));
    reason->Reference = ElementPath("K_Str", i);
    reason->setGeometry(92, top, kIndexCoefficientLeft - 100, DefaultControlHeight);
    auto* value = new TKXDoubleEdit(box);
    value->setObjectName(QStringLiteral("KXDoubleEdit%1").arg(i + 1));
    value->Reference = ElementPath("K_Dbl", i);
    value->DecimalPlaces = 2;
    value->DecimalPlacesFixed = true;
    // The limits follow the same flag as the captions and the printed coefficients, so the three
    // must be changed together.
    value->MinValue = jtc ? group.jtcMinimum : group.bpejMinimum;
    value->MaxValue = jtc ? group.jtcMaximum : group.bpejMaximum;
    value->setGeometry(kIndexCoefficientLeft - 4, top, 48, DefaultControlHeight);
    // These pointers serve the accessors; the widgets themselves belong to their Qt parents.
    groups_[std::size_t(i)] = box;
    ownValues_[std::size_t(i)] = value;
  }
  // The width is 2 * (470 + 6) + 6 = 958, and the taller of the two columns sets the height.
  resize(2 * (kIndexGroupWidth + kIndexGap) + kIndexGap, std::max(columnTop[0], columnTop[1]));
}

// Loaded is called here and not in the base, so that it runs after the frame has its own object
// name.
TFZSJTCIndexFrame::TFZSJTCIndexFrame(QWidget* owner) : TFZSIndexFrameBase(owner, true) {
  setObjectName("FZSJTCIndexFrame");
  Loaded();
}

TFZSIndexFrame::TFZSIndexFrame(QWidget* owner) : TFZSIndexFrameBase(owner, false) {
  setObjectName("FZSIndexFrame");
  Loaded();
}
