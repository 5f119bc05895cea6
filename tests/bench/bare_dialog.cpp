// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A bare Qt dialog with one list and five buttons: the yardstick for the wizard's memory and
// start-up. With --discover it also broadcasts one discovery request from the device port once
// its widgets are built, as the wizard does before its window shows (inside a lab namespace only).
#include "lab/inside_lab.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <arpa/inet.h>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::uint16_t kDevicePort = 8097;

// A header of type 1 and nothing else.
bool sendDiscovery()
{
    const std::uint8_t request[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(kDevicePort);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    bool sent = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0 &&
                ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    address.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    sent = sent && ::sendto(fd, request, sizeof request, 0,
                            reinterpret_cast<const sockaddr*>(&address), sizeof address) > 0;
    if (fd >= 0)
        ::close(fd);
    return sent;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool discover = argc > 1 && std::strcmp(argv[1], "--discover") == 0;
    if (discover && !RequireLabNamespace("bare_dialog"))
        return 4;
    QApplication app(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QTableWidget(5, 3));
    auto* buttons = new QHBoxLayout;
    for (const char* text : {"Configure", "Details", "Refresh", "Help", "Exit"})
        buttons->addWidget(new QPushButton(text));
    layout->addLayout(buttons);
    if (discover && !sendDiscovery())
        return 1;
    dialog.show();
    QTimer::singleShot(3000, &dialog, &QDialog::accept);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
