// The announcement of each number on the 90-ball draw screen, and what it shows.
#include "draw/windows/Tirage.h"

#include "draw/CategoryListModel.h"
#include "draw/CellFont.h"
#include "draw/FullScreenPages.h"
#include "draw/SpokenNumbers.h"
#include "draw/windows/CartePanel.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "platform/Paths.h"
#include "platform/WavePlayer.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/DesktopAlert.h"
#include "platform/windows/FittedPicture.h"
#include "platform/windows/Led.h"
#include "platform/windows/SevenSegmentDisplay.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "texts/Tirage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

const draw::Category kListCategories[6] = {draw::Category::SLU, draw::Category::SLL,  draw::Category::DLU,
                                           draw::Category::DL,  draw::Category::TLGU, draw::Category::TLG};

} // namespace

// The start of the announcement: the number rolls on the label of the page in view while
// the counter sound loops, or shows at once when the animation is off. With the audience
// screen in view it rolls there alone, and this screen stays on its page.
void TfrmTirage::AffichageLbRes(int number) {
  Label6->setText(QString::number(engine().drawnCount()));
  Label10->setText(draw::twoDigits(number));
  Label10->hide(); // until the announcement has ended
  const QString N = draw::twoDigits(number);
  const QString fullScreen = own(shell::settings::FullScreen).read();
  const draw::DrawPage page = draw::revealPage(fullScreen, ChkAffGrlNum->isChecked());
  setDrawControlsEnabled(false);
  // Any stored value but "N" animates: an unknown one must not leave the draw stuck.
  const bool rolls = own(shell::settings::RollingCounter).read();
  const bool audienceInView = audience_.inView();
  const bool rollsOnAudience = audience_.revealing(number, rolls, [this] { MajCtrlTir(); });
  if (!rolls || rollsOnAudience) {
    for (platform::AnimatedLabel* label : {lblCodeBreaker, JvBehaviorLabelGhx, lblCodeBreakerE}) {
      label->stop();
      label->setDecodedText(N);
      label->setText(N);
    }
    setDigits(N);
  }
  if (!rolls) {
    if (!audienceInView) {
      if (page == draw::DrawPage::Number)
        showPage(page);
      else if (fullScreen == QLatin1String("N"))
        EtEcrNGPE = QStringLiteral("N");
    }
    MajCtrlTir();
    return;
  }
  if (own(shell::settings::CounterSound).value().value_or(false)) // a missing one is no here
    draw::loopCounterSound(platform::programFolder(), services_.english(),
                           own(shell::settings::CounterSoundName).read());
  Timer->start();
  if (rollsOnAudience) return;
  switch (page) {
  case draw::DrawPage::Board:
    animate(JvBehaviorLabelGhx, N, 350);
    setDigits(N);
    return;
  case draw::DrawPage::Number:
    showPage(page);
    animate(lblCodeBreakerE, N, 450);
    return;
  case draw::DrawPage::Operator: animate(lblCodeBreaker, N, 200); return;
  }
}

platform::AnimatedLabel* TfrmTirage::numberLabel(draw::DrawPage page) const {
  return page == draw::DrawPage::Operator ? lblCodeBreaker
         : page == draw::DrawPage::Number ? lblCodeBreakerE
                                          : JvBehaviorLabelGhx;
}

void TfrmTirage::animate(platform::AnimatedLabel* label, const QString& number, int fontSize) {
  if (label->text() != number) label->setText(QStringLiteral("XX"));
  QFont font = label->font();
  font.setPixelSize(fontSize * 2 / 3);
  label->setFont(font);
  label->setDecodedText(number);
  label->setInterval(15);
  label->disconnect(this);
  connect(label, &platform::AnimatedLabel::finished, this, [this, label] {
    label->disconnect(this);
    MajCtrlTir();
  });
  label->start();
}

