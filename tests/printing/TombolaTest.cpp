/*
 * Checks the raffle files and the ticket layout without the window. Record layouts fix each
 * field's byte offset, and a template converts to a record and back. TombolaStore creates a series
 * of tickets 0 to 10000, hands out the lowest free tickets, marks chosen ones printed and lists
 * tickets by state. VerActSL turns a selection into rows of a ticket list. drawTicket and
 * layoutTickets place tickets four to a page, 6800 units apart.
 */
#include "printing/CardSelection.h"
#include "printing/TombolaFiles.h"
#include "printing/TombolaLayout.h"

#include "platform/RecordFile.h"
#include "shell/Services.h"
#include "support/PageOps.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace printing::tombola;
using platform::PageDocument;
using platform::PageOp;
using platform::PrinterSetup;

namespace {

QStringList tombolaNumbers(std::initializer_list<int> list) {
  QStringList out;
  for (int n : list)
    out << ticketText(n);
  return out;
}

// Ticket texts from first to last, both included.
QStringList tombolaRange(int first, int last) {
  QStringList out;
  for (int n = first; n <= last; ++n)
    out << ticketText(n);
  return out;
}

// A raffle "Spring" made in fresh folders.
class TombolaStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The fixture creates raffle Spring with the French default template, and a failed create
    // stops each test.
    ASSERT_TRUE(QDir().mkpath(services.fullPath(services.STR_CHEM_TMBLA_MD)));
    ASSERT_TRUE(QDir().mkpath(services.fullPath(services.STR_CHEM_TMBLA_BDD)));
    ASSERT_EQ(store.create(name, defaultTemplate(InterfaceTexts::inLanguage(false)), &failure),
              Outcome::Done);
  }
  // Returns only the numbers, dropping the outcome and the record count.
  QStringList take(int count) { return store.takeNewTickets(name, count).numbers; }

  TempFolder root;
  ShellServices services{"Frc", "ZWK", root.path()};
  TombolaStore store{services};
  QString name = TombolaStore::fileName("Spring");
  platform::FileFailure failure;
};

} // namespace

TEST(TombolaRecordTest, LayoutsAndTemplateRoundTrip) {
  // Series records are 298 bytes and template records 1836 bytes.
  EXPECT_EQ(TTombolaBaseLayout().size(), 298);
  EXPECT_EQ(TTombolaModeleLayout().size(), 1836);
  const struct {
    const platform::RecordLayout& layout;
    const char* field;
    int offset;
  } offsets[] = {{TTombolaBaseLayout(), "Num", 6},
                 {TTombolaBaseLayout(), "EtatCarte", 43},
                 {TTombolaBaseLayout(), "Mail", 204},
                 {TTombolaBaseLayout(), "DispB", 292},
                 {TTombolaModeleLayout(), "Titre", 116},
                 {TTombolaModeleLayout(), "Ligne5", 661},
                 {TTombolaModeleLayout(), "PetiteLigne2", 873},
                 {TTombolaModeleLayout(), "Souche4", 1078},
                 {TTombolaModeleLayout(), "RsvA", 1130},
                 {TTombolaModeleLayout(), "Fin", 1834}};
  for (const auto& o : offsets)
    EXPECT_EQ(o.layout.field(o.layout.indexOf(QString::fromLatin1(o.field))).offset, o.offset) << o.field;

  for (bool english : {false, true}) {
    const TombolaTemplate texts = defaultTemplate(InterfaceTexts::inLanguage(english));
    EXPECT_EQ(texts.PetiteLigne[1].left(8), english ? "Line 7 -" : "Ligne 7 ");
    const platform::Record record = templateRecord(texts);
    EXPECT_EQ(templateOf(record), texts);
    // Strings carry a leading length byte: the field at offset 4 holds 9 and nine characters, the
    // one at 1146 holds 4 and four characters plus padding, and every byte from 1152 on is zero.
    EXPECT_EQ(record.bytes().mid(4, 10), QByteArray("\x09Test Tbl1"));
    EXPECT_EQ(record.bytes().mid(1146, 6), QByteArray("\x04Test\0", 6));
    EXPECT_EQ(record.bytes().mid(1152), QByteArray(1836 - 1152, '\0'));
  }
  TombolaTemplate longTexts;
  longTexts.Titre = QString(70, u'T');
  // A 70-character title comes back cut to 60 characters.
  EXPECT_EQ(templateOf(templateRecord(longTexts)).Titre, QString(60, u'T'));
}

