// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing the device file.
#include "device_file.h"

#include "json_object_reader.h"
#include "protocol/value_codec.h"
#include "sim_segment.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// Both "fixed" and "static" read as MODE_FIXED. modeText picks one of the two by device kind when
// writing.
struct ModeName
{
    const char* name;
    std::uint8_t mode;
};
const ModeName kModeNames[] = {
    {"dhcp", MODE_DHCP},   {"fixed", MODE_FIXED}, {"static", MODE_FIXED},
    {"pppoe", MODE_PPPOE}, {"pptp", MODE_PPTP},
};

// Maps the "malformed" fault's names to their kinds, used both for reading and for writing.
struct MalformationName
{
    const char* name;
    Malformation kind;
};
const MalformationName kMalformationNames[] = {
    {"none", Malformation::None},
    {"cutEntry", Malformation::CutEntry},
    {"zeroTag", Malformation::ZeroTag},
    {"oversizedName", Malformation::OversizedName},
};

// Upper bound for restartSeconds, at the top level and per device: one hour.
constexpr int kMaxRestartSeconds = 3600;
// One hundred 366-day years, in seconds: 3,162,240,000.
constexpr double kMaxClockOffsetSeconds = 100 * 366 * 86400.0;
constexpr int kMaxMissedRequests = 1000000;
// The written dateTime has no zone and no milliseconds. Qt::ISODate reads it back, and
// clockOffsetSeconds carries the exact offset.
const char* const kDateTimeFormat = "yyyy-MM-ddTHH:mm:ss";

// The mode may be a number or a name. For a storage server only modes from MODE_DHCP to MODE_FIXED
// are accepted, whether as a number or as a name. "pppoe" on a storage device therefore fails,
// while a gateway takes any byte from 0 to 255.
void readIpMode(JsonObjectReader& reader, const QJsonObject& object, const char* key, bool gateway,
                std::uint8_t& field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble()) {
        // A gateway may report any byte, so the wizard's handling of odd values can be tried.
        reader.integer(key, field, gateway ? 0 : MODE_DHCP, gateway ? 255 : MODE_FIXED);
        return;
    }
    const QJsonValue name = reader.take(key, QJsonValue::String, "a connection type");
    if (name.isUndefined())
        return;
    for (const ModeName& mode : kModeNames) {
        // A name matches only when it also fits the device kind, so "pptp" on a storage server
        // falls through to the error below.
        if (name.toString() == QLatin1String(mode.name) && (gateway || mode.mode <= MODE_FIXED)) {
            field = mode.mode;
            return;
        }
    }
    reader.fail(key, gateway ? QStringLiteral("expected dhcp, static, pppoe, pptp or a number")
                             : QStringLiteral("expected dhcp or fixed"));
}

// "delayRangeMs": [MIN, MAX], in milliseconds.
void readDelayRange(JsonObjectReader& faults, RandomFaults& random)
{
    const QJsonValue value = faults.take("delayRangeMs", QJsonValue::Array, "[MIN, MAX]");
    if (value.isUndefined())
        return;
    const QJsonArray range = value.toArray();
    // The value must be a number within 0 to kMaxDelayMilliseconds that equals its integer
    // truncation: 12 passes, 12.5 and -1 fail.
    const auto whole = [](const QJsonValue& v) {
        return v.isDouble() && v.toDouble() >= 0 && v.toDouble() <= kMaxDelayMilliseconds &&
               v.toDouble() == static_cast<int>(v.toDouble());
    };
    // The two values must also be in order, so [50, 20] fails. On any failure `random` keeps the
    // range it had.
    if (range.size() != 2 || !whole(range[0]) || !whole(range[1]) ||
        range[0].toInt() > range[1].toInt()) {
        faults.fail("delayRangeMs", QStringLiteral("expected [MIN, MAX], whole milliseconds from 0 "
                                                   "to %1, MIN not above MAX")
                                        .arg(kMaxDelayMilliseconds));
        return;
    }
    random.delayMinMilliseconds = range[0].toInt();
    random.delayMaxMilliseconds = range[1].toInt();
}

