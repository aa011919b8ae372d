/*
 * Keeps one process-wide set of dialog texts and one language folder in function statics.
 * InitialiseMsgLang must set the folder before loading: until then the folder is empty and file
 * names are relative. ChargeFichLng replaces the texts in force, either from an INI-style ".lng"
 * file or with the built-in ones. ChargeFichLngInterface chooses a file by its position in the
 * folder's listing, and prepareMsgDlg reads whatever texts are in force whenever a dialog is
 * built.
 */
#include "shell/MsgLang.h"

#include "platform/Notices.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

// Starts as a copy of the built-in texts, so dialogs work before any file is loaded.
DialogTexts& current() {
  static DialogTexts texts = builtInDialogTexts();
  return texts;
}

QString& folderPath() {
  static QString folder;
  return folder;
}

// Only ASCII digits, at most nine of them: the largest, 999999999, still fits an int.
// QChar::isDigit also accepts other scripts' digits, hence the check above 127.
bool isDecimal(const QString& text) {
  if (text.isEmpty() || text.size() > 9) return false;
  for (QChar c : text)
    if (!c.isDigit() || c.unicode() > 127) return false;
  return true;
}

// The entries of an INI file, by "section\nkey" in lower case (the desktop's profile
// reader ignores case). Values lose surrounding blanks and one pair of quotes.
QHash<QString, QString> readIni(const QString& path) {
  QHash<QString, QString> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  // Only the first 256 KiB is read; any later lines are ignored. A leading byte-order mark is
  // dropped.
  QString text = QString::fromUtf8(file.read(256 * 1024));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  QString section;
  for (QString line : text.split(u'\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      section = line.mid(1, line.indexOf(u']') - 1).trimmed().toLower();
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    // Lines with no '=', or with nothing before it, are skipped.
    if (equals <= 0) continue;
    QString value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
      value = value.mid(1, value.size() - 2);
    const QString key = section + u'\n' + line.left(equals).trimmed().toLower();
    // When a key repeats in a section, the first value wins.
    if (!entries.contains(key)) entries.insert(key, value);
  }
  return entries;
}

// One row of the table: a Windows language identifier with the language and territory it stands
// for.
struct KnownLanguage {
  int id;
  QLocale::Language language;
  QLocale::Territory territory;
};
// The first row of a language is its primary one, used for territories not listed.
constexpr KnownLanguage knownLanguages[] = {
    {1036, QLocale::French, QLocale::France},         {2060, QLocale::French, QLocale::Belgium},
    {3084, QLocale::French, QLocale::Canada},         {4108, QLocale::French, QLocale::Switzerland},
    {5132, QLocale::French, QLocale::Luxembourg},     {1033, QLocale::English, QLocale::UnitedStates},
    {2057, QLocale::English, QLocale::UnitedKingdom}, {3081, QLocale::English, QLocale::Australia},
    {4105, QLocale::English, QLocale::Canada},        {6153, QLocale::English, QLocale::Ireland},
    {1031, QLocale::German, QLocale::Germany},        {2055, QLocale::German, QLocale::Switzerland},
    {3079, QLocale::German, QLocale::Austria},        {1040, QLocale::Italian, QLocale::Italy},
    {3082, QLocale::Spanish, QLocale::Spain},         {1043, QLocale::Dutch, QLocale::Netherlands},
    {2067, QLocale::Dutch, QLocale::Belgium},         {2070, QLocale::Portuguese, QLocale::Portugal},
    {1046, QLocale::Portuguese, QLocale::Brazil},
};

} // namespace

const DialogTexts& builtInDialogTexts() {
  static const DialogTexts texts{
      {"Avertissement", "Erreur", "Information", "Confirmation", ""},
      {"&Oui", "&Non", "OK", "Annuler", "&Abandonner", "&Retenter", "&Ignorer", "&Tous", "Non &pour tout",
       "O&ui pour tout", "&Aide", ""},
  };
  return texts;
}

const DialogTexts& dialogTexts() { return current(); }

QString langFolder() { return folderPath(); }

