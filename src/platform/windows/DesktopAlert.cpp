/*
 * A corner pop-up animated by one timer whose interval changes with the phase: `showAlert` places
 * it at its target and starts it growing, `advance` steps it through growing, staying and
 * shrinking, and `finish`, reached at the end or by the close box, the button or Escape, stops the
 * timer and closes it. Closing also deletes the widget.
 */
#include "platform/windows/DesktopAlert.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

// The bottom-right corner is reached by adding 1 to the area's right and bottom edges: for an area
// of x 0 to 1919 and a width of 512, the left edge is 1920 - 512 = 1408.
DesktopAlert* DesktopAlert::showAlert(const DesktopAlertOptions& options, QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QSize size = options.size.boundedTo(area.size());
  const QRect target(area.right() + 1 - size.width(), area.bottom() + 1 - size.height(), size.width(),
                     size.height());
  auto* alert = new DesktopAlert(options, target);
  // Starts at the first step, not at zero size, so the first frame is already visible; growSteps
  // below 1 counts as 1.
  alert->setStep(1, std::max(1, options.growSteps));
  alert->show();
  alert->timer_.start(options.growStepMs);
  return alert;
}

DesktopAlert::DesktopAlert(const DesktopAlertOptions& options, const QRect& target)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), options_(options),
      target_(target) {
  // Closing deletes the alert, so a caller must not keep the pointer `showAlert` returns after it
  // finishes.
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* closeBox = new QToolButton(this);
  closeBox->setText(QStringLiteral("✕"));
  closeBox->setAutoRaise(true);
  closeBox->setStyleSheet(QStringLiteral("color: %1;").arg(options.textColour.name()));
  auto* button = new QPushButton(options.buttonIcon, options.text, this);
  button->setIconSize(QSize(32, 32));
  button->setStyleSheet(QStringLiteral("text-align: left; padding: 6px; background: %1; color: %2;")
                            .arg(options.captionColour.name(), options.textColour.name()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 4, 8, 8);
  layout->setSizeConstraint(QLayout::SetNoConstraint); // it grows from a dot
  layout->addWidget(closeBox, 0, Qt::AlignRight);
  layout->addStretch(1);
  layout->addWidget(button);
  connect(closeBox, &QToolButton::clicked, this, &DesktopAlert::finish);
  connect(button, &QPushButton::clicked, this, &DesktopAlert::finish);
  connect(&timer_, &QTimer::timeout, this, &DesktopAlert::advance);
}

void DesktopAlert::setStep(int step, int steps) {
  // Integer sizes: with a 512 target and 10 steps, step 1 gives 51 by 51. The 1 by 1 minimum keeps
  // the window from having no size.
  const QSize size(target_.width() * step / steps, target_.height() * step / steps);
  QRect rect(QPoint(), size.expandedTo(QSize(1, 1)));
  rect.moveCenter(target_.center());
  setGeometry(rect);
}

void DesktopAlert::advance() {
  switch (phase_) {
  case Phase::Growing:
    // step_ starts at 0, so sizes 2 to 9 of 10 are shown here. At the tenth tick it takes the
    // exact target, avoiding rounding.
    if (++step_ < options_.growSteps) {
      setStep(step_ + 1, options_.growSteps);
      return;
    }
    setGeometry(target_);
    phase_ = Phase::Staying;
    timer_.start(options_.stayMs);
    return;
  case Phase::Staying:
    // Falls through to take the first shrink step at once. With shrinkSteps of 0 or less, --step_
    // is not above 0, so the alert finishes immediately.
    phase_ = Phase::Shrinking;
    step_ = options_.shrinkSteps;
    timer_.start(options_.shrinkStepMs);
    [[fallthrough]];
  case Phase::Shrinking:
    if (--step_ > 0) {
      setStep(step_, options_.shrinkSteps);
      return;
    }
    finish();
    return;
  case Phase::Done: return;
  }
}

void DesktopAlert::finish() {
  // The guard lets `finish` be reached twice, for example by a click during the last tick, without
  // closing twice.
  if (phase_ == Phase::Done) return;
  phase_ = Phase::Done;
  timer_.stop();
  close();
}

void DesktopAlert::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), options_.windowColour);
  painter.setPen(QPen(options_.frameColour.darker(115), 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
  if (options_.picture.isNull()) return;
  const QRect area = rect().adjusted(24, 28, -24, -72);
  // While the alert is still small, the inset area can be empty; the picture is skipped until it
  // has room.
  if (area.width() <= 0 || area.height() <= 0) return;
  const QPixmap scaled = options_.picture.scaled(area.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  painter.drawPixmap(area.center() - scaled.rect().center(), scaled);
}

void DesktopAlert::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape)
    finish();
  else
    QWidget::keyPressEvent(event);
}

} // namespace platform
