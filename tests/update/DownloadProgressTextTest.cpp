/*
 * Checks one table of formatted progress texts (byte sizes, time left, transfer rates, a caption
 * and placeholder filling) against the exact English strings expected for them.
 */
#include "update/DownloadProgressText.h"
#include "core/ResourceSource.h"

#include <gtest/gtest.h>

TEST(DownloadProgressText, EveryNumberForm)
{
    // This runs first because every entry of the table below is formatted while the array is
    // initialised.
    ResourceSource::LoadLanguageLibrary(0, QString());
    // Sizes change unit at 1024: 1023 stays "Bytes", 1024 becomes "1.0 KB", and 1048575 is still
    // KB ("1024.0 KB"). From 1048576 the unit is MB with two decimals, so 2621440 = 2.5 × 1048576
    // gives "2.50 MB". Rate takes kilobytes a second, so 0.5 gives 512 bytes. Fill puts "%2" into
    // %1 without expanding it again, and leaves "100%" and the unfilled %3 as they are.
    const std::pair<QString, const char*> cases[] = {
        {DownloadProgressText::Size(0), "0 Bytes"},
        {DownloadProgressText::Size(1023), "1023 Bytes"},
        {DownloadProgressText::Size(1024), "1.0 KB"},
        {DownloadProgressText::Size(1048575), "1024.0 KB"},
        {DownloadProgressText::Size(1048576), "1.00 MB"},
        {DownloadProgressText::Size(2621440), "2.50 MB"},
        {DownloadProgressText::TimeLeft(59), "59 sec"},
        {DownloadProgressText::TimeLeft(60), "1 min"},
        {DownloadProgressText::TimeLeft(120), "2 min"},
        {DownloadProgressText::TimeLeft(125), "2 min 5 sec"},
        {DownloadProgressText::Rate(0.5), "512 Bytes/Sec"},
        {DownloadProgressText::Rate(2.5), "2.50 KB/Sec"},
        {DownloadProgressText::Rate(25.4), "25 KB/Sec"},
        {DownloadProgressText::TimeLeftAndCopied(125, 1024, 2621440), "2 min 5 sec (1.0 KB of 2.50 MB copied)"},
        {DownloadProgressText::Caption(42, QStringLiteral("MarshfieldSetup.deb")),
         "42% of MarshfieldSetup.deb Completed"},
        {DownloadProgressText::Fill(QStringLiteral("%1 and 100% of %2, %3"),
                                    {QStringLiteral("%2"), QStringLiteral("b")}),
         "%2 and 100% of b, %3"},
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, QString::fromUtf8(expected));
}
