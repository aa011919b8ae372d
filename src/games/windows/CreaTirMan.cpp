/*
 * Hub for manual games. The upper group creates an empty game from the typed name, as loto ("Lt")
 * or bingo ("Bn"); the "VYQ" edition offers loto alone, with its button next to the name. The
 * lower list holds the ".dat" files of the games folder whose header is readable with kind "M".
 * The chosen file's header type goes into the hidden LblTp, which decides which completion button
 * shows. Completion builds the entry window of that kind on the stack, hides the hub, runs the
 * entry through showEntry and then accepts the hub. Every showing made by the program applies the
 * captions again and reloads the list.
 */
#include "games/windows/CreaTirMan.h"

#include "games/CreaTirExt.h"
#include "games/windows/Bmc.h"
#include "games/windows/CreaMan.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/windows/ChoiceOnly.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/CreaTirMan.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

TFrmCreaTirMan::TFrmCreaTirMan(ShellServices& services, QWidget* parent, RandomSource& random)
    : QDialog(parent), services_(services), random_(random) {
  // By default the entry window runs modally. Replacing this function changes only how the entry
  // window is shown; openEntry keeps its hide and accept around it.
  showEntry = [](TFrmSaisieMan& entry) { entry.exec(); };
  FormCreate();
}

void TFrmCreaTirMan::FormCreate() {
  setObjectName(QStringLiteral("FrmCreaTirMan"));
  GroupBox1 = new QGroupBox;
  GroupBox3 = new QGroupBox;
  EdtNomTirageManuel = new QLineEdit;
  EdtNomTirageManuel->setMaxLength(60);
  Button1 = new QPushButton;
  Button3 = new QPushButton;
  auto* nameLayout = new QHBoxLayout(GroupBox3);
  nameLayout->addWidget(EdtNomTirageManuel, 1);
  auto* upper = new QVBoxLayout(GroupBox1);
  upper->addWidget(GroupBox3);
  // In the "VYQ" edition the bingo button has no place in a layout. Giving it a parent and hiding
  // it keeps it owned by the group and stops it from appearing as a window of its own.
  if (services_.VERSION_VYQ_ZWK == QLatin1String("VYQ")) {
    // The edition without bingo offers the loto game alone, its button beside the name.
    nameLayout->addWidget(Button1);
    Button3->setParent(GroupBox1);
    Button3->hide();
  } else {
    auto* createButtons = new QHBoxLayout;
    createButtons->addStretch();
    createButtons->addWidget(Button1);
    createButtons->addWidget(Button3);
    upper->addLayout(createButtons);
  }

  GroupBox2 = new QGroupBox;
  ComboBox1 = new QComboBox;
  ComboBox1->setEditable(false);
  refuseTyping(ComboBox1);
  LblTp = new QLabel;
  LblTp->hide();
  Button2 = new QPushButton;
  Button4 = new QPushButton;
  // The two completion buttons share one place; one of them shows at a time.
  auto* completion = new QGridLayout;
  completion->addWidget(Button2, 0, 0);
  completion->addWidget(Button4, 0, 0);
  auto* lower = new QHBoxLayout(GroupBox2);
  lower->addWidget(ComboBox1, 1);
  lower->addWidget(LblTp);
  lower->addLayout(completion);

  StatusBar1 = new QStatusBar;
  StatusBar1->setSizeGripEnabled(false);
  auto* content = new QVBoxLayout;
  content->setContentsMargins(9, 9, 9, 0);
  content->addWidget(GroupBox1);
  content->addWidget(GroupBox2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(content);
  layout->addWidget(StatusBar1);
  setMinimumWidth(520);

  connect(Button1, &QPushButton::clicked, this, &TFrmCreaTirMan::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TFrmCreaTirMan::Button3Click);
  connect(Button2, &QPushButton::clicked, this, &TFrmCreaTirMan::Button2Click);
  connect(Button4, &QPushButton::clicked, this, &TFrmCreaTirMan::Button4Click);
  // activated fires only when the user picks an entry. Changes made by code, such as
  // setCurrentIndex in InitialFrm, do not reach ComboBox1Change, which is why InitialFrm sets the
  // type itself.
  connect(ComboBox1, &QComboBox::activated, this, &TFrmCreaTirMan::ComboBox1Change);
}

void TFrmCreaTirMan::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  MajCaptionNv();
  InitialFrm();
}

void TFrmCreaTirMan::MajCaptionNv() {
  const Caption captions[] = {
      {this, texts::ManualGamesTitle},         {GroupBox1, texts::CreateManualGameGroup},
      {GroupBox3, texts::ManualGameNameLabel}, {Button3, texts::CreateManualBingo},
      {Button1, texts::CreateManualLoto},      {GroupBox2, texts::AddCardsToManualGame},
      {LblTp, texts::ManualGamesType},         {Button2, texts::CompleteLotoGame},
      {Button4, texts::CompleteBingoGame}};
  applyCaptions(services_, captions);
  // The loto button is the starting state on each showing. InitialFrm may then switch to the bingo
  // button through MajPresentation.
  Button2->show();
  Button4->hide();
}

