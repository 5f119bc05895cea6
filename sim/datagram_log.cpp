// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator's JSON-lines log.
#include "datagram_log.h"

#include "protocol/message.h"
#include "protocol/message_names.h"
#include "protocol/value_codec.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// How a tag's value is read for the log. A Secret value is never shown, only masked.
enum class Shape { Text, Secret, Address, Mac, Version, Byte, Digits };

struct TagInfo
{
    std::uint8_t tag;
    const char* name;
    Shape shape;
};

// The tags the log can name and decode. An entry whose tag is missing here gets only its tag,
// length and hex bytes.
const TagInfo kTags[] = {
    {TAG_NAME, "TAG_NAME", Shape::Text},
    {TAG_VERSION, "TAG_VERSION", Shape::Version},
    {TAG_DATE, "TAG_DATE", Shape::Digits},
    {TAG_TIME, "TAG_TIME", Shape::Digits},
    {TAG_IP, "TAG_IP", Shape::Address},
    {TAG_GATEWAY, "TAG_GATEWAY", Shape::Address},
    {TAG_NETMASK, "TAG_NETMASK", Shape::Address},
    {TAG_IP_MODE, "TAG_IP_MODE", Shape::Byte},
    {TAG_WORKGROUP, "TAG_WORKGROUP", Shape::Text},
    {TAG_ADMIN_PASSWORD, "TAG_ADMIN_PASSWORD", Shape::Secret},
    {TAG_ADMIN_NAME, "TAG_ADMIN_NAME", Shape::Text},
    {TAG_MAC, "TAG_MAC", Shape::Mac},
    {TAG_RESTART, "TAG_RESTART", Shape::Byte},
    {TAG_GATEWAY_MODEL, "TAG_GATEWAY_MODEL", Shape::Text},
    {TAG_PPPOE_USER, "TAG_PPPOE_USER", Shape::Text},
    {TAG_PPPOE_PASSWORD, "TAG_PPPOE_PASSWORD", Shape::Secret},
    {TAG_PPTP_SERVER, "TAG_PPTP_SERVER", Shape::Address},
    {TAG_PPTP_USER, "TAG_PPTP_USER", Shape::Text},
    {TAG_PPTP_PASSWORD, "TAG_PPTP_PASSWORD", Shape::Secret},
    {TAG_LAN_IP, "TAG_LAN_IP", Shape::Address},
    {TAG_LAN_GATEWAY, "TAG_LAN_GATEWAY", Shape::Address},
    {TAG_LAN_NETMASK, "TAG_LAN_NETMASK", Shape::Address},
    {TAG_LAN_IP_MODE, "TAG_LAN_IP_MODE", Shape::Byte},
    {TAG_LAN_MAC, "TAG_LAN_MAC", Shape::Mac},
    {TAG_DHCPD_ENABLE, "TAG_DHCPD_ENABLE", Shape::Byte},
    {TAG_DHCPD_START, "TAG_DHCPD_START", Shape::Address},
    {TAG_DHCPD_END, "TAG_DHCPD_END", Shape::Address},
};

// Uppercase hex with no separators: bytes 0x0A 0xFF give "0AFF".
QString hex(const std::uint8_t* bytes, int length)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes), length).toHex().toUpper());
}

QString text(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The value in its catalogue reading when it has the catalogue's width, else as hex.
QJsonValue decodeValue(Shape shape, const std::uint8_t* value, int length)
{
    // A null QJsonValue means the length did not match the shape's width. describeEntry then falls
    // back to hex. For example, an Address of 3 bytes logs as hex, not as a dotted address.
    switch (shape) {
    case Shape::Secret:
        return QStringLiteral("***");
    case Shape::Text:
        // Text goes through ReadText, while Digits takes all `length` bytes as they stand.
        return text(ReadText(value, length));
    case Shape::Digits:
        return text(std::string(reinterpret_cast<const char*>(value), std::size_t(length)));
    case Shape::Address:
        if (length == kIPv4Width)
            return text(FormatIPv4(ReadIPv4(value)));
        break;
    case Shape::Mac:
        if (length == kMacWidth)
            return text(FormatMac(value));
        break;
    case Shape::Version:
        if (length == kVersionWidth)
            return text(FormatVersion(value[0], value[1]));
        break;
    case Shape::Byte:
        // One byte becomes a JSON number: 0x02 logs as 2.
        if (length == 1)
            return int(value[0]);
        break;
    }
    return QJsonValue();
}

QJsonObject describeEntry(std::uint8_t tag, const std::uint8_t* value, int length)
{
    // Tag and length are always present. The name is added only when the tag is in kTags.
    QJsonObject entry;
    entry[QStringLiteral("tag")] = int(tag);
    entry[QStringLiteral("length")] = length;
    for (const TagInfo& info : kTags) {
        if (info.tag != tag)
            continue;
        entry[QStringLiteral("name")] = QLatin1String(info.name);
        const QJsonValue decoded = decodeValue(info.shape, value, length);
        if (!decoded.isNull())
            entry[QStringLiteral("value")] = decoded;
        // A Secret returns right after its mask is set, so its bytes can never reach the hex
        // fallback below.
        if (info.shape == Shape::Secret)
            return entry;
    }
    // Unknown tags and values of the wrong width end up here, so no entry is logged without either
    // a value or its raw bytes.
    if (!entry.contains(QStringLiteral("value")))
        entry[QStringLiteral("hex")] = hex(value, length);
    return entry;
}

// Formats "a.b.c.d:port", with the address taken in host order.
QString addressText(const LogAddress& address)
{
    return QStringLiteral("%1:%2")
        .arg(QString::fromStdString(FormatIPv4(address.address)))
        .arg(address.port);
}

} // namespace