// The end of the announcement: the number everywhere, the lists and boards, the spoken
// number, the full-screen page's hold, the first full card. Pauses and sounds are steps on
// the event loop; the next draw is allowed only when the last step has run.
void TfrmTirage::MajCtrlTir() {
  const int number = engine().lastNumber();
  const QString N = draw::twoDigits(number);
  audience_.shown(number);
  AnimBalls(number);
  setDigits(N);
  platform::wavePlayer().stop();
  refreshLists();
  Label10->show();
  const bool automatic = controller_->autoState() != draw::AutoState::Off;
  const int hold = draw::fullScreenHoldMs(automatic, controller_->displayMs());
  const QString fullScreen = own(shell::settings::FullScreen).read();

  draw::StepSequence& steps = steps_;
  // An alternating hall's screen shows the number a moment, then its board (on its own
  // timer), and the hall sees the board a moment before the next number.
  const bool hallAlternates = audience_.alternates();
  if (hallAlternates) steps.pause(draw::kFullScreenHoldMs);
  if (own(shell::settings::ReadNumbers).read()) {
    const QStringList files = draw::spokenNumberFiles(number, services_.english(), draw::GameKind::Loto90,
                                                      services_.ALT_SON_VX, platform::programFolder());
    steps.waitFor([files](draw::StepSequence::Resume resume) { draw::playInTurn(files, std::move(resume)); });
  }
  if (hallAlternates) steps.pause(draw::kFullScreenHoldMs);
  if (fullScreen == QLatin1String("O")) {
    steps.pause(hold).then([this, N] {
      if (PMT == QLatin1String("OUI")) {
        EtEcrNGPE = QStringLiteral("PE");
        Label18->clear();
      } else {
        showPage(draw::DrawPage::Operator);
      }
      lblCodeBreaker->setText(N);
    });
  } else if (fullScreen == QLatin1String("P")) {
    steps.then([this] { MajTiragepanel(); }).pause(hold).then([this, N] {
      lblCodeBreaker->setText(N);
      if (!ChkAffGrlNum->isChecked()) {
        showPage(draw::DrawPage::Board);
      }
    });
  }
  steps.then([this] {
    showIndicators();
    if (controller_->autoState() == draw::AutoState::Off) drawControlsBack();
  });
  firstFullCard(steps);
  steps.then([this] { controller_->announcementDone(); });
  steps.run();
}

// The first time one card, and one only, is full, a pop-up and a chime (each when its
// option is on), once per game.
void TfrmTirage::firstFullCard(draw::StepSequence& steps) {
  if (engine().counts()[draw::Category::TLG] != 1 || engine().fullCardAnnounced()) return;
  if (shell::settings::FullCardScreenEffect.isYes()) {
    engine().setFullCardAnnounced();
    steps.pause(100).then([this] { LanctAnimPopUpCartePleine(); });
  }
  const QString chime = platform::programFolder() + QStringLiteral("/Sons/Pup.wav");
  if (shell::settings::FullCardSound.read() && platform::fileExists(chime)) {
    engine().setFullCardAnnounced();
    steps.pause(800).waitFor([chime](draw::StepSequence::Resume resume) {
      platform::wavePlayer().play(chime, platform::Repeat::Once, std::move(resume));
    });
  }
}

void TfrmTirage::LanctAnimPopUpCartePleine() {
  platform::DesktopAlertOptions options;
  QPixmap picture(QSize(500, 500));
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF2B705));
    const QRect disc(60, 40, 380, 380);
    painter.drawEllipse(disc);
    // The largest size whose text lies whole inside the disc: its corners within the radius.
    const QString full = QStringLiteral("15/15");
    QFont font = painter.font();
    font.setBold(true);
    for (int size = 150; size > 10; size -= 2) {
      font.setPixelSize(size);
      const QRect ink = QFontMetrics(font).tightBoundingRect(full);
      const double halfDiagonal = std::hypot(ink.width() / 2.0, ink.height() / 2.0);
      if (halfDiagonal <= disc.width() * 0.45) break; // a rim of disc all round
    }
    painter.setFont(font);
    painter.setPen(QColor(0x8A1C1C));
    painter.drawText(disc, Qt::AlignCenter, full);
  }
  options.picture = picture;
  options.buttonIcon = style()->standardPixmap(QStyle::SP_MessageBoxInformation);
  options.text = services_.text(texts::DrawCardInPlayFull);
  options.growStepMs = 60;
  options.shrinkStepMs = 50;
  platform::DesktopAlert::showAlert(options, screen());
}

void TfrmTirage::refreshLists() {
  for (std::size_t i = 0; i < 6; ++i)
    listModels_[i]->setCards(engine().list(kListCategories[i]));
  const QList<int> drawn = engine().drawnAscending();
  const int last = engine().lastNumber();
  ListBox1->clear();
  StringGridTIRS->setRowCount(static_cast<int>(drawn.size()));
  for (int row = 0; row < drawn.size(); ++row) {
    const QString text = draw::twoDigits(drawn[row]);
    auto* item = new QListWidgetItem(text, ListBox1);
    item->setTextAlignment(Qt::AlignCenter);
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setForeground(Qt::black);
    cell->setBackground(drawn[row] == last ? QColor(0xA9DFBF) : QColor(0xE2F3E8));
    StringGridTIRS->setItem(row, 0, cell);
  }
  majStrGrdTir();
}