// "missRequests" or "missReplies": [{"type": 4, "count": 1}, ...].
void readMissed(JsonObjectReader& faults, const char* key, std::vector<MissedRequests>& missed,
                QString& error)
{
    // An absent key gives an undefined value, whose toArray() is empty, so nothing is added. Each
    // entry gets its own reader, whose location names the list and which shares `error`. The first
    // bad entry stops the loop, and the entries before it stay in `missed`.
    const QJsonValue list = faults.take(key, QJsonValue::Array, "a list of {\"type\", \"count\"}");
    for (const QJsonValue& entry : list.toArray()) {
        if (!entry.isObject()) {
            faults.fail(key, QStringLiteral("expected {\"type\": N, \"count\": N} for each type"));
            return;
        }
        JsonObjectReader reader(entry.toObject(),
                                faults.where() + QStringLiteral(", \"%1\"").arg(QLatin1String(key)),
                                error);
        MissedRequests type;
        reader.require({"type", "count"});
        // A count of 0 is accepted. deviceObject leaves such entries out when writing.
        reader.integer("type", type.type, 0, 0xFFFF);
        reader.integer("count", type.count, 0, kMaxMissedRequests);
        reader.finish();
        if (!reader.ok())
            return;
        missed.push_back(type);
    }
}

// "clockOffsetSeconds": how far the device's clock is ahead of the host's, to the millisecond.
void readClockOffset(JsonObjectReader& reader, std::int64_t& offsetMilliseconds)
{
    const QJsonValue value = reader.take("clockOffsetSeconds", QJsonValue::Double, "a number");
    if (value.isUndefined())
        return;
    // The limit is checked before converting. The result is rounded to the millisecond: -90.0004
    // gives -90000.
    const double seconds = value.toDouble();
    if (std::abs(seconds) > kMaxClockOffsetSeconds) {
        reader.fail("clockOffsetSeconds",
                    QStringLiteral("expected seconds ahead of this host's clock (-90: 90 s "
                                   "behind), within 100 years"));
        return;
    }
    offsetMilliseconds = std::llround(seconds * 1000);
}

// Without a "faults" object the knobs keep what readDevice set, including the default random
// faults.
void readFaults(JsonObjectReader& device, DeviceKnobs& knobs, QString& error)
{
    const QJsonValue value = device.take("faults", QJsonValue::Object, "an object");
    if (value.isUndefined())
        return;
    JsonObjectReader faults(value.toObject(), device.where() + QStringLiteral(", \"faults\""),
                            error);
    faults.boolean("refuseLogin", knobs.refuseLogin);
    faults.integer("setStatus", knobs.setStatus, 0, 0xFFFF);
    faults.integer("delayMs", knobs.delayMilliseconds, 0, kMaxDelayMilliseconds);
    faults.boolean("duplicate", knobs.duplicate);
    faults.boolean("wrongSequence", knobs.wrongSequence);
    faults.integer("lossPercent", knobs.random.lossPercent, 0, 100);
    faults.integer("duplicatePercent", knobs.random.duplicatePercent, 0, 100);
    readDelayRange(faults, knobs.random);
    // replyMac is set only when the key is present. Otherwise it stays empty and deviceObject
    // writes no "replyMac".
    if (faults.has("replyMac")) {
        MacAddress mac{};
        faults.mac("replyMac", mac);
        knobs.replyMac = mac;
    }
    const QJsonValue ignored = faults.take("ignoreTypes", QJsonValue::Array, "a list of types");
    for (const QJsonValue& type : ignored.toArray()) {
        // toInt(-1) gives -1 for a number that is not whole, so 3.5 is refused just like -1. Types
        // read before a bad one are kept.
        if (!type.isDouble() || type.toInt(-1) < 0 || type.toInt(-1) > 0xFFFF) {
            faults.fail("ignoreTypes", QStringLiteral("expected message type numbers"));
            break;
        }
        knobs.ignoredTypes.push_back(static_cast<std::uint16_t>(type.toInt()));
    }
    readMissed(faults, "missRequests", knobs.missedRequests, error);
    readMissed(faults, "missReplies", knobs.missedReplies, error);
    const QJsonValue malformed = faults.take("malformed", QJsonValue::String, "a text");
    if (!malformed.isUndefined()) {
        bool known = false;
        // The names are distinct, so at most one matches. `known` records whether any did.
        for (const MalformationName& kind : kMalformationNames) {
            if (malformed.toString() == QLatin1String(kind.name)) {
                knobs.malformed = kind.kind;
                known = true;
            }
        }
        if (!known)
            faults.fail("malformed",
                        QStringLiteral("expected none, cutEntry, zeroTag or oversizedName"));
    }
    faults.finish();
}

