// The draw screen's commands: drawing, cancelling, a new game, the automatic draw, the
// full-screen modes, the card panel and the closing with its result list.
#include "draw/windows/Tirage.h"

#include "draw/CategoryListModel.h"
#include "draw/ExoResults.h"
#include "draw/windows/CartePanel.h"
#include "draw/windows/DrawDialogs.h"
#include "draw/windows/HallBoard.h"
#include "draw/windows/NumberBoard.h"
#include "draw/windows/ZCartePE.h"
#include "platform/MessageDialog.h"
#include "platform/Notices.h"
#include "platform/WavePlayer.h"
#include "platform/windows/AnimatedLabel.h"
#include "platform/windows/ListRows.h"
#include "platform/windows/MenuAtClick.h"
#include "printing/windows/ImpMain.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/Settings.h"
#include "texts/Common.h"
#include "texts/Tirage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <memory>

// Wires every control of this screen to its handler; signals from the controls share this one
// set-up, so a handler is reached only through the connections made here.
void TfrmTirage::connectControls() {
  // The 90-ball screen says the automatic draw's state in English in either language.
  connectTwinControls(Permanent, draw::automationTexts(InterfaceTexts::inLanguage(true)));
  // Btn1 and Button10 start the same draw as Button1, so all three stay in step if Button1Click
  // changes.
  connect(Btn1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button10, &QPushButton::clicked, this, [this] { Button1Click(); });
  // The operator board has ten numbers per row, so a cell maps back to its number as
  // row*10+column+1; row 2, column 4 gives 25, the inverse of the (n-1)/10, (n-1)%10 placement in
  // majStrGrdTir.
  connect(StringGrid1, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int column) { drawFromBoard(row * 10 + column + 1); });
  // The menu opens just under the button, at its lower left corner in screen coordinates.
  connect(Button2, &QPushButton::clicked, this,
          [this] { PopupMenu1->popup(Button2->mapToGlobal(QPoint(0, Button2->height()))); });
  connect(Image1, &QToolButton::clicked, this, [this] { Image1Click(); });
  // The board page opened from here is made permanent: showBoardPage(true) stores "P" as the
  // full-screen mode.
  connect(Button7, &QPushButton::clicked, this, [this] { showBoardPage(true); });
  connect(imgECR, &QToolButton::clicked, this, [this] { showBoardPage(true); });
  connect(Permanent, &QPushButton::clicked, this, [this] { platform::popupAtClick(*pmECRAff, *Permanent); });
  connect(sSpeedButton2, &QPushButton::clicked, this, [this] { sSpeedButton2Click(); });
  connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
  connect(sButton, &QPushButton::clicked, this, [this] { platform::popupAtClick(*PopupMenu, *sButton); });
  connect(BntMultiEcran, &QPushButton::clicked, this, [this] { audience_.open(); });
  connect(BtnLBMenu, &QPushButton::clicked, this, [this] { platform::popupAtClick(*pmLB, *BtnLBMenu); });
  connect(AGR, &QToolButton::clicked, this, [this] { AGRClick(); });
  // Both buttons only clear the card panel and the holder line.
  connect(Button13, &QPushButton::clicked, this, [this] { TestDonneesVide(); });
  connect(Button14, &QPushButton::clicked, this, [this] { TestDonneesVide(); });
  connect(sSpeedButton3, &QToolButton::clicked, this, [this] { sSpeedButton3Click(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(sSpeedButton1, &QToolButton::clicked, this, [this] {
    draw::openSoundDialog(services_, audience_, this, QStringLiteral("LT"));
    // The list is rebuilt after the dialog call so the sound choices it shows match the folder.
    CreationListeSon();
  });
  // CreationListeSon blocks this combo's signals while refilling it, so only a choice made by the
  // user is written back.
  connect(ComboBox1, &QComboBox::currentTextChanged, this,
          [this](const QString& name) { own(shell::settings::CounterSoundName).write(name); });
  // Timer is started at each rolling announcement; its ticks make the digits and balls follow the
  // rolling label.
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  connect(ChkAffGrlNum, &QCheckBox::toggled, this,
          [this](bool on) { PnlNouveau->PnlGaucheNb->setVisible(on); });
  connect(PnlNouveau->PnlGlob, &NumberBoard::numberDoubleClicked, this, &TfrmTirage::drawFromBoard);
  connect(BtnAidePleinEcran, &QPushButton::clicked, this,
          [this] { tellInformation(services_.text(texts::DrawHelpFullScreenDraw)); });
  // The lists panel is looked up by object name once; both lambdas below capture that pointer.
  QWidget* lists = TabSheet1->findChild<QWidget*>(QStringLiteral("PanelLists"));
  connect(Button5, &QPushButton::clicked, this, [this, lists] {
    lists->show();
    PanelHidden->hide();
  });
  connect(Button6, &QPushButton::clicked, this, [this, lists] {
    lists->hide();
    PanelHidden->show();
  });
  // The board text size stays within 15 to 38: at 38 a +1 step is refused and nothing is written.
  // Otherwise the size is changed, the board refitted, then the setting saved.
  const auto stepBoardFont = [this](int step) {
    if (fontSize_ + step < 15 || fontSize_ + step > 38) return;
    fontSize_ += step;
    fitBoardFont();
    own(shell::settings::BoardTextSize).write(fontSize_);
  };
  connect(Button3, &QPushButton::clicked, this, [stepBoardFont] { stepBoardFont(-1); });
  connect(Button4, &QPushButton::clicked, this, [stepBoardFont] { stepBoardFont(+1); });
  // Only the new row is taken. The grid and ListBox1 are filled in the same order by refreshLists,
  // so the same row is the same number in both.
  connect(StringGridTIRS, &QTableWidget::currentCellChanged, this,
          [this](int row) { ListBox1->setCurrentRow(row); });
  // Index i is the category position shared by kListCategories, listModels_ and indicators, so
  // ListClick(i) reads the matching list.
  for (int i = 0; i < 6; ++i)
    platform::followRows(categoryLists[static_cast<std::size_t>(i)], platform::ListFollows::CurrentRow,
                         [this, i] { ListClick(i); });
  // toggled fires for the button turned off as well; only the one turned on writes its mode, so
  // each switch writes the setting once.
  connect(RadioButton7, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    EtEcrNGPE = QStringLiteral("PE");
    own(shell::settings::FullScreen).write(QStringLiteral("O"));
  });
  connect(RadioButton8, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    EtEcrNGPE = QStringLiteral("N");
    own(shell::settings::FullScreen).write(QStringLiteral("N"));
  });
}

