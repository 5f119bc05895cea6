// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing a server with its entry in the desired-state document.
#include "cli/apply_compare.h"

#include "cli/cli_output.h"
#include "cli/settings_table.h"
#include "platform/wire_code_page.h"

#include <QJsonValue>

#include <cstdlib>

namespace {

// Renders a JSON value as change text: booleans as true or false, numbers through toInt so a whole
// number prints without a decimal point, anything else through toString, which gives an empty text
// for a key one side lacks.
QString valueText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toInt());
    return value.toString();
}

// The fields `get --json` shows that differ, in its order; the clock is judged apart.
void compareShown(const QJsonObject& before, const QJsonObject& after, ServerPlan& plan)
{
    // Only the edited object's keys are walked, in QJsonObject's key order, so a key found only in
    // the read object never becomes a change.
    for (auto it = after.begin(); it != after.end(); ++it) {
        const QString& key = it.key();
        // The date and time are left to PlanServer, which adds one clock change only when
        // sync_clock is asked for and the server's clock is outside the tolerance.
        if (key == KeyOf(SettingId::Date) || key == KeyOf(SettingId::Time))
            continue;
        // A key missing from the read object yields an undefined value, which differs from any
        // value, so it is listed with an empty before text.
        if (before.value(key) != it.value())
            plan.changes.push_back({key, valueText(before.value(key)), valueText(it.value())});
    }
}

// Compares the JSON both models give in the same code page, then, for gateways only, the two
// passwords on the models themselves; if constexpr keeps the gateway-only members out of the
// storage instantiation.
template <typename Settings>
void compareModel(const Settings& read, const Settings& edited, const WireCodePage& codePage,
                  ServerPlan& plan)
{
    compareShown(SettingsJson(read, codePage), SettingsJson(edited, codePage), plan);
    if constexpr (std::is_same_v<Settings, GatewaySettings>) {
        // Passwords are never shown, whichever way they differ.
        const QString hidden = QStringLiteral("***");
        // Both sides show as ***, so the change names the key without showing either password.
        if (read.pppoePassword != edited.pppoePassword)
            plan.changes.push_back({QStringLiteral("pppoe_password"), hidden, hidden});
        if (read.pptpPassword != edited.pptpPassword)
            plan.changes.push_back({QStringLiteral("pptp_password"), hidden, hidden});
    }
}

ServerKind kindOf(const AnySettings& settings)
{
    return std::holds_alternative<StorageSettings>(settings) ? ServerKind::Storage
                                                             : ServerKind::Gateway;
}

// Returns a reference into the variant's current alternative, so StampClock writes straight into
// plan.edited.
SystemSettings& systemOf(AnySettings& settings)
{
    return std::visit([](auto& model) -> SystemSettings& { return model.system; }, settings);
}

// The set command names a refused setting by its option, the document by its key; the clock
// that a document can refuse is the one sync_clock sets.
QString documentWording(const SettingsEdit& edit)
{
    if (!edit.refused)
        return edit.reason;
    // A refused Date or Time is reported under the sync_clock key: a refused Time with reason R
    // reads as that key, a colon and R.
    const bool clock = *edit.refused == SettingId::Date || *edit.refused == SettingId::Time;
    return KeyOf(clock ? SettingId::SyncClock : *edit.refused) + QStringLiteral(": ") + edit.reason;
}

} // namespace

// The single-letter formats accept each field with or without a leading zero; a field that is not
// a number leaves the result invalid, which PlanServer treats as a clock that is off.
QDateTime ServerClock(const SystemSettings& s)
{
    const QString text = QString::fromLatin1(s.year + '-' + s.month + '-' + s.day + ' ' + s.hour +
                                             ':' + s.minute + ':' + s.second);
    return QDateTime::fromString(text, QStringLiteral("yyyy-M-d H:m:s"));
}

// plan.edited starts as the read settings, so a refused plan still holds the server's own values;
// then the kind is checked, the entry applied by the set command's rules, the differing fields
// listed, and the clock judged last.
ServerPlan PlanServer(const AnySettings& read, const ApplyEntry& entry, const CliSecrets& secrets,
                      const WireCodePage& codePage, const QDateTime& now)
{
    ServerPlan plan;
    plan.edited = read;
    const ServerKind kind = kindOf(read);
    // Only an entry that names a kind is checked; a mismatch refuses the whole entry before any
    // setting is judged.
    if (entry.kind && *entry.kind != kind) {
        plan.refusal =
            QStringLiteral("%1: the document says %2; this is a %3")
                .arg(KeyOf(SettingId::Kind),
                     ChoiceJson(SettingId::Kind, int(*entry.kind)).toString(),
                     QLatin1String(kind == ServerKind::Storage ? "storage server" : "gateway"));
        return plan;
    }

    // The clock is set only when it is off; EditSettings would stamp it every time.
    CliRequest request = entry.settings;
    request.syncClock = false;
    // Any refusal from EditSettings refuses the plan, worded with the document's key rather than
    // the option.
    const SettingsEdit edit = EditSettings(read, request, secrets, codePage, now);
    if (!edit.refusal.isEmpty()) {
        plan.refusal = documentWording(edit);
        return plan;
    }
    plan.edited = edit.settings;
    plan.needsRestartAnswer = edit.verdict.configChanged;
    std::visit(
        [&](const auto& model) {
            using Model = std::decay_t<decltype(model)>;
            // std::get takes the same alternative that read holds, pairing each model with its
            // edited copy.
            compareModel(model, std::get<Model>(plan.edited), codePage, plan);
        },
        read);

    if (entry.settings.syncClock) {
        const SystemSettings& was = std::visit(
            [](const auto& model) -> const SystemSettings& { return model.system; }, read);
        const QDateTime clock = ServerClock(was);
        // An unreadable clock counts as off; otherwise the gap counts in either direction: a
        // server kClockToleranceSeconds + 1 seconds ahead gives a secsTo of minus that, whose
        // absolute value exceeds the tolerance, so the clock is stamped.
        if (!clock.isValid() || std::abs(clock.secsTo(now)) > kClockToleranceSeconds) {
            StampClock(systemOf(plan.edited), now);
            const SystemSettings& set = systemOf(plan.edited);
            plan.withClock = true;
            // Shows month/day/year and time from the fields as the server sent them and as
            // stamped, not from the parsed QDateTime.
            plan.changes.push_back(
                {QStringLiteral("clock"),
                 QString::fromLatin1(was.month + '/' + was.day + '/' + was.year + ' ' + was.hour +
                                     ':' + was.minute + ':' + was.second),
                 QString::fromLatin1(set.month + '/' + set.day + '/' + set.year + ' ' + set.hour +
                                     ':' + set.minute + ':' + set.second)});
        }
    }
    // As the set command: a change written without the restart question carries the clock.
    if (edit.verdict.writeWithoutRestart && !plan.changes.empty())
        plan.withClock = true;
    return plan;
}

QString ChangeText(const FieldChange& change)
{
    return QStringLiteral("%1: %2 -> %3").arg(change.field, change.before, change.after);
}

QJsonObject ChangeJson(const FieldChange& change)
{
    return {{QStringLiteral("field"), change.field},
            {QStringLiteral("old"), change.before},
            {QStringLiteral("new"), change.after}};
}
