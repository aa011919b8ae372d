/*
 * Automatic game creation. The user names a new game and picks loto or bingo; the bingo choice is
 * hidden in the "VYQ" edition. startCreation checks the name, creates an AutoGame and puts the
 * progress panel in place of the name panel. A single-shot zero-interval timer then calls
 * buildSlice, which builds records for about 25 ms and restarts the timer until the game is done.
 * When the game is done, buildSlice saves it and endCreation reports the outcome, restores the
 * panels, closes the dialog and refreshes the card list. The dialog knows a game is being written
 * only because the name panel is hidden, and closing and Escape are refused while that lasts.
 */
#include "games/windows/CreaTir.h"

#include "platform/Notices.h"
#include "platform/TextFormats.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "texts/Common.h"
#include "texts/CreaTir.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

using games::gamefile::GameType;

namespace {

// Work done per timer slice, and the least time between two progress updates: the
// window answers its events between slices and repaints the gauges at most 20 times
// a second.
constexpr int kSliceMs = 25;
// This is the size of one build call. The loop repeats such calls until 25 ms have passed, so a
// slice can run past 25 ms by at most one batch.
constexpr int kSliceRecords = 200;
constexpr int kProgressMs = 50;

} // namespace

TfrmCreaTir::TfrmCreaTir(ShellServices& services, QWidget* parent, RandomSource& random)
    : QDialog(parent), services_(services), random_(random) {
  FormCreate();
}

TfrmCreaTir::~TfrmCreaTir() = default;

void TfrmCreaTir::FormCreate() {
  GbxCreation = new QGroupBox;
  LblNomTirage = new QLabel(services_.text(texts::NewGameNameLabel));
  EdtNomTirage = new QLineEdit;
  EdtNomTirage->setMaxLength(60);
  EdtNomTirage->setPlaceholderText(services_.text(texts::NewGameNameExample));
  // With the label as buddy, the label's shortcut moves the focus into the name field.
  LblNomTirage->setBuddy(EdtNomTirage);
  auto* nameLayout = new QVBoxLayout(GbxCreation);
  nameLayout->addWidget(LblNomTirage);
  nameLayout->addWidget(EdtNomTirage);
  nameLayout->addStretch();

  // The progress panel takes the name panel's place while a game is written.
  GbxGauge = new QGroupBox;
  ProgressBar1 = new QProgressBar;
  // The bar shows the percentage with a space before the sign.
  ProgressBar1->setFormat(QStringLiteral("%p %"));
  Label1 = new QLabel;
  Label1->setWordWrap(true);
  PrgsBar = new QProgressBar;
  PrgsBar->setTextVisible(false);
  PrgsBar->setMaximumHeight(10);
  auto* gaugeLayout = new QVBoxLayout(GbxGauge);
  gaugeLayout->addWidget(ProgressBar1);
  gaugeLayout->addWidget(Label1);
  gaugeLayout->addWidget(PrgsBar);

  GbxChoix = new QGroupBox;
  RbtChoixLoto = new QRadioButton;
  RbtChoixBingo = new QRadioButton;
  // Loto is checked from the start, so when bingo is hidden the only choice is loto. The button
  // caption comes from FormShow until a radio button is clicked.
  RbtChoixLoto->setChecked(true);
  auto* choiceLayout = new QVBoxLayout(GbxChoix);
  choiceLayout->addWidget(RbtChoixLoto);
  choiceLayout->addWidget(RbtChoixBingo);
  // Only hidden here: shown before it has its place, a control opens as a window of its own.
  if (services_.VERSION_VYQ_ZWK == QLatin1String("VYQ")) RbtChoixBingo->hide();

  BtnLancement = new QPushButton;
  StatusBar1 = new QStatusBar;
  StatusBar1->setSizeGripEnabled(false);

  auto* panels = new QGridLayout;
  // Both panels share one grid cell, and FormShow hides the gauge panel, so only one panel shows
  // at a time.
  panels->addWidget(GbxCreation, 0, 0);
  panels->addWidget(GbxGauge, 0, 0);
  auto* content = new QVBoxLayout;
  content->setContentsMargins(9, 9, 9, 0);
  content->addLayout(panels);
  content->addWidget(GbxChoix);
  content->addWidget(BtnLancement, 0, Qt::AlignHCenter);
  // The status bar runs along the bottom edge, as in a main window.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(content);
  layout->addWidget(StatusBar1);
  setMinimumWidth(420);

  connect(RbtChoixLoto, &QRadioButton::clicked, this, &TfrmCreaTir::RbtChoixLotoClick);
  connect(RbtChoixBingo, &QRadioButton::clicked, this, &TfrmCreaTir::RbtChoixBingoClick);
  connect(BtnLancement, &QPushButton::clicked, this, &TfrmCreaTir::BtnLancementClick);
  // With one shot and no delay, each slice is queued behind the pending events. buildSlice
  // restarts the timer itself for as long as the game is unfinished.
  slices_.setSingleShot(true);
  slices_.setInterval(0);
  connect(&slices_, &QTimer::timeout, this, &TfrmCreaTir::buildSlice);
}

void TfrmCreaTir::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Only a show made by the program resets the form.
  if (!event->spontaneous()) FormShow();
}

void TfrmCreaTir::FormShow() {
  const Caption captions[] = {
      {BtnLancement, texts::NewGameStartCreation}, {GbxGauge, texts::NewGameCreationInProgress},
      {GbxCreation, texts::NewGameNameGroup},      {RbtChoixBingo, texts::BingoGame75Balls},
      {RbtChoixLoto, texts::LottoGame90Balls},     {this, texts::NewAutomaticGameTitle}};
  applyCaptions(services_, captions);
  Label1->setText(services_.text(texts::CreatingGamePleaseWait));
  BtnLancement->show();
  GbxGauge->hide();
  // Emptied when shown, not on every activation: a message box hands the focus back
  // and must not wipe the name the user was asked to change.
  EdtNomTirage->clear();
  EdtNomTirage->setFocus();
}

