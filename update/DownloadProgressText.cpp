/*
 * Makes the File Download dialog's texts from string-table entries. Fill substitutes the
 * arguments. Size, TimeLeft and Rate pick a unit by thresholds, and TimeLeftAndCopied nests their
 * results in further filled strings.
 */
#include "DownloadProgressText.h"

#include "core/LanguageTable.h"
#include "core/ResourceSource.h"

#include <QLocale>

namespace {

constexpr int kOf = 58;
constexpr int kSeconds = 59;
constexpr int kMinutes = 60;
constexpr int kMinutesSeconds = 61;
constexpr int kBytes = 62;
constexpr int kKilobytes = 63;
constexpr int kMegabytes = 64;
constexpr int kCopied = 66;
constexpr int kBytesPerSecond = 67;
constexpr int kKilobytesPerSecond = 68;
constexpr int kCaption = 56;

QString text(int number, const QStringList& arguments)
{
    return DownloadProgressText::Fill(ResourceSource::LoadString(number), arguments);
}

// Numbers with decimals are written as the interface language writes them (2,50 in German).
QString decimal(double value, int decimals)
{
    // The locale comes from the interface language's table entry, not the system. Grouping is off,
    // so a figure such as 1500.25 MB is not split by a separator.
    QLocale locale(QString::fromLatin1(Languages::info(ResourceSource::CurrentLanguage()).locale));
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

} // namespace

namespace DownloadProgressText {

QString Fill(const QString& text, const QStringList& arguments)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only one digit is read: %0 and numbers past the arguments stay as written. %10 becomes
        // the first argument followed by 0. Inserted arguments are never scanned again.
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int index = text[i + 1].digitValue() - 1;
            if (index >= 0 && index < arguments.size()) {
                result += arguments[index];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

QString Size(quint64 bytes)
{
    // Up to 1023 bytes is shown whole. 1536 bytes gives 1.5 KB. From 1048576 bytes it is megabytes
    // with two places, so 2621440 gives 2.50.
    if (bytes <= 1023)
        return text(kBytes, {QString::number(bytes)});
    if (bytes > 0xFFFFF)
        return text(kMegabytes, {decimal(static_cast<double>(bytes) / 1048576.0, 2)});
    return text(kKilobytes, {decimal(static_cast<double>(bytes) / 1024.0, 1)});
}

QString TimeLeft(quint64 seconds)
{
    // 125 seconds gives 2 minutes 5 seconds; 120 gives only 2 minutes.
    if (seconds <= 59)
        return text(kSeconds, {QString::number(seconds)});
    const quint64 minutes = seconds / 60;
    const quint64 rest = seconds % 60;
    return rest ? text(kMinutesSeconds, {QString::number(minutes), QString::number(rest)})
                : text(kMinutes, {QString::number(minutes)});
}

QString TimeLeftAndCopied(quint64 seconds, quint64 soFar, quint64 total)
{
    return text(kCopied, {TimeLeft(seconds), text(kOf, {Size(soFar), Size(total)})});
}

QString Rate(double bytesPerMillisecond)
{
    // Below 1, the value times 1024 is shown in bytes, so 0.5 gives 512. From 1, the value itself
    // is the kilobyte figure: 2.5 shows as 2.50 and 25.3 as 25.
    if (bytesPerMillisecond < 1)
        return text(kBytesPerSecond, {decimal(bytesPerMillisecond * 1024, 0)});
    return text(kKilobytesPerSecond, {decimal(bytesPerMillisecond, bytesPerMillisecond < 10 ? 2 : 0)});
}

QString Caption(int percentage, const QString& fileName)
{
    return text(kCaption, {QString::number(percentage), fileName});
}

} // namespace DownloadProgressText
