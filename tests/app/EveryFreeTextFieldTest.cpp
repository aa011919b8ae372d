// The reader in every field of every window the program opens, on each tab page: a free-text
// field keeps a person's phone number as typed, and a code read into any field leaves nothing in
// what the field shows or in what follows its edits (a banner, a preview, a stored text).
#include "ProgramWindows.h"
#include "ProgramWindowsTest.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Tirage.h"
#include "platform/windows/CodeReader.h"
#include "platform/windows/ReaderFields.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/VteDir.h"
#include "support/ReaderKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString kPhone = QStringLiteral("Tel 0033612345678 ");
const QString kWord = QStringLiteral("Lot ");
const QString kAnotherGamesCode = QStringLiteral("7654321000428\r");

// What `field` holds once `keys` are typed into it from empty, stamped `msAKey` apart (0: as
// keys sent within the program), and what the last of its edits told those that follow it.
struct Typed {
  QString shown;
  QString followed;
};
Typed typeInto(QLineEdit& field, const QStringList& keys, const QList<quint64>& msAKey) {
  Typed typed;
  field.setText(QString());
  field.setFocus();
  const QMetaObject::Connection following =
      QObject::connect(&field, &QLineEdit::textEdited, [&](const QString& text) { typed.followed = text; });
  for (qsizetype i = 0; i < keys.size(); ++i)
    typeAsReader(*field.window(), keys[i], msAKey[i]);
  QObject::disconnect(following);
  typed.shown = field.text();
  return typed;
}

class EveryFreeTextFieldTest : public ProgramWindowsTest {
protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    reader().setNotice(QStringLiteral("Information"), QStringLiteral("A card's bar code was read here."),
                       QStringLiteral("Close the message."));
  }
  void TearDown() override {
    reader().setOn(false);
    reader().setNotice({}, {}, {});
    ProgramWindowsTest::TearDown();
  }
  static platform::CodeReader& reader() { return platform::CodeReader::instance(); }

  // Each field of `window` shown on its first page, then on each page of each tab set.
  void walkFields(QWidget& window, const QString& name) {
    walked.clear();
    window.show();
    window.activateWindow();
    const auto walkThisPage = [&] {
      const QList<QLineEdit*> fields = window.findChildren<QLineEdit*>();
      for (qsizetype i = 0; i < fields.size(); ++i)
        if (const QPointer<QLineEdit> field = fields[i];
            field->isVisible() && field->isEnabled() && !field->isReadOnly() && !walked.contains(field))
          tryField(*field, QStringLiteral("%1 field %2").arg(name).arg(i));
    };
    walkThisPage();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
      if (!tabs->isVisible()) continue;
      for (int page = 0; page < tabs->count(); ++page)
        if (tabs->isTabEnabled(page)) {
          tabs->setCurrentIndex(page);
          walkThisPage();
        }
    }
    window.hide();
  }

  // The same keys with no reader listening are what the field takes from a person's keyboard.
  void tryField(QLineEdit& field, const QString& name) {
    walked.insert(&field);
    const bool freeText = platform::fieldContent(&field) == platform::FieldContent::FreeText;
    QCoreApplication::instance()->removeEventFilter(&reader());
    const QString phoneAsTaken = typeInto(field, {kPhone}, {0}).shown;
    const QString wordAsTaken = typeInto(field, {kWord}, {0}).shown;
    QCoreApplication::instance()->installEventFilter(&reader());
    reader().setOn(true);
    const QString phone = typeInto(field, {kPhone}, {120}).shown;
    const Typed code = typeInto(field, {kWord, kAnotherGamesCode}, {120, 5});
    reader().setOn(false);
    field.setText(QString());
    if (freeText && phone != phoneAsTaken)
      faults << QStringLiteral("%1: a person's phone number became \"%2\"").arg(name, phone);
    if (code.shown != wordAsTaken || code.followed != wordAsTaken)
      faults << QStringLiteral("%1: after a code, shows \"%2\", told \"%3\"")
                    .arg(name, code.shown, code.followed);
  }

  QSet<const QLineEdit*> walked; // the fields of the window walked last
  QStringList faults;
};

} // namespace

TEST_F(EveryFreeTextFieldTest, APersonsDigitsStayAndACodeLeavesNothingInEveryField) {
  services.Utils_Code_Barre_YN = QStringLiteral("Y"); // the windows that take codes listen to the reader
  bool drawNameWalked = false;
  forEachProgramWindow(services, openers, [&](QWidget& window, const QString& name) {
    if (auto* preparation = dynamic_cast<TfrmEchange*>(&window)) preparation->initialFrm();
    if (auto* distribution = dynamic_cast<TfrmGestDist*>(&window)) distribution->initialFrm();
    if (auto* sale = dynamic_cast<TfrmVDir*>(&window)) sale->initialFrm();
    walkFields(window, name);
    if (auto* preparation = dynamic_cast<TfrmEchange*>(&window)) {
      const QLineEdit* drawName = preparation->ComboBox4->lineEdit();
      drawNameWalked = walked.contains(drawName);
      EXPECT_EQ(platform::fieldContent(drawName), platform::FieldContent::FreeText) << "the Draw Name";
    }
  });
  for (const bool bingo : {false, true}) {
    draw::DrawStart start;
    start.bingo = bingo;
    start.gamePath = services.gamesFolder() + QStringLiteral("Game.dat");
    std::unique_ptr<draw::DrawScreen> screen;
    if (bingo)
      screen = std::make_unique<TfrmAAETirage>(services, start);
    else
      screen = std::make_unique<TfrmTirage>(services, start);
    const QString name = bingo ? QStringLiteral("AAETirage") : QStringLiteral("Tirage");
    walkFields(*screen, name);
    if (auto* loto = dynamic_cast<TfrmTirage*>(screen.get()))
      loto->showBoardPage(true);
    else
      dynamic_cast<TfrmAAETirage&>(*screen).showBoardPage();
    walkFields(*screen, name + QStringLiteral(" board")); // the banner's page
    EXPECT_TRUE(walked.contains(screen->EdtTitreCdr)) << "the banner was not walked";
    EXPECT_EQ(platform::fieldContent(screen->EdtTitreCdr), platform::FieldContent::FreeText);
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
  EXPECT_TRUE(drawNameWalked) << "the draw preparation's Draw Name was not walked";
}
