/*
 * Builds the program's own message dialog from a MessageDialog: an icon unless the type is custom,
 * the text as plain selectable text, and one push button for each button the dialog declares. Each
 * button except Help ends exec() with its own modal result, and Escape or the close box end it
 * with the escape button's result through reject(). A spacer as wide as widthForTitle keeps the
 * title whole, and a fixed-size layout holds the box at its contents' size.
 */
#include "platform/windows/MessageDialogWindow.h"

#include "platform/Notices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace platform {
namespace {

// The names by which callers find the buttons; the Close button has none.
constexpr const char* buttonNames[msgDlgButtonCount] = {
    "Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll", "YesToAll", "Help", ""};

// mtCustom maps to SP_CustomBase, but the constructor adds no icon label for mtCustom.
QStyle::StandardPixmap iconOf(MsgDlgType type) {
  switch (type) {
  case mtWarning: return QStyle::SP_MessageBoxWarning;
  case mtError: return QStyle::SP_MessageBoxCritical;
  case mtInformation: return QStyle::SP_MessageBoxInformation;
  case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
  case mtCustom: break;
  }
  return QStyle::SP_CustomBase;
}

// Close has no name in buttonNames, so it takes the caption a Qt button box gives its Close
// button; every other button shows its name.
QString desktopCaption(MsgDlgBtn button) {
  if (button != mbClose) return QString::fromLatin1(buttonNames[button]);
  QDialogButtonBox box;
  return box.addButton(QDialogButtonBox::Close)->text();
}

} // namespace

int widthForTitle(const QString& title) {
  // Title bars draw in a bold font that may be larger than the program's.
  QFont font = QApplication::font();
  font.setBold(true);
  // Example: a title 200 pixels wide in bold gives 200 * 5 / 4 + 160 = 410 pixels.
  return QFontMetrics(font).horizontalAdvance(title) * 5 / 4 + 160;
}

MessageDialogWindow::MessageDialogWindow(const MessageDialog& dialog, QWidget* parent)
    : QDialog(parent), escapeResult_(modalResultOf(dialog.escapeButton)) {
  setWindowTitle(dialog.title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* message = new QHBoxLayout;
  message->setSpacing(16);
  if (dialog.type != mtCustom) {
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(iconOf(dialog.type), nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    message->addWidget(icon);
  }
  QString text = dialog.text;
  // CRLF is replaced before a lone CR, so "a\r\nb" becomes one line break, not two.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  auto* label = new QLabel(text, this);
  label->setObjectName(QStringLiteral("Message"));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  int widest = 0;
  for (const QString& line : text.split(u'\n'))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  // Example: a widest line of 700 pixels turns on wrapping and sets a 520 minimum width; at 300
  // there is no wrapping and the minimum width is 300.
  label->setWordWrap(widest > 520);
  label->setMinimumWidth(std::min(widest, 520));
  message->addWidget(label, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < msgDlgButtonCount; ++i) {
    const auto id = MsgDlgBtn(i);
    // Buttons are added in the enum's order, not the caller's; a null caption takes the default
    // one, while an empty non-null caption stays empty.
    if (!dialog.buttons.has(id)) continue;
    const QString& caption = dialog.captions[i];
    auto* button = new QPushButton(caption.isNull() ? desktopCaption(id) : caption, this);
    button->setObjectName(QString::fromLatin1(buttonNames[i]));
    button->setMinimumWidth(75);
    // Help never closes the dialog; callers find it, like the other buttons, by its object name.
    if (id != mbHelp) connect(button, &QPushButton::clicked, this, [this, id] { done(modalResultOf(id)); });
    // The declared default holds the focus as the box opens; Enter answers with the button
    // that has the focus (EnterRule).
    if (id == dialog.defaultButton) {
      button->setDefault(true);
      button->setFocus();
    }
    buttons->addWidget(button);
  }
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 14);
  layout->setSpacing(18);
  layout->addLayout(message);
  layout->addLayout(buttons);
  // Subtracts 40 for the 20-pixel left and right margins, so the whole box is as wide as the title
  // needs.
  layout->addSpacerItem(new QSpacerItem(widthForTitle(dialog.title) - 40, 0));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Calls done() with the escape result instead of Rejected, so exec() returns the escape button's
// modal result.
void MessageDialogWindow::reject() { done(escapeResult_); }

} // namespace platform
