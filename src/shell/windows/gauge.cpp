#include "shell/windows/gauge.h"

#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
constexpr int kPaintMs = 40; // the least time between two paintings during a job
} // namespace

Tfrmgauge::Tfrmgauge(const InterfaceTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      texts_(texts) {
  setObjectName(QStringLiteral("frmgauge"));
  setModal(false);
  setFixedSize(456, 145);
  Label1 = new QLabel(QStringLiteral("Progression"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setFormat(QStringLiteral("%p%"));
  ProgressBar1->setAlignment(Qt::AlignCenter);
  ProgressBar1->setMinimumHeight(28);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 24);
  layout->setSpacing(14);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addStretch();
}

void Tfrmgauge::showEvent(QShowEvent* event) {
  setWindowTitle(texts_.text(texts::PleaseWaitTitle));
  QDialog::showEvent(event);
}

void Tfrmgauge::closeEvent(QCloseEvent* event) { event->ignore(); }

void Tfrmgauge::begin(int maximum) {
  ProgressBar1->setRange(0, maximum);
  ProgressBar1->setValue(0);
  show();
  raise();
  // The job holds the event loop, so the window system's word that the window is on
  // screen would only arrive after it: until then Qt paints nothing. The window is
  // mapped by show(), so it may paint itself at once.
  setAttribute(Qt::WA_Mapped);
  repaint();
  sincePaint_.start();
}

void Tfrmgauge::step(const QString& text, int position) {
  Label1->setText(text);
  ProgressBar1->setValue(position);
  // Jobs step once per card: painting each step would cost more than the job. The last
  // step always shows, so the window never stays on a count short of the end.
  if (isVisible() && (sincePaint_.hasExpired(kPaintMs) || position >= ProgressBar1->maximum())) {
    repaint();
    sincePaint_.restart();
  }
}

void Tfrmgauge::end() { hide(); }
