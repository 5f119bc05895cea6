// Start-up of the wizard. The main window is still being built; until then this shows a
// placeholder so the run command has something to start.
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("harrier"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestrel"));
    QApplication::setApplicationVersion(QStringLiteral(HARRIER_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Finds and sets up the storage servers and gateways on the local network segment."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Show a simulated network segment."));
    parser.addOption(demo);
    parser.process(app);

    QLabel placeholder(QStringLiteral("Kestrel %1\n\nThe main window is not built yet.").arg(HARRIER_VERSION));
    placeholder.setMargin(24);
    placeholder.show();
    return app.exec();
}
