// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli: the wizard's discovery, details and settings from the command line, for
// scripts and for computers without a desktop.
#include "cli/apply_document.h"
#include "cli/apply_run.h"
#include "cli/cli_output.h"
#include "cli/cli_request.h"
#include "cli/cli_session.h"
#include "cli/cli_usage.h"
#include "cli/exit_status.h"
#include "cli/secret_file.h"
#include "cli/settings_edit.h"
#include "cli/settings_table.h"
#include "cli/signal_watch.h"
#include "cli/watch_run.h"
#include "platform/language.h"
#include "platform/wire_code_page.h"
#include "transport/device_socket.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Read only when no password file is named, and only after the parse has succeeded.
const char* const kPasswordVariable = "HARRIER_PASSWORD";
const char* const kRequestWaitVariable = "HARRIER_CLI_TEST_REQUEST_WAIT_MS";
const char* const kWriteWaitVariable = "HARRIER_CLI_TEST_WRITE_WAIT_MS";

// Writes the message and a pointer to --help on standard error and returns status 2, so a caller
// can end with `return usageError(...)`.
int usageError(const QString& message)
{
    std::fprintf(stderr, "harrier-cli: %s\nTry 'harrier-cli --help'.\n",
                 message.toUtf8().constData());
    return cli::kUsage;
}

// A wait from the environment for the tests, in milliseconds; `fallback` when unset or unusable.
Duration waitFromEnvironment(const char* variable, Duration fallback)
{
    // Falls back when ok is false (unset or not a number) and also for zero or a negative number.
    // For example "0" gives `fallback`, and "250" gives Duration(250).
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    return ok && value > 0 ? Duration(value) : fallback;
}

