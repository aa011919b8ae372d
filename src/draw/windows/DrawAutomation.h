#pragma once

#include <QString>

class InterfaceTexts;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace draw {

// What the automatic draw's state shows: running, done, off, and a stop asked for.
struct AutomationTexts {
  QString running, done, off, stopAsked;
};

// Those words in the language of `texts`.
AutomationTexts automationTexts(const InterfaceTexts& texts);

// What the automatic draw changes on a draw screen: its status lines, and the counter
// animation it turns off while it runs, given back (and stored again) when it stops, so
// an automatic draw never leaves the animation off for the next evening. The choice and
// the permanent modes cannot be changed meanwhile.
class DrawAutomation {
public:
  struct Controls {
    QLabel* status;     // Label17, on the operator page
    QLabel* pageStatus; // Label18, on the number page
    QGroupBox* choice;  // GroupBox4
    QRadioButton* on;   // RadioButton5
    QRadioButton* off;  // RadioButton6
    QWidget* permanent; // Permanent
  };
  Controls controls{};
  AutomationTexts texts;

  void started();
  void done();
  void stopped();
  void showOff();
  void showStopAsked(QLabel* line);

private:
  QRadioButton* animationBefore_ = nullptr; // the choice the automatic draw turned off
};

} // namespace draw
