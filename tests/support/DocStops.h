#pragma once

// What the checks of docs/FLOWS.md and docs/GLOSSARY.md read in the sources: a name stands in a
// line's code as a whole word, never in its comment.
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace docstops {

inline QString readText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// `name` as a whole word: no letter, digit or underscore runs on at either end.
inline QRegularExpression wordPattern(const QString& name) {
  const QString before = name.front().isLetterOrNumber() || name.front() == u'_' ? "(?<!\\w)" : "";
  const QString after = name.back().isLetterOrNumber() || name.back() == u'_' ? "(?!\\w)" : "";
  return QRegularExpression(before + QRegularExpression::escape(name) + after);
}

// Where `name` first stands in `text` as a whole word, or -1.
inline qsizetype wordAt(const QString& text, const QString& name) {
  return wordPattern(name).match(text).capturedStart();
}

// The code of `line`, without its comment.
inline QString codeOf(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.startsWith(u'*') || trimmed.startsWith(QStringLiteral("/*"))) return {};
  QChar quote;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (!quote.isNull()) {
      if (c == u'\\')
        ++i;
      else if (c == quote)
        quote = QChar();
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (c == u'/' && i + 1 < line.size() && (line[i + 1] == u'/' || line[i + 1] == u'*')) {
      return line.left(i);
    }
  }
  return line;
}

// `text` with its comments and the insides of its string and character literals blanked, every
// other character where it stands: a line of it is that line's code only, whether the line
// starts a comment, goes on with one (`/* ...` over several lines) or lies in a raw string.
// `keepLiterals`: only the comments are blanked, the literals' words stay (a field's name).
inline QString codeOfText(QString text, bool keepLiterals = false) {
  const auto blank = [&text](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to && i < text.size(); ++i)
      if (text[i] != u'\n') text[i] = u' ';
  };
  const auto isWord = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
  const auto isHexDigit = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i], next = i + 1 < text.size() ? text[i + 1] : QChar();
    if (c == u'/' && next == u'/') {
      const qsizetype end = text.indexOf(u'\n', i);
      blank(i, end < 0 ? text.size() : end);
      i = end < 0 ? text.size() : end;
    } else if (c == u'/' && next == u'*') {
      const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
      blank(i, end < 0 ? text.size() : end + 2);
      i = end < 0 ? text.size() : end + 1;
    } else if (c == u'R' && next == u'"' && (i == 0 || !isWord(text[i - 1]))) {
      const qsizetype open = text.indexOf(u'(', i);
      const QString close = u')' + text.mid(i + 2, open - i - 2) + u'"';
      const qsizetype end = open < 0 ? -1 : text.indexOf(close, open);
      if (!keepLiterals) blank(i + 2, end < 0 ? text.size() : end + close.size() - 1);
      i = end < 0 ? text.size() : end + close.size() - 1;
    } else if (c == u'\'' && i > 0 && isHexDigit(text[i - 1]) && isHexDigit(next)) {
      continue; // a digit separator: 1'000
    } else if (c == u'"' || c == u'\'') {
      qsizetype end = i + 1;
      while (end < text.size() && text[end] != c && text[end] != u'\n')
        end += text[end] == u'\\' ? 2 : 1;
      if (!keepLiterals) blank(i + 1, end);
      i = end;
    }
  }
  return text;
}

// Whether `line`'s code holds `name`.
inline bool holds(const QString& line, const QString& name) { return wordAt(codeOf(line), name) >= 0; }

// Whether the code of any line of `text` holds `name`.
inline bool codeHolds(const QString& text, const QString& name) {
  for (const QRegularExpressionMatch& m : wordPattern(name).globalMatch(text)) {
    const qsizetype start = m.capturedStart() == 0 ? 0 : text.lastIndexOf(u'\n', m.capturedStart() - 1) + 1;
    const qsizetype end = text.indexOf(u'\n', m.capturedStart());
    if (m.capturedEnd() - start <= codeOf(text.mid(start, end < 0 ? -1 : end - start)).size()) return true;
  }
  return false;
}

} // namespace docstops
