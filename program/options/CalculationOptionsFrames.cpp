/*
 * Builds three option pages and keeps the third one's margins, rulers and text editors in step.
 * Each constructor walks a TPageLayout down the page, ties rows to stored values by name and ends
 * with Finish. On the margins page the stored values are the authority: a changed margin edit runs
 * LayPage, which reads them into page_, while a dragged ruler changes page_ first and
 * TakeDraggedMargins writes it back. The insert buttons act on target_, the editor that last
 * reported an edit.
 */
#include "program/options/CalculationOptionsFrames.h"

#include "program/options/OptionsRichText.h"
#include "program/options/OptionsServices.h"
#include "program/options/PageLayout.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "framework/editor/WPRuler.h"
#include "framework/editor/dialogs/WPUnits.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QTextEdit>

namespace {

// The number in a row is the value the choice stands for, the text only what the user sees. A
// caption can be reworded freely, but renumbering a row changes what an already stored option
// selects. The choices get a bare pointer without a length, so kSelItemEndRow has to close each
// table.
const SelItem kDivision[] = {PlainSelItem(0, " / "), PlainSelItem(1, " : "), PlainSelItem(2, " ÷ "_cp), kSelItemEndRow};
const SelItem kMultiplication[] = {PlainSelItem(0, " * "), PlainSelItem(1, " • "_cp), PlainSelItem(2, " × "_cp), PlainSelItem(3, " · "_cp),
                                   kSelItemEndRow};
const SelItem kDecimal[] = {PlainSelItem(0, " , "), PlainSelItem(1, " . "), kSelItemEndRow};
const SelItem kThousands[] = {PlainSelItem(0, " mezera "), PlainSelItem(1, "žádný"_cp), PlainSelItem(2, " . "), PlainSelItem(3, " , "), kSelItemEndRow};
const SelItem kCurrency[] = {PlainSelItem(0, "krátká pomlčka"_cp), PlainSelItem(1, "dlouhá pomlčka"_cp),
                             PlainSelItem(2, "2x dlouhá pomlčka"_cp), PlainSelItem(3, "dlouhá pomlčka + 2x mezera"_cp),
                             PlainSelItem(4, "00"), kSelItemEndRow};
// Two choices on the print page share this table, "Typ rekapitulace" and "Vynos kind", so a row
// changed here changes both.
const SelItem kRecapitulation[] = {PlainSelItem(0, "jen součty za každý druh"_cp), PlainSelItem(1, "ceny všech objektů"_cp),
                                   PlainSelItem(2, "ceny všech objektů s mezisoučty"_cp), kSelItemEndRow};
const SelItem kFirstNumber[] = {PlainSelItem(0, "nejdříve písmenem, pak číslem"_cp),
                                PlainSelItem(1, "nejdříve číslem, pak písmenem"_cp), kSelItemEndRow};

// The name identifies the edit among the page's children, and the reference names the stored
// value. The unit label derives its own name from the edit's: KXDoubleEdit1 gets
// KXDoubleEdit1Unit.
void RoundingStep(TPageLayout& page, const char* name, const char* reference, const char* caption) {
  TKXDoubleEdit* edit = page.Double(name, reference, caption, 2);
  // The lower bound lies above zero, so zero and negative steps are out of range; rounding to a
  // multiple of zero has no meaning.
  edit->MinValue = 0.005;
  edit->MaxValue = 1000000;
  page.Suffix((std::string(name) + "Unit").c_str(), "Kč"_cp);
}

void Subsidy(TPageLayout& page, const char* name, const char* reference, const char* caption) {
  page.Double(name, reference, caption, 0, 110);
  page.Suffix((std::string(name) + "Unit").c_str(), "Kč/ha"_cp);
}

}  // namespace