// Fills one DeviceSetup from the file's values over the defaults. It returns false once any read
// fails, with `error` saying where.
bool readDevice(const QJsonObject& object, int number, const SimClock& clock,
                const DeviceDefaults& defaults, DeviceSetup& setup, QString& error)
{
    JsonObjectReader reader(object, QStringLiteral("device %1").arg(number), error);
    DeviceState& s = setup.state;
    DeviceKnobs& knobs = setup.knobs;

    std::string kind;
    reader.text("kind", kind);
    // Any text other than the two kinds fails. "storage" leaves s.kind as DeviceState's initial
    // kind.
    if (kind == "gateway")
        s.kind = DeviceKind::Gateway;
    else if (kind != "storage")
        reader.fail("kind", QStringLiteral("expected \"storage\" or \"gateway\""));
    const bool gateway = s.kind == DeviceKind::Gateway;
    reader.require({"address", "mac"});
    reader.address("address", s.address);
    reader.mac("mac", s.mac);

    s.name = QStringLiteral("Device-%1").arg(number).toStdString();
    s.adminName = defaults.adminName;
    s.adminPassword = defaults.adminPassword;
    s.ip = s.address;
    s.netmask = 0xFFFF0000;
    reader.text("name", s.name);
    reader.text("workgroup", s.workgroup);
    std::string firmware;
    reader.text("firmware", firmware);
    if (!firmware.empty()) {
        // Exactly four hex digits: "1205" gives the bytes 0x12 and 0x05. The decoded bytes are
        // used only after the pattern matched.
        static const QRegularExpression twoHexBytes(QStringLiteral("^[0-9A-Fa-f]{4}$"));
        const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(firmware));
        if (!twoHexBytes.match(QString::fromStdString(firmware)).hasMatch())
            reader.fail("firmware",
                        QStringLiteral("expected the two version bytes in hex, such as \"1205\""));
        else
            s.firmware = {std::uint8_t(bytes[0]), std::uint8_t(bytes[1])};
    }
    reader.text("adminName", s.adminName);
    reader.text("adminPassword", s.adminPassword);
    std::string dateTime;
    reader.text("dateTime", dateTime);
    if (!dateTime.empty()) {
        // UTC makes the text count as device time, with no zone shift. The offset is that time
        // minus the simulator clock: a time one hour ahead gives 3,600,000 ms.
        QDateTime when = QDateTime::fromString(QString::fromStdString(dateTime), Qt::ISODate);
        when.setTimeSpec(Qt::UTC); // device time: the text as it stands, no zone
        if (!when.isValid())
            reader.fail("dateTime",
                        QStringLiteral("expected a time such as \"2024-05-01T12:34:56\""));
        else
            s.clockOffset = when.toMSecsSinceEpoch() - clock.nowMilliseconds();
    }
    // After dateTime: a state file carries both, and the offset keeps the clock where it ran.
    readClockOffset(reader, s.clockOffset);
    readIpMode(reader, object, "ipMode", gateway, s.ipMode);
    reader.address("ip", s.ip);
    reader.address("netmask", s.netmask);
    reader.address("gateway", s.gateway);
    // The lease starts from startingLease(), called after the address keys above were read. Each
    // lease key then replaces one part of it.
    Lease lease = s.startingLease();
    reader.address("leaseIp", lease.ip);
    reader.address("leaseNetmask", lease.netmask);
    reader.address("leaseGateway", lease.gateway);
    s.lease = lease;

    int restartSeconds = defaults.restartSeconds;
    reader.integer("restartSeconds", restartSeconds, 0, kMaxRestartSeconds);
    // Seconds become milliseconds: 30 gives 30000. The cap of 3600 keeps this within int.
    knobs.restartMilliseconds = restartSeconds * 1000;
    // Set before readFaults, so the file's per-device faults override the defaults one key at a
    // time.
    knobs.random = defaults.random;
    reader.boolean("answerLogout", knobs.answerLogout);
    readFaults(reader, knobs, error);

    if (gateway) {
        reader.text("model", s.model);
        reader.text("pppoeUser", s.pppoeUser);
        reader.text("pppoePassword", s.pppoePassword);
        reader.address("pptpServer", s.pptpServer);
        reader.text("pptpUser", s.pptpUser);
        reader.text("pptpPassword", s.pptpPassword);
        reader.address("lanIp", s.lanIp);
        reader.address("lanNetmask", s.lanNetmask);
        reader.address("lanGateway", s.lanGateway);
        reader.mac("lanMac", s.lanMac);
        readIpMode(reader, object, "lanIpMode", true, s.lanIpMode);
        reader.boolean("dhcpServer", s.dhcpServer);
        reader.address("dhcpStart", s.dhcpStart);
        reader.address("dhcpEnd", s.dhcpEnd);
    }
    reader.finish();
    return reader.ok();
}

