// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog described as data: its caption, size and controls in dialog units, as the resources
// hold it for each language, and the rules that a template's order and styles imply.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Identifier of a control that the code never addresses.
constexpr int kNoId = -1;

enum class ControlKind {
    Icon,
    StaticText,
    GroupBox,
    PushButton,
    DefaultPushButton,
    Edit,
    AutoRadioButton,
    AutoCheckBox,
    IPAddress,
    ListView,
};

// Notes that change a kind's defaults.
enum ControlStyle : unsigned {
    kStyleDefault = 0,
    kPassword = 1u << 0,        // edit: each character shown as a placeholder
    kDigitsOnly = 1u << 1,      // edit: typed characters other than digits are refused
    kRightAligned = 1u << 2,    // edit: text aligned to the right
    kStartsGroup = 1u << 3,     // starts a group although its kind does not
    kNoPrefix = 1u << 4,        // "&" is shown as itself, not as a mnemonic mark
    kSingleSelection = 1u << 5, // list: one row at a time
};

// Styles of the dialog window beyond caption, system menu and modal frame, which all have.
enum DialogStyle : unsigned {
    kDialogDefault = 0,
    kMinimizeBox = 1u << 0,
    kApplicationWindow = 1u << 1, // shown in the task bar
};

// Left, top, width and height in dialog units.
struct DialogRect
{
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;

    bool operator==(const DialogRect&) const = default;
};

struct ControlTemplate
{
    int id = kNoId;
    ControlKind kind = ControlKind::StaticText;
    const char* text = ""; // English; "&" marks the mnemonic letter
    DialogRect rect;
    unsigned style = kStyleDefault;
};

struct FontChoice
{
    const char* face = "MS Sans Serif";
    int pointSize = 8;
};

// One template in one language, ready to build: controls in template order, which is also
// the order of the Tab key.
struct DialogTemplate
{
    int number = 0;
    const char* caption = ""; // English
    int cx = 0;
    int cy = 0;
    unsigned style = kDialogDefault;
    FontChoice font;
    std::vector<ControlTemplate> controls;
};

bool StartsGroup(const ControlTemplate& control);
bool IsTabStop(const ControlTemplate& control);
bool TakesFocus(const ControlTemplate& control); // by Tab, mouse or mnemonic

// The sets of auto radio buttons in which checking one unchecks the others: the radio
// buttons between two controls that start a group. Indexes into `controls`.
std::vector<std::vector<int>> RadioGroups(const DialogTemplate& dialog);

// Indexes of the tab stops in Tab order.
std::vector<int> TabOrder(const DialogTemplate& dialog);

// The static text that names an edit, list or address control: the nearest one on the same
// row to its left that holds a letter, otherwise the one that precedes it in the template.
std::optional<int> LabelOf(const DialogTemplate& dialog, int index);

// Where a static text's mnemonic sends the focus: the control it names, otherwise the next
// control after it, in template order and wrapping around, that takes the focus.
std::optional<int> MnemonicTarget(const DialogTemplate& dialog, int staticIndex);

// "&Name" -> "Name"; "&&" stands for one "&".
std::string StripMnemonic(const std::string& text);
