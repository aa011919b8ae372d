/*
 * Gives one dialog two sections: exporting the game picked in the combo box to a folder, and
 * importing a chosen game file. The browse buttons fill the path labels through the replaceable
 * picker functions. The start buttons hand the combo text and the label texts, with the file
 * copier and the kind reader, to shell::exchange. Each show the program asks for relists the games
 * and reapplies the captions, and every close asks the services to rebuild the main window's game
 * list.
 */
#include "shell/windows/ExImp.h"

#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "shell/windows/TransferSections.h"
#include "texts/ExImp.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Creates a bare group box and lets the shared helper put the path label inside it; its title
// comes later from the caption table.
QGroupBox* pathBox(QLabel* path) {
  auto* box = new QGroupBox;
  shell::windows::fillPathBox(box, path);
  return box;
}

} // namespace

// The pickers default to the desktop dialogs opened in the user's documents folder; both return an
// empty string when cancelled, which the click handlers treat as no new path.
TfrmExpVx::TfrmExpVx(ShellServices& services, shell::exchange::GameKindReader kindOf, QWidget* parent)
    : QDialog(parent), FileCopy1(this), chooseFolder([this](const QString& title) {
        return QFileDialog::getExistingDirectory(this, title, platform::userDocumentsFolder());
      }),
      chooseFile([this] { return QFileDialog::getOpenFileName(this, {}, platform::userDocumentsFolder()); }),
      services_(services), kindOf_(std::move(kindOf)) {
  setObjectName(QStringLiteral("frmExpVx"));
  ComboBox1 = new QComboBox;
  refuseTyping(ComboBox1);
  Label1 = new QLabel;
  Label2 = new QLabel;
  Button1 = new QPushButton;
  Button2 = new QPushButton;
  Button3 = new QPushButton;
  Button4 = new QPushButton;
  auto* exportContent = new QWidget;
  GroupBox2 = pathBox(Label1);
  auto* exportLayout = new QVBoxLayout(exportContent);
  exportLayout->setContentsMargins(0, 0, 0, 0);
  exportLayout->addWidget(ComboBox1);
  exportLayout->addWidget(GroupBox2);
  // Browse is passed before start, as in the import section, so Button2 picks the folder and
  // Button1 exports.
  GroupBox1 = shell::windows::transferSection(this, exportContent, Button2, Button1);
  GroupBox4 = pathBox(Label2);
  GroupBox3 = shell::windows::transferSection(this, GroupBox4, Button3, Button4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox3);
  layout->addStretch();
  resize(580, 360);

  connect(Button1, &QPushButton::clicked, this, &TfrmExpVx::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TfrmExpVx::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TfrmExpVx::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TfrmExpVx::Button4Click);
  MajCaptionNv();
}

void TfrmExpVx::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows asked for by the program refresh the list; a show from the window system, such as
  // restoring from minimised, keeps the organiser's picks.
  if (!event->spontaneous()) FormShow();
}

void TfrmExpVx::done(int result) {
  // The main window installs this callback to rebuild its list, so an import shows there at once;
  // it is checked because the services may hold none.
  if (services_.CreationListeCarte) services_.CreationListeCarte();
  QDialog::done(result);
}

void TfrmExpVx::MajCaptionNv() {
  setWindowTitle(services_.text(texts::BackupWindowTitle));
  const Caption captions[] = {
      {GroupBox1, texts::ExportGameGroup},  {GroupBox2, texts::ExportFolderGroup},
      {Button2, texts::BrowseExportFolder}, {Button1, texts::BackupExportButton},
      {GroupBox3, texts::ImportGameGroup},  {GroupBox4, texts::FileToImportGroup},
      {Button3, texts::BrowseImportFile},   {Button4, texts::BackupImportButton},
  };
  applyCaptions(services_, captions);
}

void TfrmExpVx::FormShow() {
  MajCaptionNv();
  ComboBox1->clear();
  ComboBox1->addItems(shell::exchange::CreationListeCarteCbx());
  const int current = shell::settings::CurrentGame.read();
  // A stored game of 0 or less selects the first entry; 3 with five entries selects the fourth; 7
  // with five entries gives -1, no selection, so an export then gets an empty name.
  ComboBox1->setCurrentIndex(current >= 1 ? (current < ComboBox1->count() ? current : -1) : 0);
  Label2->clear();
}

void TfrmExpVx::Button1Click() {
  shell::exchange::exportGame(services_, services_, kindOf_, FileCopy1, ComboBox1->currentText(),
                              Label1->text());
}

void TfrmExpVx::Button2Click() {
  const QString folder = chooseFolder(services_.text(texts::ChooseInstallationFolder));
  // A cancelled pick leaves the earlier folder in the label.
  if (!folder.isEmpty()) Label1->setText(folder);
  if (!platform::folderExists(folder))
    platform::notices().showMessage(services_.text(texts::ChosenFolderDoesNotExist));
}

void TfrmExpVx::Button3Click() {
  const QString file = chooseFile();
  if (!file.isEmpty()) Label2->setText(file);
}

void TfrmExpVx::Button4Click() {
  shell::exchange::importGame(services_, services_, kindOf_, FileCopy1, Label2->text());
}
