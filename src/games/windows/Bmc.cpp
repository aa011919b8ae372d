/*
 * The bingo entry window: the shared manual entry window set to the bingo grid, with a bold column
 * letter above each of its five columns and the empty-column controls hidden. Its text area holds
 * two card text lines, a coupon line, a "no text area" tick and a clear button. The tick and the
 * texts are kept in the settings. Each edit writes them, prepareTexts reads them back when the
 * window is prepared, and fillTexts pads them into a CardEntry for the writers.
 */
#include "games/windows/Bmc.h"

#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Bmc.h"
#include "texts/CreaMan.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmBmc::TFrmBmc(ShellServices& services, QWidget* parent)
    : TFrmSaisieMan(services, games::manual::Kind::Bingo, parent) {
  setObjectName(QStringLiteral("FrmBmc"));
  Label1 = new QLabel;
  Label2 = new QLabel;
  Label3 = new QLabel;
  Label4 = new QLabel;
  Label5 = new QLabel;
  int column = 0;
  for (QLabel* letter : {Label1, Label2, Label3, Label4, Label5}) {
    QFont font = letter->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.3);
    letter->setFont(font);
    // The letters fill row 0 of the grid, one per column counted from 0.
    gridLayout_->addWidget(letter, 0, column++, Qt::AlignCenter);
  }
  // No update of older bingo files and no rule on empty columns: their controls go.
  ChBxArretCtrlCasesVides->hide();
  BtnNoteCasesVides->hide();

  GroupBox4 = textsGroup_;
  CheckBox1 = new QCheckBox;
  Memo3 = new QLineEdit;
  Button5 = new QPushButton;
  // Memo1 and Memo2 match the 48 characters fillTexts pads to; Memo3's 34 make two coupon fields
  // of 17.
  Memo1->setMaxLength(48);
  Memo2->setMaxLength(48);
  Memo3->setMaxLength(34);
  auto* top = new QHBoxLayout;
  top->addWidget(CheckBox1);
  top->addStretch();
  top->addWidget(Button5);
  textsLayout_->addLayout(top);
  for (QLineEdit* memo : {Memo1, Memo2, Memo3}) {
    textsLayout_->addWidget(memo);
    // Both signals write the settings, so the texts are kept even if the window closes before the
    // field is left.
    connect(memo, &QLineEdit::editingFinished, this, &TFrmBmc::Memo3Exit);
    connect(memo, &QLineEdit::textEdited, this, &TFrmBmc::Memo3Exit);
  }
  textsLayout_->addStretch();
  connect(CheckBox1, &QCheckBox::clicked, this, &TFrmBmc::CheckBox1Click);
  connect(Button5, &QPushButton::clicked, this, &TFrmBmc::Button5Click);
  setFixedSize(940, 600);
}

void TFrmBmc::MajCaptionNv() {
  const Caption captions[] = {
      {Label1, texts::BingoEntryColumnB},       {Label2, texts::BingoEntryColumnI},
      {Label3, texts::BingoEntryColumnN},       {Label4, texts::BingoEntryColumnG},
      {Label5, texts::BingoEntryColumnO},       {GroupBox4, texts::CardDetailsGroup},
      {CheckBox1, texts::BingoEntryNoTextArea}, {Button5, texts::BingoEntryClear},
  };
  applyCaptions(services_, captions);
  setWindowTitle(services_.text(texts::BingoEntryTitle));
  const QString recall = services_.text(texts::BingoEntryRecallLastEntryHint);
  BtnRepriseNom->setToolTip(recall);
  BtnReprisePrenom->setToolTip(recall);
  GroupBoxNoms->setTitle(services_.text(texts::BingoEntryUserInfoOptional));
}