TFVypocetOptionsFrame::TFVypocetOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FVypocetOptionsFrame1", "Count") {
  TPageLayout page(this, 440, 640);
  RoundingStep(page, "KXDoubleEdit1", "Zaokr V", "Zaokrouhlování během výpočtu na:"_cp);
  RoundingStep(page, "KXDoubleEdit2", "Zaokr O", "Zaokrouhlování cen jednotlivých objektů na:"_cp);
  RoundingStep(page, "KXDoubleEdit3", "Zaokr R", "Zaokrouhlování výsledné ceny v rekapitulaci na:"_cp);
  RoundingStep(page, "KXDoubleEdit4", "Zaokr C", "Zaokrouhlování výsledné ceny obecné na:"_cp);
  page.Double("KXDoubleEdit5", "Koeficient trh", "Koeficient zohlednění nepříznivých tržních podmínek u vinic:"_cp, 2);
  page.Section("Dotace");
  Subsidy(page, "KXDoubleEdit6", "Dotace orná"_cp, "Orná půda:"_cp);
  Subsidy(page, "KXDoubleEdit7", "Dotace vinice", "Vinice:");
  Subsidy(page, "KXDoubleEdit8", "Dotace chmelnice", "Chmelnice:");
  Subsidy(page, "KXDoubleEdit12", "Dotace sad", "Sady:");
  Subsidy(page, "KXDoubleEdit13", "Dotace hory", "Horské oblasti:"_cp);
  Subsidy(page, "KXDoubleEdit14", "Dotace ostatní"_cp, "Ostatní oblasti:"_cp);
  page.Skip(8);
  KXDoubleEdit11 = page.Double("KXDoubleEdit11", "Koeficient inflace",
                               "Koeficient inflace pro výpočet ceny dle vyhlášky:"_cp, 3);
  // LastCaption answers for the row made last, so it is taken before another row follows.
  // KXCheckBox10ChangeData needs the label to hide it along with its edit.
  InflationCaption = page.LastCaption();
  // Stored for the parts that read them; the user does not change them here.
  const int bottom = page.Y();
  // A braced list is evaluated from left to right, so each LastCaption() gives the caption of the
  // Double just before it. The captions are separate widgets and would stay on the page if only
  // the edits were hidden.
  for (QWidget* hidden : {static_cast<QWidget*>(page.Check("KXCheckBox6", "Is vypocet K4", "Uvádět v posudku výpočet koeficientu K4"_cp)),
                          static_cast<QWidget*>(page.Double("KXDoubleEdit9", "Kapitalizace", "Míra kapitalizace:"_cp, 2)),
                          static_cast<QWidget*>(page.LastCaption()),
                          static_cast<QWidget*>(page.Double("KXDoubleEdit10", "Urok mira", "Úroková míra:"_cp, 2)),
                          static_cast<QWidget*>(page.LastCaption()),
                          static_cast<QWidget*>(page.Check("KXCheckBox4", "Prepocitavat", "Průběžně přepočítávat objekt"_cp))})
    hidden->hide();
  KXCheckBox10 = page.Check("KXCheckBox10", "Is fixed KI", "Použít fixní hodnotu koeficientu Ki"_cp);
  KXCheckBox10->hide();
  KXCheckBox10->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox10ChangeData(value); };
  // Hidden rows have moved the layout down all the same, so it is wound back to the last visible
  // row. With bottom at 400 and Y() at 530, Skip(-130) returns to 400 and the page ends without an
  // empty strip.
  page.Skip(bottom - page.Y());
  Finish(page, 660);
}

void TFVypocetOptionsFrame::KXCheckBox10ChangeData(bool value) {
  // The edit and its label make up the lowest visible row, so no other row has to move when they
  // appear or go.
  KXDoubleEdit11->setVisible(value);
  InflationCaption->setVisible(value);
}

TFTiskOptionsFrame::TFTiskOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FTiskOptionsFrame1", "Print") {
  TPageLayout page(this, 330, 640);
  // No fixed table is passed here: the rows are the report profiles, which OnSetParams takes from
  // ReportProfiles().
  TKXSelection* profile = page.Choice("KXSelection1", "Profil", "Profil vzhledu posudku:"_cp, nullptr, 250);
  profile->IntType = TKXSelection::itInt32;
  profile->AlwaysSetParams = true;
  profile->OnSetParams = [](TKXSelection* sender) { sender->SetParams(ReportProfiles()); };
  page.Section("Matematické symboly"_cp);
  page.Choice("KXSelection2", "Symbol div", "Dělení:"_cp, kDivision, 120);
  page.Choice("KXSelection3", "Symbol mul", "Násobení:"_cp, kMultiplication, 120);
  page.Choice("KXSelection4", "Symbol dec", "Desetinný symbol:"_cp, kDecimal, 120);
  page.Choice("KXSelection5", "Symbol tis", "Oddělovač tisíců:"_cp, kThousands, 120);
  page.Choice("KXSelection6", "Symbol cur", "Formát měny:"_cp, kCurrency, 200);
  page.Section("Posudek");
  page.Check("KXCheckBox1", "Rek bez opot", "Uvádět v rekapitulaci ceny bez odpočtu opotřebení"_cp);
  page.Check("KXCheckBox5", "Rek bez uprav", "Uvádět v rekapitulaci ceny bez úprav"_cp);
  page.Check("KXCheckBox7", "Rek nakl", "Uvádět v rekapitulaci nákladové ceny"_cp);
  page.Check("KXCheckBox8", "Rek nakl bez opot", "Uvádět v rekapitulaci nákladové ceny bez odpočtu opotřebení"_cp);
  page.Check("KXCheckBox9", "Rek nakl bez uprav", "Uvádět v rekapitulaci nákladové ceny bez úprav"_cp);
  page.Check("KXCheckBox2", "Chapter new page", "Uvádět kapitoly na nové stránce"_cp);
  page.Check("KXCheckBox3", "All flats in words", "Uvádět číslo slovy za každým bytem a nebytovým prostorem"_cp);
  page.Check("KXCheckBox4", "Summa flats", "Uvádět při ocenění bytů a nebytových prostor součet v rekapitulaci"_cp);
  page.Choice("KXSelection7", "Typ rekapitulace", "V rekapitulaci uvádět:"_cp, kRecapitulation, 250);
  page.Choice("KXSelection8", "First num", "Objekty označovat:"_cp, kFirstNumber, 250);
  page.Check("KXCheckBox11", "Use CE font",
             "Používat v programu \"CE\" fonty (pro starší verze systémů MS Windows)"_cp);
  page.Choice("KXSelection9", "Vynos kind", "Při ocenění výnosovým způsobem uvádět u objektů:"_cp, kRecapitulation, 250);
  // The position is kept so that the row of the hidden check box below can be given back and takes
  // no room on the page.
  const int bottom = page.Y();
  page.Check("KXCheckBox6", "Embeded fonts", "Generovat PDF soubor s připojenýmy fonty"_cp)->hide();
  page.Skip(bottom - page.Y());
  Finish(page, 660);
}

