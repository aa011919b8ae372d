/*
 * Runs one file copy behind a modal progress dialog. CopyFile starts the job and, only if it
 * started, opens TFileProg, whose copyBlock reschedules itself by zero-delay timer, one job step
 * each, until the job has no more steps or a cancel is asked; it then closes the dialog and
 * CopyFile returns the job's result.
 */
#include "shell/windows/copyprg.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TFileProg::TFileProg(shell::FileCopyJob& job, QWidget* parent) : QDialog(parent), job_(job) {
  setObjectName(QStringLiteral("FileProg"));
  setWindowTitle(QStringLiteral("FileProg"));
  Gauge1 = new QProgressBar(this);
  Gauge1->setRange(0, 100);
  Gauge1->setValue(0);
  Button1 = new QPushButton(QStringLiteral("Annuler"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Gauge1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  resize(360, 90);
  connect(Button1, &QPushButton::clicked, this, [this] { fCancel = true; });
  // Queued, so the first block runs once exec() is turning the event loop.
  QTimer::singleShot(0, this, &TFileProg::copyBlock);
}

void TFileProg::copyBlock() {
  if (!fCancel && job_.step()) {
    Gauge1->setValue(job_.percent());
    QTimer::singleShot(0, this, &TFileProg::copyBlock);
    return;
  }
  if (fCancel)
    job_.cancel();
  else
    Gauge1->setValue(job_.percent());
  done(0);
}

shell::CopyResult TFileCopy::CopyFile(const QString& source, const QString& destination) {
  shell::FileCopyJob job(source, destination);
  if (!job.start()) return job.result();
  TFileProg progress(job, owner_);
  progress.exec();
  return job.result();
}