// Returns the first name for the mode that is not the other kind's word for fixed. MODE_FIXED
// gives "fixed" on a storage server and "static" on a gateway. A byte with no name gives an empty
// text.
QString modeText(std::uint8_t mode, bool gateway)
{
    for (const ModeName& name : kModeNames) {
        // A fixed address is "fixed" on a storage server and "static" on a gateway.
        if (name.mode == mode &&
            QLatin1String(name.name) != QLatin1String(gateway ? "fixed" : "static"))
            return QLatin1String(name.name);
    }
    return QString();
}

QJsonValue modeValue(std::uint8_t mode, bool gateway)
{
    const QString text = modeText(mode, gateway);
    // A mode with no name is written as its number, so a gateway's odd byte, such as 7, reads back
    // unchanged.
    return text.isEmpty() ? QJsonValue(int(mode)) : QJsonValue(text);
}

QString addressText(std::uint32_t address)
{
    return QString::fromStdString(FormatIPv4(address));
}

QString macText(const MacAddress& mac)
{
    return QString::fromStdString(FormatMac(mac.data()));
}

// Writes the state in the same keys readDevice reads, so a dump can be loaded again as a device
// file.
QJsonObject deviceObject(const SimDevice& device, const SimClock& clock)
{
    const DeviceState& s = device.state();
    const DeviceKnobs& k = device.knobs();
    const bool gateway = device.isGateway();
    QJsonObject o;
    o[QStringLiteral("kind")] = gateway ? QStringLiteral("gateway") : QStringLiteral("storage");
    o[QStringLiteral("address")] = addressText(s.address);
    o[QStringLiteral("mac")] = macText(s.mac);
    o[QStringLiteral("name")] = QString::fromStdString(s.name);
    o[QStringLiteral("workgroup")] = QString::fromStdString(s.workgroup);
    o[QStringLiteral("firmware")] = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(s.firmware.data()), kVersionWidth)
            .toHex()
            .toUpper());
    o[QStringLiteral("adminName")] = QString::fromStdString(s.adminName);
    o[QStringLiteral("adminPassword")] = QString::fromStdString(s.adminPassword);
    o[QStringLiteral("dateTime")] =
        QDateTime::fromMSecsSinceEpoch(clock.nowMilliseconds() + s.clockOffset, Qt::UTC)
            .toString(QLatin1String(kDateTimeFormat));
    // Milliseconds to seconds: 90500 writes 90.5, which readClockOffset turns back into 90500.
    o[QStringLiteral("clockOffsetSeconds")] = double(s.clockOffset) / 1000;
    o[QStringLiteral("ipMode")] = modeValue(s.ipMode, gateway);
    o[QStringLiteral("ip")] = addressText(s.ip);
    o[QStringLiteral("netmask")] = addressText(s.netmask);
    o[QStringLiteral("gateway")] = addressText(s.gateway);
    // A device with no lease yet writes the lease it would start from.
    const Lease lease = s.lease.value_or(s.startingLease());
    o[QStringLiteral("leaseIp")] = addressText(lease.ip);
    o[QStringLiteral("leaseNetmask")] = addressText(lease.netmask);
    o[QStringLiteral("leaseGateway")] = addressText(lease.gateway);
    // Integer division; readDevice only ever stores whole seconds times 1000.
    o[QStringLiteral("restartSeconds")] = k.restartMilliseconds / 1000;
    o[QStringLiteral("answerLogout")] = k.answerLogout;
    if (gateway) {
        o[QStringLiteral("model")] = QString::fromStdString(s.model);
        o[QStringLiteral("pppoeUser")] = QString::fromStdString(s.pppoeUser);
        o[QStringLiteral("pppoePassword")] = QString::fromStdString(s.pppoePassword);
        o[QStringLiteral("pptpServer")] = addressText(s.pptpServer);
        o[QStringLiteral("pptpUser")] = QString::fromStdString(s.pptpUser);
        o[QStringLiteral("pptpPassword")] = QString::fromStdString(s.pptpPassword);
        o[QStringLiteral("lanIp")] = addressText(s.lanIp);
        o[QStringLiteral("lanNetmask")] = addressText(s.lanNetmask);
        o[QStringLiteral("lanGateway")] = addressText(s.lanGateway);
        o[QStringLiteral("lanMac")] = macText(s.lanMac);
        o[QStringLiteral("lanIpMode")] = modeValue(s.lanIpMode, true);
        o[QStringLiteral("dhcpServer")] = s.dhcpServer;
        o[QStringLiteral("dhcpStart")] = addressText(s.dhcpStart);
        o[QStringLiteral("dhcpEnd")] = addressText(s.dhcpEnd);
    }

    // Only the faults that are set, so a dump stays readable.
    QJsonObject faults;
    if (k.refuseLogin)
        faults[QStringLiteral("refuseLogin")] = true;
    if (k.setStatus != STATUS_OK)
        faults[QStringLiteral("setStatus")] = k.setStatus;
    if (k.delayMilliseconds)
        faults[QStringLiteral("delayMs")] = k.delayMilliseconds;
    if (k.duplicate)
        faults[QStringLiteral("duplicate")] = true;
    if (k.wrongSequence)
        faults[QStringLiteral("wrongSequence")] = true;
    if (k.replyMac)
        faults[QStringLiteral("replyMac")] = macText(*k.replyMac);
    if (k.random.lossPercent)
        faults[QStringLiteral("lossPercent")] = k.random.lossPercent;
    if (k.random.duplicatePercent)
        faults[QStringLiteral("duplicatePercent")] = k.random.duplicatePercent;
    // Written only when the maximum is not zero, so a range of [0, 0] is left out.
    if (k.random.delayMaxMilliseconds)
        faults[QStringLiteral("delayRangeMs")] =
            QJsonArray{k.random.delayMinMilliseconds, k.random.delayMaxMilliseconds};
    if (!k.ignoredTypes.empty()) {
        QJsonArray types;
        for (const std::uint16_t type : k.ignoredTypes)
            types.append(type);
        faults[QStringLiteral("ignoreTypes")] = types;
    }
    const auto writeMissed = [&faults](const char* key, const std::vector<MissedRequests>& list) {
        QJsonArray missed;
        for (const MissedRequests& type : list) {
            if (type.count > 0)
                missed.append(QJsonObject{{QStringLiteral("type"), type.type},
                                          {QStringLiteral("count"), type.count}});
        }
        if (!missed.isEmpty())
            faults[QLatin1String(key)] = missed;
    };
    writeMissed("missRequests", k.missedRequests);
    writeMissed("missReplies", k.missedReplies);
    // None is never written, as it is the state with no fault.
    for (const MalformationName& kind : kMalformationNames) {
        if (k.malformed != Malformation::None && kind.kind == k.malformed)
            faults[QStringLiteral("malformed")] = QLatin1String(kind.name);
    }
    if (!faults.isEmpty())
        o[QStringLiteral("faults")] = faults;
    return o;
}

} // namespace

