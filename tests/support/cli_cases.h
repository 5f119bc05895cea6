// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// harrier-cli's usage errors and refusals, one table each for the unit tests, which parse and
// judge them without a network, and the lab, which runs them and checks that nothing more than
// they allow leaves the host.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace cli_cases {

// Converts UTF-8 literals into a QStringList in the order given. This keeps non-ASCII words
// intact.
inline QStringList Words(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* word : words)
        list << QString::fromUtf8(word);
    return list;
}

// A command line that is refused before anything is sent, not even a discovery: exit 2, and a
// message on standard error that contains `named`.
struct UsageCase
{
    // Used as the test name through PrintTo.
    const char* name;
    QStringList arguments;
    // A substring to look for on standard error. Many cases give only the option followed by ": ",
    // which pins which option is blamed but not the rest of the wording.
    const char* named;
};

inline void PrintTo(const UsageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Built once, on the first call, as a function-local static and handed out by reference. Every
// caller reads the same vector for the life of the program.
inline const std::vector<UsageCase>& UsageCases()
{
    // The "--wait" cases fence the accepted range from both sides: 0.05 is too small and 61 too
    // large, while "soon" is not a number at all. A password passed on the command line is refused
    // outright, whatever its value.
    static const std::vector<UsageCase> cases = {
        {"waitBelowRange", Words({"discover", "--wait", "0.05"}), "--wait: takes seconds"},
        {"waitAboveRange", Words({"discover", "--wait", "61"}), "--wait: takes seconds"},
        {"waitNotANumber", Words({"discover", "--wait", "soon"}), "--wait: takes seconds"},
        {"detailsNeedsServer", Words({"details"}), "details: needs a SERVER"},
        {"discoverTakesNoServer", Words({"discover", "NAS-01"}), "NAS-01: unexpected argument"},
        {"unknownCommand", Words({"fetch"}), "fetch: unknown command"},
        {"noCommand", Words({"--verbose"}), "a command is needed"},
        {"extraArgument", Words({"details", "a", "b"}), "b: unexpected argument"},
        {"addressPartAbove255", Words({"set", "NAS-01", "--ip", "10.0.0.256"}), "--ip: "},
        {"addressWithThreeParts", Words({"set", "NAS-01", "--ip", "10.0.0"}), "--ip: "},
        {"addressWithSign", Words({"set", "GW-02", "--lan-ip", "+10.0.0.1"}), "--lan-ip: "},
        {"dateInAnotherShape", Words({"set", "NAS-01", "--date", "31.12.2026"}), "--date: "},
        {"isoDateWithShortYear", Words({"set", "NAS-01", "--date", "26-12-31"}), "--date: "},
        {"isoDateWithTime", Words({"set", "NAS-01", "--date", "2026-12-31T10:00"}), "--date: "},
        {"isoDateWithSlashes", Words({"set", "NAS-01", "--date", "2026/12/31"}), "--date: "},
        {"yearTooLongForTheWire", Words({"set", "NAS-01", "--date", "12/31/20260"}), "--date: "},
        {"timeWithHoursOnly", Words({"set", "NAS-01", "--time", "12"}), "--time: "},
        {"timeWithDots", Words({"set", "NAS-01", "--time", "10.30"}), "--time: "},
        {"timeWithFourParts", Words({"set", "NAS-01", "--time", "12:30:00:00"}), "--time: "},
        {"timeWithEmptySeconds", Words({"set", "NAS-01", "--time", "12:30:"}), "--time: "},
        {"unknownWanType", Words({"set", "GW-02", "--wan", "isdn"}), "--wan: "},
        {"dhcpServerNeitherOnNorOff", Words({"set", "GW-02", "--dhcp-server", "maybe"}),
         "--dhcp-server: "},
        {"restartUnknown", Words({"set", "NAS-01", "--name", "A1", "--restart", "later"}),
         "--restart: "},
        {"unknownOption", Words({"discover", "--colour"}), "--colour: unknown option"},
        // Other users of the computer could read it there.
        {"passwordOnTheCommandLine", Words({"get", "NAS-01", "--password", "Adm1n-S3cret"}),
         "--password: passwords are never taken from the command line"},
        {"pppoePasswordOnTheCommandLine", Words({"set", "GW-02", "--pppoe-password=Adm1n-S3cret"}),
         "--pppoe-password: passwords are never taken from the command line"},
        {"shortOption", Words({"discover", "-v"}), "-v: unknown option"},
        {"optionOfAnotherCommand", Words({"discover", "--name", "X"}),
         "--name: not an option of discover"},
        {"jsonIsNotForSet", Words({"set", "NAS-01", "--json"}), "--json: not an option of set"},
        {"flagWithValue", Words({"discover", "--json=yes"}), "--json: takes no value"},
        {"valueMissingAtTheEnd", Words({"set", "NAS-01", "--name"}), "--name: needs a value"},
        {"optionGivenTwice", Words({"set", "NAS-01", "--name", "A1", "--name", "B2"}),
         "--name: given twice"},
        {"dhcpWithAddress", Words({"set", "NAS-01", "--dhcp", "--ip", "10.70.5.5"}),
         "--dhcp: cannot go with --ip"},
        {"dhcpWithWanType", Words({"set", "GW-02", "--dhcp", "--wan", "pppoe"}), "--dhcp: "},
        {"dhcpWithWanAddress", Words({"set", "GW-02", "--dhcp", "--wan-address", "10.70.5.5"}),
         "--dhcp: cannot go with --wan-address"},
        // --ip is the older name of --address: one value under two names.
        {"addressUnderBothNames",
         Words({"set", "NAS-01", "--ip", "10.70.5.5", "--address", "10.70.5.6"}),
         "--address: given twice, also as --ip"},
        {"addressOfBothSides",
         Words({"set", "GW-02", "--ip", "10.70.5.5", "--wan-address", "10.70.5.6"}),
         "--wan-address: cannot go with --ip"},
        {"wanNetmaskWithoutAddress", Words({"set", "GW-02", "--wan-netmask", "255.255.0.0"}),
         "--wan-netmask: needs --wan-address"},
        {"netmaskWithoutAddress", Words({"set", "NAS-01", "--netmask", "255.255.0.0"}),
         "--netmask: "},
        {"syncClockWithDate", Words({"set", "NAS-01", "--sync-clock", "--date", "01/16/2026"}),
         "--sync-clock: cannot go with --date"},
        {"twoPasswordsFromStandardInput",
         Words({"set", "GW-02", "--password-file", "-", "--pppoe-password-file", "-"}),
         "--password-file: only one option may read standard input"},
        {"applyNeedsADocument", Words({"apply", "--check"}), "apply: needs a FILE"},
        {"applyTakesOneDocument", Words({"apply", "a.yaml", "b.yaml"}),
         "b.yaml: unexpected argument"},
        {"parallelOutOfRange", Words({"apply", "a.yaml", "--parallel", "0"}), "--parallel: "},
        {"settingsGoInTheDocument", Words({"apply", "a.yaml", "--name", "X"}),
         "--name: not an option of apply"},
        {"checkIsForApply", Words({"set", "NAS-01", "--name", "X", "--check"}),
         "--check: not an option of set"},
    };
    // Entries appear in the order written here, and test instances follow that order.
    return cases;
}

// Settings the rules refuse once the server's are read: exit 2 after a logout, nothing written,
// and this message, which names the option. The servers are the lab's NAS-01 and GW-02.
struct RefusalCase
{
    // Used as the test name through PrintTo.
    const char* name;
    // True picks the lab's GW-02, false NAS-01. This is how gateway-only options get tested
    // against a storage server.
    bool gateway;
    QStringList options; // after "set SERVER"
    // Either a whole message or just the option and ": " where only the blamed option is pinned.
    const char* message;
};

inline void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each case is rejected only after the server's current settings are read, unlike the usage cases,
// which never touch the network.
inline const std::vector<RefusalCase>& RefusalCases()
{
    // Shared by both invalid-name cases. The text is kept exactly as the rule produces it.
    static const char* const kInvalidName = "--name: You have specify an invalid server name, "
                                            "please refer to your user's manual and try again.";
    // The limits are exercised one past their edge. "ABCDEFGHIJKLMNO" has 15 characters against a
    // limit of 14, and the PPPoE user of 128 'u's is one over 127. Hour 24 is refused with seconds
    // and without them.
    static const std::vector<RefusalCase> cases = {
        {"digitsOnlyName", false, Words({"--name", "12345"}), kInvalidName},
        {"nameWithSpace", false, Words({"--name", "a b"}), kInvalidName},
        {"nameTooLong", false, Words({"--name", "ABCDEFGHIJKLMNO"}),
         "--name: Please enter no more than 14 characters."},
        {"impossibleMonth", false, Words({"--date", "13/16/2026"}),
         "--date: Invalid month value for the ' Date' field, please check again."},
        {"impossibleIsoMonth", false, Words({"--date", "2026-13-01"}),
         "--date: Invalid month value for the ' Date' field, please check again."},
        {"impossibleIsoDay", false, Words({"--date", "2026-12-32"}),
         "--date: Invalid day value for the ' Date' field, please check again."},
        {"impossibleHour", false, Words({"--time", "24:00:00"}),
         "--time: Invalid hour value for the ' Time' field, please check again."},
        {"impossibleHourWithoutSeconds", false, Words({"--time", "24:00"}),
         "--time: Invalid hour value for the ' Time' field, please check again."},
        {"addressWithoutMask", false, Words({"--ip", "10.70.5.5", "--netmask", "0.0.0.0"}),
         "--ip: IP Address or Subnet Mask cannot be null, please check again."},
        {"pppoeWithoutUser", true, Words({"--wan", "pppoe"}),
         "--pppoe-user: Null user name isn't allowed!"},
        {"pppoeUserTooLong", true,
         Words({"--wan", "pppoe", "--pppoe-user", QByteArray(128, 'u').constData()}),
         "--pppoe-user: Please enter no more than 127 characters."},
        {"pptpWithoutServer", true, Words({"--wan", "pptp", "--pptp-server", "0.0.0.0"}),
         "--pptp-server: "},
        {"pptpWithoutUser", true, Words({"--wan", "pptp", "--pptp-user", ""}), "--pptp-user: "},
        // Named as given: the older --lan-ip, or --lan-address.
        {"lanAddressMissing", true, Words({"--lan-ip", "0.0.0.0"}),
         "--lan-ip: IP Address or Subnet Mask cannot be null, please check again."},
        {"lanAddressMissingUnderItsName", true, Words({"--lan-address", "0.0.0.0"}),
         "--lan-address: IP Address or Subnet Mask cannot be null, please check again."},
        {"wanAddressWithoutMask", true,
         Words({"--wan-address", "10.70.5.5", "--wan-netmask", "0.0.0.0"}),
         "--wan-address: IP Address or Subnet Mask cannot be null, please check again."},
        {"dhcpRangeMissing", true, Words({"--dhcp-server", "on", "--dhcp-start", "0.0.0.0"}),
         "--dhcp-start: IP Address or Subnet Mask cannot be null, please check again."},
        {"gatewayOptionOnAStorageServer", false, Words({"--wan", "pppoe", "--pppoe-user", "kim"}),
         "--wan: only gateways have this setting"},
        {"wanAddressOnAStorageServer", false, Words({"--wan-address", "10.70.5.5"}),
         "--wan-address: only gateways have this setting"},
    };
    return cases;
}

// A password file's content and the password harrier-cli reads from it: one line end dropped,
// nothing else. The lab's servers take "kestrel".
struct SecretFileCase
{
    // Used as the test name through PrintTo.
    const char* name;
    // The exact bytes written to the password file.
    QByteArray content;
    // The password expected to be read back from the file.
    std::string password;
};

inline void PrintTo(const SecretFileCase& c, std::ostream* out)
{
    *out << c.name;
}

// At most one trailing line end is removed, either "\n" or "\r\n". For example, "kestrel\n\n"
// loses only its last "\n" and reads as "kestrel\n". A lone "\r" and trailing blanks stay, and an
// empty file gives an empty password.
inline const std::vector<SecretFileCase>& SecretFileCases()
{
    static const std::vector<SecretFileCase> cases = {
        {"lineEndDropped", "kestrel\n", "kestrel"},
        {"windowsLineEndDropped", "kestrel\r\n", "kestrel"},
        {"onlyOneLineEndDropped", "kestrel\n\n", "kestrel\n"},
        {"noLineEnd", "kestrel", "kestrel"},
        {"blanksKept", "kestrel \n", "kestrel "},
        {"loneCarriageReturnKept", "kestrel\r", "kestrel\r"},
        {"emptyFile", "", ""},
        {"onlyALineEnd", "\n", ""},
    };
    return cases;
}

} // namespace cli_cases
