#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window shown while the program starts: the edition's picture, the program
// name, the stage and step texts and a progress gauge.
class Tsplashform : public QWidget {
  Q_OBJECT
public:
  explicit Tsplashform(const QString& edition, QWidget* parent = nullptr);

  QLabel* LblNomAppli;
  QLabel* LblOccupLecture;
  QLabel* LblInfosProgress;
  QProgressBar* ProgressBar;

  // Sets the gauge and the stage texts, and repaints at once (the event loop is not
  // running yet while the program starts).
  void etape(int percent, const QString& occupation, const QString& infos);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString edition_;
};