// The controlling terminal, where the restart question is asked even when standard input and
// output are redirected.
class Terminal
{
public:
    // Null when the process has no controlling terminal, for example under a service manager;
    // isOpen reports it.
    Terminal() : m_file(std::fopen("/dev/tty", "r+")) {}
    ~Terminal()
    {
        if (m_file)
            std::fclose(m_file);
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    bool isOpen() const { return m_file != nullptr; }

    // Call only when isOpen(). Only an answer starting with y or Y is yes; end of input, an empty
    // line or any other word is no, which matches the [y/N] default.
    bool askYes(const char* question)
    {
        std::fprintf(m_file, "%s [y/N] ", question);
        std::fflush(m_file);
        char answer[64] = {};
        if (!std::fgets(answer, sizeof answer, m_file))
            return false;
        return answer[0] == 'y' || answer[0] == 'Y';
    }

private:
    std::FILE* m_file;
};

// Reads the file an option names into `secret`; false with why in `why`.
bool readSecret(const QString& option, const QString& path, std::string& secret, QString& why)
{
    // The error from ReadSecretFile comes back prefixed with the option name the caller passed, as
    // "option: error".
    QString error;
    const auto read = ReadSecretFile(path, stdin, error);
    if (!read) {
        why = QStringLiteral("%1: %2").arg(option, error);
        return false;
    }
    secret = *read;
    return true;
}

// Reads the password files `request` names into `secrets`, each named in messages as `named`
// says; false with why in `why`.
bool readPasswordFiles(const CliRequest& request, CliSecrets& secrets,
                       const std::function<QString(SettingId)>& named, QString& why)
{
    // adminPassword is written only when a file is named; otherwise the caller's value, such as
    // the one from the environment, stays.
    if (!request.passwordFile.isEmpty() &&
        !readSecret(named(SettingId::PasswordFile), request.passwordFile, secrets.adminPassword,
                    why))
        return false;
    // The members are references, so each read goes straight into `secrets`. The first file that
    // fails stops the loop, and the files read before it stay filled in.
    const struct
    {
        SettingId id;
        const QString& path;
        std::optional<std::string>& secret;
    } optional[] = {
        {SettingId::PppoePasswordFile, request.pppoePasswordFile, secrets.pppoePassword},
        {SettingId::PptpPasswordFile, request.pptpPasswordFile, secrets.pptpPassword}};
    for (const auto& file : optional) {
        if (file.path.isEmpty())
            continue;
        std::string secret;
        if (!readSecret(named(file.id), file.path, secret, why))
            return false;
        file.secret = secret;
    }
    return true;
}

// The administrator's password when no option names a file: HARRIER_PASSWORD, else the
// credential systemd hands a service (LoadCredential=), so that none sits in a unit file.
std::string passwordFromEnvironment()
{
    // The variable wins even when set to an empty string. A missing or unreadable credential file
    // gives an empty password, not an error.
    if (qEnvironmentVariableIsSet(kPasswordVariable))
        return qgetenv(kPasswordVariable).toStdString();
    const QString credentials = qEnvironmentVariable("CREDENTIALS_DIRECTORY");
    if (credentials.isEmpty())
        return {};
    QString ignored;
    return ReadSecretFile(credentials + QStringLiteral("/harrier-password"), stdin, ignored)
        .value_or(std::string());
}

// Reads the document and every secret it or the options name, before anything is sent.
// Returns an empty text, or why not.
QString readApply(const CliRequest& request, const WireCodePage& page,
                  std::vector<ApplyEntry>& entries, std::vector<CliSecrets>& secrets)
{
    QFile file;
    // "-" names standard input. The folder handed to ReadApplyDocument is then the current
    // directory; otherwise it is the document's own folder.
    const bool fromInput = request.document == QLatin1String("-");
    // The comma operator sets the file name first and then opens the file, so both branches end in
    // one open check.
    if (fromInput ? !file.open(stdin, QIODevice::ReadOnly)
                  : (file.setFileName(request.document), !file.open(QIODevice::ReadOnly)))
        return QStringLiteral("%1: %2").arg(request.document, file.errorString());
    const QString folder =
        fromInput ? QStringLiteral(".") : QFileInfo(request.document).absolutePath();
    ApplyDocument document = ReadApplyDocument(file.readAll().toStdString(), folder, page);
    if (!document.error.isEmpty())
        return QStringLiteral("%1: %2").arg(request.document, document.error);
    entries = std::move(document.entries);

    std::string common;
    QString why;
    // The option's password is read once and is shared by every entry. If both the document and
    // the password file are "-", the call is refused, because standard input can be read only
    // once.
    if (!request.passwordFile.isEmpty()) {
        const QString option = FlagOf(SettingId::PasswordFile);
        if (fromInput && request.passwordFile == QLatin1String("-"))
            return option + QStringLiteral(": the document already reads standard input");
        if (!readSecret(option, request.passwordFile, common, why))
            return why;
    } else {
        common = passwordFromEnvironment();
    }
    // Each entry starts from the common password, and its own password files may replace it.
    // Messages name the document, the entry's MAC and the key. `secrets` ends with one element per
    // entry, in the same order as `entries`.
    for (const ApplyEntry& entry : entries) {
        CliSecrets entrySecrets;
        entrySecrets.adminPassword = common;
        const QString where =
            QStringLiteral("%1: entry %2: ").arg(request.document, MacText(entry.mac));
        if (!readPasswordFiles(
                entry.settings, entrySecrets, [&where](SettingId id) { return where + KeyOf(id); },
                why))
            return why;
        secrets.push_back(std::move(entrySecrets));
    }
    return {};
}

// The same, telling why on standard error: 0, or the exit code.
int prepareApply(const CliRequest& request, const WireCodePage& page,
                 std::vector<ApplyEntry>& entries, std::vector<CliSecrets>& secrets)
{
    // Returns 0 on success, so callers can write `if (const int code = prepareApply(...)) return
    // code;`.
    const QString why = readApply(request, page, entries, secrets);
    return why.isEmpty() ? 0 : usageError(why);
}

// The entries that may need the restart question and leave it to --restart ask.
std::vector<const ApplyEntry*> entriesToAsk(const CliRequest& request,
                                            const std::vector<ApplyEntry>& entries)
{
    // Empty under --check or when --restart is not ask. An entry is left out if it gives its own
    // restart or if MayNeedRestart says it cannot need one. The pointers point into `entries` and
    // stay valid only while that vector is unchanged.
    std::vector<const ApplyEntry*> asked;
    if (request.check || request.restart != RestartChoice::Ask)
        return asked;
    for (const ApplyEntry& entry : entries)
        if (!entry.restartGiven && MayNeedRestart(entry.settings))
            asked.push_back(&entry);
    return asked;
}

// Once, before anything is sent: no session waits on the terminal while others are in flight.
RestartChoice askApplyRestart(Terminal& terminal, const std::vector<const ApplyEntry*>& asked)
{
    // One question lists every asked entry's MAC. The single answer becomes the whole run's
    // restart choice.
    QString question = QStringLiteral("A change in the document takes effect only after a "
                                      "restart of the server:\n");
    for (const ApplyEntry* entry : asked)
        question += QStringLiteral("  %1\n").arg(MacText(entry->mac));
    question += QStringLiteral("Restart each of them that is changed?");
    return terminal.askYes(question.toUtf8().constData()) ? RestartChoice::Yes : RestartChoice::No;
}

// harrier-cli watch: runs until SIGTERM.
int watch(const CliRequest& request, const WireCodePage& page, const ExchangeTimes& times)
{
    std::vector<ApplyEntry> entries;
    std::vector<CliSecrets> secrets;
    if (const int code = prepareApply(request, page, entries, secrets))
        return code;
    // watch has nobody to ask, so an entry that would need the question is refused before any
    // socket is opened.
    if (!entriesToAsk(request, entries).empty())
        return usageError(QStringLiteral("--restart: watch never asks; give --restart yes or "
                                         "--restart no, or restart: in each entry"));
    CDeviceSocket socket;
    // The callback rereads the document and secrets with the same rules as at startup. A reread
    // that would need the restart question gets a reason back, not a prompt.
    WatchRun run(socket, request, std::move(entries), std::move(secrets), page, times,
                 [&request, &page](std::vector<ApplyEntry>& read, std::vector<CliSecrets>& keys) {
                     QString why = readApply(request, page, read, keys);
                     if (why.isEmpty() && !entriesToAsk(request, read).empty())
                         why = QStringLiteral("an entry may need a restart and says nothing "
                                              "about it, nor does --restart");
                     return why;
                 });
    // Both signal callbacks reach the run. watchSignals is a local, so it lives until exec
    // returns.
    const SignalWatch watchSignals([&run] { run.reload(); }, [&run] { run.terminate(); });
    // Deferred to the event loop, because start may end the run through QCoreApplication::exit,
    // which needs the loop to be running.
    QTimer::singleShot(0, &run, [&run] { run.start(); });
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("harrier-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HARRIER_VERSION));

    // mid(1) drops the program's own name.
    const CliParse parse = ParseCliArguments(QCoreApplication::arguments().mid(1));
    const CliRequest& request = parse.request;
    // --help and --version are answered before the parse error is checked, so they win even beside
    // a bad option.
    if (request.help) {
        std::fputs(CliUsage().toUtf8().constData(), stdout);
        return cli::kDone;
    }
    if (request.version) {
        std::printf("harrier-cli %s\n", HARRIER_VERSION);
        return cli::kDone;
    }
    if (!parse.error.isEmpty())
        return usageError(parse.error);
    // Standard error carries the program's own messages only; --verbose shows the exchange.
    QLoggingCategory::setFilterRules(QStringLiteral("harrier.*=false"));

    // The code page comes from the option, then the environment variable, then the chosen
    // language's default. An unknown option value or no page at all is a usage error; any other
    // message is only a warning.
    const Language language = ChooseLanguage(LocaleSettingsFromEnvironment());
    const WireCodePageChoice wire = ResolveWireCodePage(
        request.codePage.toStdString(), qEnvironmentVariable(kCodePageVariable).toStdString(),
        InfoOf(language).codePage);
    if (wire.optionUnknown || !wire.page)
        return usageError(
            QStringLiteral("--codepage: %1").arg(QString::fromStdString(wire.message)));
    if (!wire.message.empty())
        std::fprintf(stderr, "harrier-cli: warning: %s\n", wire.message.c_str());

    // `usual` supplies the normal waits. The test variables can replace either one before ScaledTo
    // builds the times.
    const ExchangeTimes usual;
    const ExchangeTimes times =
        ExchangeTimes::ScaledTo(waitFromEnvironment(kRequestWaitVariable, usual.requestWait),
                                waitFromEnvironment(kWriteWaitVariable, usual.writeWait));

    if (request.command == CliCommand::Apply) {
        std::vector<ApplyEntry> entries;
        std::vector<CliSecrets> entrySecrets;
        if (const int code = prepareApply(request, *wire.page, entries, entrySecrets))
            return code;
        // The request is copied so that the terminal's answer can set its restart choice while the
        // parsed request stays as it was.
        CliRequest runRequest = request;
        const std::vector<const ApplyEntry*> asked = entriesToAsk(request, entries);
        if (!asked.empty()) {
            // The terminal is opened only when some entry has to be asked.
            Terminal terminal;
            if (!terminal.isOpen())
                return usageError(QStringLiteral("--restart: ask needs a terminal; give --restart "
                                                 "yes or --restart no, or restart: in each entry"));
            runRequest.restart = askApplyRestart(terminal, asked);
        }
        CDeviceSocket socket;
        // `entries` and `entrySecrets` match index by index, as readApply builds them.
        ApplyRun run(socket, runRequest, entries, entrySecrets, *wire.page, times);
        QTimer::singleShot(0, &run, [&run] { run.start(); });
        return QCoreApplication::exec();
    }

    if (request.command == CliCommand::Watch)
        return watch(request, *wire.page, times);

    // The environment password is used only when no file is named; otherwise readPasswordFiles
    // fills it from the file.
    CliSecrets secrets;
    if (request.passwordFile.isEmpty())
        secrets.adminPassword = passwordFromEnvironment();
    if (QString why; !readPasswordFiles(
            request, secrets, [](SettingId id) { return FlagOf(id); }, why))
        return usageError(why);

    // Asked before anything is sent: a script without a terminal must say what it wants.
    Terminal terminal;
    // A set command that may need the question fails before sending when there is no terminal. The
    // open terminal lives on for the session's later question.
    if (request.command == CliCommand::Set && request.restart == RestartChoice::Ask &&
        MayNeedRestart(request) && !terminal.isOpen())
        return usageError(
            QStringLiteral("--restart: ask needs a terminal; give --restart yes or --restart no"));

    CDeviceSocket socket;
    // The callback borrows `terminal`, which is declared before `session` and so outlives it.
    CliSession session(socket, request, secrets, *wire.page, times,
                       [&terminal] { return terminal.askYes("Restart the server now?"); });
    // Deferred like the other runs, so the exit code reaches exec.
    QTimer::singleShot(0, &session, [&session] { session.start(); });
    return QCoreApplication::exec();
}