// Both outputs are cleared first. On a failure, `devices` still holds the devices read before the
// bad one.
bool ParseDeviceFile(const QByteArray& text, const SimClock& clock, const DeviceDefaults& defaults,
                     std::vector<DeviceSetup>& devices, QString& error)
{
    devices.clear();
    error.clear();
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // The error names Qt's parse message and the byte offset where parsing stopped.
    if (document.isNull()) {
        error = QStringLiteral("not JSON: %1 at offset %2")
                    .arg(parseError.errorString())
                    .arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        error = QStringLiteral("expected an object with a \"devices\" list");
        return false;
    }
    JsonObjectReader top(document.object(), QStringLiteral("top level"), error);
    // Top-level adminName, adminPassword and restartSeconds replace the caller's defaults for
    // every device in this file. Per-device keys replace them again.
    DeviceDefaults fileDefaults = defaults;
    top.text("adminName", fileDefaults.adminName);
    top.text("adminPassword", fileDefaults.adminPassword);
    top.integer("restartSeconds", fileDefaults.restartSeconds, 0, kMaxRestartSeconds);
    // A missing or wrongly typed "devices" key yields an empty list. That fails at top.ok() or as
    // "no devices".
    const QJsonArray list = top.take("devices", QJsonValue::Array, "a list").toArray();
    top.finish();
    if (!top.ok())
        return false;
    if (list.isEmpty()) {
        error = QStringLiteral("no devices");
        return false;
    }

    QSet<QString> macs;
    for (int i = 0; i < list.size(); ++i) {
        // Devices are numbered from 1 in messages, as in readDevice's "device N".
        const int number = i + 1;
        if (!list[i].isObject()) {
            error = QStringLiteral("device %1: expected an object").arg(number);
            return false;
        }
        DeviceSetup setup;
        if (!readDevice(list[i].toObject(), number, clock, fileDefaults, setup, error))
            return false;
        // Devices are told apart by their hardware address; a batch fresh from the box may
        // share one factory address.
        const QString mac = macText(setup.state.mac);
        if (macs.contains(mac)) {
            error = QStringLiteral("device %1: hardware address used twice").arg(number);
            return false;
        }
        macs.insert(mac);
        devices.push_back(std::move(setup));
    }
    return true;
}

// Only the devices are written, with no top-level defaults. Each device carries its own admin
// credentials and restart time, so the file reads back the same. The output is indented JSON.
QByteArray WriteDeviceFile(const SimSegment& segment, const SimClock& clock)
{
    QJsonArray list;
    for (const auto& device : segment.devices())
        list.append(deviceObject(*device, clock));
    QJsonObject top;
    top[QStringLiteral("devices")] = list;
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}