TEST_F(TombolaStoreTest, ANewSeriesHoldsTenThousandAndOneFreeTickets) {
  const platform::RecordFile file(store.seriesPath(name), TTombolaBaseLayout());
  // Tickets 0 to 10000 make 10001 records. Each holds its own number, the series file name, states
  // E and S, and FININ in field 15.
  ASSERT_EQ(file.count(), 10001);
  for (int n : {0, 1, 4321, 10000}) {
    const platform::Record r = *file.read(n);
    EXPECT_EQ(r.text(1), ticketText(n));
    EXPECT_EQ(r.text(2), "Spring.dat");
    EXPECT_EQ(r.text(3), "E");
    EXPECT_EQ(r.text(4), "S");
    EXPECT_EQ(r.text(15), "FININ");
  }
  EXPECT_EQ(store.readTemplate(name), defaultTemplate(InterfaceTexts::inLanguage(false)));
  EXPECT_EQ(store.list(), QStringList{"Spring.dat"});
  // Ticket 0 is never listed.
  const QStringList free = *store.tickets(name, kFree);
  EXPECT_EQ(free.size(), 10000);
  EXPECT_EQ(free.front(), "00001");
  EXPECT_EQ(free.back(), "10000");
  EXPECT_EQ(store.tickets(name, kPrinted), QStringList());
  // An unknown series gives no list at all, rather than an empty one.
  EXPECT_FALSE(store.tickets("other.dat", kFree));
}

TEST_F(TombolaStoreTest, NewTicketsAreTheLowestFreeOnes) {
  // The lowest free tickets come out in order: 1 to 3, then 4 to 6.
  EXPECT_EQ(take(3), tombolaRange(1, 3));
  EXPECT_EQ(take(3), tombolaRange(4, 6));
  // Tickets 9 to 12 printed by selection are passed over.
  EXPECT_EQ(store.markPrinted(name, tombolaRange(9, 12), &failure), Outcome::Done);
  // Tickets 9 to 12 are skipped, giving 7 and 8 and then 13 and 14, so 1 to 14 end up printed.
  EXPECT_EQ(take(4), tombolaNumbers({7, 8, 13, 14}));
  EXPECT_EQ(store.tickets(name, kPrinted), tombolaRange(1, 14));

  // Printed again by selection, a ticket stays printed.
  EXPECT_EQ(store.markPrinted(name, tombolaNumbers({2, 10000}), &failure), Outcome::Done);
  const QStringList printed = *store.tickets(name, kPrinted);
  // Ticket 2 was already printed, so only 10000 is added: 14 + 1 = 15.
  EXPECT_EQ(printed.size(), 15);
  EXPECT_EQ(printed.back(), "10000");
}

TEST_F(TombolaStoreTest, AskingForMoreThanRemainMarksNothing) {
  // 9985 of 1 to 9999 are taken: 14 remain, ticket 10000 never comes out as a new one.
  EXPECT_EQ(take(9985).size(), 9985);
  // Asking for 15 when only 14 remain still reports Done, but hands out and marks nothing.
  const TombolaStore::NewTickets tooMany = store.takeNewTickets(name, 15);
  EXPECT_EQ(tooMany.outcome, Outcome::Done);
  EXPECT_TRUE(tooMany.numbers.isEmpty());
  // The record count includes ticket 0, so it is 10001.
  EXPECT_EQ(tooMany.records - 1, 10000);
  // Tickets 9986 to 10000 are free, fifteen in all, though only fourteen can be handed out.
  EXPECT_EQ(store.tickets(name, kFree)->size(), 15);
  EXPECT_EQ(take(14), tombolaRange(9986, 9999));
  EXPECT_EQ(store.tickets(name, kFree), tombolaNumbers({10000}));

  // A series that does not exist reports Missing.
  EXPECT_EQ(store.takeNewTickets("other.dat", 1).outcome, Outcome::Missing);
}

TEST_F(TombolaStoreTest, TheSelectionSyntaxPicksFromTheTicketList) {
  // Tickets 20 to 22 leave the free list, so the selection works on a list without them.
  EXPECT_EQ(store.markPrinted(name, tombolaRange(20, 22), &failure), Outcome::Done);
  const QStringList free = *store.tickets(name, kFree);
  const CardListIndex index(free);
  // A range picks only tickets present in the list, so 20-25 gives 23 to 25. A lone first bound
  // picks that ticket. Bounds 3 and 1 with series 10001, a ticket past the list, select nothing.
  const struct {
    const char *first, *last, *series;
    QStringList selected;
  } cases[] = {{"", "", "12.15.20-25", tombolaNumbers({12, 15, 23, 24, 25})},
               {"9998", "", "", tombolaNumbers({9998})},
               {"", "", "9999-10000", tombolaNumbers({9999, 10000})},
               {"3", "1", "10001", {}}};
  for (const auto& c : cases) {
    QStringList selected;
    // The callback gets list rows, which are mapped back to ticket texts.
    VerActSL(c.first, c.last, c.series, index, [&](int row) { selected << free[row]; });
    EXPECT_EQ(selected, c.selected) << c.series;
  }
}

