#pragma once

#include <QDialog>

class CartePanel;
class QToolButton;

// The full-screen card: one card large, for the organiser to check a winning card in
// front of the hall. Escape or the close button closes it.
class TZCartePnl : public QDialog {
  Q_OBJECT
public:
  explicit TZCartePnl(QWidget* parent = nullptr);

  void ReceptionAffichage(const QString& viewText, const QStringList& drawn, bool darkTheme);

  CartePanel* PnlFondCom;
  QToolButton* BtnClose;

protected:
  void resizeEvent(QResizeEvent* event) override;
};
