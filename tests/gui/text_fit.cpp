// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Room for text by kind of control, as the style lays the control out.
#include "text_fit.h"

#include "platform/dialog_builder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Buttons keep a little air beside their text, as a text touching the border reads as cut.
constexpr int kButtonAir = 2;
// A group box's frame line should go on for a little after its title.
constexpr int kGroupLineAfterTitle = 8;

int overflow(int needed, int room)
{
    return needed - room;
}

int buttonOverflow(const QAbstractButton* button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = button->text();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFontMetrics metrics(button->font());
    const QString text = StripMnemonic(button->text());
    const int air = contents == QStyle::SE_PushButtonContents ? 2 * kButtonAir : 0;
    return std::max(overflow(metrics.horizontalAdvance(text) + air, room.width()),
                    overflow(metrics.height(), button->height()));
}

} // namespace

int TextOverflow(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) {
            return 0;
        }
        const QFontMetrics metrics(label->font());
        const QString text =
            label->buddy() != nullptr ? StripMnemonic(label->text()) : label->text();
        return std::max(overflow(metrics.horizontalAdvance(text), label->contentsRect().width()),
                        overflow(metrics.height(), label->contentsRect().height()));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        return buttonOverflow(button, QStyle::SE_PushButtonContents);
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        return buttonOverflow(radio, QStyle::SE_RadioButtonContents);
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(control)) {
        return buttonOverflow(check, QStyle::SE_CheckBoxContents);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        const QFontMetrics metrics(group->font());
        return overflow(kGroupTitleLeft + 2 * kGroupTitlePadding +
                            metrics.horizontalAdvance(group->title()) + kGroupLineAfterTitle,
                        group->width());
    }
    return 0;
}
