// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy per session, with two real processes of the program (in demo mode, so nothing
// touches the network): a second start ends at once and brings the first forward, also when
// both start at the same moment; a socket left by a crashed copy does not block the next start.
// And the start-up refusals: a code page that cannot be used, and no display to open a window on
// (where help and the version still work).
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 10000;

class Copy
{
public:
    explicit Copy(const QString& runtimeDir, const QStringList& arguments = {},
                  const QProcessEnvironment& extra = {}, const QStringList& unset = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", runtimeDir);
        environment.insert("QT_LOGGING_RULES", "harrier.instance.debug=true");
        environment.remove("HARRIER_CODEPAGE");
        for (const QString& variable : unset)
            environment.remove(variable);
        environment.insert(extra);
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(HARRIER_PATH, QStringList{"--demo"} + arguments);
    }
    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }

    // Waits until the program's diagnostics contain `text`.
    bool waitForError(const QString& text)
    {
        m_errors +=
            QString::fromUtf8(m_process.readAll()); // what came in while waiting for the end
        while (!m_errors.contains(text)) {
            if (!m_process.waitForReadyRead(kWaitMs))
                return false;
            m_errors += QString::fromUtf8(m_process.readAll());
        }
        return true;
    }
    bool finishedWith(int code)
    {
        return (m_process.state() == QProcess::NotRunning || m_process.waitForFinished(kWaitMs)) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code;
    }
    // Waits at most `ms` for the program to end; true once it has.
    bool ended(int ms)
    {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(ms);
    }
    QString errors()
    {
        m_errors += QString::fromUtf8(m_process.readAll());
        return m_errors;
    }

private:
    QProcess m_process;
    QString m_errors;
};

QString runtimeDirectory(const QTemporaryDir& dir)
{
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dir.path();
}

TEST(SingleInstance, SecondStartEndsAtOnceAndBringsTheFirstForward)
{
    QTemporaryDir dir;
    const QString runtime = runtimeDirectory(dir);
    Copy first(runtime);
    ASSERT_TRUE(first.waitForError("listening on")) << first.errors().toStdString();
    // Whatever folder it lies in, nobody else may ask the running copy anything.
    const QFileInfo socket(QDir(runtime).filePath("TovNASKestrelClass"));
    EXPECT_EQ(socket.permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);

    Copy second(runtime);
    EXPECT_TRUE(second.finishedWith(0));
    EXPECT_FALSE(second.errors().contains("listening on")) << "the second copy shows no window";
    EXPECT_TRUE(first.waitForError("coming forward")) << first.errors().toStdString();
    // Offscreen, as on a desktop that allows it, the window takes the focus.
    EXPECT_TRUE(first.waitForError("came forward")) << first.errors().toStdString();
}

// The copy of the two that ends first, or nothing when both still run after the wait.
Copy* firstToEnd(Copy& a, Copy& b)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWaitMs) {
        for (Copy* copy : {&a, &b}) {
            if (copy->ended(25))
                return copy;
        }
    }
    return nullptr;
}

TEST(SingleInstance, OfTwoStartedTogetherExactlyOneStays)
{
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        QTemporaryDir dir;
        const QString runtime = runtimeDirectory(dir);
        Copy a(runtime);
        Copy b(runtime);
        Copy* ended = firstToEnd(a, b);
        ASSERT_NE(ended, nullptr) << "round " << round << ": both copies run\n"
                                  << a.errors().toStdString() << b.errors().toStdString();
        Copy& stays = ended == &a ? b : a;
        EXPECT_TRUE(ended->finishedWith(0)) << "round " << round;
        EXPECT_FALSE(ended->errors().contains("listening on")) << "round " << round;
        ASSERT_TRUE(stays.waitForError("coming forward")) << "round " << round << "\n"
                                                          << stays.errors().toStdString();
        EXPECT_FALSE(stays.ended(0)) << "round " << round;
    }
}

TEST(SingleInstance, StaleSocketOfACrashedCopyDoesNotBlockTheStart)
{
    QTemporaryDir dir;
    const QString runtime = runtimeDirectory(dir);
    // A bound socket closed without removing its file: what a crash leaves behind.
    const QByteArray path = QDir(runtime).filePath("TovNASKestrelClass").toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));

    Copy copy(runtime);
    EXPECT_TRUE(copy.waitForError("listening on")) << copy.errors().toStdString();
}

struct CodePageStart
{
    const char* name;
    QStringList arguments;
    const char* environmentValue; // HARRIER_CODEPAGE, or nothing
    int exitCode;                 // -1: starts and keeps running
    const char* message;
};

