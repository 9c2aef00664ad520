/*
 * Builds one options page as a sequence of layout calls. The constructor names the page's data
 * group to the base class, then gives a local layout object two titled sections of choices and a
 * check box, each row pairing a control name with the item it edits, and hands that layout to
 * Finish. The four tables supply the choices with their numbers and texts.
 */
#include "program/options/JournalOptionsFrame.h"

#include "program/options/PageLayout.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "core/classes/KXBasic.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

// All four tables count the same way: 0 leaves things alone, 1 asks, 2 acts automatically. The
// number is what a choice stands for, so rewording a text is harmless while renumbering changes
// what a chosen option means. New rows go before kSelItemEndRow.
const SelItem kNewAppraisalActions[] = {PlainSelItem(0, "nepřidávat do ZD"_cp),
                                        PlainSelItem(1, "dotázat se na přidání do ZD"_cp),
                                        PlainSelItem(2, "automaticky přidat do ZD"_cp), kSelItemEndRow};
// Texts without _cp are pure ASCII and read the same in code page 1250; one with Czech accents
// needs the suffix.
const SelItem kKnownAppraisalActions[] = {PlainSelItem(0, "neaktualizovat v ZD"),
                                          PlainSelItem(1, "dotázat se na aktualizaci v ZD"_cp),
                                          PlainSelItem(2, "automaticky aktualizovat v ZD"), kSelItemEndRow};
const SelItem kNewClientActions[] = {PlainSelItem(0, "nedělat nic"_cp),
                                     PlainSelItem(1, "dotázat se na přidání do databáze"_cp),
                                     PlainSelItem(2, "automaticky přidat do databáze"_cp), kSelItemEndRow};
const SelItem kChangedClientActions[] = {PlainSelItem(0, "nedělat nic"_cp),
                                         PlainSelItem(1, "dotázat se na aktualizaci záznamu v databázi"_cp),
                                         PlainSelItem(2, "automaticky aktualizovat v databázi"_cp), kSelItemEndRow};

}  // namespace

TFZDOptionsFrame::TFZDOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FZDOptionsFrame1", "Znalecky denik") {
  TPageLayout page(this, 300, 640);
  page.Section("Znalecký deník"_cp);
  page.Choice("KXSelection1", "Akce_novy_odhad", "Při ukládání nových odhadů:"_cp, kNewAppraisalActions, 300);
  page.Choice("KXSelection2", "Akce_znamy_odhad", "Při ukládání známých odhadů:"_cp, kKnownAppraisalActions, 300);
  page.Check("KXCheckBox1", "Denik_detail_automaticky",
             "Při přidávání záznamu do deníku automaticky zobrazit detail"_cp);
  page.Section("Databáze objednatelů"_cp);
  page.Choice("KXSelection3", "Akce_novy_objednatel", "Při uvedení neznámého objednatele:"_cp, kNewClientActions, 300);
  page.Choice("KXSelection4", "Akce_zmeneny_objednatel", "Při uvedení pozměněného známého objednatele:"_cp,
              kChangedClientActions, 300);
  // Finish comes last because it takes the layout that the calls above have filled.
  Finish(page, 660);
}