// The name is emptied and the list rebuilt. games is false when the list is empty or its first
// entry is the start hint. In that case the list is refilled with the hint alone and the loto
// completion button is disabled.
void TFrmCreaTirMan::InitialFrm() {
  EdtNomTirageManuel->clear();
  CreationListeCarteCbxMan();
  ComboBox1->setCurrentIndex(0);
  const bool games =
      ComboBox1->currentText() != services_.text(texts::StartByCreatingManualGame) && ComboBox1->count() > 0;
  if (games) {
    LblTp->setText(selectedType());
    MajPresentation();
  } else {
    ComboBox1->clear();
    ComboBox1->addItem(services_.text(texts::StartByCreatingManualGame));
  }
  Button2->setEnabled(games);
}

// An empty type shows the loto button and "US" shows the bingo button. Any other type leaves the
// buttons as they were.
void TFrmCreaTirMan::MajPresentation() {
  if (LblTp->text().isEmpty()) {
    Button2->show();
    Button4->hide();
  } else if (LblTp->text() == QLatin1String("US")) {
    Button4->show();
    Button2->hide();
  }
}

void TFrmCreaTirMan::CreationListeCarteCbxMan() {
  ComboBox1->clear();
  // Without a games folder setting, the list holds only the restart hint and no file is read.
  if (!shell::settings::GamesFolder.isSet()) {
    ComboBox1->addItem(services_.text(texts::RestartApplicationHint));
    return;
  }
  const QString folder = services_.gamesFolder();
  for (const QString& name : platform::listFiles(folder, QStringLiteral(".dat"))) {
    const games::gamefile::GameHeader header = games::gamefile::readHeader(folder + name);
    // A file appears only if its header reads correctly and its kind is "M". The list holds bare
    // file names, and later lookups add the games folder in front of them.
    if (header.ok() && header.kind == QLatin1String("M")) ComboBox1->addItem(name);
  }
}

QString TFrmCreaTirMan::selectedType() const {
  // The type is read again from the file header every time, using the trimmed entry under the
  // games folder.
  return games::gamefile::readHeader(services_.gamesFolder() + ComboBox1->currentText().trimmed()).type;
}

void TFrmCreaTirMan::ComboBox1Change() {
  LblTp->setText(selectedType());
  MajPresentation();
}

// On success the list is reloaded and the name emptied. On failure the name stays so that it can
// be corrected.
void TFrmCreaTirMan::Button1Click() {
  if (games::creatirext::CreationFichierJeuMan(services_, services_, services_, QStringLiteral("Lt"),
                                               EdtNomTirageManuel->text(), true, random_))
    InitialFrm();
}

void TFrmCreaTirMan::Button3Click() {
  if (games::creatirext::CreationFichierJeuMan(services_, services_, services_, QStringLiteral("Bn"),
                                               EdtNomTirageManuel->text(), true, random_))
    InitialFrm();
}

// The hub makes way for the entry window and is gone when that closes.
void TFrmCreaTirMan::openEntry(TFrmSaisieMan& entry) {
  // The game name is set before the entry is shown, because the entry's activation builds its file
  // path from Label7.
  entry.Label7->setText(ComboBox1->currentText().trimmed());
  hide();
  showEntry(entry);
  // The hub is accepted once showEntry returns, whatever the entry window's own result.
  accept();
}

// Any entry that is empty or names a missing file stops here with a notice, and no entry window is
// made.
void TFrmCreaTirMan::Button2Click() {
  const QString entryName = ComboBox1->currentText().trimmed();
  if (entryName.isEmpty() || !platform::fileExists(services_.gamesFolder() + entryName)) {
    platform::notices().messageBox(services_.text(texts::RequestedGameFileMissing) + u'\n' +
                                       services_.text(texts::EnterManualGameName),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return;
  }
  // The entry is parented to the hub's own parent, not to the hub that it hides. It lives on the
  // stack until openEntry has returned.
  TfrmCreaMan entry(services_, parentWidget(), random_);
  openEntry(entry);
}

void TFrmCreaTirMan::Button4Click() {
  // The hidden type is refreshed first, so it matches the current entry even when nothing was
  // picked.
  LblTp->setText(selectedType());
  if (ComboBox1->currentText() == services_.text(texts::StartByCreatingManualGame)) {
    platform::notices().showMessage(services_.text(texts::CreateManualGameFirst));
    return;
  }
  const QString entryName = ComboBox1->currentText().trimmed();
  if (entryName.isEmpty() || !platform::fileExists(services_.gamesFolder() + entryName)) {
    platform::notices().messageBox(services_.text(texts::RequestedBingoGameMissing) + u'\n' +
                                       services_.text(texts::RestartOrReinstallProgram),
                                   services_.text(texts::NoteTitle), platform::NoticeIcon::Information);
    return;
  }
  // The bingo entry takes no random source.
  TFrmBmc entry(services_, parentWidget());
  openEntry(entry);
}
