// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Brings the running copy's topmost window forward when a second start asks for it.
#pragma once

// Shows the topmost window (a dialog the program shows, else the main window) and asks for the
// focus. Where the window system keeps the focus where it is (Wayland without activation, a
// window manager that prevents focus stealing), the window is marked as needing attention.
void BringForward();