// The operator board: white, lime once drawn, yellow for the last number.
void TfrmTirage::majStrGrdTir() {
  const int last = engine().lastNumber();
  for (int n = 1; n <= 90; ++n) {
    QTableWidgetItem* item = StringGrid1->item((n - 1) / 10, (n - 1) % 10);
    const QColor colour = n == last             ? QColor(0xFFFF00)
                          : engine().isDrawn(n) ? QColor(0x00FF00)
                                                : QColor(Qt::white);
    if (item->background().color() != colour) item->setBackground(colour);
  }
}

// The hall's board in the theme's colours (white numbers on its dark grey), and the strip
// of numbers, the latest first.
void TfrmTirage::MajTiragepanel() {
  const draw::Theme colours = theme_.value_or(*draw::themeOf(1));
  PnlNouveau->PnlGlob->setColours({.notDrawn = colours.notDrawn,
                                   .drawn = colours.drawn,
                                   .current = colours.last,
                                   .notDrawnText = theme_ && colours.notDrawn == QColor(0x404853)
                                                       ? QColor(Qt::white)
                                                       : QColor(Qt::black)});
  PnlNouveau->setDrawn(engine().drawOrder(), engine().lastNumber());
}

// The chosen size (`FrmsgfZ`) is the largest the board takes; a cell too small for it
// takes the largest size that draws its number whole.
void TfrmTirage::fitBoardFont() {
  QFont wanted = StringGrid1->font();
  wanted.setPointSize(fontSize_);
  wanted.setBold(true);
  const QWidget* cells = StringGrid1->viewport();
  StringGrid1->setFont(draw::fontForCell(wanted, QSize(cells->width() / 10, cells->height() / 9)));
}

// The ball of `number` (-1: the empty ball) for the page in view, from that page's size.
void TfrmTirage::AnimBalls(int number) {
  if (number != -1 && (number < 1 || number > 90)) return;
  const QString name = number < 0 ? QStringLiteral("XXA.png") : QStringLiteral("%1.png").arg(number);
  const auto load = [&name](platform::FittedPicture* target, int size) {
    target->setPicture(QPixmap(platform::programFolder() + QStringLiteral("/balls%1/").arg(size) + name));
  };
  load(sImage1, 400);
  load(sImage2, 550);
  load(sImage3, 650);
}

void TfrmTirage::setDigits(const QString& value) {
  for (platform::SevenSegmentDisplay* display : {DxDigitsET, DxDigitsECR, DxDigitsGCH})
    display->setValue(value);
}

// While a number rolls, the digits and the balls follow the label in view, or the audience
// screen's while it is in view: its text then shows on every number label.
void TfrmTirage::TimerTimer() {
  if (!RadioButton5->isChecked()) return;
  QString shown = numberLabel(draw::rollingPage(own(shell::settings::FullScreen).read(),
                                                ChkAffGrlNum->isChecked(), RadioButton7->isChecked()))
                      ->text();
  if (const std::optional<QString> hall = audience_.text()) {
    shown = *hall;
    for (platform::AnimatedLabel* label : {lblCodeBreakerE, lblCodeBreaker, JvBehaviorLabelGhx})
      if (!label->isRunning()) label->setText(shown);
    audience_.followRolling(shown);
  }
  setDigits(draw::TraiteAffNumb(shown));
  bool isNumber = false;
  const int value = shown.toInt(&isNumber);
  if (isNumber && AffDigits_ == QLatin1String("B")) AnimBalls(value);
}

void TfrmTirage::applyTheme() {
  if (!theme_) return;
  for (platform::SevenSegmentDisplay* display : {DxDigitsET, DxDigitsECR, DxDigitsGCH}) {
    const draw::Theme shown = readableOn(*theme_, display->palette().color(QPalette::Window));
    display->setLitColour(shown.lit);
    display->setUnlitColour(shown.unlit);
    display->setTransparent(true);
  }
  for (QLabel* label : {static_cast<QLabel*>(lblCodeBreaker), static_cast<QLabel*>(lblCodeBreakerE),
                        static_cast<QLabel*>(JvBehaviorLabelGhx)}) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, readableOn(*theme_, palette.color(QPalette::Window)).lit);
    label->setPalette(palette);
  }
}

