// One copy per session, with two real processes of the program (in demo mode, so nothing
// touches the network): a second start ends at once and brings the first forward; a socket
// left by a crashed copy does not block the next start.
#include <QDir>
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
    explicit Copy(const QString& runtimeDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", runtimeDir);
        environment.insert("QT_LOGGING_RULES", "harrier.instance.debug=true");
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(HARRIER_PATH, {"--demo"});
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
        while (!m_errors.contains(text)) {
            if (!m_process.waitForReadyRead(kWaitMs))
                return false;
            m_errors += QString::fromUtf8(m_process.readAll());
        }
        return true;
    }
    bool finishedWith(int code)
    {
        return m_process.waitForFinished(kWaitMs) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code;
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

    Copy second(runtime);
    EXPECT_TRUE(second.finishedWith(0));
    EXPECT_FALSE(second.errors().contains("listening on")) << "the second copy shows no window";
    EXPECT_TRUE(first.waitForError("coming forward")) << first.errors().toStdString();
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

} // namespace