QJsonObject DescribeDatagram(const std::uint8_t* datagram, int length)
{
    QJsonObject description;
    description[QStringLiteral("length")] = length;
    // Too short for a header: only the length and the raw bytes are logged.
    if (length < kHeaderSize) {
        description[QStringLiteral("hex")] = hex(datagram, length);
        return description;
    }
    MessageHeader header;
    // Copying into a local header avoids reading fields at unaligned offsets inside the datagram.
    std::memcpy(&header, datagram, kHeaderSize);
    const std::uint16_t type = header.type;
    description[QStringLiteral("mac")] = text(FormatMac(header.mac));
    description[QStringLiteral("marker")] = hex(header.marker, 2);
    // Casting to uint16 logs sequence and status as 0 to 65535, whatever the field's own type.
    description[QStringLiteral("sequence")] = int(std::uint16_t(header.sequence));
    description[QStringLiteral("type")] = int(type);
    // typeName is added only for the types MessageTypeName knows.
    if (const char* name = MessageTypeName(type))
        description[QStringLiteral("typeName")] = QLatin1String(name);
    description[QStringLiteral("status")] = int(std::uint16_t(header.status));

    // Every entry as it lies, including what a lookup would stop at.
    QJsonArray entries;
    // Each entry is a tag byte, a length byte, then that many value bytes, so the position
    // advances by length + 2. A zero-length entry still advances by 2.
    int position = kHeaderSize;
    while (position < length) {
        // A single byte left over cannot hold a tag and a length. It is logged as "stray" and the
        // walk ends.
        if (length - position < 2) {
            entries.append(QJsonObject{{QStringLiteral("stray"), hex(datagram + position, 1)}});
            break;
        }
        const std::uint8_t tag = datagram[position];
        const int valueLength = datagram[position + 1];
        const int available = length - position - 2;
        // If the declared length runs past the end, the tag, the declared length and the bytes
        // actually left are logged, and no value is read. For example, with length 20 and position
        // 16, a declared length of 5 leaves 2 available, so "cut" is 2.
        if (valueLength > available) {
            QJsonObject cut{{QStringLiteral("tag"), int(tag)},
                            {QStringLiteral("length"), valueLength},
                            {QStringLiteral("cut"), available}};
            entries.append(cut);
            break;
        }
        entries.append(describeEntry(tag, datagram + position + 2, valueLength));
        position += valueLength + 2;
    }
    description[QStringLiteral("entries")] = entries;
    return description;
}

bool DatagramLog::open(const QString& path)
{
    // "-" opens the standard output's descriptor, unbuffered like the file case.
    m_toStandardOutput = path == QLatin1String("-");
    if (m_toStandardOutput)
        return m_file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    m_file.setFileName(path);
    // A device such as /dev/null cannot be appended to, only written.
    const QFileInfo info(path);
    // A path that does not exist yet, or is a regular file, is opened for appending, so an
    // existing log is extended and not truncated. Anything else is opened write-only, because
    // NotOpen adds no flag.
    const bool regular = !info.exists() || info.isFile();
    return m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered |
                       (regular ? QIODevice::Append : QIODevice::NotOpen));
}

void DatagramLog::datagram(const char* event, const LogAddress& from, const LogAddress& to,
                           const std::uint8_t* bytes, int length, const QJsonObject& extra)
{
    // The extra keys are copied last, so any of them replaces a header field or address with the
    // same key.
    QJsonObject line = DescribeDatagram(bytes, length);
    line[QStringLiteral("event")] = QLatin1String(event);
    line[QStringLiteral("from")] = addressText(from);
    line[QStringLiteral("to")] = addressText(to);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line[it.key()] = it.value();
    write(line);
}

void DatagramLog::event(const char* event, const QJsonObject& fields)
{
    // An "event" key in `fields` is replaced by the `event` argument.
    QJsonObject line = fields;
    line[QStringLiteral("event")] = QLatin1String(event);
    write(line);
}

void DatagramLog::write(QJsonObject line)
{
    // The time is set last, so it replaces any "time" key the caller put in. It is UTC with
    // milliseconds.
    line[QStringLiteral("time")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    // Each line is written whole and at once, so a reader tailing the file never sees half.
    m_file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
    // Flushing after every line leaves nothing waiting in the device if the simulator stops.
    m_file.flush();
}