// "N" the labels, "O" the digits in the theme's colours, "B" the balls, "S" the digits in
// style `style` (1-22, not kept for the next draw).
void TfrmTirage::setDisplayMode(const QString& mode, int style) {
  const bool labels = mode == QLatin1String("N"),
             digits = mode == QLatin1String("O") || mode == QLatin1String("S"),
             balls = mode == QLatin1String("B");
  for (QWidget* label : {static_cast<QWidget*>(lblCodeBreaker), static_cast<QWidget*>(lblCodeBreakerE),
                         static_cast<QWidget*>(JvBehaviorLabelGhx)})
    label->setVisible(labels);
  for (platform::SevenSegmentDisplay* display : {DxDigitsET, DxDigitsECR, DxDigitsGCH})
    display->setVisible(digits);
  for (platform::FittedPicture* ball : {sImage1, sImage2, sImage3})
    ball->setVisible(balls);
  TxtNumTirNormal->setChecked(labels);
  TxtNumTirDigits->setChecked(mode == QLatin1String("O"));
  TxtAffBalls->setChecked(balls);
  for (int i = 0; i < styleEntries.size(); ++i)
    styleEntries[i]->setChecked(mode == QLatin1String("S") && i + 1 == style);
  if (mode == QLatin1String("S")) {
    const QString name = platform::SevenSegmentDisplay::styleNames().value(style - 1);
    for (platform::SevenSegmentDisplay* display : {DxDigitsET, DxDigitsECR, DxDigitsGCH})
      display->setStyleName(name);
    AffDigits_ = mode;
    return;
  }
  if (mode == QLatin1String("O")) {
    for (platform::SevenSegmentDisplay* display : {DxDigitsET, DxDigitsECR, DxDigitsGCH}) {
      display->setTransparent(true);
      if (!theme_) {
        display->setLitColour(QColor(0xC00000));
        display->setUnlitColour(QColor(0xEEE4E4));
      }
    }
    applyTheme();
  }
  if (AffDigits_ != mode && shown_) own(shell::settings::NumberStyle).write(mode);
  AffDigits_ = mode;
}

void TfrmTirage::showIndicators() {
  for (std::size_t i = 0; i < 6; ++i)
    indicators[i]->setOn(listModels_[i]->rowCount() > 0);
}

// The controls that draw a number, off while a number is being announced.
void TfrmTirage::setDrawControlsEnabled(bool enabled) {
  enableDrawControls({Button1, Button11, sSpeedButton1, Button7, BtnButton8, Btn1, Button9, Button10,
                      Intervalle, Edit2, Edit4},
                     enabled);
}

// The counter sounds of the interface's folder, the stored one chosen.
void TfrmTirage::CreationListeSon() {
  const QSignalBlocker quiet(ComboBox1);
  ComboBox1->clear();
  const QString folder = draw::counterSoundFolder(platform::programFolder(), services_.english());
  ComboBox1->addItems(draw::counterSoundNames(folder));
  int index = ComboBox1->findText(own(shell::settings::CounterSoundName).read());
  if (index < 0) index = ComboBox1->findText(draw::defaultCounterSound(services_.english()));
  ComboBox1->setCurrentIndex(std::max(0, index));
}

void TfrmTirage::sSpeedButton3Click() {
  for (QWidget* control :
       std::initializer_list<QWidget*>{RadioButton1, RadioButton2, sSpeedButton3, sSpeedButton1})
    control->hide();
  ComboBox1->show();
  SpeedButton1->show();
  GroupBox2->setTitle(services_.text(texts::DrawChangeSoundTitle));
  RadioButton1->click();
  CreationListeSon();
}

void TfrmTirage::SpeedButton1Click() {
  ComboBox1->hide();
  SpeedButton1->hide();
  for (QWidget* control : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, sSpeedButton3})
    control->show();
  sSpeedButton1->setVisible(!services_.english());
  GroupBox2->setTitle(services_.text(texts::DrawSoundTitle));
}

// The display's empty state: no ball, "XX", "00", no strip, no card.
void TfrmTirage::emptyDisplay() {
  AnimBalls(-1);
  for (QLabel* label : {static_cast<QLabel*>(lblCodeBreaker), static_cast<QLabel*>(lblCodeBreakerE),
                        static_cast<QLabel*>(JvBehaviorLabelGhx)})
    label->setText(QStringLiteral("XX"));
  setDigits(QStringLiteral("00"));
  Label6->setText(QStringLiteral("0"));
  Label10->setText(QStringLiteral("XX"));
  Label10->show();
  TestDonneesVide();
  refreshLists();
  MajTiragepanel();
  showIndicators();
}