TFStrankaOptionsFrame::TFStrankaOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FStrankaOptionsFrame1", "Page") {
  TPageLayout page(this, 140, 640);
  page.Section("Nastavení parametrů stránky"_cp);
  // The columns are object name, stored value and caption. TakeDraggedMargins finds the first two
  // edits by these object names, so a rename has to be made in both places.
  const char* const margins[][3] = {
      {"KXDoubleEdit5", "Stranka LO", "Levý okraj:"_cp},
      {"KXDoubleEdit6", "Stranka PO", "Pravý okraj:"_cp},
      {"KXDoubleEdit7", "Stranka HO", "Horní okraj:"_cp},
      {"KXDoubleEdit8", "Stranka DO", "Dolní okraj:"_cp},
  };
  for (const auto& margin : margins) {
    TKXDoubleEdit* edit = page.Double(margin[0], margin[1], margin[2], 2, 80);
    page.Suffix((std::string(margin[0]) + "Unit").c_str(), "cm");
    edit->OnChangeData = [this](TKXDoubleEdit*, double, bool) { LayPage(); };
  }
  const char* const buttons[][2] = {
      {"KXButton1", "Vložit číslo stránky"_cp}, {"KXButton2", "Vložit počet stránek"_cp},
      {"KXButton4", "Vložit číslo vyhotovení"_cp}, {"KXButton5", "Vložit číslo posudku"_cp},
      {"KXButton6", "Vložit aktuální datum"_cp},
  };
  const int buttonsTop = page.Y() + 4;
  // The loop runs over InsertButtons, so the table above needs a row for each of its five places,
  // in the order in which the click handlers are assigned below.
  for (std::size_t i = 0; i < InsertButtons.size(); ++i) {
    auto* button = new TKXButton(this);
    button->setObjectName(buttons[i][0]);
    button->SetCaption(buttons[i][1]);
    // A step of 176 with a width of 172 leaves 4 pixels between buttons; the fifth starts at 8 + 4
    // * 176 = 712 and ends at 884, within the 900 given to Finish.
    button->setGeometry(8 + int(i) * 176, buttonsTop, 172, 24);
    // There is no target editor yet; KXRichTextEdited enables the buttons once one has been
    // edited.
    button->setEnabled(false);
    InsertButtons[i] = button;
  }
  InsertButtons[0]->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  InsertButtons[1]->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  InsertButtons[2]->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
  InsertButtons[3]->OnClick = [this](TKXWinControl*) { KXButton5Click(); };
  InsertButtons[4]->OnClick = [this](TKXWinControl*) { KXButton6Click(); };
  page.Skip(36);
  const char* const texts[][3] = {
      {"KXRichText4", "HeaderFirst", "Záhlaví první stránky"_cp},
      {"KXRichText3", "HeaderAll", "Záhlaví ostatních stránek"_cp},
      {"KXRichText5", "FooterFirst", "Pata první stránky"_cp},
      {"KXRichText1", "FooterAll", "Pata ostatních stránek"_cp},
  };
  // Row by row these belong to the texts above: index i gives an editor, its caption and its
  // ruler, and Editors and Rulers keep that order.
  const char* const rulers[] = {"WPRuler4", "WPRuler3", "WPRuler5", "WPRuler1"};
  for (std::size_t i = 0; i < Editors.size(); ++i) {
    page.Caption((std::string(texts[i][0]) + "Caption").c_str(), texts[i][2]);
    auto* ruler = new TWPRuler(Qt::Horizontal, this);
    ruler->setObjectName(rulers[i]);
    ruler->MarginsDraggable = true;
    ruler->setGeometry(8, page.Y() - 4, 876, TWPRuler::kThickness);
    page.Skip(TWPRuler::kThickness);
    auto* editor = new TOptionsRichText(this);
    editor->setObjectName(texts[i][0]);
    editor->Reference = texts[i][1];
    editor->setGeometry(8, page.Y() - 4, 876, 60);
    editor->OnTextEdited = [this](TOptionsRichText* sender) { KXRichTextEdited(sender); };
    // The four rulers share one page_, so a margin dragged on one of them holds for the others
    // too. The callback takes the new margins out of page_ and stores them.
    ruler->SetTarget(editor->Editor(), &page_, [this] { TakeDraggedMargins(); }, true);
    Editors[i] = editor;
    Rulers[i] = ruler;
    // The editor starts 4 above Y() and is 60 high, so it ends at Y() + 56; moving on by 62 leaves
    // 6 pixels before the next caption.
    page.Skip(62);
  }
  Finish(page, 900);
  // LayPage gives up while there are no rulers, so the first real layout has to come after the
  // loop that makes them.
  LayPage();
}

