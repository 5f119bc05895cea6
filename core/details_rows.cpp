// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Details rows.
#include "core/details_rows.h"

#include "core/server_name.h"
#include "protocol/message.h"
#include "protocol/value_codec.h"

namespace {

constexpr int kMaxValueText = 127;
const char kNoAddress[] = "--";

// Cuts after at most 127 bytes without splitting a double-byte character.
std::string cutOnCharacter(const std::string& text, int codePage)
{
    // For a text of at most 127 bytes, the lead-byte scan is skipped.
    if (static_cast<int>(text.size()) <= kMaxValueText)
        return text;
    int end = 0;
    // A lead byte counts as two bytes. With 126 single bytes followed by a lead byte, the pair
    // would end at 128, so the cut falls at 126.
    while (end < kMaxValueText) {
        const int width = IsLeadByte(codePage, static_cast<std::uint8_t>(text[end])) ? 2 : 1;
        if (end + width > kMaxValueText)
            break;
        end += width;
    }
    return text.substr(0, static_cast<std::size_t>(end));
}

class RowBuilder
{
public:
    RowBuilder(const std::uint8_t* reply, int length, int codePage)
        : m_reply(reply), m_length(length), m_codePage(codePage)
    {
    }

    // A default row has label None and empty values, giving a blank spacer line.
    void empty() { m_rows.push_back({}); }
    void heading(CoreMessage label) { m_rows.push_back({label, {}, CoreMessage::None}); }

    void text(CoreMessage label, std::uint8_t tag)
    {
        // When the tag is absent, the row still appears, with an empty value.
        const auto text = FindText(m_reply, m_length, tag);
        m_rows.push_back(
            {label, text ? cutOnCharacter(*text, m_codePage) : std::string(), CoreMessage::None});
    }

    void version(CoreMessage label)
    {
        m_rows.push_back(
            {label, FindVersion(m_reply, m_length).value_or(std::string()), CoreMessage::None});
    }

    void mac(CoreMessage label, std::uint8_t tag, bool zeroAsDashes)
    {
        const auto mac = FindMac(m_reply, m_length, tag);
        std::string value = mac ? FormatMac(mac->data()) : std::string();
        // Only the LAN MAC asks for this, so a zero WAN MAC stays as digits.
        if (zeroAsDashes && value == "00-00-00-00-00-00")
            value = kNoAddress;
        m_rows.push_back({label, value, CoreMessage::None});
    }

    void dhcp(CoreMessage label)
    {
        // Any mode byte other than STORAGE_REPLY_FIXED reads as Enabled. Without the byte, both
        // value and valueString stay empty.
        const auto mode = FindByte(m_reply, m_length, TAG_IP_MODE);
        DetailsRow row{label, {}, CoreMessage::None};
        if (mode)
            row.valueString =
                *mode != STORAGE_REPLY_FIXED ? CoreMessage::Enabled : CoreMessage::Disabled;
        m_rows.push_back(row);
    }

    void connectionType(CoreMessage label, std::uint8_t tag)
    {
        const auto mode = FindByte(m_reply, m_length, tag);
        DetailsRow row{label, {}, CoreMessage::None};
        // DHCP, PPPoE and PPTP are shown as plain text. Only the static type uses a translated
        // message.
        if (mode) {
            switch (*mode) {
            case MODE_DHCP:
                row.value = "DHCP";
                break;
            case MODE_FIXED:
                row.valueString = CoreMessage::Static;
                break;
            case MODE_PPPOE:
                row.value = "PPPoE";
                break;
            case MODE_PPTP:
                row.value = "PPTP";
                break;
            default:
                break; // unknown types show nothing rather than a stale value
            }
        }
        m_rows.push_back(row);
    }

    // Address, mask and gateway; a zero address shows "--" in all three.
    void addressBlock(std::uint8_t addressTag, std::uint8_t maskTag, std::uint8_t gatewayTag)
    {
        const auto address = FindIPv4(m_reply, m_length, addressTag);
        // none holds only when the address tag is present and zero. Then all three rows show "--",
        // even if a mask or gateway is present. Without the address tag, each row reads its own
        // tag.
        const bool none = address && *address == 0;
        const struct
        {
            CoreMessage label;
            std::uint8_t tag;
        } rows[] = {{CoreMessage::IpAddress, addressTag},
                    {CoreMessage::SubnetMask, maskTag},
                    {CoreMessage::Gateway, gatewayTag}};
        for (const auto& r : rows) {
            const auto value = FindIPv4(m_reply, m_length, r.tag);
            std::string text = none ? kNoAddress : value ? FormatIPv4(*value) : std::string();
            m_rows.push_back({r.label, text, CoreMessage::None});
        }
    }

    // The rows are moved out, so the builder is meant to be taken once.
    std::vector<DetailsRow> take() { return std::move(m_rows); }

private:
    const std::uint8_t* m_reply;
    int m_length;
    int m_codePage;
    std::vector<DetailsRow> m_rows;
};

} // namespace

// A storage server gets name, workgroup and version, then MAC, DHCP and three address rows: 3 + 5
// = 8. A gateway gets the same 3, then, for WAN and for LAN, a spacer, a heading, the MAC, the
// connection type and three address rows: 3 + 7 + 7 = 17.
std::vector<DetailsRow> BuildDetailsRows(const std::uint8_t* reply, int length, int codePage)
{
    RowBuilder rows(reply, length, codePage);
    rows.text(CoreMessage::ServerName, TAG_NAME);
    rows.text(CoreMessage::WorkgroupName, TAG_WORKGROUP);
    rows.version(CoreMessage::Version);
    // Whether the reply is from a gateway is decided only by whether this tag is present.
    if (!HasTag(reply, length, TAG_GATEWAY_MODEL)) {
        rows.mac(CoreMessage::MacAddress, TAG_MAC, false);
        rows.dhcp(CoreMessage::Dhcp);
        rows.addressBlock(TAG_IP, TAG_NETMASK, TAG_GATEWAY);
        return rows.take();
    }
    rows.empty();
    rows.heading(CoreMessage::WanSettings);
    rows.mac(CoreMessage::MacAddress, TAG_MAC, false);
    rows.connectionType(CoreMessage::ConnectionType, TAG_IP_MODE);
    rows.addressBlock(TAG_IP, TAG_NETMASK, TAG_GATEWAY);
    rows.empty();
    rows.heading(CoreMessage::LanSettings);
    rows.mac(CoreMessage::MacAddress, TAG_LAN_MAC, true);
    rows.connectionType(CoreMessage::ConnectionType, TAG_LAN_IP_MODE);
    rows.addressBlock(TAG_LAN_IP, TAG_LAN_NETMASK, TAG_LAN_GATEWAY);
    return rows.take();
}
