#include "platform/rtf_lists.h"

#include <QTextBlock>
#include <QTextList>
#include <QTextListFormat>

#include <algorithm>

namespace platform::rtf_lists {

int start(const QTextListFormat& format) {
  return format.hasProperty(kStartProperty)
             ? std::clamp(format.intProperty(kStartProperty), 0, kMaxStart)
             : 1;
}

void setStart(QTextListFormat& format, int first) {
  first = std::clamp(first, 0, kMaxStart);
  if (first == 1)
    format.clearProperty(kStartProperty);
  else
    format.setProperty(kStartProperty, first);
}

namespace {

bool numbered(const QTextListFormat& format) {
  switch (format.style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: return true;
    default: return false;
  }
}

}  // namespace

QString fixedLabel(const QTextListFormat& format) {
  return numbered(format) ? QString() : format.stringProperty(kFixedLabelProperty);
}

void setFixedLabel(QTextListFormat& format, const QString& text) {
  format.setStyle(QTextListFormat::ListDisc);
  if (text.isEmpty())
    format.clearProperty(kFixedLabelProperty);
  else
    format.setProperty(kFixedLabelProperty, text);
}

std::optional<QTextListFormat::Style> styleOfLevelFormat(int nfc) {
  switch (nfc) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: return QTextListFormat::ListDisc;
    case 255: return std::nullopt;
    // Decimal, ordinals, numbers with a leading zero and the numbers of
    // other scripts are shown as decimal numbers.
    default: return QTextListFormat::ListDecimal;
  }
}

int levelFormatOfStyle(QTextListFormat::Style style) {
  switch (style) {
    case QTextListFormat::ListDecimal: return 0;
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    default: return 23;
  }
}

namespace {

QString roman(int n) {
  static constexpr struct {
    int value;
    const char* digits;
  } kDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                 {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                 {5, "v"},    {4, "iv"},   {1, "i"}};
  QString out;
  for (const auto& d : kDigits) {
    while (n >= d.value) {
      out += QLatin1String(d.digits);
      n -= d.value;
    }
  }
  return out;
}

// a ... z, aa ... zz, aaa ...: the letters of word processors.
QString letters(int n) {
  if (n <= 0) return QString();
  const int repeat = (n - 1) / 26 + 1;
  return QString(repeat, QChar(u'a' + (n - 1) % 26));
}

}  // namespace

QString label(const QTextListFormat& format, int number, Qt::LayoutDirection direction) {
  QString n;
  switch (format.style()) {
    case QTextListFormat::ListDecimal: n = QString::number(number); break;
    case QTextListFormat::ListLowerAlpha: n = letters(number); break;
    case QTextListFormat::ListUpperAlpha: n = letters(number).toUpper(); break;
    case QTextListFormat::ListLowerRoman: n = roman(number); break;
    case QTextListFormat::ListUpperRoman: n = roman(number).toUpper(); break;
    default: {
      const QString fixed = fixedLabel(format);
      return fixed.isEmpty() ? QStringLiteral("\u2022") : fixed;
    }
  }
  return direction == Qt::RightToLeft ? format.numberSuffix() + n + format.numberPrefix()
                                      : format.numberPrefix() + n + format.numberSuffix();
}

bool hasLabelsOfItsOwn(const QTextListFormat& format) {
  return numbered(format) ? start(format) != 1 : !fixedLabel(format).isEmpty();
}

void markOwnLabel(QTextBlockFormat& format) {
  format.setProperty(QTextFormat::ListStyle, QTextListFormat::ListStyleUndefined);
}

bool hasOwnLabel(const QTextBlock& block) {
  const QTextBlockFormat f = block.blockFormat();
  return block.textList() && f.hasProperty(QTextFormat::ListStyle) &&
         f.intProperty(QTextFormat::ListStyle) == QTextListFormat::ListStyleUndefined;
}

QString shownLabel(const QTextBlock& block) {
  const QTextList* list = block.textList();
  if (!list) return QString();
  const QTextListFormat f = list->format();
  if (!numbered(f)) return label(f, 1);
  if (hasOwnLabel(block))
    return label(f, std::min(start(f) + list->itemNumber(block), kMaxStart), block.textDirection());
  return list->itemText(block);
}

}  // namespace platform::rtf_lists