// A board draw the controller blocks gets its own notice; every other outcome goes to
// tellWhenAlreadyDrawn, which reports a number already out.
void TfrmTirage::drawFromBoard(int number) {
  const auto request = controller_->requestChosen(number, draw::DrawSource::Board);
  if (request.refusal == draw::TirageController::Refusal::BoardBlocked) {
    tellInformation(services_.text(texts::DrawGridDrawBlocked));
    return;
  }
  draw::tellWhenAlreadyDrawn(services_, audience_, request);
}

// After a cancel, the count and last number come from the engine again, and the card panel is
// cleared, since the shown card's lit numbers may no longer match.
void TfrmTirage::showCancelled() {
  Label6->setText(QString::number(engine().drawnCount()));
  Label10->setText(draw::twoDigits(engine().lastNumber()));
  refreshLists();
  MajTiragepanel();
  showIndicators();
  TestDonneesVide();
}

// The result list is written before anything is reset; if writing fails, the game stays as it was.
void TfrmTirage::LancementReset() {
  if (!draw::askYesNo(audience_, services_.text(texts::ProgramTitle),
                      services_.text(texts::DrawNewSessionQuestion)))
    return;
  if (!writeResults(draw::ResultListRetry::NewSessionAgain)) return;
  // The announcement is stopped before the controller resets, so no queued step runs against the
  // new, empty game.
  stopAnnouncement();
  controller_->reset();
  drawControlsBack();
  Label17->clear();
  GroupBox4->setEnabled(true);
  Permanent->setEnabled(true);
  emptyDisplay();
  audience_.boardChanged();
  tellInformation(services_.text(texts::DrawNewSessionCanBegin));
}

// The automatic draw runs each announcement to its end: no animation meanwhile, and the
// manual controls wait until it stops.
void TfrmTirage::setManualEnabled(bool enabled) { setDrawControlsEnabled(enabled); }

// Whatever of an announcement is under way stops: no label rolls on, no step or sound follows.
void TfrmTirage::stopAnnouncement() {
  for (platform::AnimatedLabel* label : {lblCodeBreaker, lblCodeBreakerE, JvBehaviorLabelGhx})
    label->stop();
  // Cancelling the steps drops whatever MajCtrlTir queued, including announcementDone.
  steps_.cancel();
  platform::wavePlayer().stop();
}

void TfrmTirage::Image1Click() { askToStop(Label17); }

void TfrmTirage::showBoardPage(bool permanent) {
  showPage(draw::DrawPage::Board);
  if (permanent) own(shell::settings::FullScreen).write(QStringLiteral("P"));
  MajTiragepanel();
  Timer1->start();
}

