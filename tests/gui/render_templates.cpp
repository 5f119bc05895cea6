// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every dialog template in every language to a PNG for review, with its caption above
// it and a red frame around any control whose text does not fit:
//   render_templates <output folder>  ->  <folder>/<language>/template_<number>.png
#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/edit_control.h"
#include "platform/ip_address_ctrl.h"
#include "platform/language.h"
#include "platform/user_locale.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "text_fit.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <cstdio>

namespace {

// Plausible contents, so the fields show how their values fit.
void fillSamples(CDialog& dialog)
{
    const std::pair<int, const char*> texts[] = {
        {IDC_SERVER_NAME, "STORAGE-01"},
        {IDC_MONTH, "12"},
        {IDC_DAY, "31"},
        {IDC_YEAR, "2026"},
        {IDC_HOUR, "23"},
        {IDC_MINUTE, "59"},
        {IDC_SECOND, "59"},
        {IDC_PPPOE_USER, "user@isp.example"},
    };
    // The login template gets only an administrator name and returns before the shared samples, so
    // none of them are set on it.
    if (dialog.templateNumber() == IDD_LOGIN) {
        dialog.SetDlgItemText(IDC_ADMIN_NAME, "Administrator");
        return;
    }
    // Any template other than login, server config or gateway config is rendered with no samples
    // at all.
    if (dialog.templateNumber() != IDD_SERVER_CONFIG &&
        dialog.templateNumber() != IDD_GATEWAY_CONFIG) {
        return;
    }
    for (const auto& [id, text] : texts) {
        dialog.SetDlgItemText(id, text);
    }
    dialog.CheckDlgButton(IDC_FIXED_IP, true);
    // Walks every id from IDC_IP_ADDRESS to IDC_DHCP_END and fills only those that have an address
    // control; ids in that range without one return null and are skipped.
    for (int id = IDC_IP_ADDRESS; id <= IDC_DHCP_END; ++id) {
        if (CIPAddressCtrl* address = dialog.GetAddressCtrl(id)) {
            address->SetAddress(0xC0A864C8); // 192.168.100.200
        }
    }
}

// The image is the client area framed by a 1-pixel border with a 24-pixel caption strip on top: a
// 300×200 client gives a 302×225 image, with the client drawn from row 24.
QImage picture(CDialog& dialog)
{
    const QPixmap client = dialog.grab();
    const int captionHeight = 24;
    QImage image(client.width() + 2, client.height() + captionHeight + 1, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x40, 0x40));
    QPainter painter(&image);
    painter.fillRect(QRect(1, 1, client.width(), captionHeight - 1), QColor(0x1c, 0x3f, 0x7a));
    painter.setPen(Qt::white);
    QFont captionFont = dialog.font();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.drawText(QRect(8, 1, client.width() - 16, captionHeight - 1),
                     Qt::AlignVCenter | Qt::AlignLeft, dialog.windowTitle());
    painter.drawPixmap(1, captionHeight, client);
    painter.setPen(QPen(Qt::red, 1));
    // Only direct children are checked, and their geometry is relative to the dialog, so it is
    // shifted by (1, captionHeight) to where the client was drawn. Shrinking it by one keeps the
    // 1-pixel pen inside the control's own rectangle.
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        if (control->parentWidget() == &dialog && TextOverflow(control) > 0) {
            painter.drawRect(
                control->geometry().translated(1, captionHeight).adjusted(0, 0, -1, -1));
        }
    }
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    // The platform is chosen before QApplication is built, because it is read when the application
    // is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int written = 0;
    int clipped = 0;
    for (const LanguageInfo& info : AllLanguages()) {
        // The locale object lives for the whole inner loop, so every dialog of that language is
        // created and rendered while it exists.
        const UserLocale locale(info.language, ChooseWireCodePage("", "", info.codePage));
        const QString folder = QString::fromLatin1(info.code);
        out.mkpath(folder);
        for (const int number : TemplateNumbers()) {
            CDialog dialog(number);
            dialog.Create();
            fillSamples(dialog);
            for (const QWidget* control : dialog.findChildren<QWidget*>()) {
                if (control->parentWidget() == &dialog && TextOverflow(control) > 0) {
                    // Converts the pixel overflow to horizontal dialog units, rounding up: 5
                    // pixels short with a base unit of 7 gives (20 + 6) / 7 = 3.
                    const int unitsShort =
                        (TextOverflow(control) * 4 + BaseUnitsOf(dialog.font()).x - 1) /
                        BaseUnitsOf(dialog.font()).x;
                    std::printf("clipped: %s template %d: %s (%s), %d dialog units short\n",
                                info.code, number, qPrintable(control->objectName()),
                                qPrintable(control->accessibleName()), unitsShort);
                    ++clipped;
                }
            }
            const QString file =
                out.filePath(QStringLiteral("%1/template_%2.png").arg(folder).arg(number));
            if (picture(dialog).save(file)) {
                ++written;
            }
        }
    }
    std::printf("%d pictures in %s, %d clipped texts\n", written, argv[1], clipped);
    // Exits with 0 only when a picture was saved for every template in every language; clipped
    // texts are reported but do not change the exit status.
    return written == kLanguageCount * static_cast<int>(TemplateNumbers().size()) ? 0 : 1;
}
