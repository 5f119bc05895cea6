// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help pages are found beside the program in a build tree and under share/harrier/help of
// an installation, whatever its prefix.
#include "platform/install_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// One layout. Each entry of files is created as an empty file, with its parent folders, under a
// fresh temporary root. programFolder and expected are paths relative to that root.
struct Case
{
    const char* name;
    std::initializer_list<const char*> files; // laid out under a fresh folder
    const char* programFolder;
    const char* expected;
};

// The cases cover several layouts. A page beside the program wins over a share folder. An
// installation uses share/harrier/help one level above bin. With no page present, the installation
// path is still returned. A folder named like the page does not count as the page, so the result
// falls back to root/share/harrier/help.
const Case kCases[] = {
    {"BuildTreeUsesThePagesBesideTheProgram",
     {"app/harrier", "app/eng_harrier.html", "share/harrier/help/eng_harrier.html"},
     "app",
     "app"},
    {"InstallationUsesShareHarrierHelp",
     {"usr/bin/harrier", "usr/share/harrier/help/eng_harrier.html"},
     "usr/bin",
     "usr/share/harrier/help"},
    {"AnyPrefixEvenWithBlanksAndAccents",
     {"opt/Mes outils é/bin/harrier", "opt/Mes outils é/share/harrier/help/eng_harrier.html"},
     "opt/Mes outils é/bin",
     "opt/Mes outils é/share/harrier/help"},
    {"MissingPagesStillPointAtTheInstallation",
     {"usr/bin/harrier"},
     "usr/bin",
     "usr/share/harrier/help"},
    {"AFolderNamedLikeThePageIsNoPage",
     {"app/harrier", "app/eng_harrier.html/index.html"},
     "app",
     "share/harrier/help"},
};

class HelpFolderTest : public testing::TestWithParam<Case>
{
};

TEST_P(HelpFolderTest, FindsThePages)
{
    const Case& c = GetParam();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir top(root.path());
    // mkpath builds the parent chain first, because QFile::open does not create folders. Opening
    // write-only creates the empty file, and it is closed when `out` leaves scope.
    for (const char* file : c.files) {
        const QString path = top.filePath(QString::fromUtf8(file));
        ASSERT_TRUE(top.mkpath(QFileInfo(path).path()));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file;
    }

    // Both sides are built with top.filePath, so HelpFolderFor must return exactly that absolute
    // path string.
    EXPECT_EQ(HelpFolderFor(top.filePath(QString::fromUtf8(c.programFolder)),
                            QStringLiteral("eng_harrier.html")),
              top.filePath(QString::fromUtf8(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Layouts, HelpFolderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
