// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-sim: simulated storage servers and gateways on a UDP port, for tests and demos on a
// private lab segment.
#include "datagram_log.h"
#include "device_file.h"
#include "device_generator.h"
#include "protocol/value_codec.h"
#include "sim_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QTimer>

#include <arpa/inet.h>
#include <cstdio>

namespace {

// Shown by --help through setApplicationDescription. It lists the device-file keys and log fields,
// so it is the text to change when those change.
const char* const kDescription = R"(Simulated storage servers and gateways for the Kestrel wizard.

The devices answer the wizard's UDP requests on port 8097 as the real servers do: discovery
(every device answers with its name, then its workgroup), login (status 0 when the name and
password match the 16-byte fields, else 1), get-configuration, set-configuration (applied, status
0; restart byte 1 makes the device silent for its restart time), get-info (details), logout (no
reply unless the device's "answerLogout" is true). Replies carry the device's hardware address
and the request's sequence number plus 1 modulo 10000. A device's written IP settings show in its
replies while it is on a fixed address; on DHCP (a gateway's WAN side also on PPPoE or PPTP) it
reports its lease instead and keeps the written ones. It answers from its segment address.

Each device answers from its own address, which must be an address of this host: add the
addresses to the interface of the lab segment first (ip address add ADDRESS/16 dev IF).
harrier-sim sends nothing unprompted and sends only to the requester, or to 255.255.255.255 with
--reply-to broadcast. Run it only inside a private lab network namespace.

Devices come from a device file (--file, see sim/devices.example.json) or are made up
(--devices N). Device file: {"adminPassword": ..., "adminName": ..., "restartSeconds": ...,
"devices": [ {...}, ... ]}, each device with the keys
  kind ("storage" | "gateway"), address, mac ("02-4B-53-00-00-01"), name, workgroup,
  firmware (two version bytes in hex, "1205" shows as 1.25), adminName, adminPassword,
  dateTime ("2024-05-01T12:34:56"; the clock runs from there; default: this host's time),
  clockOffsetSeconds (the clock this far ahead of this host's, -90 for 90 s behind; over
    dateTime, which a state file shows beside it),
  ipMode (storage: "dhcp" | "fixed"; gateway WAN: "dhcp" | "static" | "pppoe" | "pptp" | a byte),
  ip, netmask, gateway (as written), leaseIp, leaseNetmask, leaseGateway (what the DHCP server or
    the provider gave, reported instead while not on a fixed address; default: address, netmask,
    gateway), restartSeconds, answerLogout (true | false),
  gateways also: model, pppoeUser, pppoePassword, pptpServer, pptpUser, pptpPassword, lanIp,
  lanNetmask, lanGateway, lanMac, lanIpMode, dhcpServer (true | false), dhcpStart, dhcpEnd,
  faults: {refuseLogin: true, setStatus: 1 | 2, ignoreTypes: [5, ...], delayMs: N,
    duplicate: true, wrongSequence: true, replyMac: "02-..", malformed: "cutEntry" | "zeroTag" |
    "oversizedName", lossPercent: 0-100, duplicatePercent: 0-100, delayRangeMs: [MIN, MAX],
    missRequests: [{type: 4, count: N}, ...], missReplies: [{type: 4, count: N}, ...]}.
Unknown keys are refused. The state file (--state-file) uses the same form.

A missed request (missRequests: the first N of a message type to reach the device) is lost on
its way: the device never hears it, changes nothing and answers nothing. A missed reply
(missReplies: the replies to the first N of a type) is lost after the request took effect. An
ignored type
(ignoreTypes) is never answered; a lost reply (lossPercent) belongs to a request that did take
effect.

Random faults (--loss, --duplicate, --delay-ms, or a device's lossPercent, duplicatePercent,
delayRangeMs) are drawn for each reply from the device's own generator, seeded by --seed and
the device's place in the segment: the same seed and the same requests give the same run. A
lost reply is one the device worked out, and acted on, but did not send.

Log: one JSON line per event (the "ready" line, once the port is open, also goes to stdout):
{"event":"ready"|"request"|"reply"|"lost", "time", "from", "to", "mac", "marker", "sequence",
"type", "typeName", "status", "length", "entries": [{"tag", "name", "length", "value" |
"hex"}], ...}; passwords show as "***". A request line tells how many replies went out (and
how many were lost); a reply or lost line names the device; a duplicated reply's lines carry
"copy": 1 and 2. The ready line carries the seed.)";

// "MIN-MAX" in whole milliseconds, MIN not above MAX.
bool parseDelayRange(const QString& text, RandomFaults& random)
{
    // Splitting on every dash means "50-200" gives two parts, "50" gives one, and a negative such
    // as "-5-10" gives three, so all but the first are refused.
    const QStringList parts = text.split(QLatin1Char('-'));
    bool minOk = false;
    bool maxOk = false;
    if (parts.size() != 2)
        return false;
    const int lowest = parts[0].toInt(&minOk);
    const int highest = parts[1].toInt(&maxOk);
    // "200-50" fails because MIN is above MAX, and "0-601000" fails the upper bound; the default
    // "0-0" passes and means no delay.
    if (!minOk || !maxOk || lowest < 0 || lowest > highest || highest > kMaxDelayMilliseconds)
        return false;
    // The range is written only once both ends have passed, so a refused text leaves the earlier
    // values in place.
    random.delayMinMilliseconds = lowest;
    random.delayMaxMilliseconds = highest;
    return true;
}

bool parsePercent(const QString& text, int& percent)
{
    bool ok = false;
    // The parsed value is stored even when it is out of range; the caller stops on the false
    // result.
    percent = text.toInt(&ok);
    return ok && percent >= 0 && percent <= 100;
}

bool parseAddress(const QString& text, std::uint32_t& address)
{
    // Same parsing as ParseIPv4Text, but with a bool result for the command-line checks below.
    in_addr parsed{};
    if (inet_pton(AF_INET, text.toLatin1().constData(), &parsed) != 1)
        return false;
    address = ntohl(parsed.s_addr);
    return true;
}

// Returning 1 lets main end with `return fail(...)`, giving the process exit status 1.
int fail(const QString& message)
{
    std::fprintf(stderr, "harrier-sim: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object must exist before the parser processes it and before any timer or
    // socket is made.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("harrier-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HARRIER_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption fileOption(
        QStringLiteral("file"), QStringLiteral("Reads the devices from a JSON device file."),
        QStringLiteral("path"));
    const QCommandLineOption devicesOption(
        QStringLiteral("devices"),
        QStringLiteral("Makes up <count> devices, every third a gateway, on consecutive addresses "
                       "from --first-address (at most %1).")
            .arg(kMaxGeneratedDevices),
        QStringLiteral("count"));
    const QCommandLineOption firstOption(
        QStringLiteral("first-address"),
        QStringLiteral(
            "The first made-up device's address (default 10.70.1.1, the first extra address of "
            "a lab segment)."),
        QStringLiteral("address"), QStringLiteral("10.70.1.1"));
    const QCommandLineOption netmaskOption(
        QStringLiteral("netmask"),
        QStringLiteral("The made-up devices' subnet mask; its subnet and broadcast addresses are "
                       "passed over (default 255.255.0.0)."),
        QStringLiteral("mask"), QStringLiteral("255.255.0.0"));
    const QCommandLineOption passwordOption(
        QStringLiteral("admin-password"),
        QStringLiteral("Administrator password of every device whose entry (or file) names none. "
                       "Default: kestrel. The administrator name is \"Administrator\" unless the "
                       "file says otherwise."),
        QStringLiteral("password"), QStringLiteral("kestrel"));
    const QCommandLineOption restartOption(
        QStringLiteral("restart-seconds"),
        QStringLiteral("How long a device stays silent after a write with restart 1, unless its "
                       "entry says (default 20)."),
        QStringLiteral("seconds"), QStringLiteral("20"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("The UDP port to answer on (default 8097)."),
                                        QStringLiteral("port"), QStringLiteral("8097"));
    const QCommandLineOption replyOption(
        QStringLiteral("reply-to"),
        QStringLiteral(
            "Where replies go: \"requester\" (the request's source address and port) "
            "(the default) or \"broadcast\" (255.255.255.255, the request's source port)."),
        QStringLiteral("where"), QStringLiteral("requester"));
    const QCommandLineOption logOption(
        QStringLiteral("log"),
        QStringLiteral("Appends the JSON lines to <path>; - is stdout (the default)."),
        QStringLiteral("path"), QStringLiteral("-"));
    const QCommandLineOption stateOption(
        QStringLiteral("state-file"),
        QStringLiteral("Writes every device's state, in the device file's form, at start and after "
                       "every accepted write."),
        QStringLiteral("path"));
    const QCommandLineOption runOption(
        QStringLiteral("run-seconds"),
        QStringLiteral("Ends after <seconds>; 0 (the default) runs until stopped."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption listOption(
        QStringLiteral("list-addresses"),
        QStringLiteral("Prints the devices' addresses, one a line, and ends: input for "
                       "`ip address add`."));
    const QCommandLineOption lossOption(
        QStringLiteral("loss"),
        QStringLiteral("Every device loses this share of its replies at random, unless its entry "
                       "says (0 to 100, default 0). The request still takes effect."),
        QStringLiteral("percent"), QStringLiteral("0"));
    const QCommandLineOption duplicateOption(
        QStringLiteral("duplicate"),
        QStringLiteral("Every device sends this share of its replies twice, at random, unless its "
                       "entry says (0 to 100, default 0)."),
        QStringLiteral("percent"), QStringLiteral("0"));
    const QCommandLineOption delayOption(
        QStringLiteral("delay-ms"),
        QStringLiteral("Every device holds each reply back for a time drawn from MIN to MAX "
                       "milliseconds, such as 50-200, unless its entry says; replies then "
                       "overtake each other (default 0-0)."),
        QStringLiteral("min-max"), QStringLiteral("0-0"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Seeds the random faults; the same seed replays the same run (default 0)."),
        QStringLiteral("number"), QStringLiteral("0"));
    parser.addOptions({fileOption, devicesOption, firstOption, netmaskOption, passwordOption,
                       restartOption, portOption, replyOption, logOption, stateOption, runOption,
                       listOption, lossOption, duplicateOption, delayOption, seedOption});
    // process() handles --help and --version itself and ends the program on an unknown option, so
    // the code below sees only known options.
    parser.process(app);

    // These defaults come from the command line; a device file's top level or a single device
    // entry can override them.
    DeviceDefaults defaults;
    defaults.adminPassword = parser.value(passwordOption).toStdString();
    bool ok = false;
    defaults.restartSeconds = parser.value(restartOption).toInt(&ok);
    if (!ok || defaults.restartSeconds < 0)
        return fail(QStringLiteral("--restart-seconds takes a whole number of seconds"));
    // The range check makes the later cast to 16 bits exact.
    const int port = parser.value(portOption).toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return fail(QStringLiteral("--port takes a port number"));
    const int runSeconds = parser.value(runOption).toInt(&ok);
    if (!ok || runSeconds < 0)
        return fail(QStringLiteral("--run-seconds takes a whole number of seconds"));
    // The percentages and delay range go straight into the defaults' random faults, which every
    // device gets unless its "faults" names its own.
    if (!parsePercent(parser.value(lossOption), defaults.random.lossPercent))
        return fail(QStringLiteral("--loss takes a percentage from 0 to 100"));
    if (!parsePercent(parser.value(duplicateOption), defaults.random.duplicatePercent))
        return fail(QStringLiteral("--duplicate takes a percentage from 0 to 100"));
    if (!parseDelayRange(parser.value(delayOption), defaults.random))
        return fail(QStringLiteral("--delay-ms takes MIN-MAX, whole milliseconds from 0 to %1 "
                                   "with MIN not above MAX, such as 50-200")
                        .arg(kMaxDelayMilliseconds));
    // toUInt refuses negatives and anything above 4294967295, so every accepted seed fits in 32
    // bits.
    const std::uint32_t seed = parser.value(seedOption).toUInt(&ok);
    if (!ok)
        return fail(QStringLiteral("--seed takes a whole number from 0 to 4294967295"));
    // This is checked now and turned into the server's reply mode later.
    const QString replyTo = parser.value(replyOption);
    if (replyTo != QLatin1String("requester") && replyTo != QLatin1String("broadcast"))
        return fail(QStringLiteral("--reply-to is requester or broadcast"));

    // One clock serves the file parser (a device without "dateTime" starts at its time), the
    // segment and the server.
    SystemClock clock;
    std::vector<DeviceSetup> setups;
    // Exactly one source is allowed: giving both options or neither ends here.
    if (parser.isSet(fileOption) == parser.isSet(devicesOption))
        return fail(
            QStringLiteral("name the devices with either --file or --devices (see --help)"));
    if (parser.isSet(fileOption)) {
        QFile file(parser.value(fileOption));
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(file.fileName()));
        QString error;
        // The parser's error already names the device and key, and the file name is added in front
        // of it.
        if (!ParseDeviceFile(file.readAll(), clock, defaults, setups, error))
            return fail(QStringLiteral("%1: %2").arg(file.fileName(), error));
    } else {
        // Checked against kMaxGeneratedDevices, every host address of a /16.
        const int count = parser.value(devicesOption).toInt(&ok);
        std::uint32_t first = 0;
        std::uint32_t netmask = 0;
        if (!ok || count < 1 || count > kMaxGeneratedDevices)
            return fail(QStringLiteral("--devices takes 1 to %1").arg(kMaxGeneratedDevices));
        // Both are read in host order, as GenerateDevices expects.
        if (!parseAddress(parser.value(firstOption), first) ||
            !parseAddress(parser.value(netmaskOption), netmask))
            return fail(QStringLiteral("--first-address and --netmask take dotted addresses"));
        setups = GenerateDevices(count, first, netmask, defaults);
    }

    // Devices are added in file or generated order, and that order is each device's place in the
    // segment, which together with the seed fixes its random faults.
    SimSegment segment(clock, seed);
    for (DeviceSetup& setup : setups)
        segment.add(std::move(setup.state), std::move(setup.knobs));

    // This ends before the log, interfaces and port are opened, so it works before the addresses
    // exist on the host; it prints each device's segment address, not its written IP.
    if (parser.isSet(listOption)) {
        for (const auto& device : segment.devices())
            std::printf("%s\n", FormatIPv4(device->state().address).c_str());
        return 0;
    }

    // The log is opened before the server is built, because the server writes to it.
    DatagramLog log;
    if (!log.open(parser.value(logOption)))
        return fail(QStringLiteral("cannot open the log %1").arg(parser.value(logOption)));
    SimServer server(segment, clock, log,
                     replyTo == QLatin1String("broadcast") ? SimServer::ReplyTo::Broadcast
                                                           : SimServer::ReplyTo::Requester);
    QString error;
    // Short-circuiting means the port is opened only once the interfaces are found, and `error`
    // holds the message of whichever step failed.
    if (!server.findInterfaces(error) || !server.open(static_cast<std::uint16_t>(port), error))
        return fail(error);
    // The state file is set after the port is open, so a failure to open the port writes no state.
    if (parser.isSet(stateOption) && !server.setStateFile(parser.value(stateOption), error))
        return fail(error);
    // The timer only stops the event loop, so exec() then returns and the program ends normally;
    // with 0 it runs until stopped from outside.
    if (runSeconds > 0)
        QTimer::singleShot(runSeconds * 1000, &app, &QCoreApplication::quit);

    const QJsonObject ready{{QStringLiteral("devices"), int(segment.devices().size())},
                            {QStringLiteral("port"), port},
                            {QStringLiteral("replyTo"), replyTo},
                            {QStringLiteral("seed"), double(seed)}};
    log.event("ready", ready);
    // Scripts wait for this line on standard output, wherever the log goes.
    if (!log.toStandardOutput()) {
        DatagramLog console;
        console.open(QStringLiteral("-"));
        console.event("ready", ready);
    }
    // Requests are answered from inside the event loop, and its result is the exit status.
    return app.exec();
}
