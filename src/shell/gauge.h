#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class ShellServices;

// The shared progress window of long jobs: one line of text over a percentage bar.
// Modeless; the user cannot close it (close box, Alt+F4 and Escape do nothing), only
// the job hides it, which GaugeGuard does on every way out.
class Tfrmgauge : public QDialog {
  Q_OBJECT
public:
  explicit Tfrmgauge(ShellServices& services, QWidget* parent = nullptr);

  QLabel* Label1;             // what is being done, in bold
  QProgressBar* ProgressBar1; // 0 to its maximum (100 unless a job sets another), "N%"

  void reject() override {} // Escape
protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  ShellServices& services_;
};

// Shows the progress window for one job and hides it when the job ends, normally or
// by an error.
class GaugeGuard {
public:
  // Shows `gauge` with a bar from 0 to `maximum` (the job's number of steps).
  explicit GaugeGuard(Tfrmgauge& gauge, int maximum = 100);
  ~GaugeGuard();
  GaugeGuard(const GaugeGuard&) = delete;
  GaugeGuard& operator=(const GaugeGuard&) = delete;

  // One step: the text, then the position, painted at once (no event loop runs).
  void step(const QString& text, int position);

private:
  Tfrmgauge& gauge_;
};
