// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The device file of `harrier-sim`: a JSON description of the simulated devices, read with Qt's
// JSON classes. The simulator's state dump is written in the same form, so it can be read back.
// The keys are listed in sim/devices.example.json and in `harrier-sim --help`.
#pragma once

#include "sim_clock.h"
#include "sim_device.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

class SimSegment;

// The longest a reply may be held back, fixed or drawn.
constexpr int kMaxDelayMilliseconds = 600000;

// One device as the file describes it.
struct DeviceSetup
{
    DeviceState state;
    DeviceKnobs knobs;
};

// What a device gets when neither the file's top level nor the device names it.
struct DeviceDefaults
{
    std::string adminName = "Administrator";
    std::string adminPassword = "kestrel";
    int restartSeconds = 20;
    RandomFaults random; // a device's "faults" may set its own
};

// Reads a device file's text. A missing "dateTime" sets the device's clock to `clock`'s time.
// False on any error, with `error` naming the device and the key; unknown keys are errors too,
// so a misspelt fault does not go unnoticed.
bool ParseDeviceFile(const QByteArray& text, const SimClock& clock, const DeviceDefaults& defaults,
                     std::vector<DeviceSetup>& devices, QString& error);

// The segment's devices as they are now, in the device file's form.
QByteArray WriteDeviceFile(const SimSegment& segment, const SimClock& clock);
