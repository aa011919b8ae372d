/*
 * Loto card entry, built on the shared manual entry window. It adds help lines under the grid, a
 * yes/no choice on whether the two card text lines are printed, and the update of a game file that
 * still uses the earlier layout. The choice and both text lines live in settings: prepareTexts
 * reads the choice, each radio click writes it and reloads the lines, and finishing an edit in
 * either line writes both back. When "yes" is chosen, fillTexts pads both lines into the card
 * being stored. The update button rewrites the file and then runs the window's activation again,
 * so the mode and the list follow the new file.
 */
#include "games/windows/CreaMan.h"

#include "platform/Notices.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/CreaMan.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The base constructor has already built a loto entry window by this point, so the grid, the help
// layout, the texts group and its layout, and Memo1 and Memo2 all exist. This body only adds to
// them.
TfrmCreaMan::TfrmCreaMan(ShellServices& services, QWidget* parent, RandomSource& random)
    : TFrmSaisieMan(services, games::manual::Kind::Loto, parent), random_(random) {
  setObjectName(QStringLiteral("frmCreaMan"));
  setSizeGripEnabled(true);
  Label4 = new QLabel;
  Label5 = new QLabel;
  Label6 = new QLabel;
  Label8 = new QLabel;
  for (QLabel* help : {Label4, Label5, Label6, Label8}) {
    help->setWordWrap(true);
    gridHelp_->addWidget(help);
  }
  GroupBox5 = textsGroup_;
  RadioButton1 = new QRadioButton;
  RadioButton2 = new QRadioButton;
  auto* choice = new QHBoxLayout;
  choice->addWidget(RadioButton1);
  choice->addWidget(RadioButton2);
  choice->addStretch();
  textsLayout_->addLayout(choice);
  // Typing stops at 65 characters, and fillTexts later pads each line to 70. For example, "Club"
  // is stored as 4 letters followed by 66 spaces. editingFinished fires on Enter or on leaving the
  // line, and it stores both lines at once.
  for (QLineEdit* memo : {Memo1, Memo2}) {
    memo->setMaxLength(65);
    textsLayout_->addWidget(memo);
    connect(memo, &QLineEdit::editingFinished, this, &TfrmCreaMan::MemoTxtComptRegistre);
  }
  textsLayout_->addStretch();
  connect(RadioButton1, &QRadioButton::clicked, this, &TfrmCreaMan::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TfrmCreaMan::RadioButton2Click);
  connect(BtnNoteCasesVides, &QPushButton::clicked, this, &TfrmCreaMan::Button2Click);
  connect(BtnMiseAJourTirage, &QPushButton::clicked, this, &TfrmCreaMan::BtnMiseAJourTirageClick);
  resize(1000, 640);
}

void TfrmCreaMan::MajCaptionNv() {
  const Caption captions[] = {
      {Label4, texts::TypeNumbersRowByRow},          {Label5, texts::LotoCardHolds15Numbers},
      {Label6, texts::LotoColumnRangesHint},         {Label8, texts::EnterMovesToNextSquare},
      {GroupBoxNoms, texts::CardDetailsGroup},       {GroupBox5, texts::TextsPrintedOnCard},
      {RadioButton1, texts::LotoEntryPrintTextsYes}, {RadioButton2, texts::LotoEntryPrintTextsNo}};
  // This runs from ActivationFrm after the shared captions, so these captions are added on top of
  // the ones the base applies.
  applyCaptions(services_, captions);
  setWindowTitle(services_.text(texts::ManualCardCreationTitle));
  BtnRepriseNom->setToolTip(services_.text(texts::ReuseLastNameHint));
  BtnReprisePrenom->setToolTip(services_.text(texts::ReuseLastFirstNameHint));
}

// Three cases. "O" selects "yes". An empty value or "N" selects "no". Any other stored value
// leaves both buttons and the lines exactly as they were. Calling the click handler by hand also
// writes the choice back, so a missing setting becomes "N".
void TfrmCreaMan::prepareTexts() {
  const QString choice = shell::settings::ManualTexts.loto.read();
  if (choice == QLatin1String("O")) {
    RadioButton1->setChecked(true);
    RadioButton1Click();
  } else if (choice.isEmpty() || choice == QLatin1String("N")) {
    RadioButton2->setChecked(true);
    RadioButton2Click();
  }
}

void TfrmCreaMan::loadMemos() {
  Memo1->setText(shell::settings::ManualTextA.loto.read());
  Memo2->setText(shell::settings::ManualTextB.loto.read());
}

