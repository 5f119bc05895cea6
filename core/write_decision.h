// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What follows a read once the user's changes are judged: a logout when nothing is to be
// written, a write, or the restart question before it. One rule for the wizard, `set` and
// `apply`.
#pragma once

#include <cstdint>

// How the restart question is answered: by the user when it comes up, or beforehand.
enum class RestartChoice { Ask, Yes, No };

// What the judged changes call for.
struct WriteNeed
{
    bool write = false;           // something differs from what was read
    bool restartQuestion = false; // a change the server takes only with the restart answer
    bool withClock = false;       // the date and time go out with the write
};

struct WriteDecision
{
    enum class Step { Logout, Write, AskRestart };
    Step step = Step::Logout;
    bool withClock = false;
    std::uint8_t restart = 0; // RESTART_YES or RESTART_NO, for Write
};

WriteDecision DecideWrite(const WriteNeed& need, RestartChoice choice);
// The write once the question asked by AskRestart has its answer.
WriteDecision AnswerRestart(const WriteDecision& asked, bool restart);
