// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words of harrier-cli's exit statuses.
#include "cli/exit_status.h"

namespace cli {

// Returns a view of one static array, so callers may keep the span for the whole program. Nothing
// here sorts the entries: they stay in the written order, 0 to 5, which is the order the header
// promises.
std::span<const ExitStatusText> ExitStatuses()
{
    // The manual sentences pass through the manual page's roff conversion, where {SERVER} is set
    // in italics. A new status goes in at its number's place.
    static const ExitStatusText kStatuses[] = {
        {kDone, "done", "Done."},
        {kRefused, "refused by the server",
         "Refused by the server: wrong name or password, another administrator at work, the "
         "write failed, the settings could not be read completely, or a write whose answer was "
         "lost did not take."},
        {kUsage, "usage or validation error",
         "A usage or validation error; the message names the option and the rule. Also for a "
         "{SERVER} that names several servers."},
        {kNotFound, "server not found", "No server answered, or none that {SERVER} names."},
        {kNoReply, "no reply in time", "The server did not answer in time."},
        {kPortUnusable, "port 8097 unusable",
         "UDP port 8097 cannot be used, for example because the wizard runs."},
    };
    return kStatuses;
}

} // namespace cli
