// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edit field's input rules on top of the toolkit's line edit. Every way the user adds
// text (keys, input methods, pasting) passes the rules; the program's texts do not.
#include "platform/edit_control.h"

#include "platform/edit_rules.h"
#include "platform/user_locale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

// Dropped text would reach the field without passing the handlers below, so drops are turned off.
CEdit::CEdit(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
}

void CEdit::SetPassword(bool password)
{
    setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

// setText skips the limit and digit rules and clears the toolkit's undo history, which is why Undo
// reaches back only to this point.
void CEdit::SetBytes(std::string_view bytes)
{
    m_programBytes = std::string(bytes);
    m_programText = CurrentCodePage().Decode(bytes);
    setText(m_programText);
}

// The original bytes come back whenever the shown text equals the decoded program text, even after
// edits that restore it.
std::string CEdit::Bytes() const
{
    const QString shown = text();
    if (shown == m_programText) {
        return m_programBytes;
    }
    return CurrentCodePage().Encode(shown);
}

QString CEdit::keptText() const
{
    QString kept = text();
    if (hasSelectedText()) {
        kept.remove(selectionStart(), selectedText().size());
    }
    return kept;
}

// insert replaces the selection, matching keptText, which leaves it out.
void CEdit::insertClipped(const QString& text)
{
    insert(ClipInsertion(CurrentCodePage(), keptText(), text, m_limitBytes));
}

void CEdit::pasteClipped()
{
    insertClipped(QApplication::clipboard()->text());
}

// With a limit, the paste shortcut goes through clipping; with none, the toolkit's paste runs. A
// printable key without Ctrl or Meta goes in whole or not at all: limit 10, 9 bytes kept and a
// two-byte character gives a shorter clip, so it beeps.
void CEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste && m_limitBytes > 0 && !isReadOnly()) {
        pasteClipped();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool typing = (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) == 0 &&
                        !typed.isEmpty() && typed.at(0).isPrint();
    if (typing && ((m_digitsOnly && RefusedByDigitsOnly(typed)) ||
                   ClipInsertion(CurrentCodePage(), keptText(), typed, m_limitBytes) != typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The commit is cut to digits, then clipped; if anything changed, a new event keeps the preedit,
// attributes and replacement range with the shortened commit.
void CEdit::inputMethodEvent(QInputMethodEvent* event)
{
    QString commit = event->commitString();
    if (m_digitsOnly) {
        commit = DigitsOf(commit);
    }
    commit = ClipInsertion(CurrentCodePage(), keptText(), commit, m_limitBytes);
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QApplication::beep();
    QInputMethodEvent allowed(event->preeditString(), event->attributes());
    allowed.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&allowed);
}

void CEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (m_limitBytes > 0) {
        // Found by the toolkit's object name for its Paste action; its connections are swapped so
        // a menu paste is clipped too.
        if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            paste->disconnect();
            connect(paste, &QAction::triggered, this, &CEdit::pasteClipped);
        }
    }
    // Shown without a loop of its own; it goes when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection on X11; it is held to the limit like any paste.
    const QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && m_limitBytes > 0 && !isReadOnly() &&
        clipboard->supportsSelection()) {
        // Deselecting first makes the insertion go in at the cursor instead of replacing the
        // selected text.
        deselect();
        insertClipped(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