TEST(TombolaLayoutTest, TicketPlacesFramesRulesAndTexts) {
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  // The ticket is drawn at vertical offset 6800, the second place on a page.
  drawTicket(doc.canvas(), defaultTemplate(InterfaceTexts::inLanguage(true)), "00042", 6800);
  doc.endDoc();
  const auto rects = ops(doc, 0, PageOp::Rectangle);
  ASSERT_EQ(rects.size(), 3u);
  // The outer frame's top is 1500 + 6800 = 8300, the first place's top moved down by one ticket.
  EXPECT_EQ(rects[0].rect(), QRect(1100, 8300, 19400, 6200));
  EXPECT_EQ(ops(doc, 0, PageOp::Line).size(), 8u);
  EXPECT_EQ(ops(doc, 0, PageOp::DottedLine).size(), 1u);

  const struct {
    QString text;
    QRect rect;
    double points;
    bool bold;
  } texts[] = {
      {"ORGANIZER - organizer - ORGANIZER - organizer - ORGANIZER", {6200, 8600, 13850, 500}, 10, false},
      {"EVENT - TOMBOLA - EVENT", {6200, 9150, 13850, 1350}, 16, true},
      {"DATE - Date - DATE", {1450, 10000, 3850, 500}, 10, false}}; // inside the stub's frame
  for (const auto& t : texts) {
    const PageOp* op = textOp(doc, 0, t.text);
    ASSERT_TRUE(op) << t.text.toStdString();
    EXPECT_EQ(op->rect(), t.rect);
    EXPECT_EQ(doc.style(op->style).font.points, t.points);
    EXPECT_EQ(doc.style(op->style).font.bold, t.bold);
  }
  std::vector<QRect> number;
  for (const PageOp& op : ops(doc, 0, PageOp::TextInRect))
    if (op.text == "00042") number.push_back(op.rect());
  // The number is drawn twice: on the stub at left 2500 and on the ticket at 6200.
  EXPECT_EQ(number, (std::vector<QRect>{{2500, 13600, 1700, 600}, {6200, 13600, 1800, 600}}));
  const PageOp* small = textOp(doc, 0,
                               "        Line 6 - LINE 6 - Line 6 - LINE 6 - Line 6 - LINE 6 - Line 6 - "
                               "LINE 6 - Line 6");
  ASSERT_TRUE(small);
  EXPECT_EQ(doc.style(small->style).font.points, 8);
  // The fourth stub text is never printed.
  EXPECT_FALSE(textOp(doc, 0, "Line - LINE - Line"));
}

TEST(TombolaLayoutTest, TenThousandTicketsLayOutFourToAPage) {
  PrinterSetup printer;
  PageDocument doc(printer);
  int steps = 0;
  CardLayoutContext context;
  context.progress = [&](const QString&, int, int) { ++steps; };
  layoutTickets(doc, tombolaRange(1, 10000), TombolaTemplate{}, context);
  // 10000 tickets at four a page give 2500 pages, with one progress step per ticket.
  ASSERT_EQ(doc.pageCount(), 2500);
  EXPECT_EQ(steps, 10000);
  EXPECT_FALSE(doc.isOpen());
  for (int page : {0, 1249, 2499}) {
    std::vector<int> tops;
    for (const PageOp& op : ops(doc, page, PageOp::Rectangle))
      if (op.left == 1100) tops.push_back(op.top);
    // Frame tops on every page step by 6800 from 1500, and page p ends with ticket 4p + 4.
    EXPECT_EQ(tops, (std::vector<int>{1500, 8300, 15100, 21900}));
    EXPECT_TRUE(textOp(doc, page, ticketText(page * 4 + 4)));
  }
  // Ticket 10000 is fourth on the last page: its number sits at 6800 within a ticket, plus 3 ×
  // 6800 = 20400.
  EXPECT_EQ(textOp(doc, 2499, "10000")->top, 20400 + 6800);

  // Laying out into the same document again replaces its pages: tickets 5 to 9 fill two pages,
  // with ticket 9 first on the second page.
  layoutTickets(doc, tombolaRange(5, 9), TombolaTemplate{}, context);
  ASSERT_EQ(doc.pageCount(), 2);
  EXPECT_EQ(textOp(doc, 1, "00009")->top, 6800);
  EXPECT_FALSE(textOp(doc, 1, "00008"));
}
