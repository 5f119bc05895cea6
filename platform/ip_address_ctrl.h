// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four-field IPv4 address control: one number per field with dots between, moving on to
// the next field after a dot or a third digit.
#pragma once

#include <QFrame>

#include <array>
#include <cstdint>

class QLineEdit;

class CIPAddressCtrl : public QFrame
{
    Q_OBJECT

public:
    explicit CIPAddressCtrl(QWidget* parent = nullptr);

    // Host order: the first number in the most significant byte.
    void SetAddress(std::uint32_t address);
    // 0 for a blank control as for 0.0.0.0.
    std::uint32_t GetAddress() const;
    bool IsBlank() const;
    void ClearAddress();

    // Names the control and its four fields for assistive technology.
    void SetAccessibleLabel(const QString& label);

    QLineEdit* field(int index) const { return m_fields.at(static_cast<std::size_t>(index)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void onEdited(int index);
    void moveTo(int index, bool selectAll, bool atEnd = false);
    int indexOf(QObject* field) const;

    std::array<QLineEdit*, 4> m_fields{};
};
