/*
 * Shows the dialog that exports a price index from a folder of appraisals, and runs that export.
 * The edits write every change into the settings record at once, and the run reads its folders and
 * file name from that record, not from the edits. The export runs inside the click handler and
 * reports through a callback that moves the bar and the text, after which the outcome or the error
 * is shown. The folder picker is a replaceable function shared by all dialogs.
 */
#include "services/banks/forms/BHExportIndex.h"

#include "services/banks/priceindex/PriceIndexExport.h"
#include "services/banks/priceindex/PriceIndexSettings.h"
#include "core/data/KXDataClassObject.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/vcl/LineBoxCapacity.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <string>
#include <utility>

namespace {

// A static inside the function exists from its first use, so the chooser can be set at any point
// of the start-up.
BHExportIndexFolderChooser& ExportIndexFolderChooser() {
  static BHExportIndexFolderChooser chooser;
  return chooser;
}

QLabel* ExportIndexLabel(QWidget* owner, const char* name, const char* text) {
  auto* label = new QLabel(AnsiToQString(text), owner);
  label->setObjectName(name);
  return label;
}

}  // namespace

BHExportIndexFolderChooser SetBHExportIndexFolderChooser(BHExportIndexFolderChooser chooser) {
  // Hands back the former chooser, so that a caller can put it back later.
  return std::exchange(ExportIndexFolderChooser(), std::move(chooser));
}

TFBHExportIndex::TFBHExportIndex(QWidget* owner)
    : QDialog(owner), settings_(std::make_unique<TKXDataClassObject>(&DC_EXPORTINDEX)) {
  setObjectName("FBHExportIndex");
  setWindowTitle(AnsiToQString("Export cenového indexu"_cp));
  auto* grid = new QGridLayout(this);
  // The item name is captured as a bare pointer for the life of the dialog, so it has to be a
  // literal or live as long.
  const auto edit = [this](const char* name, const char* item) {
    auto* made = new QLineEdit(this);
    KeepWithin(made);
    // The stored value is set before the signal is connected, so filling the edit does not write
    // back into the settings.
    made->setText(AnsiToQString(AnsiString(settings_->GetString(item))));
    made->setObjectName(name);
    made->setMinimumWidth(320);
    connect(made, &QLineEdit::textChanged, this,
            [this, item](const QString& text) { settings_->SetString(item, QStringToAnsi(text)); });
    return made;
  };
  const auto folderButton = [this](const char* name) {
    auto* made = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString(), this);
    made->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter in an edit could then open a
    // folder picker.
    made->setAutoDefault(false);
    return made;
  };
  KXLabel2 = ExportIndexLabel(this, "KXLabel2", "Adresář s posudky:"_cp);
  KXStringEdit1 = edit("KXStringEdit1", "OpenAdrPos");
  KXButton3 = folderButton("KXButton3");
  KXLabel3 = ExportIndexLabel(this, "KXLabel3", "Adresář exportního souboru:"_cp);
  KXStringEdit2 = edit("KXStringEdit2", "SaveExpFile");
  KXButton2 = folderButton("KXButton2");
  KXLabel1 = ExportIndexLabel(this, "KXLabel1", "Název exportního souboru:"_cp);
  KXStringEdit3 = edit("KXStringEdit3", "IndexName");
  KXButton1 = new QPushButton(AnsiToQString("Spustit export dat"), this);
  KXButton1->setObjectName("KXButton1");
  KXLabel5 = ExportIndexLabel(this, "KXLabel5", "Probíhá export cenového indexu..."_cp);
  // Both labels stay hidden until a run has something to say.
  KXLabel5->hide();
  KXLabel4 = ExportIndexLabel(this, "KXLabel4", "");
  KXLabel4->setWordWrap(true);
  KXLabel4->hide();
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);

  grid->addWidget(KXLabel2, 0, 0);
  grid->addWidget(KXStringEdit1, 0, 1);
  grid->addWidget(KXButton3, 0, 2);
  grid->addWidget(KXLabel3, 1, 0);
  grid->addWidget(KXStringEdit2, 1, 1);
  grid->addWidget(KXButton2, 1, 2);
  grid->addWidget(KXLabel1, 2, 0);
  grid->addWidget(KXStringEdit3, 2, 1);
  grid->addWidget(KXButton1, 3, 1, Qt::AlignRight);
  grid->addWidget(KXLabel5, 4, 0, 1, 3);
  grid->addWidget(KXLabel4, 5, 0, 1, 3);
  grid->addWidget(ProgressBar1, 6, 0, 1, 3);

  connect(KXButton1, &QPushButton::clicked, this, [this] { KXButton1Click(); });
  connect(KXButton2, &QPushButton::clicked, this, [this] { KXButton2Click(); });
  connect(KXButton3, &QPushButton::clicked, this, [this] { KXButton3Click(); });
}

