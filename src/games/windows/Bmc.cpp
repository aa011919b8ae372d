#include "games/windows/Bmc.h"

#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"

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
    gridLayout_->addWidget(letter, 0, column++, Qt::AlignCenter);
  }
  // No update of older bingo files and no rule on empty columns: their controls go.
  ChBxArretCtrlCasesVides->hide();
  BtnNoteCasesVides->hide();

  GroupBox4 = textsGroup_;
  CheckBox1 = new QCheckBox;
  Memo3 = new QLineEdit;
  Button5 = new QPushButton;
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
    connect(memo, &QLineEdit::editingFinished, this, &TFrmBmc::Memo3Exit);
    connect(memo, &QLineEdit::textEdited, this, &TFrmBmc::Memo3Exit);
  }
  textsLayout_->addStretch();
  connect(CheckBox1, &QCheckBox::clicked, this, &TFrmBmc::CheckBox1Click);
  connect(Button5, &QPushButton::clicked, this, &TFrmBmc::Button5Click);
  setFixedSize(940, 600);
}

void TFrmBmc::MajCaptionNv() {
  const Caption captions[] = {{GroupBox1, 543},
                              {Label1, 493},
                              {Label2, 494},
                              {Label3, 495},
                              {Label4, 496},
                              {Label5, 497},
                              {Button4, 550},
                              {GroupBox2, 551},
                              {GroupBox4, 559},
                              {CheckBox1, 502},
                              {Button5, 503},
                              {BtnAjoutNouveau, 549},
                              {BtnModifierSCND, 548},
                              {ChBxRemiseCaseAVide, 552},
                              {ChBxArretCtrlCasesVides, 553},
                              {sGroupBox1, 554},
                              {LblInfosCarte, 555},
                              {LblInfosCarteSCND, 556},
                              {ChkBxNumCarteAutom, 557},
                              {BtnMiseAJourTirage, 558},
                              {LblnfosModif, 560},
                              {BtnModifier, 561},
                              {BtnBlocDebloc, 562},
                              {BtnRepriseNom, 563},
                              {BtnReprisePrenom, 564},
                              {ChkAjoutJeu, 565}};
  applyCaptions(services_, captions);
  LblNumBox->setText(services_.Lgn(1108));
  LblNom->setText(services_.Lgn(1109));
  LblPrenom->setText(services_.Lgn(1110));
  setWindowTitle(services_.Lgn(1134));
  const QString recall = services_.Lgn(1135);
  BtnRepriseNom->setToolTip(recall);
  BtnReprisePrenom->setToolTip(recall);
  GroupBoxNoms->setTitle(services_.Lgn(1136));
}

void TFrmBmc::prepareTexts() {
  Memo1->clear();
  Memo2->clear();
  Memo3->clear();
  const QString choice = shell::settings::ManualTexts.bingo.read();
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
  shell::settings::ManualTexts.bingo.write(QStringLiteral("N"));
}

void TFrmBmc::Memo3Exit() {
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
    card.infA = padded(append ? Memo1->text() : Memo1->text().trimmed(), 48);
    card.infB = padded(append ? Memo2->text() : Memo2->text().trimmed(), 48);
  }
  // The coupon text: its first 17 characters, and behind them, for an appended card, the rest.
  if (texts || append) card.infMA = padded(Memo3->text().left(17), 17);
  if (append) card.infMB = padded(Memo3->text().mid(17), 17);
}

void TFrmBmc::showTexts(const games::manual::StoredCard& card) {
  Memo3->clear();
  Memo1->setText(card.infA.trimmed());
  Memo2->setText(card.infB.trimmed());
  Memo3->setText(card.infMA.trimmed());
}

void TFrmBmc::storeTexts() {
  shell::settings::ManualTextA.bingo.write(Memo1->text().trimmed());
  shell::settings::ManualTextB.bingo.write(Memo2->text().trimmed());
}

QString TFrmBmc::duplicateQuestion() const { return services_.Lgn(984).arg(services_.Mp4); }
