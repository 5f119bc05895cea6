// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help launcher with the opener hooked: which page of which folder is opened.
#include "fake_outside.h"
#include "ui/help_launcher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <map>

namespace {

struct Case
{
    const char* name;
    const char* lcAll; // "" leaves it unset
    const char* lang;
    const char* opened;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"frenchWithItsFile", "", "fr_FR.UTF-8", "fre_harrier.html"},
    {"germanSwissIsEnglish", "", "de_CH.UTF-8", "eng_harrier.html"},
    {"brazilianIsEnglish", "", "pt_BR.UTF-8", "eng_harrier.html"},
    {"spainIsEnglish", "", "es_ES.UTF-8", "eng_harrier.html"},
    {"mexicoIsSpanish", "", "es_MX.UTF-8", "spa_harrier.html"},
    {"canadianFrenchIsEnglish", "", "fr_CA.UTF-8", "eng_harrier.html"},
    {"britishIsEnglish", "", "en_GB.UTF-8", "eng_harrier.html"},
    {"japaneseWithoutItsFileIsEnglish", "", "ja_JP.UTF-8", "eng_harrier.html"},
    {"plainCLocaleIsEnglish", "", "C", "eng_harrier.html"},
    {"nothingSetIsEnglish", "", "", "eng_harrier.html"},
    {"lcAllWinsOverLang", "fr_FR.UTF-8", "de_DE.UTF-8", "fre_harrier.html"},
};

class HelpLauncherCase : public ::testing::TestWithParam<Case>
{
};

TEST_P(HelpLauncherCase, OpensTheChosenPageFromItsFolder)
{
    const Case& c = GetParam();
    QTemporaryDir root;
    // A folder whose name has blanks and a quote: it must reach the opener whole.
    const QString folder = QDir(root.path()).filePath("Kestrel's help pages");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* page : {"eng_harrier.html", "fre_harrier.html", "spa_harrier.html"}) {
        QFile file(QDir(folder).filePath(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::map<std::string, std::string> environment = {{"LC_ALL", c.lcAll}, {"LANG", c.lang}};
    FakeOpener opener;
    HelpLauncher launcher(opener, folder, [&](const char* name) {
        const auto it = environment.find(name);
        return it == environment.end() ? std::string() : it->second;
    });
    launcher.OnHelpButton();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QDir(folder).filePath(c.opened));
}

INSTANTIATE_TEST_SUITE_P(Help, HelpLauncherCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
