/*
 * Lets the user walk the folder tree and hands back the folder the tree stands on. ChooseFolder
 * points Choice at the caller's text, sets the start folder and runs the form. The tree's current
 * index is the one store of the choice: the drive box and StartAt move it through
 * SetCurrentFolder, the label follows it, and the OK button reads it with CurrentFolder.
 */
#include "FolderChooser.h"

#include "core/system/KXFiles.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

TFDirectories::TFDirectories(QWidget* owner) : TModalForm(owner) {
  setWindowTitle(AnsiToQString("Výběr adresáře"_cp));
  setMinimumSize(400, 400);
  auto* layout = new QVBoxLayout(this);
  // Linux has no drive letters: the mounted file systems stand in their place.
  DriveComboBox1 = new QComboBox(this);
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) DriveComboBox1->addItem(volume.rootPath());
  layout->addWidget(DriveComboBox1);
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  model_->setRootPath(QDir::rootPath());
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) DirectoryListBox1->hideColumn(column);
  DirectoryListBox1->header()->hide();
  layout->addWidget(DirectoryListBox1, 1);
  layout->addWidget(new QLabel(AnsiToQString("Zvolený adresář"_cp), this));
  Label2 = new QLabel(this);
  Label2->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(Label2);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  PrenesButton = new QPushButton("OK", this);
  StornoButton = new QPushButton(AnsiToQString("Zrušit"_cp), this);
  buttons->addWidget(PrenesButton);
  buttons->addWidget(StornoButton);
  layout->addLayout(buttons);
  connect(PrenesButton, &QPushButton::clicked, this, &TFDirectories::PrenesButtonClick);
  connect(StornoButton, &QPushButton::clicked, this, &TFDirectories::StornoButtonClick);
  // The activated signal comes only from the user's own pick, so filling the box does not move the
  // tree.
  connect(DriveComboBox1, &QComboBox::activated, this, &TFDirectories::DriveComboBox1Change);
  // The folders are read in the background: the chosen one comes into view once they are there.
  connect(model_, &QFileSystemModel::directoryLoaded, this,
          [this] { DirectoryListBox1->scrollTo(DirectoryListBox1->currentIndex(), QAbstractItemView::PositionAtCenter); });
  // The selection model comes with setModel, so this connection has to follow it.
  connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { Label2->setText(model_->filePath(current)); });
  resize(480, 460);
}

void TFDirectories::StartAt(const TKXString& folder) {
  const QString path = AnsiToQString(AnsiString(folder));
  // An empty text or a folder that does not exist falls back to the home folder.
  SetCurrentFolder(!folder.IsEmpty() && DirExist(folder) ? path : QDir::homePath());
}

void TFDirectories::SetCurrentFolder(const QString& folder) {
  const QModelIndex index = model_->index(QDir::cleanPath(folder));
  DirectoryListBox1->setCurrentIndex(index);
  DirectoryListBox1->scrollTo(index);
  // Set here as well, because currentChanged stays silent when the index is already the current
  // one.
  Label2->setText(model_->filePath(index));
}

TKXString TFDirectories::CurrentFolder() const {
  const QModelIndex index = DirectoryListBox1->currentIndex();
  return index.isValid() ? TKXString(QStringToAnsi(model_->filePath(index))) : TKXString();
}

void TFDirectories::DriveComboBox1Change() { SetCurrentFolder(DriveComboBox1->currentText()); }

void TFDirectories::PrenesButtonClick() {
  // With no current folder the receiving text becomes empty, whatever it held before.
  if (Choice) *Choice = CurrentFolder();
  EndWith(1);
}

void TFDirectories::StornoButtonClick() { EndWith(2); }

void ChooseFolder(TKXString& folder) {
  TFDirectories chooser;
  // The pointer stays valid because Execute returns only after the form has closed.
  chooser.Choice = &folder;
  chooser.StartAt(folder);
  chooser.Execute();
}
