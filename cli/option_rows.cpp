// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the options of a run.
#include "cli/table_rows.h"

// Builds a new vector on every call. Each row ties a command-line key to a CliRequest member
// through .field and lists in .commands the commands that take it, with kAnyCommand for every
// command. Seconds and Count rows hold their range in .least and .most: wait runs 0.1 to 60,
// parallel 1 to 256, and interval 0.1 to 86400. The defaults (3, 64, 60, ask) appear only in the
// help and manual texts; no row carries one. Within this list, only password_file and restart set
// .document, so they are the only run options here that an apply document entry may name.
std::vector<Setting> RunOptionRows()
{
    using enum SettingId;
    // Each restart choice pairs a name with a RestartChoice value, an optional other spelling and,
    // last, whether a document may use it. So "true" is taken for yes and "false" for no. "ask"
    // has no other spelling, and its false keeps it out of apply documents, which is why an entry
    // there can only say yes or no. Rows such as json, check, diff, verbose, help and version set
    // neither .type nor .value, like the plain "--json" form.
    return {
        {.id = Wait,
         .key = "wait",
         .type = ValueType::Seconds,
         .commands = kAnyCommand,
         .field = &CliRequest::waitMs,
         .least = 0.1,
         .most = 60,
         .value = "SECONDS",
         .help = "how long discovery collects replies (0.1 to 60, default 3)",
         .manual =
             "How long the discovery collects answers: 0.1 to 60 seconds, decimals allowed; 3 "
             "by default. The server's answers to the later requests are awaited 10 seconds "
             "each, the write's two minutes."},
        {.id = Json,
         .key = "json",
         .commands = kDiscover | kDetails | kGet | kApply,
         .field = &CliRequest::json,
         .help = "JSON instead of text",
         .manual = "Prints JSON instead of text."},
        {.id = User,
         .key = "user",
         .type = ValueType::Text,
         .commands = kGet | kSet | kApply | kWatch,
         .field = &CliRequest::user,
         .value = "NAME",
         .help = "administrator name (default Administrator)",
         .manual = "The administrator's name; *Administrator* by default."},
        {.id = PasswordFile,
         .key = "password_file",
         .type = ValueType::PasswordFile,
         .commands = kGet | kSet | kApply | kWatch,
         .document = InDocument::Yes,
         .field = &CliRequest::passwordFile,
         .value = "FILE",
         .help = "administrator password from FILE, - for standard input; else from "
                 "HARRIER_PASSWORD, else empty",
         .manual =
             "Reads the administrator's password from {FILE}, or from standard input for *-*. "
             "One line end at its end is dropped, nothing else. Without it the password "
             "comes from *HARRIER_PASSWORD*, else from the systemd credential "
             "*harrier-password* (*LoadCredential=* in a unit), else it is empty. In an apply "
             "document the file with one server's password, relative to the document's folder."},
        {.id = Restart,
         .key = "restart",
         .type = ValueType::Choice,
         .commands = kSet | kApply | kWatch,
         .document = InDocument::Yes,
         .field = &CliRequest::restart,
         .choices = {{"yes", int(RestartChoice::Yes), "true"},
                     {"no", int(RestartChoice::No), "false"},
                     {"ask", int(RestartChoice::Ask), nullptr, false}},
         .help = "restart after a change that needs it (default ask, on the terminal); apply: "
                 "for the servers whose entry says nothing",
         .manual = "Whether a change that needs a restart restarts the server. *ask* (the default) "
                   "asks on the terminal; without a terminal, when an option sets something whose "
                   "change needs a restart, it is refused before anything is sent, so scripts "
                   "give *yes* or *no*. With apply it holds for the servers whose entry has no "
                   "*restart*; an entry takes *yes* or *no*. Apply asks once, before anything "
                   "is sent, listing the servers whose entry may need the answer; it holds for "
                   "each of them that is changed. Watch never asks: it needs *yes* or *no* here "
                   "or in each entry whose change may need it."},
        {.id = Check,
         .key = "check",
         .commands = kApply | kWatch,
         .field = &CliRequest::check,
         .help = "compare only and tell what would change",
         .manual = "Reads and compares only; tells what would change and writes nothing. With "
                   "watch a server that differs is told and counted as drifted."},
        {.id = Diff,
         .key = "diff",
         .commands = kApply,
         .field = &CliRequest::diff,
         .help = "old and new value of every field that differs",
         .manual = "Shows the old and new value of every field that differs."},
        {.id = Parallel,
         .key = "parallel",
         .type = ValueType::Count,
         .commands = kApply | kWatch,
         .field = &CliRequest::parallel,
         .least = 1,
         .most = 256, // one socket serves every session; more would only queue at the servers
         .value = "N",
         .help = "servers handled at once (1 to 256, default 64)"},
        {.id = Interval,
         .key = "interval",
         .type = ValueType::Seconds,
         .commands = kWatch,
         .field = &CliRequest::intervalMs,
         .least = 0.1,
         .most = 86'400,
         .value = "SECONDS",
         .help = "from the start of one round to the next (0.1 to 86400, default 60)",
         .manual = "From the start of one round to the start of the next, 0.1 to 86400 "
                   "seconds, 60 by default; a round that takes longer is followed at once. A "
                   "server whose attempt failed waits longer: the interval "
                   "doubled with each failure in a row, at most 64 intervals and at most an "
                   "hour unless the interval is longer."},
        {.id = MetricsFile,
         .key = "metrics_file",
         .type = ValueType::Text,
         .commands = kWatch,
         .field = &CliRequest::metricsFile,
         .value = "FILE",
         .help = "write the state of every server after each round, for the node exporter",
         .manual = "After every round, writes the state of every server the document names and "
                   "the counts of rounds, writes and failures to {FILE} in Prometheus's text "
                   "format, at once (a new file renamed over the old), for the textfile "
                   "collector of *prometheus-node-exporter*(1)."},
        {.id = Verbose,
         .key = "verbose",
         .commands = kAnyCommand,
         .field = &CliRequest::verbose,
         .help = "show every datagram sent or accepted on standard error; a copy sent again is "
                 "marked (again 2/7)",
         .manual = "Shows the exchange on standard error, one line per datagram sent or accepted; "
                   "passwords show as ***. A copy sent again says which copy of how many it may "
                   "send (see *Lost datagrams*)."},
        {.id = CodePage,
         .key = "codepage",
         .type = ValueType::CodePage,
         .commands = kAnyCommand,
         .field = &CliRequest::codePage,
         .value = "NAME",
         .help = "code page of the texts on the wire (also HARRIER_CODEPAGE)",
         .manual = "The code page of the texts on the wire, as with *harrier*(1): a name that "
                   "*iconv*(1) knows, such as *CP932*, or a Windows code page number such as "
                   "*1251*. It wins over *HARRIER_CODEPAGE*."},
        {.id = Help,
         .key = "help",
         .commands = kAnyCommand,
         .field = &CliRequest::help,
         .help = "this text",
         .manual = "Lists the commands, options and exit statuses."},
        {.id = Version,
         .key = "version",
         .commands = kAnyCommand,
         .field = &CliRequest::version,
         .help = "the version",
         .manual = "Prints the version."},
    };
}
