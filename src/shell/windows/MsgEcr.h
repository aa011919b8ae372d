#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class ShellServices;

// The big-screen message: up to six lines typed by the organiser, shown in very large
// letters for a projector or a second screen in the hall.
class TFrmMsgEcr : public QDialog {
  Q_OBJECT
public:
  explicit TFrmMsgEcr(ShellServices& services, QWidget* parent = nullptr);

  std::array<QLabel*, 6> Labels;   // Label1 to Label6, the large lines
  std::array<QLineEdit*, 6> Edits; // Edit1 to Edit6, at most 120 characters each
  QWidget* Panel1;                 // the bottom panel of the fields and Button1
  QPushButton* Button1;            // hides the panel
  QPushButton* Button2;            // shows it again

  void FormShow();
  // Copies the six fields into the six large lines.
  void CopieTextes();
  void Button1Click();
  void Button2Click();

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  ShellServices& services_;
};