// No separate flag exists: startCreation hides the name panel and endCreation shows it again.
bool TfrmCreaTir::writing() const { return GbxCreation->isHidden(); }

bool TfrmCreaTir::FormCloseQuery() const { return !writing(); }

void TfrmCreaTir::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    QDialog::closeEvent(event);
  else
    event->ignore();
}

// Escape arrives here rather than at closeEvent, so it needs the same guard.
void TfrmCreaTir::reject() {
  if (FormCloseQuery()) QDialog::reject();
}

void TfrmCreaTir::RbtChoixLotoClick() {
  BtnLancement->setText(services_.text(texts::CreateLottoGameButton));
  GbxGauge->setTitle(services_.text(texts::NewLottoGroup));
}

void TfrmCreaTir::RbtChoixBingoClick() {
  BtnLancement->setText(services_.text(texts::CreateBingoGameButton));
  GbxGauge->setTitle(services_.text(texts::NewBingoGroup));
}

void TfrmCreaTir::BtnLancementClick() {
  // For loto the button is hidden while writing and for bingo it is disabled. This guard also
  // covers a click that was already queued.
  if (writing()) return;
  if (RbtChoixLoto->isChecked())
    CreationJeuLoto();
  else
    CreationJeuBingo();
}

void TfrmCreaTir::CreationJeuLoto() { startCreation(GameType::Loto); }

void TfrmCreaTir::CreationJeuBingo() { startCreation(GameType::Bingo); }

// When the name is refused, nothing changes and the name panel stays. path_ is kept for the save
// and for the recent-files entry after a loto game.
void TfrmCreaTir::startCreation(GameType type) {
  const games::creatirext::NewGameName target =
      games::creatirext::checkNewGameName(services_, EdtNomTirage->text());
  if (games::creatirext::refuseNewGame(services_, target)) return;

  path_ = target.path;
  game_ = std::make_unique<games::creatirext::AutoGame>(type, services_.english(),
                                                        platform::dateText(QDate::currentDate()), random_);
  GbxCreation->hide();
  GbxGauge->show();
  // For loto, the launch button disappears and the wait text stays. For bingo, the button remains
  // but is disabled, and the label says the draw is being prepared.
  if (type == GameType::Loto) {
    BtnLancement->hide();
    Label1->show();
  } else {
    BtnLancement->setEnabled(false);
    Label1->setText(services_.text(texts::PreparingDraw));
  }
  // Both bars start on the card count. showProgress may later switch them to sheets for a loto
  // game.
  ProgressBar1->setRange(0, games::gamefile::kCards);
  PrgsBar->setRange(0, games::gamefile::kCards);
  ProgressBar1->setValue(0);
  PrgsBar->setValue(0);
  sinceProgress_.start();
  slices_.start();
}

// The do-while runs at least one batch per slice, even if the slice started late.
void TfrmCreaTir::buildSlice() {
  QElapsedTimer slice;
  slice.start();
  do
    game_->build(kSliceRecords);
  while (!game_->done() && slice.elapsed() < kSliceMs);
  if (!game_->done()) {
    // The gauges are repainted only when 50 ms have passed since the last update.
    if (sinceProgress_.elapsed() >= kProgressMs) showProgress();
    slices_.start();
    return;
  }
  // A last update before saving lets the gauges show the finished count while the file is written.
  showProgress();
  platform::FileFailure failure;
  const bool saved = game_->save(path_, &failure);
  endCreation(saved, failure);
}

// Cards count up to 10,000, then the sheets of six of a loto game up to 200.
void TfrmCreaTir::showProgress() {
  // Once a loto game has built more records than there are cards, the remaining records are
  // sheets. Both bars then switch range and value. For example, builtRecords of kCards + 1
  // switches them to kSheets and sheetsBuilt.
  const bool sheets = game_->type() == GameType::Loto && game_->builtRecords() > games::gamefile::kCards;
  const int maximum = sheets ? games::gamefile::kSheets : games::gamefile::kCards;
  const int value = sheets ? game_->sheetsBuilt() : game_->cardsBuilt();
  for (QProgressBar* bar : {ProgressBar1, PrgsBar}) {
    bar->setRange(0, maximum);
    bar->setValue(value);
  }
  sinceProgress_.restart();
}

void TfrmCreaTir::endCreation(bool succeeded, const platform::FileFailure& failure) {
  // The type is read before the game is released, because it is needed after the reset.
  const bool loto = game_->type() == GameType::Loto;
  game_.reset();
  // The outcome is reported while the dialog is still open. After that the panels are put back so
  // the next showing starts from the name panel.
  if (succeeded)
    platform::notices().messageBox(
        services_.text(texts::GameCreationFinished) + u'\n' + services_.text(texts::GameReadyForCardEdition) +
            u'\n' + services_.text(texts::SelectCreatePrintCards),
        services_.text(texts::InformationTitle), platform::NoticeIcon::Information);
  else
    games::creatirext::showCreationFailure(services_, failure);
  GbxCreation->show();
  GbxGauge->hide();
  if (loto)
    Label1->hide();
  else
    BtnLancement->setEnabled(true);
  BtnLancement->show();
  // The dialog closes either way: accepted on success, rejected otherwise. reject passes its guard
  // because the name panel is visible again.
  if (succeeded)
    accept();
  else
    reject();
  // The card list is refreshed after every attempt. Only a loto game that was written is added to
  // the recent files.
  services_.CreationListeCarte();
  if (succeeded && loto) services_.FichRecentsCreationNvFic(path_);
}
