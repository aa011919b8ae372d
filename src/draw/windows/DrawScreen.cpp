#include "draw/windows/DrawScreen.h"

#include "draw/DrawSettings.h"
#include "draw/windows/HallBoard.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/Settings.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <utility>

namespace draw {

DrawScreen::DrawScreen(ShellServices& services, GameKind game, QWidget* parent)
    : QDialog(parent), showPrintWindow([](TMainForm& form) { form.exec(); }), services_(services),
      game_(game) {
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

DrawScreen::~DrawScreen() { audience_.release(); }

void DrawScreen::startDraw(const DrawStart& start, std::unique_ptr<DrawEngine> engine, DrawTimer* timer,
                           DrawCommands commands) {
  start_ = start;
  engine_ = std::move(engine);
  controller_ = std::make_unique<TirageController>(*engine_, timer ? *timer : ownTimer_);
  controller_->announce = [this](const DrawOutcome& outcome) { AffichageLbRes(outcome.number); };
  controller_->autoStateChanged = [this](AutoState state) { autoStateChanged(state); };
  audience_.attach(*engine_, std::move(commands));
}

void DrawScreen::connectTwinControls(QWidget* permanent, const AutomationTexts& texts) {
  connect(Button1, &QAbstractButton::clicked, this, [this] { Button1Click(); });
  connect(Button11, &QAbstractButton::clicked, this, [this] { Button11Click(); });
  connect(Edit2, &QLineEdit::returnPressed, this, [this] { Button11Click(); });
  connect(BtnButton8, &QAbstractButton::clicked, this, [this] { BtnButton8Click(); });
  connect(Intervalle, &QAbstractButton::clicked, this, [this] { IntervalleClick(); });
  connect(Button12, &QAbstractButton::clicked, this, [this] { Button12Click(); });
  connect(Image2, &QAbstractButton::clicked, this, [this] { Image2Click(); });
  // Every key typed in the banner's field shows its trimmed text on both boards at once and
  // keeps it for the next draw.
  connect(EdtTitreCdr, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString banner = text.trimmed();
    PnlNouveau->setBanner(banner);
    own(shell::settings::BannerText).write(banner);
    audience_.setBanner(banner);
  });
  automation_.controls = {Label17, Label18, GroupBox4, RadioButton5, RadioButton6, permanent};
  automation_.texts = texts;
}

void DrawScreen::setPages(QStackedWidget* pages, QWidget* operatorPage, QWidget* numberPage,
                          QWidget* boardPage) {
  pageControl_ = pages;
  pages_ = {operatorPage, numberPage, boardPage};
}

void DrawScreen::showPage(DrawPage shown) {
  pageControl_->setCurrentWidget(page(shown));
  EtEcrNGPE = pageCode(shown);
}

void DrawScreen::showStoredBanner() {
  const QString banner = own(shell::settings::BannerText).read();
  PnlNouveau->setBanner(bannerText(services_, banner));
  EdtTitreCdr->setText(banner);
  if (banner.isEmpty()) {
    EdtTitreCdr->setPlaceholderText(bannerText(services_, banner)); // the design text as the hint
    return;
  }
  audience_.setBanner(banner);
}

void DrawScreen::Button1Click() {
  if (engine_->allDrawn()) return;
  controller_->requestRandom(DrawSource::Button);
}

void DrawScreen::autoStateChanged(AutoState state) {
  switch (state) {
  case AutoState::Running:
    automation_.started();
    setManualEnabled(false);
    return;
  case AutoState::Done: automation_.done(); return;
  case AutoState::Off:
    automation_.stopped();
    autoOffPending_ = true;
    if (!controller_->stepRunning()) drawControlsBack();
    return;
  }
}

void DrawScreen::drawControlsBack() {
  setManualEnabled(true);
  if (!std::exchange(autoOffPending_, false)) return;
  automation_.showOff();
}

void DrawScreen::closeEvent(QCloseEvent* event) {
  if (!closing_ && controller_) {
    showPage(DrawPage::Operator);
    if (!askToClose()) return event->ignore();
    closing_ = true;
    stopForClosing();
    controller_->close();
    audience_.release();
    own(shell::settings::FullScreen)
        .write(RadioButton7->isChecked() ? QStringLiteral("O") : QStringLiteral("N"));
    writeFinalResults();
    done(QDialog::Rejected);
  }
  event->accept();
}

} // namespace draw