// The choice is written before the lines are reloaded. Reloading replaces whatever the lines show
// with the texts stored in settings.
void TfrmCreaMan::RadioButton1Click() {
  shell::settings::ManualTexts.loto.write(QStringLiteral("O"));
  loadMemos();
  Memo1->setEnabled(true);
  Memo2->setEnabled(true);
}

void TfrmCreaMan::RadioButton2Click() {
  shell::settings::ManualTexts.loto.write(QStringLiteral("N"));
  loadMemos();
  Memo1->setEnabled(false);
  Memo2->setEnabled(false);
}

// Both lines are trimmed and written whichever one finished editing. The base also calls this
// through storeTexts after a card is stored or modified.
void TfrmCreaMan::MemoTxtComptRegistre() {
  shell::settings::ManualTextA.loto.write(Memo1->text().trimmed());
  shell::settings::ManualTextB.loto.write(Memo2->text().trimmed());
}

// The append flag plays no part here. With "no" chosen, the card's texts stay as the entry set
// them. leftJustified with truncation cuts anything longer than 70 characters and pads anything
// shorter with spaces.
void TfrmCreaMan::fillTexts(games::manual::CardEntry& card, bool) const {
  if (!RadioButton1->isChecked()) return;
  card.infA = Memo1->text().trimmed().leftJustified(70, u' ', true);
  card.infB = Memo2->text().trimmed().leftJustified(70, u' ', true);
}

// The stored lines carry the 70-character padding, so it is trimmed off before the lines are shown
// for editing.
void TfrmCreaMan::showTexts(const games::manual::StoredCard& card) {
  Memo1->setText(card.infA.trimmed());
  Memo2->setText(card.infB.trimmed());
}

QString TfrmCreaMan::duplicateQuestion() const { return services_.text(texts::CardExistsAddAnywayQuestion); }

void TfrmCreaMan::Button2Click() {
  platform::notices().messageBox(services_.text(texts::CommercialCardsEmptyColumns) + u'\n' +
                                     services_.text(texts::EmptyColumnCardsNormallyRefused) + u'\n' +
                                     services_.text(texts::HowToAllowEmptyColumns),
                                 services_.text(texts::LotoEntryNoteTitle),
                                 platform::NoticeIcon::Information);
}

// Only a file whose status is MajP can be updated. Every other status gets the notice and stops.
// After the question, a failed rewrite stops with an error, and the window is left as it was.
void TfrmCreaMan::BtnMiseAJourTirageClick() {
  if (games::creatirext::EtatFichierJeuMan(services_, Label7->text()) !=
      games::creatirext::FileStatus::MajP) {
    platform::notices().messageBox(
        services_.text(texts::GameFileCannotBeUpdated) + u'\n' + services_.text(texts::TooManyCardsInFile),
        services_.text(texts::LotoEntryUpdateTitle), platform::NoticeIcon::Information);
    return;
  }
  if (MsgDlgLng(QString(), services_.text(texts::UpdateGameFileQuestion), platform::mtCustom,
                {platform::mbYes, platform::mbNo}) != platform::mrYes)
    return;
  if (!games::creatirext::MiseAJourAncienFichier(services_, services_, services_, Label7->text(), random_)) {
    MsgDlgLng(services_.text(texts::ProgramTitle), services_.text(texts::GameFileUpdateFailed),
              platform::mtError, {platform::mbOK});
    return;
  }
  // The list lines are emptied before the window is activated again. The activation reads the
  // rewritten file, sets the mode from its new status and refills the list. ActivMajYN reads "Y"
  // only while that activation runs.
  ITG.clear();
  ActivMajYN = QStringLiteral("Y");
  ActivationFrm();
  ActivMajYN = QStringLiteral("N");
  // The old file keeps its real name in both languages: the user finds it by that name.
  const QString ancien =
      QFileInfo(games::creatirext::manualGamePath(services_, games::creatirext::ancienName(Label7->text())))
          .fileName();
  platform::notices().messageBox(services_.text(texts::UpdateCompleteFeaturesActive) + u'\n' +
                                     services_.text(texts::OldCardFileRenamedTo) + ancien + u'.' + u'\n' +
                                     services_.text(texts::OldFileDeletableFromHome),
                                 services_.text(texts::GameFileUpdatedTitle),
                                 platform::NoticeIcon::Information);
}
