#include "games/windows/CreaMan.h"

#include "platform/Notices.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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
  // The window's captions are one run of ids, control after control.
  const Caption captions[] = {{GroupBox1, 543},
                              {Label4, 544},
                              {Label5, 545},
                              {Label6, 546},
                              {Label8, 547},
                              {BtnModifierSCND, 548},
                              {BtnAjoutNouveau, 549},
                              {Button4, 550},
                              {GroupBox2, 551},
                              {ChBxRemiseCaseAVide, 552},
                              {ChBxArretCtrlCasesVides, 553},
                              {sGroupBox1, 554},
                              {LblInfosCarte, 555},
                              {LblInfosCarteSCND, 556},
                              {ChkBxNumCarteAutom, 557},
                              {BtnMiseAJourTirage, 558},
                              {GroupBoxNoms, 559},
                              {LblnfosModif, 560},
                              {BtnModifier, 561},
                              {BtnBlocDebloc, 562},
                              {BtnRepriseNom, 563},
                              {BtnReprisePrenom, 564},
                              {ChkAjoutJeu, 565},
                              {GroupBox5, 566},
                              {RadioButton1, 567},
                              {RadioButton2, 568}};
  applyCaptions(services_, captions);
  setWindowTitle(services_.Lgn(1111));
  LblNumBox->setText(services_.Lgn(1108));
  LblNom->setText(services_.Lgn(1109));
  LblPrenom->setText(services_.Lgn(1110));
  BtnRepriseNom->setToolTip(services_.Lgn(1112));
  BtnReprisePrenom->setToolTip(services_.Lgn(1113));
}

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

void TfrmCreaMan::MemoTxtComptRegistre() {
  shell::settings::ManualTextA.loto.write(Memo1->text().trimmed());
  shell::settings::ManualTextB.loto.write(Memo2->text().trimmed());
}

void TfrmCreaMan::fillTexts(games::manual::CardEntry& card, bool) const {
  if (!RadioButton1->isChecked()) return;
  card.infA = Memo1->text().trimmed().leftJustified(70, u' ', true);
  card.infB = Memo2->text().trimmed().leftJustified(70, u' ', true);
}

void TfrmCreaMan::showTexts(const games::manual::StoredCard& card) {
  Memo1->setText(card.infA.trimmed());
  Memo2->setText(card.infB.trimmed());
}

QString TfrmCreaMan::duplicateQuestion() const { return services_.Lgn(512); }

void TfrmCreaMan::Button2Click() {
  platform::notices().messageBox(services_.Lgn(1114) + u'\n' + services_.Lgn(1115) + u'\n' +
                                     services_.Lgn(1116),
                                 services_.Lgn(1117), platform::NoticeIcon::Information);
}

void TfrmCreaMan::BtnMiseAJourTirageClick() {
  if (games::creatirext::EtatFichierJeuMan(services_, Label7->text()) !=
      games::creatirext::FileStatus::MajP) {
    platform::notices().messageBox(services_.Lgn(1118) + u'\n' + services_.Lgn(1119), services_.Lgn(1120),
                                   platform::NoticeIcon::Information);
    return;
  }
  if (MsgDlgLng(QString(), services_.Lgn(1121), platform::mtCustom, {platform::mbYes, platform::mbNo}) !=
      platform::mrYes)
    return;
  if (!games::creatirext::MiseAJourAncienFichier(services_, services_, services_, Label7->text(), random_)) {
    MsgDlgLng(services_.Lgn(0), services_.Lgn(1122), platform::mtError, {platform::mbOK});
    return;
  }
  ITG.clear();
  ActivMajYN = QStringLiteral("Y");
  ActivationFrm();
  ActivMajYN = QStringLiteral("N");
  // The old file keeps its real name in both languages: the user finds it by that name.
  const QString ancien =
      QFileInfo(games::creatirext::manualGamePath(services_, games::creatirext::ancienName(Label7->text())))
          .fileName();
  platform::notices().messageBox(services_.Lgn(1123) + u'\n' + services_.Lgn(1124) + ancien + u'.' + u'\n' +
                                     services_.Lgn(1125),
                                 services_.Lgn(1126), platform::NoticeIcon::Information);
}