void TFStrankaOptionsFrame::Reloaded() {
  TOptionsFrame::Reloaded();
  // Reloading may bring other margins, and neither page_ nor the editors' wrap width follows the
  // stored values by itself.
  LayPage();
}

void TFStrankaOptionsFrame::LayPage() {
  TKXDataObject* data = GetDataObject();
  // The margin edits exist before the rulers, so a change reported during construction can arrive
  // here too early. Rulers[0] stands for the whole set, as no layout is requested inside the loop
  // that fills it.
  if (!data || !Rulers[0]) return;
  page_.LeftMargin = WPCentimeterToTwips(data->GetDouble("Stranka LO"));
  page_.RightMargin = WPCentimeterToTwips(data->GetDouble("Stranka PO"));
  page_.TopMargin = WPCentimeterToTwips(data->GetDouble("Stranka HO"));
  page_.BottomMargin = WPCentimeterToTwips(data->GetDouble("Stranka DO"));
  // What remains between the side margins is the wrap width. For a laid width of 11906 twips and
  // margins of 2 cm, about 1134 twips each, the editors wrap at 9638.
  for (TOptionsRichText* editor : Editors) editor->SetTextWidth(page_.LaidWidth() - page_.LeftMargin - page_.RightMargin);
  for (TWPRuler* ruler : Rulers) ruler->update();
}

void TFStrankaOptionsFrame::TakeDraggedMargins() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  // Only the left and right margins are written back, as the rulers are horizontal. Both go into
  // the data before an edit is refreshed, because a refreshed edit may call LayPage, which
  // overwrites page_ from the data.
  data->SetDouble("Stranka LO", DisplayCentimeters(page_.LeftMargin));
  data->SetDouble("Stranka PO", DisplayCentimeters(page_.RightMargin));
  for (const char* name : {"KXDoubleEdit5", "KXDoubleEdit6"})
    if (auto* edit = findChild<TKXDoubleEdit*>(name)) edit->GetData();
  // Reading the stored centimetres back makes page_, the editors and the rulers agree with the
  // values as they were saved, not with the raw dragged position.
  LayPage();
}

void TFStrankaOptionsFrame::KXRichTextEdited(TOptionsRichText* editor) {
  // The editor is remembered because clicking a button can take the focus away from it; the
  // insertion still goes to the text edited last.
  target_ = editor;
  for (TKXButton* button : InsertButtons) button->setEnabled(true);
}

void TFStrankaOptionsFrame::KXButton1Click() {
  if (target_) target_->InsertFieldAtCaret("PAGE", "1");
}

void TFStrankaOptionsFrame::KXButton2Click() {
  if (target_) target_->InsertFieldAtCaret("NUMPAGES", "1");
}

void TFStrankaOptionsFrame::KXButton4Click() {
  if (target_) target_->InsertFieldAtCaret("VYHOTOVENI", "1");
}

void TFStrankaOptionsFrame::KXButton5Click() {
  if (!target_) return;
  // The report number goes in as a plain text marker, while the other four buttons insert fields.
  // The focus is then handed back to the editor so that typing can go on.
  target_->InsertTextAtCaret("<CISLO_POSUDKU>");
  target_->Editor()->setFocus();
}

void TFStrankaOptionsFrame::KXButton6Click() {
  if (target_) target_->InsertFieldAtCaret("DATUM", "DATUM");
}
