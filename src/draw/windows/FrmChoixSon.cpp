/*
 * Builds the sound dialog: a combo of counter sounds with a test button, three voice radio buttons
 * and OK. Each choice is written to a setting as it happens: a voice when its button is switched
 * on, a sound when the user picks a combo entry. The settings are chosen by `OrigineDde`: "BNG"
 * selects the 75-ball settings, any other value the 90-ball ones. A show started by the program
 * reloads the captions, the sound list and the stored choices, and hiding the dialog stops a test
 * that is still playing.
 */
#include "draw/windows/FrmChoixSon.h"

#include "draw/SpokenNumbers.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/WavePlayer.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/FrmChoixSon.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TFrmSon::TFrmSon(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName(QStringLiteral("FrmSon"));
  setWindowTitle(QStringLiteral("Effets sons - Type de voix ..."));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  GroupBox1 = new QGroupBox(this);
  CbxChoixEffSon = new QComboBox(GroupBox1); // chosen, not typed
  BtnDemoSon = new QPushButton(GroupBox1);
  auto* sound = new QHBoxLayout(GroupBox1);
  sound->addWidget(CbxChoixEffSon, 1);
  sound->addWidget(BtnDemoSon);
  GroupBox2 = new QGroupBox(this);
  RbtnVoixMasculine = new QRadioButton(GroupBox2);
  RbtnVoixFeminine = new QRadioButton(GroupBox2);
  RbtnVoixAlterne = new QRadioButton(GroupBox2);
  auto* voices = new QVBoxLayout(GroupBox2);
  voices->addWidget(RbtnVoixMasculine);
  voices->addWidget(RbtnVoixFeminine);
  voices->addWidget(RbtnVoixAlterne);
  BtnOk = new QPushButton(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addWidget(GroupBox2);
  layout->addWidget(BtnOk, 0, Qt::AlignRight);
  resize(420, 260);

  // Only the button switched on writes its voice name; the button switched off in the same change
  // writes nothing.
  const auto storesVoice = [this](QRadioButton* button, const char* voice) {
    connect(button, &QRadioButton::toggled, this, [this, voice](bool on) {
      if (on) voiceSetting().write(QString::fromLatin1(voice));
    });
  };
  storesVoice(RbtnVoixMasculine, "Masc");
  storesVoice(RbtnVoixFeminine, "Fem");
  storesVoice(RbtnVoixAlterne, "Alterne");
  // activated fires only on a user choice, not on setCurrentIndex, so FormShow selecting the
  // stored sound does not rewrite the setting.
  connect(CbxChoixEffSon, &QComboBox::activated, this,
          [this] { soundSetting().write(CbxChoixEffSon->currentText()); });
  // One test at a time: "Test" comes back when the sound has ended.
  connect(BtnDemoSon, &QPushButton::clicked, this, [this] {
    // An empty combo, as when no games folder is set, has nothing to play.
    if (CbxChoixEffSon->currentText().isEmpty()) return;
    BtnDemoSon->setEnabled(false);
    platform::wavePlayer().play(
        draw::counterSoundPath(platform::programFolder(), false, CbxChoixEffSon->currentText()),
        platform::Repeat::Once, [button = QPointer<QPushButton>(BtnDemoSon)] {
          if (button) button->setEnabled(true);
        });
  });
  connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
}

const shell::settings::Text& TFrmSon::voiceSetting() const {
  // Any origin other than "BNG", not only "LT", uses the 90-ball setting.
  return shell::settings::Voice.of(OrigineDde == QLatin1String("BNG") ? 75 : 90);
}

const shell::settings::Text& TFrmSon::soundSetting() const {
  return shell::settings::CounterSoundName.of(OrigineDde == QLatin1String("BNG") ? 75 : 90);
}

void TFrmSon::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// A test still playing ends with the dialog.
void TFrmSon::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  // An enabled button means no test is playing, so there is nothing to stop.
  if (BtnDemoSon->isEnabled()) return;
  platform::wavePlayer().stop();
  // The button is enabled here directly so that the next show starts with Test available.
  BtnDemoSon->setEnabled(true);
}

void TFrmSon::FormShow() {
  const Caption captions[] = {{GroupBox1, texts::CounterSoundEffect},
                              {BtnDemoSon, texts::SoundTest},
                              {GroupBox2, texts::NumberVoiceOption},
                              {RbtnVoixMasculine, texts::MaleVoice},
                              {RbtnVoixFeminine, texts::FemaleVoice},
                              {RbtnVoixAlterne, texts::AlternateVoices},
                              {BtnOk, texts::SoundOk}};
  applyCaptions(services_, captions);
  CbxChoixEffSon->clear();
  // The sound list is filled only when the games folder setting is set; otherwise a message is
  // shown and the combo stays empty.
  if (shell::settings::GamesFolder.read().isEmpty())
    platform::notices().showMessage(services_.text(texts::RestartApplication));
  else
    CbxChoixEffSon->addItems(
        draw::counterSoundNames(draw::counterSoundFolder(platform::programFolder(), false)));

  const QString voice = voiceSetting().read();
  // Any stored value other than "Fem" or "Alterne", the empty one included, selects the male
  // voice.
  QRadioButton* chosen = voice == QLatin1String("Fem")       ? RbtnVoixFeminine
                         : voice == QLatin1String("Alterne") ? RbtnVoixAlterne
                                                             : RbtnVoixMasculine;
  // setChecked on a checked button emits no toggled, so the value is written here; on a first
  // show, an empty setting with the male button already checked is stored as "Masc".
  if (chosen->isChecked())
    voiceSetting().write(voice.isEmpty() ? QStringLiteral("Masc") : voice);
  else
    chosen->setChecked(true); // stores it

  const QSignalBlocker quiet(CbxChoixEffSon);
  const QString stored = soundSetting().read();
  // An empty setting looks for the default sound; a name not in the list gives -1, which is
  // clamped to the first entry.
  int index = CbxChoixEffSon->findText(stored.isEmpty() ? draw::defaultCounterSound(false) : stored);
  CbxChoixEffSon->setCurrentIndex(std::max(0, index));
}