// Defined here because the header just forward-declares TKXDataClassObject, and the unique_ptr
// needs the complete type to delete it.
TFBHExportIndex::~TFBHExportIndex() = default;

void TFBHExportIndex::ChooseInto(const char* item, QLineEdit* edit) {
  const BHExportIndexFolderChooser& chooser = ExportIndexFolderChooser();
  // Without an installed chooser the choice counts as cancelled.
  const AnsiString folder = chooser ? chooser(this) : AnsiString();
  if (folder.empty()) return;
  settings_->SetString(item, folder);
  // The edit shows what the record holds after the write; its change signal then stores that same
  // text once more.
  edit->setText(AnsiToQString(AnsiString(settings_->GetString(item))));
}

void TFBHExportIndex::KXButton2Click() { ChooseInto("SaveExpFile", KXStringEdit2); }
void TFBHExportIndex::KXButton3Click() { ChooseInto("OpenAdrPos", KXStringEdit1); }

void TFBHExportIndex::KXButton1Click() {
  // The problems of an earlier run must not stand beside the progress of this one.
  KXLabel4->hide();
  KXLabel5->setText(AnsiToQString("Připravují se data pro cenový index..."_cp));
  KXLabel5->show();
  try {
    const PriceIndexFolderResult result = RunPriceIndexFolderExport(
        settings_->GetString("OpenAdrPos"), settings_->GetString("SaveExpFile"), settings_->GetString("IndexName"),
        [this](std::size_t done, std::size_t total) {
          // The range follows the count of appraisals: 10 done of 40 fills a quarter of the bar
          // and writes "10/40".
          ProgressBar1->setRange(0, int(total));
          ProgressBar1->setValue(int(done));
          KXLabel5->setText(AnsiToQString("Probíhá export odhadu pro cenový index "_cp + std::to_string(done) + "/" +
                                          std::to_string(total)));
          // The event loop does not run during the export, so the bar is painted at once instead
          // of waiting for the next paint event.
          ProgressBar1->repaint();
        });
    ShowOutcome(result.problems, result.problemSummary);
  } catch (const Exception& error) {
    // The progress text would otherwise stay on as if the export were still going.
    KXLabel5->hide();
    ShowMessageBox(error.Message(), "Chyba", MB_OK | MB_ICONERROR);
  }
  // Reached after an outcome as well as after a reported error, so the bar is empty for the next
  // run.
  ProgressBar1->setValue(0);
  ProgressBar1->repaint();
}

void TFBHExportIndex::ShowOutcome(std::uint32_t problems, const AnsiString& summary) {
  if (problems == 0) {
    KXLabel5->setText(AnsiToQString("Export odhadů pro cenový index proběhl úspěšně"_cp));
    return;
  }
  // Problems do not count as a failure: the text says the export was finished, and the second
  // label adds the summary and points to the log.
  KXLabel5->setText(AnsiToQString("Exportování dat pro cenový index bylo dokončeno."_cp));
  KXLabel4->setText(AnsiToQString(summary + " Zkontrolujte vytvořený log soubor."_cp));
  KXLabel4->show();
}

TFBHExportIndex* ShowBHExportIndex(QWidget* owner) {
  auto* dialog = new TFBHExportIndex(owner);
  // The dialog has to come from the heap for this, and the returned pointer is dead once the user
  // closes it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(false);
  dialog->show();
  return dialog;
}
