#include "draw/windows/FrmChoixSon.h"

#include "draw/SpokenNumbers.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/WavePlayer.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/Captions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmSon::TFrmSon(ShellServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), services_(services) {
  setObjectName(QStringLiteral("FrmSon"));
  setWindowTitle(QStringLiteral("Effets sons - Type de voix ..."));
  GroupBox1 = new QGroupBox;
  CbxChoixEffSon = new QComboBox;
  CbxChoixEffSon->setMinimumWidth(220);
  BtnDemoSon = new QPushButton;
  auto* sound = new QHBoxLayout(GroupBox1);
  sound->addWidget(CbxChoixEffSon, 1);
  sound->addWidget(BtnDemoSon);
  GroupBox2 = new QGroupBox;
  RbtnVoixMasculine = new QRadioButton;
  RbtnVoixFeminine = new QRadioButton;
  RbtnVoixAlterne = new QRadioButton;
  auto* voices = new QVBoxLayout(GroupBox2);
  BtnOk = new QPushButton;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox2);
  layout->addWidget(BtnOk, 0, Qt::AlignRight);

  for (auto [button, value] : {std::pair{RbtnVoixMasculine, "Masc"}, std::pair{RbtnVoixFeminine, "Fem"},
                               std::pair{RbtnVoixAlterne, "Alterne"}}) {
    voices->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this, value](bool on) {
      if (on) EcrireValeurReg(voiceSetting(), QString::fromLatin1(value));
    });
  }
  connect(CbxChoixEffSon, &QComboBox::activated, this,
          [this] { EcrireValeurReg(soundSetting(), CbxChoixEffSon->currentText()); });
  connect(BtnDemoSon, &QPushButton::clicked, this, [this] {
    if (CbxChoixEffSon->count())
      platform::wavePlayer().play(soundFolder() + CbxChoixEffSon->currentText(), platform::Repeat::Once);
  });
  connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
}

QString TFrmSon::voiceSetting() const {
  return OrigineDde == u"BNG" ? QStringLiteral("UChxTypeVoixNum") : QStringLiteral("ChxTypeVoixNum");
}

QString TFrmSon::soundSetting() const {
  return OrigineDde == u"BNG" ? QStringLiteral("UInfoSon") : QStringLiteral("InfoSon");
}

// The French counter sounds, the ones this dialog serves.
QString TFrmSon::soundFolder() const { return draw::counterSoundFolder(platform::programFolder(), false); }

void TFrmSon::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFrmSon::FormShow() {
  const Caption captions[] = {
      {GroupBox1, 630},        {BtnDemoSon, 631},      {GroupBox2, 632}, {RbtnVoixMasculine, 633},
      {RbtnVoixFeminine, 634}, {RbtnVoixAlterne, 635}, {BtnOk, 636}};
  applyCaptions(services_, captions);
  CbxChoixEffSon->clear();
  if (LireValeurReg(QStringLiteral("LocaAppCart")).isEmpty())
    platform::notices().showMessage(services_.Lgn(329));
  else
    CbxChoixEffSon->addItems(draw::counterSoundNames(soundFolder()));
  const QString voice = LireValeurReg(voiceSetting());
  (voice == u"Fem"       ? RbtnVoixFeminine
   : voice == u"Alterne" ? RbtnVoixAlterne
                         : RbtnVoixMasculine)
      ->setChecked(true);
  const QString stored = LireValeurReg(soundSetting());
  CbxChoixEffSon->setCurrentIndex(
      std::max(0, CbxChoixEffSon->findText(stored.isEmpty() ? draw::defaultCounterSound(false) : stored)));
}
