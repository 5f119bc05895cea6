// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where the program that this probe stands in for looks for its help pages: copied
// beside an installed `harrier`, it answers for that installation.
#include "platform/install_paths.h"
#include "ui/help_choice.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = HelpFolder(QString::fromLatin1(kEnglishHelpFile));
    std::printf("%s\n", qPrintable(folder));
    return 0;
}
