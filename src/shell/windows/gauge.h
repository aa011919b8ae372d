#pragma once

#include "platform/Progress.h"

#include <QDialog>
#include <QElapsedTimer>

class InterfaceTexts;
class QLabel;
class QProgressBar;

// The shared progress window of long jobs: one line of text over a percentage bar.
// Modeless; the user cannot close it (close box, Alt+F4 and Escape do nothing), only
// the end of the job hides it. Installed as the program's progress.
class Tfrmgauge : public QDialog, public platform::Progress {
  Q_OBJECT
public:
  explicit Tfrmgauge(const InterfaceTexts& texts, QWidget* parent = nullptr);

  QLabel* Label1;             // what is being done, in bold
  QProgressBar* ProgressBar1; // 0 to its maximum (100 unless a job sets another), "N%"

  void begin(int maximum) override;
  // The text, then the position, painted at once (jobs hold the event loop), at most
  // every few hundredths of a second.
  void step(const QString& text, int position) override;
  void end() override;

  void reject() override {} // Escape
protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  const InterfaceTexts& texts_;
  QElapsedTimer sincePaint_;
};
