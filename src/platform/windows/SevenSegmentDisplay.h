#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace platform {

// A row of seven-segment digits, as on a scoreboard. Unlit segments are drawn faintly in
// their own colour; a named style gives lit, unlit and background colours at once.
class SevenSegmentDisplay : public QWidget {
  Q_OBJECT
public:
  explicit SevenSegmentDisplay(QWidget* parent = nullptr);

  // Digits "0"-"9" and "-" light their segments; any other character stays dark. The text
  // is right-aligned over the digits; a longer one keeps its last characters.
  void setValue(const QString& value);
  QString value() const { return value_; }
  void setDigitCount(int count);

  void setLitColour(const QColor& colour);
  QColor litColour() const { return lit_; }
  void setUnlitColour(const QColor& colour);
  QColor unlitColour() const { return unlit_; }
  void setBackgroundColour(const QColor& colour);
  QColor backgroundColour() const { return background_; }
  // Transparent: no background is painted, the parent shows through.
  void setTransparent(bool transparent);
  bool isTransparent() const { return transparent_; }

  // The named styles, in menu order. Applying one sets the three colours and shows the
  // background; an unknown name changes nothing and answers false.
  static const QStringList& styleNames();
  bool setStyleName(const QString& name);
  QString styleName() const { return styleName_; }

  // The segments lit for a character: bit 0 is the top one, then clockwise, bit 6 the middle.
  static int segmentsOf(QChar c);

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QString value_;
  int digitCount_ = 2;
  QColor lit_{Qt::red};
  QColor unlit_{60, 0, 0};
  QColor background_{Qt::black};
  bool transparent_ = false;
  QString styleName_;
};

} // namespace platform