const CodePageStart kCodePageStarts[] = {
    {"unknownOptionRefused",
     {"--codepage", "NOPE"},
     nullptr,
     2,
     "harrier: unknown code page \"NOPE\" for --codepage"},
    {"unknownOptionRefusedBeforeAGoodEnvironment",
     {"--codepage", "NOPE"},
     "CP1251",
     2,
     "unknown code page \"NOPE\" for --codepage"},
    {"unknownEnvironmentPassedOver",
     {},
     "NOPE",
     -1,
     "harrier: warning: unknown code page \"NOPE\" in HARRIER_CODEPAGE; using CP1252"},
};

TEST(CodePage, AStartWithAPageThatCannotBeUsed)
{
    for (const CodePageStart& c : kCodePageStarts) {
        QTemporaryDir dir;
        QProcessEnvironment extra;
        if (c.environmentValue)
            extra.insert("HARRIER_CODEPAGE", c.environmentValue);
        // English, so the page that stands in for a passed-over one is CP1252.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            extra.insert(variable, "en_US.UTF-8");
        Copy copy(runtimeDirectory(dir), c.arguments, extra);
        if (c.exitCode >= 0) {
            EXPECT_TRUE(copy.finishedWith(c.exitCode)) << c.name;
            EXPECT_FALSE(copy.errors().contains("listening on")) << c.name << ": no window";
            EXPECT_TRUE(copy.errors().contains(c.message)) << c.name << "\n"
                                                           << copy.errors().toStdString();
        } else {
            EXPECT_TRUE(copy.waitForError("listening on")) << c.name;
            EXPECT_TRUE(copy.errors().contains(c.message)) << c.name << "\n"
                                                           << copy.errors().toStdString();
        }
    }
}

// Over ssh or in a container Qt would abort and blame the installation; the program says what
// works there instead, before Qt is asked for a window. What opens no window works anywhere, and a
// platform the user names is Qt's to judge.
enum class Outcome { Refused, Starts, Answers };

struct DisplayStart
{
    const char* name;
    std::initializer_list<std::pair<const char*, const char*>> variables; // the rest unset
    std::initializer_list<const char*> arguments;                         // after --demo
    Outcome outcome;
    const char* says = ""; // with Outcome::Answers: part of what it prints
};

const DisplayStart kDisplayStarts[] = {
    {"noDisplayAtAll", {}, {}, Outcome::Refused},
    {"emptyDisplay", {{"DISPLAY", ""}}, {}, Outcome::Refused},
    {"emptyWaylandDisplay", {{"WAYLAND_DISPLAY", ""}}, {}, Outcome::Refused},
    {"emptyPlatform", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}}, {}, Outcome::Refused},
    {"offscreenNeedsNoDisplay", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, Outcome::Starts},
    {"platformOptionNeedsNoDisplay", {}, {"-platform", "offscreen"}, Outcome::Starts},
    {"platformOptionWithTwoDashes", {}, {"--platform", "offscreen"}, Outcome::Starts},
    {"versionNeedsNoDisplay", {}, {"--version"}, Outcome::Answers, "harrier " HARRIER_VERSION},
    {"helpNeedsNoDisplay", {}, {"--help"}, Outcome::Answers, "--demo-devices <count>"},
};

TEST(Display, AStartWithoutOne)
{
    const QString refusal = "harrier: needs a graphical session (X11 or Wayland); harrier-cli "
                            "works without one\n";
    for (const DisplayStart& c : kDisplayStarts) {
        QTemporaryDir dir;
        QProcessEnvironment extra;
        for (const auto& [name, value] : c.variables)
            extra.insert(name, value);
        QStringList arguments;
        for (const char* argument : c.arguments)
            arguments << argument;
        Copy copy(runtimeDirectory(dir), arguments, extra,
                  {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        switch (c.outcome) {
        case Outcome::Starts:
            EXPECT_TRUE(copy.waitForError("listening on")) << c.name;
            EXPECT_FALSE(copy.errors().contains("graphical session")) << c.name;
            break;
        case Outcome::Answers:
            EXPECT_TRUE(copy.finishedWith(0)) << c.name << "\n" << copy.errors().toStdString();
            EXPECT_TRUE(copy.errors().contains(c.says)) << c.name << "\n"
                                                        << copy.errors().toStdString();
            EXPECT_FALSE(copy.errors().contains("graphical session")) << c.name;
            break;
        case Outcome::Refused:
            EXPECT_TRUE(copy.finishedWith(2)) << c.name << "\n" << copy.errors().toStdString();
            EXPECT_EQ(copy.errors(), refusal) << c.name;
            break;
        }
    }
}

} // namespace
