// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/write_decision.h"

#include "protocol/message.h"

WriteDecision DecideWrite(const WriteNeed& need, RestartChoice choice)
{
    WriteDecision decision;
    decision.withClock = need.withClock;
    // A restart answer alone changes nothing on the server: without a change there is no write.
    if (!need.write)
        return decision;
    decision.step = WriteDecision::Step::Write;
    decision.restart = RESTART_NO;
    if (!need.restartQuestion)
        return decision;
    switch (choice) {
    case RestartChoice::Ask:
        decision.step = WriteDecision::Step::AskRestart;
        break;
    case RestartChoice::Yes:
        decision.restart = RESTART_YES;
        break;
    case RestartChoice::No:
        break;
    }
    return decision;
}

WriteDecision AnswerRestart(const WriteDecision& asked, bool restart)
{
    WriteDecision decision = asked;
    if (decision.step == WriteDecision::Step::AskRestart)
        decision.step = WriteDecision::Step::Write;
    if (decision.step == WriteDecision::Step::Write)
        decision.restart = restart ? RESTART_YES : RESTART_NO;
    return decision;
}
