// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A single-line edit field as the dialogs need it: texts in wire bytes, a byte limit,
// digits-only input, masked input, and taking back the user's last edit.
#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

class CEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CEdit(QWidget* parent = nullptr);

    // Typing, pasting and input methods stop at `bytes` bytes of the wire code page; 0 lifts
    // the limit. The program's own texts are not limited.
    void LimitText(int bytes) { m_limitBytes = bytes; }
    int limitText() const { return m_limitBytes; }

    void SetDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    bool digitsOnly() const { return m_digitsOnly; }
    void SetPassword(bool password);

    // The program's text, in wire bytes. Until the user changes it, Bytes() gives back these
    // very bytes, even those that do not decode in the code page.
    void SetBytes(std::string_view bytes);
    std::string Bytes() const;

    // Takes back the user's last edit since the program last set the text, if there is one.
    void Undo() { undo(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The text outside the selection, which an insertion keeps.
    QString keptText() const;
    void insertClipped(const QString& text);
    void pasteClipped();

    int m_limitBytes = 0;
    bool m_digitsOnly = false;
    std::string m_programBytes;
    QString m_programText;
};
