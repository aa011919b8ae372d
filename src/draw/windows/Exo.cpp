/*
 * Builds and runs the result-list dialog: a combo of game files, the list of result lists for the
 * chosen game, a summary or detailed choice, and buttons to print or delete a list. Each show
 * started by the program refreshes the captions, refills the games from the games folder, selects
 * the stored current game and loads that game's lists; every later change of game reloads the
 * list. Printing reads the chosen list, closes the dialog and hands the lines to a print window
 * through `showPrintWindow`. Deleting asks first and reloads the list in every case. Both buttons
 * use `chosenList` to check that an entry is selected.
 */
#include "draw/windows/Exo.h"

#include "draw/ExoResults.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "printing/windows/ImpMain.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/Exo.h"
#include "texts/Principal.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

TfrmEditRes::TfrmEditRes(ShellServices& services, QWidget* parent)
    : QDialog(parent), showPrintWindow([](TMainForm& form) { form.exec(); }), services_(services) {
  setObjectName(QStringLiteral("frmEditRes"));
  ComboBox1 = new QComboBox(this);
  ListBox1 = new QListWidget(this);
  GroupBox1 = new QGroupBox(this);
  RadioButton1 = new QRadioButton(GroupBox1);
  RadioButton2 = new QRadioButton(GroupBox1);
  Button1 = new QPushButton(this);
  Button2 = new QPushButton(this);
  Button3 = new QPushButton(this);

  auto* forms = new QHBoxLayout(GroupBox1);
  forms->addWidget(RadioButton1);
  forms->addWidget(RadioButton2);
  forms->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addStretch();
  buttons->addWidget(Button3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ComboBox1);
  layout->addWidget(ListBox1, 1);
  layout->addWidget(GroupBox1);
  layout->addLayout(buttons);
  resize(560, 440);

  // Every index change, including the ones caused by clearing or refilling the combo, reloads the
  // list, so FormShow blocks this signal while it refills.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { CreationListeCarte(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { Button1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, &QDialog::reject);
  // Captions are set at construction as well, so the dialog has its texts before its first show.
  MajCaptionNv();
}

void TfrmEditRes::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only shows the program asks for (show or exec) reload the contents; shows from the window
  // system, such as un-minimising, do not.
  if (!event->spontaneous()) FormShow();
}

void TfrmEditRes::MajCaptionNv() {
  setWindowTitle(services_.text(texts::ResultListsTitle));
  const Caption captions[] = {
      {GroupBox1, texts::ResultsListGroup},
      {RadioButton1, texts::ResultsSyntheticOption},
      {RadioButton2, texts::ResultsDetailedWithPlayerOption},
      {Button1, texts::ResultsReadEdit},
      {Button2, texts::ResultsDelete},
      {Button3, texts::ResultsExit},
  };
  applyCaptions(services_, captions);
}

void TfrmEditRes::FormShow() {
  MajCaptionNv();
  ListBox1->clear();
  {
    // Signals are blocked so the clear and refill below don't reload the list on each change; the
    // list is loaded once at the end instead.
    const QSignalBlocker quiet(ComboBox1);
    CreationListeCarteCbx();
    // A negative stored game falls back to the first game; if the stored index leaves no current
    // item, the next line picks the first game.
    ComboBox1->setCurrentIndex(std::max(0, shell::settings::CurrentGame.read()));
    if (ComboBox1->currentIndex() < 0) ComboBox1->setCurrentIndex(0);
  }
  RadioButton1->setChecked(true);
  // When the games folder is missing, the combo holds two notice lines, so the count is above zero
  // and the buttons stay enabled.
  const bool games = ComboBox1->count() > 0;
  Button1->setEnabled(games);
  Button2->setEnabled(games);
  if (games) CreationListeCarte();
}

void TfrmEditRes::CreationListeCarteCbx() {
  ComboBox1->clear();
  const QString folder = services_.gamesFolder();
  if (!QDir(folder).exists()) {
    ComboBox1->addItems({QStringLiteral("Images indisponibles"), QStringLiteral("Créez un répertoire ...")});
    return;
  }
  ComboBox1->addItems(platform::listFiles(folder, QStringLiteral(".dat")));
}

void TfrmEditRes::CreationListeCarte() {
  ListBox1->clear();
  // Without the results folder, two French notice lines fill the list instead of list names.
  if (!QDir(services_.fullPath(services_.STR_CHEM_RESULT_SL)).exists()) {
    ListBox1->addItems(
        {QStringLiteral("Créez un répertoire ..."), QStringLiteral("Anomalie, réouvrir le programme ...")});
    return;
  }
  const QStringList names = draw::resultListNames(services_, ComboBox1->currentText());
  // With no lists, a single "none to show" text fills the list; it can be selected, and
  // Button1Click then finds no file of that name.
  ListBox1->addItems(names.isEmpty() ? QStringList{services_.text(texts::NoResultListToShow)} : names);
}

QString TfrmEditRes::chosenList(TextId noSelection) {
  const QListWidgetItem* item = ListBox1->currentItem();
  // An item can be current without being selected, so both are checked.
  if (!item || !item->isSelected()) {
    platform::notices().messageBox(services_.text(noSelection) + u'\r' +
                                       services_.text(texts::SelectListItemFirst),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return {};
  }
  return item->text();
}

void TfrmEditRes::Button1Click() {
  const QString name = chosenList(texts::NoFileSelected);
  if (name.isEmpty()) return;
  // The list name is appended directly to the results folder path, which therefore must end with
  // its separator.
  if (!platform::fileExists(services_.fullPath(services_.STR_CHEM_RESULT_SL) + name)) {
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::ResultsFileMissing),
              platform::mtInformation, {platform::mbOK});
    return;
  }
  const QString gamePath = services_.gamesFolder() + ComboBox1->currentText();
  // A missing game file ends the operation with no message.
  if (!platform::fileExists(gamePath)) return;
  const auto lines = draw::readResultList(services_, name);
  if (!lines) return; // unreadable: the operation ends quietly
  // The dialog closes first, and the print window is given the dialog's parent rather than the
  // dialog.
  close();
  auto form = std::make_unique<TMainForm>(services_, parentWidget());
  // The detailed form builds its lines from the game file and the list as read, under the
  // "ResultN" tag and a prefixed title; the summary passes the list unchanged under "Result".
  if (RadioButton2->isChecked())
    form->EnvoiTab(nullptr, draw::detailedResultLines(services_, gamePath, *lines), QStringLiteral("ResultN"),
                   services_.text(texts::ResultsForPrefix) + name);
  else
    form->EnvoiTab(nullptr, *lines, QStringLiteral("Result"), name);
  showPrintWindow(*form);
}

void TfrmEditRes::Button2Click() {
  const QString name = chosenList(texts::ResultsNoSelection);
  if (name.isEmpty()) return;
  const auto tell = [this](const QString& text) {
    platform::notices().messageBox(text, services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
  };
  QString error;
  if (!platform::fileExists(services_.fullPath(services_.STR_CHEM_RESULT_SL) + name))
    tell(services_.text(texts::CardInfoUnreadableInDataFolder) + u'\r' +
         services_.text(texts::RestartOrReinstallProgram));
  else if (MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::DeleteResultListQuestion),
                     platform::mtCustom, {platform::mbYes, platform::mbNo}) == platform::mrYes &&
           !draw::deleteResultList(services_, services_, name, &error))
    tell(error);
  // The list is reloaded whatever happened, so a deleted entry disappears.
  CreationListeCarte();
}
