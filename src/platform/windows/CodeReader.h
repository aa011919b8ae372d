#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// The keyboard-wedge reader of the whole application: one event filter that sees every key
// typed in every window. A window that takes codes registers its BarcodeWedge and reads its
// keys through it; while the reader option is on, a code typed into any other window (a draw
// screen, an editor, a preview, a question) is dropped, its Enter with it, and a notice says
// that a card's code was read and where codes are taken, or, over a message of a window that
// takes codes, to close the message first. A person's typing stays as typed.
class QWidget;

namespace platform {

class BarcodeWedge;

// The program's top-level widget that the window system's window `window` shows; none for a
// window of no widget.
QWidget* widgetOfWindow(const QObject* window);

// `shown` is shown to others (the hall's screen) for `desk`, the window the organiser works in:
// a code's notice goes over `desk` rather than over `shown`.
void setDeskWindow(QWidget& shown, QWidget* desk);
// The desk window of a window shown for another (the audience screen on the hall), or of a box
// that window opened; the window itself otherwise.
QWidget* deskWindowOf(QWidget* window);

class CodeReader : public QObject {
public:
  // The one reader, made on first use; it lives as long as the application.
  static CodeReader& instance();
  // A wedge going: no longer asked, whether or not the reader still lives.
  static void forget(BarcodeWedge* wedge);

  // The reader option: on, codes are dropped in the windows that take none.
  void setOn(bool on) { on_ = on; }
  bool isOn() const { return on_; }
  // What the notice of a dropped code says, in the user's language: where codes are taken, and
  // over a message of a window that takes codes, to close it and read the card again.
  void setNotice(const QString& title, const QString& text, const QString& overMessageText);
  const QString& noticeTitle() const { return noticeTitle_; }
  const QString& noticeText() const { return noticeText_; }
  // What a code dropped in `keyWindow`, the window its keys came to, says.
  const QString& droppedNotice(QWidget* keyWindow) const;
  // The window a code's notice goes over, once its run has ended in `keyWindow`: the window
  // whose reading that is, the desk's for the hall's screen, and a window that blocks it (a
  // question opened meanwhile), so that the notice stands under none.
  static QWidget* noticeOwner(QWidget* keyWindow);

  void add(BarcodeWedge* wedge) { takers_.append(wedge); }
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  CodeReader();
  ~CodeReader() override;
  QList<BarcodeWedge*> takers_;
  std::unique_ptr<BarcodeWedge> dropper_; // for every window that takes no code
  QString noticeTitle_, noticeText_, overMessageText_;
  bool on_ = false;
};

} // namespace platform
