// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rules that follow from a template's order and styles.
#include "platform/dialog_template.h"

namespace {

// Only edit, IP address and list view controls get a label from LabelOf; for any other kind it
// gives none, so MnemonicTarget falls back to the next control that takes the focus.
bool isLabelled(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::IPAddress ||
           kind == ControlKind::ListView;
}

// Counts an ASCII letter or any byte of 0x80 and above as a letter, without decoding, so a static
// text of only digits, punctuation or spaces is never taken as a row label; an empty text gives
// false.
bool holdsLetter(const char* text)
{
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte >= 0x80) {
            return true;
        }
    }
    return false;
}

// Compares b's vertical centre with a's top and bottom, with 2 units of slack each way: a at y 10,
// cy 12 accepts centres 8 to 24, so b at y 20, cy 8 (centre 24) counts as the same row.
bool sameRow(const DialogRect& a, const DialogRect& b)
{
    const int centre = b.y + b.cy / 2;
    return centre >= a.y - 2 && centre <= a.y + a.cy + 2;
}

} // namespace

// A static text always starts a group, so radio buttons on either side of a label fall into
// separate sets.
bool StartsGroup(const ControlTemplate& control)
{
    return control.kind == ControlKind::StaticText || (control.style & kStartsGroup) != 0;
}

bool IsTabStop(const ControlTemplate& control)
{
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::Edit:
    case ControlKind::AutoCheckBox:
    case ControlKind::IPAddress:
    case ControlKind::ListView:
        return true;
    default:
        return false;
    }
}

// Radio buttons take the focus by mouse or mnemonic, though IsTabStop leaves them out.
bool TakesFocus(const ControlTemplate& control)
{
    return IsTabStop(control) || control.kind == ControlKind::AutoRadioButton;
}

// A set opens at the first radio button after a group start; other controls that start no group
// leave it open. Because `open` is reset before the kind check, a radio button with kStartsGroup
// begins a new set itself. No set is ever empty.
std::vector<std::vector<int>> RadioGroups(const DialogTemplate& dialog)
{
    std::vector<std::vector<int>> groups;
    bool open = false;
    for (int i = 0; i < static_cast<int>(dialog.controls.size()); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        if (StartsGroup(control)) {
            open = false;
        }
        if (control.kind != ControlKind::AutoRadioButton) {
            continue;
        }
        if (!open) {
            groups.emplace_back();
            open = true;
        }
        groups.back().push_back(i);
    }
    return groups;
}

std::vector<int> TabOrder(const DialogTemplate& dialog)
{
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(dialog.controls.size()); ++i) {
        if (IsTabStop(dialog.controls[i])) {
            order.push_back(i);
        }
    }
    return order;
}

// at() throws std::out_of_range on a bad index. Candidates must lie strictly to the left on the
// same row; the largest x wins, and on a tie the earlier one stays.
std::optional<int> LabelOf(const DialogTemplate& dialog, int index)
{
    const ControlTemplate& target = dialog.controls.at(index);
    if (!isLabelled(target.kind)) {
        return std::nullopt;
    }
    std::optional<int> nearest;
    for (int i = 0; i < static_cast<int>(dialog.controls.size()); ++i) {
        const ControlTemplate& candidate = dialog.controls[i];
        if (candidate.kind != ControlKind::StaticText || !holdsLetter(candidate.text) ||
            candidate.rect.x >= target.rect.x || !sameRow(target.rect, candidate.rect)) {
            continue;
        }
        if (!nearest || candidate.rect.x > dialog.controls[*nearest].rect.x) {
            nearest = i;
        }
    }
    if (nearest) {
        return nearest;
    }
    // This fallback takes the nearest preceding static text whatever its position or content.
    for (int i = index - 1; i >= 0; --i) {
        if (dialog.controls[i].kind == ControlKind::StaticText) {
            return i;
        }
    }
    return std::nullopt;
}

// The first loop calls LabelOf for every control; a nullopt never equals staticIndex.
std::optional<int> MnemonicTarget(const DialogTemplate& dialog, int staticIndex)
{
    const int count = static_cast<int>(dialog.controls.size());
    for (int i = 0; i < count; ++i) {
        if (LabelOf(dialog, i) == staticIndex) {
            return i;
        }
    }
    // Steps stop before count, so the static itself is never picked: with 5 controls and
    // staticIndex 3, i runs 4, 0, 1, 2.
    for (int step = 1; step < count; ++step) {
        const int i = (staticIndex + step) % count;
        if (TakesFocus(dialog.controls[i])) {
            return i;
        }
    }
    return std::nullopt;
}

// An '&' with a following character is dropped and that character kept, so "&&" gives "&"; a final
// lone '&' is kept.
std::string StripMnemonic(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}