// Clicking RadioButton7 runs its toggled handler, which sets full-screen mode "O" and state "PE".
// PMT "OUI" then makes the end of each announcement keep the "PE" state and clear Label18 instead
// of returning to the operator page.
void TfrmTirage::PmPermSansGrilleClick() {
  RadioButton7->click();
  PMT = QStringLiteral("OUI");
  showPage(draw::DrawPage::Number);
  Panel22->show();
  Label18->clear();
}

// The state and the stored mode are taken again from the radio button, so they agree whatever
// changed them meanwhile.
void TfrmTirage::sSpeedButton2Click() {
  PageControl->setCurrentWidget(TabSheet1);
  const bool fullScreen = RadioButton7->isChecked();
  EtEcrNGPE = fullScreen ? QStringLiteral("PE") : QStringLiteral("N");
  own(shell::settings::FullScreen).write(fullScreen ? QStringLiteral("O") : QStringLiteral("N"));
}

void TfrmTirage::Button9Click() {
  showPage(draw::DrawPage::Operator);
  // With PMT "NON", the hold at the end of an announcement in mode "O" returns to the operator
  // page.
  PMT = QStringLiteral("NON");
  Panel22->hide();
  GroupBox4->setEnabled(true);
}

// A card of a winner list in the card panel, its drawn numbers lit, with its holder.
void TfrmTirage::ListClick(int category) {
  const QModelIndex index = categoryLists[static_cast<std::size_t>(category)]->currentIndex();
  const QString number = index.data().toString();
  // An empty row text leaves the panel as it is.
  if (number.isEmpty()) return;
  const std::optional<draw::CardLookup> card = draw::findCard(start_.gamePath, number);
  if (!card) {
    // A number with no card found only hides the holder line; the panel keeps what it showed.
    showHolderLine({});
    return;
  }
  shownCard_ = card->view;
  QStringList drawn;
  for (int n : engine().drawnAscending())
    drawn.append(draw::twoDigits(n));
  // The third argument is true only with a theme set and the stored theme 3.
  PnlFondCom->showCard(card->view, drawn, theme_ && shell::settings::Theme.value() == 3);
  showHolderLine(card->holderName.isEmpty() ? QString()
                                            : services_.text(texts::DrawCardBelongsTo).arg(card->holderName));
}

void TfrmTirage::showHolderLine(const QString& line) {
  Panel12->setText(line);
  // An empty line hides the holder panel instead of showing it blank.
  Panel12->setVisible(!line.isEmpty());
}

void TfrmTirage::TestDonneesVide() {
  shownCard_.clear();
  PnlFondCom->showEmpty();
  showHolderLine({});
}

void TfrmTirage::AGRClick() {
  // With no card shown, only a notice is given and no card window opens.
  if (shownCard_.trimmed().isEmpty()) return tellInformation(services_.text(texts::DrawNoCardSelected));
  QStringList drawn;
  for (int n : engine().drawnAscending())
    drawn.append(draw::twoDigits(n));
  auto card = std::make_unique<TZCartePnl>(this);
  card->ReceptionAffichage(shownCard_, drawn, shell::settings::Theme.value() == 3);
  // The value from audience_.aside() is held to the end of the method, past the modal exec call.
  const auto aside = audience_.aside();
  card->exec();
}

// The result list of the draw so far, into the results folder.
bool TfrmTirage::writeResults(draw::ResultListRetry retry) {
  QString error;
  const auto path =
      draw::writeResultList(services_, services_, start_.gamePath, draw::resultLines90(services_, engine()),
                            QDateTime::currentDateTime(), &error, retry);
  // On failure the error text from writeResultList is shown and false tells the caller to stop.
  if (!path) {
    const auto aside = audience_.aside();
    MsgDlgLng(services_.text(texts::ProgramTitle), error, platform::mtError, {platform::mbOK});
    return false;
  }
  // The path is kept for showFinalResults, which reads that list back.
  resultPath_ = *path;
  return true;
}

// The list written last, laid out on the print window for printing.
void TfrmTirage::showFinalResults() {
  // The list is read back by its file name; if it cannot be read, an empty list is shown with the
  // path.
  const auto lines = draw::readResultList(services_, QFileInfo(resultPath_).fileName());
  draw::showResultList(services_, parentWidget(), lines.value_or(QStringList{}), resultPath_,
                       showPrintWindow);
}

bool TfrmTirage::askToClose() {
  // The reset note comes before the exit question, in one message.
  return draw::askYesNo(audience_, services_.text(texts::ProgramTitle),
                        services_.text(texts::DrawHowToResetNote) +
                            services_.text(texts::DrawExitSessionQuestion));
}

void TfrmTirage::stopForClosing() {
  stopAnnouncement();
  // stopAnnouncement leaves Timer running, so closing stops it here as well.
  Timer->stop();
}