void setLangFolder(const QString& folder) {
  // A non-empty folder always gets a final '/'; an empty one stays empty.
  folderPath() = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

void InitialiseMsgLang() {
  setLangFolder(platform::programFolder() + QStringLiteral("/Lang/"));
  ChargeFichLng(windowsLanguageId(QLocale::system()));
}

bool ChargeFichLng(const QString& id) {
  // Only a decimal identifier names a file, so no text can reach outside the folder.
  const QString path = langFolder() + id + QStringLiteral(".lng");
  // On failure the texts go back to the built-in ones, so the texts of any earlier file are
  // dropped.
  if (!isDecimal(id) || !platform::fileExists(path)) {
    current() = builtInDialogTexts();
    return false;
  }
  const QHash<QString, QString> ini = readIni(path);
  const auto value = [&ini](const char* section, const char* key) {
    const QString text =
        ini.value(QString::fromLatin1(section).toLower() + u'\n' + QString::fromLatin1(key).toLower());
    // A missing key gives "", so it shows an empty caption, not the desktop's word.
    return text.isNull() ? QString("") : text; // empty, not null: a null caption means the desktop's word
  };
  static constexpr const char* typeKeys[] = {"DlgWarning", "DlgError", "DlgInformation", "DlgConfirm"};
  static constexpr const char* buttonKeys[] = {"Yes",    "No",  "OK",      "Cancel",   "Abort", "Retry",
                                               "Ignore", "All", "NoToAll", "YesToAll", "Help"};
  DialogTexts& texts = current();
  // Only the first four titles are loaded; the fifth keeps the value it already had.
  for (int i = 0; i < 4; ++i)
    texts.titles[i] = value("DLG Type", typeKeys[i]);
  for (int i = 0; i < 11; ++i)
    texts.captions[i] = value("Button Names", buttonKeys[i]);
  // The Close caption is forced empty after the loop, whatever the file says.
  texts.captions[platform::mbClose] = QString("");
  return true;
}

bool ChargeFichLng(int id) { return ChargeFichLng(QString::number(id)); }

void ListeFichiersLng(QString folder, QStringList& list) {
  if (!folder.endsWith(u'/')) folder += u'/';
  for (const QString& name : platform::listFiles(folder, QStringLiteral(".lng")))
    list.append(QFileInfo(name).completeBaseName());
}

QList<LangFile> ListLangFiles(const QString& folder) {
  QStringList names;
  ListeFichiersLng(folder, names);
  QList<LangFile> files;
  for (const QString& name : names) {
    // A name that is not decimal keeps its file name and gets id 0.
    const int id = isDecimal(name) ? name.toInt() : 0;
    files.append({id ? windowsLanguageName(id) : name, id});
  }
  return files;
}

void ChargeFichLngInterface(const QString& langue) {
  if (!platform::folderExists(langFolder())) return;
  const QList<LangFile> files = ListLangFiles(langFolder());
  // For files 1031, 1033 and 1036, the French interface loads 1036 and the English one 1033. Too
  // few files, or a chosen file with id 0, leaves the texts unchanged.
  const qsizetype position = langue == QLatin1String("Frc") ? 3 : 2;
  if (files.size() < position || files[position - 1].id == 0) return;
  ChargeFichLng(files[position - 1].id);
}

// An exact language and territory match wins. Otherwise the language's first row is used (French
// in Senegal gives 1036), and a language missing from the table gives 0.
int windowsLanguageId(const QLocale& locale) {
  int primary = 0;
  for (const KnownLanguage& known : knownLanguages) {
    if (known.language != locale.language()) continue;
    if (known.territory == locale.territory()) return known.id;
    if (!primary) primary = known.id;
  }
  return primary;
}

// An id missing from the table is named by its digits.
QString windowsLanguageName(int id) {
  for (const KnownLanguage& known : knownLanguages)
    if (known.id == id)
      return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(known.language),
                                           QLocale::territoryToString(known.territory));
  return QString::number(id);
}

platform::MessageDialog prepareMsgDlg(const QString& title, const QString& text, MsgDlgType type,
                                      MsgDlgButtons buttons, int helpContext) {
  using namespace platform;
  MessageDialog dialog;
  dialog.text = text;
  dialog.type = type;
  dialog.buttons = buttons;
  dialog.helpContext = helpContext;
  if (!title.isEmpty())
    dialog.title = title;
  else if (type == mtCustom)
    dialog.title = applicationTitle();
  else
    dialog.title = dialogTexts().titles[type];
  // Yes|No defaults to Yes and escapes with No; OK|Cancel defaults to OK and escapes with Cancel.
  // With none of these buttons, the default is Retry and the escape OK.
  dialog.defaultButton = buttons.has(mbOK) ? mbOK : buttons.has(mbYes) ? mbYes : mbRetry;
  dialog.escapeButton = buttons.has(mbCancel) ? mbCancel : buttons.has(mbNo) ? mbNo : mbOK;
  // A Close button keeps the desktop's word (its caption stays null).
  for (int i = 0; i < mbClose; ++i)
    if (buttons.has(MsgDlgBtn(i))) dialog.captions[i] = dialogTexts().captions[i];
  return dialog;
}

int MsgDlgLng(const QString& title, const QString& text, MsgDlgType type, MsgDlgButtons buttons,
              int helpContext) {
  // Returns whatever the platform's dialog answers; nothing is mapped here.
  return platform::notices().messageDialog(prepareMsgDlg(title, text, type, buttons, helpContext));
}