void TFrmBmc::prepareTexts() {
  Memo1->clear();
  Memo2->clear();
  Memo3->clear();
  const QString choice = shell::settings::ManualTexts.bingo.read();
  // "N" ticks "no text area", "O" unticks it and restores the three saved texts, and an empty
  // value unticks it; any other value leaves the tick as it was. CheckBox1Click runs in each case
  // so the setting and the visibility follow the tick.
  if (choice == QLatin1String("N")) {
    CheckBox1->setChecked(true);
    CheckBox1Click();
  } else if (choice == QLatin1String("O")) {
    CheckBox1->setChecked(false);
    CheckBox1Click();
    Memo1->setText(shell::settings::ManualTextA.bingo.read());
    Memo2->setText(shell::settings::ManualTextB.bingo.read());
    Memo3->setText(shell::settings::BingoManualTextC.read());
  } else if (choice.isEmpty()) {
    CheckBox1->setChecked(false);
    CheckBox1Click();
  }
  // The second text line opens hidden; unticking "no text area" brings it back.
  Memo2->hide();
}

void TFrmBmc::CheckBox1Click() {
  const bool noTexts = CheckBox1->isChecked();
  shell::settings::ManualTexts.bingo.write(noTexts ? QStringLiteral("N") : QStringLiteral("O"));
  // Memo3, the coupon line, is not among these and stays shown.
  for (QWidget* control :
       {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Memo2), static_cast<QWidget*>(Button5)})
    control->setVisible(!noTexts);
}

void TFrmBmc::Button5Click() {
  Memo1->clear();
  Memo2->clear();
  Memo3->clear();
  for (const shell::settings::Text* setting :
       {&shell::settings::ManualTextA.bingo, &shell::settings::ManualTextB.bingo,
        &shell::settings::BingoManualTextC})
    setting->write(QString());
  // The next prepareTexts then opens with the tick set, while the tick itself is left as it is
  // now.
  shell::settings::ManualTexts.bingo.write(QStringLiteral("N"));
}

void TFrmBmc::Memo3Exit() {
  // Any edit sets the setting back to "O", whatever the tick shows.
  shell::settings::ManualTexts.bingo.write(QStringLiteral("O"));
  const std::pair<const shell::settings::Text*, QLineEdit*> texts[] = {
      {&shell::settings::ManualTextA.bingo, Memo1},
      {&shell::settings::ManualTextB.bingo, Memo2},
      {&shell::settings::BingoManualTextC, Memo3}};
  for (const auto& [setting, memo] : texts)
    setting->write(memo->text().trimmed().isEmpty() ? QString() : memo->text());
}

void TFrmBmc::fillTexts(games::manual::CardEntry& card, bool append) const {
  const bool texts = shell::settings::ManualTexts.bingo.read() == QLatin1String("O");
  auto padded = [](const QString& text, int width) { return text.leftJustified(width, u' ', true); };
  if (texts) {
    // An appended card keeps the text as typed, and other writes trim it first. leftJustified with
    // truncation gives exactly 48 characters either way.
    card.infA = padded(append ? Memo1->text() : Memo1->text().trimmed(), 48);
    card.infB = padded(append ? Memo2->text() : Memo2->text().trimmed(), 48);
  }
  // The coupon text: its first 17 characters, and behind them, for an appended card, the rest.
  if (texts || append) card.infMA = padded(Memo3->text().left(17), 17);
  // A 20-character coupon text gives its first 17 characters in infMA and the last 3, padded to
  // 17, in infMB.
  if (append) card.infMB = padded(Memo3->text().mid(17), 17);
}

void TFrmBmc::showTexts(const games::manual::StoredCard& card) {
  Memo3->clear();
  Memo1->setText(card.infA.trimmed());
  Memo2->setText(card.infB.trimmed());
  // infMB is not shown, so only the first coupon field comes back.
  Memo3->setText(card.infMA.trimmed());
}

void TFrmBmc::storeTexts() {
  shell::settings::ManualTextA.bingo.write(Memo1->text().trimmed());
  shell::settings::ManualTextB.bingo.write(Memo2->text().trimmed());
}

QString TFrmBmc::duplicateQuestion() const {
  return services_.text(texts::BingoEntryDuplicateCardQuestion).arg(services_.Mp4);
}
