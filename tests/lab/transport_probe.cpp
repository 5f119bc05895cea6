// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the wizard's transport inside a lab host and reports what it hands on, so a test can
// watch the real socket from outside. Lines on stdout:
//   {"own":["10.70.0.10",...]}       the own-address list taken at start
//   ready                            the port is bound
//   {"sent":52}                      what SendBroadcast returned for --send
//   {"batch":1,"source":"0a46000b","length":16,"hex":"<length bytes>","tailZero":true}
//                                    per datagram, with the number of the batch it came in
//   {"open":false}                   the port could not be used (exit status 1)
// Ends after --count datagrams or --timeout-ms, whichever comes first. With --hold it reads
// nothing until a line arrives on standard input, so that datagrams sent meanwhile queue up.
#include "inside_lab.h"
#include "protocol/received_datagram.h"
#include "protocol/value_codec.h"
#include "transport/device_socket.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <arpa/inet.h>
#include <cstdio>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMaxTimeoutMs = 600000;

std::string hexOf(const std::uint8_t* bytes, int length)
{
    return QByteArray(reinterpret_cast<const char*>(bytes), length).toHex().toStdString();
}

void printLine(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Stands in for the main window: takes each batch handed on and reports its datagrams.
class Reporter
{
public:
    explicit Reporter(int count) : m_left(count) {}

    void receive(const ReceivedBatch& batch)
    {
        ++m_batches;
        ReceivedDatagram record;
        for (std::size_t i = 0; i < batch.size() && m_left > 0; ++i) {
            batch.copyTo(i, record);
            report(record);
            if (--m_left == 0)
                QCoreApplication::quit();
        }
    }

private:
    void report(const ReceivedDatagram& record) const
    {
        bool tailZero = true;
        for (int i = record.length; i < kMaxDatagram; ++i)
            tailZero = tailZero && record.data[i] == 0;
        char source[9];
        std::snprintf(source, sizeof source, "%08x", record.source);
        printLine("{\"batch\":" + std::to_string(m_batches) + ",\"source\":\"" + source +
                  "\",\"length\":" + std::to_string(record.length) + ",\"hex\":\"" +
                  hexOf(record.data, record.length) +
                  "\",\"tailZero\":" + (tailZero ? "true" : "false") + "}");
    }

    int m_left;
    int m_batches = 0;
};

// Waits, at most `timeoutMs`, for a line on standard input.
bool awaitInput(int timeoutMs)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, timeoutMs) <= 0)
        return false;
    char line[64];
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (!RequireLabNamespace("transport_probe"))
        return 4;
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption sendOption("send", "Broadcast these bytes once bound.", "hex");
    const QCommandLineOption countOption("count", "Datagrams to report before ending.", "n", "1");
    const QCommandLineOption timeoutOption("timeout-ms", "Longest run.", "ms", "5000");
    const QCommandLineOption holdOption("hold", "Read nothing before a line on standard input.");
    parser.addOptions({sendOption, countOption, timeoutOption, holdOption});
    parser.process(app);
    const int count = parser.value(countOption).toInt();
    const int timeoutMs = parser.value(timeoutOption).toInt();
    if (count < 1 || timeoutMs < 1 || timeoutMs > kMaxTimeoutMs) {
        std::fprintf(stderr, "transport_probe: bad --count or --timeout-ms\n");
        return 1;
    }

    Reporter reporter(count);
    CDeviceSocket socket;
    QObject::connect(&socket, &DeviceTransport::received,
                     [&reporter](const ReceivedBatch& batch) { reporter.receive(batch); });
    const bool open = socket.Open();
    std::string own;
    for (std::uint32_t address : socket.localAddresses())
        own += std::string(own.empty() ? "" : ",") + '"' + FormatIPv4(ntohl(address)) + '"';
    printLine("{\"own\":[" + own + "]}");
    if (!open) {
        printLine("{\"open\":false}");
        return 1;
    }
    printLine("ready");

    if (parser.isSet(sendOption)) {
        const QByteArray bytes = QByteArray::fromHex(parser.value(sendOption).toLatin1());
        const int sent = socket.SendBroadcast(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                              static_cast<int>(bytes.size()));
        printLine("{\"sent\":" + std::to_string(sent) + "}");
    }
    if (parser.isSet(holdOption) && !awaitInput(timeoutMs)) {
        std::fprintf(stderr, "transport_probe: no line on standard input\n");
        return 1;
    }
    QTimer::singleShot(timeoutMs, &app, &QCoreApplication::quit);
    return app.exec();
}
