// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers of the templates, strings and controls that the code names.
#pragma once

// IDOK and IDCANCEL: the OK and Cancel buttons of the templates.
#include "platform/command_ids.h"

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_MAIN = 102;
constexpr int IDD_LOGIN = 129;
constexpr int IDD_SERVER_CONFIG = 130;
constexpr int IDD_DETAILS = 133;
constexpr int IDD_GATEWAY_CONFIG = 138;

// Pictures.
constexpr int IDR_MAINFRAME = 128; // icon
constexpr int IDB_BANNER = 131;

// String table.
constexpr int IDS_ABOUTBOX = 101;
constexpr int IDS_SOCKETS_INIT_FAILED = 103;
constexpr int IDS_NAME = 104;
constexpr int IDS_IP_ADDRESS = 105;
constexpr int IDS_WORKGROUP = 106;
constexpr int IDS_STATUS = 107;
constexpr int IDS_VALUE = 108;
constexpr int IDS_SERVER_NAME = 109;
constexpr int IDS_WORKGROUP_NAME = 110;
constexpr int IDS_MAC_ADDRESS = 111;
constexpr int IDS_SUBNET_MASK = 112;
constexpr int IDS_GATEWAY = 113;
constexpr int IDS_DHCP = 114;
constexpr int IDS_ENABLED = 115;
constexpr int IDS_DISABLED = 116;
constexpr int IDS_VERSION = 117;
constexpr int IDS_SERVER_DISCONNECTED = 118;
constexpr int IDS_WARNING = 119;
constexpr int IDS_LOGIN_REFUSED = 120;
constexpr int IDS_SETUP_IN_USE = 121;
constexpr int IDS_WRITE_FAILED = 122;
constexpr int IDS_ERROR = 123;
constexpr int IDS_ADDRESS_REQUIRED = 124;
constexpr int IDS_INVALID_YEAR = 125;
constexpr int IDS_INVALID_MONTH = 126;
constexpr int IDS_INVALID_DAY = 127;
constexpr int IDS_INVALID_HOUR = 128;
constexpr int IDS_INVALID_MINUTE = 129;
constexpr int IDS_INVALID_SECOND = 130;
constexpr int IDS_RESTART_QUESTION = 131;
constexpr int IDS_INVALID_SERVER_NAME = 132;
constexpr int IDS_CONNECTION_TYPE = 133;
constexpr int IDS_STATIC = 134;
constexpr int IDS_NULL_USER_NAME = 135;
constexpr int IDS_WAN_SETTINGS = 136;
constexpr int IDS_LAN_SETTINGS = 137;
constexpr int IDS_PORT_UNUSABLE = 138;
constexpr int IDS_INTERFACE_GONE = 139;
constexpr int IDS_SETTINGS_INCOMPLETE = 140;
constexpr int IDS_FOUND_ON = 141;                // "%1" interface name, "%2" its address/prefix
constexpr int IDS_NOT_REACHABLE = 142;           // "%1" the interface's network, address/prefix
constexpr int IDS_FIREWALL_HINT = 143;           // "%1" the command that opens the port
constexpr int IDS_WRITE_SHOWN_BY_READBACK = 144; // no reply, but a read-back shows the values
constexpr int IDS_WRITE_NOT_TAKEN = 145;         // no reply to two writes, the old values remain
constexpr int IDS_FILTER = 146;                  // the label of the server list's filter
constexpr int IDS_SERVER_COUNT = 147;            // "%1" servers shown, "%2" servers found
constexpr int IDS_SERVER_LIST = 148;      // the server list, as assistive technology names it
constexpr int IDS_CLEAR_FILTER = 149;     // the filter field's clear button
constexpr int IDS_NO_ADDRESS_HERE = 150;  // "%1" the interface a server was found on
constexpr int IDS_FIELD_TOO_LONG = 61716; // "%1" is the field's limit

// Controls. Identifiers repeat across templates (1026 is the server list in the main window
// and the seconds edit in the settings dialogs).
constexpr int IDC_REFRESH = 1000;
constexpr int IDC_HELP_BUTTON = 1001;
constexpr int IDC_CONFIGURE = 1002;
constexpr int IDC_DETAILS = 1003;
constexpr int IDC_SERVER_LIST = 1026;

constexpr int IDC_ADMIN_PASSWORD = 1004;
constexpr int IDC_ADMIN_NAME = 1006;

constexpr int IDC_DHCP = 1005;
constexpr int IDC_FIXED_IP = 1006;
constexpr int IDC_PPPOE = 1035;
constexpr int IDC_PPTP = 1036;
constexpr int IDC_SERVER_NAME = 1020;
constexpr int IDC_MONTH = 1021;
constexpr int IDC_DAY = 1022;
constexpr int IDC_YEAR = 1023;
constexpr int IDC_HOUR = 1024;
constexpr int IDC_MINUTE = 1025;
constexpr int IDC_SECOND = 1026;
constexpr int IDC_IP_ADDRESS = 1027;
constexpr int IDC_SUBNET_MASK = 1028;
constexpr int IDC_GATEWAY = 1029;
constexpr int IDC_PPTP_SERVER = 1030;
constexpr int IDC_LAN_IP = 1031;
constexpr int IDC_LAN_NETMASK = 1032;
constexpr int IDC_LAN_GATEWAY = 1033;
constexpr int IDC_PPPOE_USER = 1037;
constexpr int IDC_PPPOE_PASSWORD = 1038;
constexpr int IDC_PPTP_USER = 1039;
constexpr int IDC_PPTP_PASSWORD = 1040;
constexpr int IDC_DHCP_SERVER = 1041;
constexpr int IDC_DHCP_START = 1042;
constexpr int IDC_DHCP_END = 1043;

constexpr int IDC_DETAILS_LIST = 1030;
