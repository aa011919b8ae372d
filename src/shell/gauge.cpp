/*
 * Builds the fixed-size progress dialog and the guard that drives it for one job. The guard resets
 * the bar to the job's range and shows the dialog, each step sets the text and position and
 * repaints at once, and its destructor hides the dialog. Nothing but the guard can close it,
 * because close requests are ignored.
 */
#include "shell/gauge.h"

#include "shell/Services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Tfrmgauge::Tfrmgauge(ShellServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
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
  // The title is looked up at each show, so it follows the interface language of the moment.
  setWindowTitle(services_.Lgn(488));
  QDialog::showEvent(event);
}

// Ignoring the event keeps the dialog open on the close box and Alt+F4.
void Tfrmgauge::closeEvent(QCloseEvent* event) { event->ignore(); }

// The bar returns to 0 for each job, so a new job does not start at the last job's position.
GaugeGuard::GaugeGuard(Tfrmgauge& gauge, int maximum) : gauge_(gauge) {
  gauge_.ProgressBar1->setRange(0, maximum);
  gauge_.ProgressBar1->setValue(0);
  gauge_.show();
  gauge_.raise();
}

// Runs on every way out of the job's scope, including a thrown exception.
GaugeGuard::~GaugeGuard() { gauge_.hide(); }

void GaugeGuard::step(const QString& text, int position) {
  gauge_.Label1->setText(text);
  gauge_.ProgressBar1->setValue(position);
  if (gauge_.isVisible()) gauge_.repaint();
}
