// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a control's text fits its control in the control's font, for the clipping checks of
// the tests and the review pictures.
#pragma once

class QWidget;

// Pixels by which the text of a static text, button, radio button, check box or group box is
// wider (or taller) than the room its control gives it; 0 or less when it fits, 0 for other
// controls.
int TextOverflow(const QWidget* control);
