// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: one copy per session, the user's language and wire code page, the transport (the
// real socket, or the simulated segment of --demo), and the main window run modally.
#include "demo_segment.h"
#include "platform/bring_forward.h"
#include "platform/language.h"
#include "platform/single_instance.h"
#include "platform/url_opener.h"
#include "platform/user_locale.h"
#include "platform/wire_code_page.h"
#include "transport/device_socket.h"
#include "ui/main_dlg.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The demo runs its servers in this process; a few thousand show a full list.
constexpr int kMaxDemoDevices = 4000;

// Names the per-user socket through which a second start finds the first.
const QString kWindowClass = QStringLiteral("TovNASKestrelClass");

// Without a display Qt aborts and blames the installation; over ssh or in a container the user
// needs to hear what works there instead. A platform named in QT_QPA_PLATFORM is Qt's to judge.
bool displayExpected()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt's own -platform NAME (or --platform NAME), which QGuiApplication reads from the command
// line: like QT_QPA_PLATFORM, the platform is Qt's to judge.
bool platformNamed(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("harrier"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HARRIER_VERSION));
}

// The command line, the same with a window or without one.
struct Options
{
    const QCommandLineOption demo{
        QStringLiteral("demo"),
        QStringLiteral("Show simulated servers instead of the network: three storage servers and "
                       "two gateways, whose administrator is \"Administrator\" with the password "
                       "\"kestrel\". Nothing is sent to the network.")};
    const QCommandLineOption demoDevices{
        QStringLiteral("demo-devices"),
        QStringLiteral("With --demo, simulate <count> mixed devices instead (1 to %1).")
            .arg(kMaxDemoDevices),
        QStringLiteral("count")};
    const QCommandLineOption codePage{
        QStringLiteral("codepage"),
        QStringLiteral("Code page of the texts on the wire, such as 1252, CP932 or UTF-8, for "
                       "servers set up from systems in another language. Default: the Windows "
                       "code page of the interface language; the environment variable %1 "
                       "chooses one too.")
            .arg(QLatin1String(kCodePageVariable)),
        QStringLiteral("name")};

    explicit Options(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(QStringLiteral(
            "Kestrel finds the network storage servers and gateways on the local network segment "
            "(UDP port 8097) and sets them up."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({demo, demoDevices, codePage});
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (!displayExpected() && !platformNamed(argc, argv)) {
        // Help, the version and a usage error end before any window would open.
        QCoreApplication core(argc, argv);
        nameApplication();
        QCommandLineParser parser;
        const Options options(parser);
        parser.process(core);
        fputs(
            "harrier: needs a graphical session (X11 or Wayland); harrier-cli works without one\n",
            stderr);
        return 2;
    }
    QApplication app(argc, argv);
    nameApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrel"));
    QApplication::setDesktopFileName(QStringLiteral("org.kestrel.harrier"));

    QCommandLineParser parser;
    const Options options(parser);
    parser.process(app);

    // A code page that cannot be used is told before anything else happens, like a bad option.
    const Language language = ChooseLanguage(LocaleSettingsFromEnvironment());
    const WireCodePageChoice wire = ResolveWireCodePage(
        parser.value(options.codePage).toStdString(),
        qEnvironmentVariable(kCodePageVariable).toStdString(), InfoOf(language).codePage);
    if (wire.optionUnknown) {
        fprintf(stderr, "harrier: %s\n", wire.message.c_str());
        return 2;
    }
    if (!wire.page) {
        fprintf(stderr, "harrier: %s\n", wire.message.c_str());
        return 1;
    }
    if (!wire.message.empty())
        fprintf(stderr, "harrier: warning: %s\n", wire.message.c_str());

    SingleInstance instance(kWindowClass);
    if (!instance.acquire())
        return 0;
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, BringForward);

    UserLocale locale(language, *wire.page);

    std::unique_ptr<DeviceTransport> transport;
    if (parser.isSet(options.demo)) {
        bool valid = true;
        const int count =
            parser.isSet(options.demoDevices) ? parser.value(options.demoDevices).toInt(&valid) : 0;
        if (!valid || count < 0 || count > kMaxDemoDevices) {
            fprintf(stderr, "harrier: --demo-devices takes a number from 1 to %d\n",
                    kMaxDemoDevices);
            return 2;
        }
        transport = std::make_unique<DemoSegment>(count > 0 ? DemoSegment::MixedDevices(count)
                                                            : DemoSegment::DefaultDevices());
    } else {
        transport = std::make_unique<CDeviceSocket>();
    }

    DesktopUrlOpener opener;
    CMainDlg mainWindow(*transport, opener);
    mainWindow.DoModal();
    return 0;
}
