#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class ShellServices;
namespace draw {
class TirageController;
}
namespace shell::settings {
class Text;
}

// The automation dialog of the draw screens: how long a drawn number stays on the
// full-screen page and how long the draw page shows before the next draw. Starting
// stores both times and starts the automatic draw on the screen's controller.
class TfrmAutom : public QDialog {
  Q_OBJECT
public:
  TfrmAutom(ShellServices& services, draw::TirageController& controller, QWidget* parent = nullptr);

  QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
  QLineEdit *EdtTpsAffichage, *EdtTpsAffichRetour;
  QPushButton *btn1, *btn2;

  void FormShow();
  void btn1Click();
  // Leaving a field: a text that is no number is refused and emptied.
  bool VerifChamp(QLineEdit* field);

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void MajCaptionNv();
  // Trims the field; stores its seconds as `setting` when from 1 to 200, else says so.
  bool storedSeconds(QLineEdit* field, const shell::settings::Text& setting, int* milliseconds);
  ShellServices& services_;
  draw::TirageController& controller_;
};
