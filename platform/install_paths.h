// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program finds the files it reads at run time: beside the executable in a build
// tree, under <prefix>/share/harrier when installed, whatever the prefix.
#pragma once

#include <QString>

// The help pages of an installation, relative to the folder of its executable.
constexpr const char* kInstalledHelpFolder = "../share/harrier/help";

// The folder of the help pages for a program in `programFolder`: that folder itself when
// `pageName` lies in it (a build tree, or pages put beside the program by hand), else the
// installation's share/harrier/help, even when that is missing too.
QString HelpFolderFor(const QString& programFolder, const QString& pageName);

// The same for the running program.
QString HelpFolder(const QString& pageName);
