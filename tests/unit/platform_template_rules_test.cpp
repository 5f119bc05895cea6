// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a template's order and styles imply: Tab stops, radio sets, which static text names a
// control and where its mnemonic leads; and the address control's fields.
#include "platform/dialog_template.h"
#include "platform/ip_address_fields.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/template_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the English copy of a template. The pointer is dereferenced directly, so the number must
// be one FindEnglishTemplate knows.
const DialogTemplate& english(int number)
{
    return *FindEnglishTemplate(number);
}

// Turns the control indexes that TabOrder and RadioGroups return into control ids, so expectations
// can be written as ids; each index must be in range.
std::vector<int> idsAt(const DialogTemplate& dialog, const std::vector<int>& indexes)
{
    std::vector<int> ids;
    for (const int index : indexes) {
        ids.push_back(dialog.controls[static_cast<std::size_t>(index)].id);
    }
    return ids;
}

// Returns the index of the first control with this id, or -1 when none has it. With repeated ids,
// such as kNoId on static texts, only the first is found.
int indexOfId(const DialogTemplate& dialog, int id)
{
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Tab stops come out in template array order, not by id or screen position. In IDD_DETAILS, for
// example, IDOK precedes 1030, and in IDD_GATEWAY_CONFIG the OK and Cancel buttons sit in the
// middle of the list.
TEST(TemplateRules, TabStopsInTemplateOrder)
{
    using V = std::vector<int>;
    EXPECT_EQ(idsAt(english(IDD_ABOUTBOX), TabOrder(english(IDD_ABOUTBOX))), V({IDOK}));
    // 1026 comes first here although its id is the largest, because its control comes earliest in
    // the array.
    EXPECT_EQ(idsAt(english(IDD_MAIN), TabOrder(english(IDD_MAIN))),
              V({1026, 1002, 1003, 1000, 1001, IDOK}));
    EXPECT_EQ(idsAt(english(IDD_LOGIN), TabOrder(english(IDD_LOGIN))),
              V({1006, 1004, IDOK, IDCANCEL}));
    EXPECT_EQ(idsAt(english(IDD_SERVER_CONFIG), TabOrder(english(IDD_SERVER_CONFIG))),
              V({1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, IDOK, IDCANCEL}));
    EXPECT_EQ(idsAt(english(IDD_DETAILS), TabOrder(english(IDD_DETAILS))), V({IDOK, 1030}));
    EXPECT_EQ(idsAt(english(IDD_GATEWAY_CONFIG), TabOrder(english(IDD_GATEWAY_CONFIG))),
              V({1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, IDOK, IDCANCEL,
                 1037, 1038, 1039, 1040, 1030, 1031, 1032, 1033, 1041, 1042, 1043}));
}

// RadioGroups returns one index list per set. In the gateway template all four radio buttons,
// 1005, 1006, 1035 and 1036, form a single set because no group start falls between them.
TEST(TemplateRules, RadioButtonsBetweenGroupStartsFormOneSet)
{
    const auto serverSets = RadioGroups(english(IDD_SERVER_CONFIG));
    ASSERT_EQ(serverSets.size(), 1u);
    EXPECT_EQ(idsAt(english(IDD_SERVER_CONFIG), serverSets[0]), std::vector<int>({1005, 1006}));
    const auto gatewaySets = RadioGroups(english(IDD_GATEWAY_CONFIG));
    ASSERT_EQ(gatewaySets.size(), 1u);
    EXPECT_EQ(idsAt(english(IDD_GATEWAY_CONFIG), gatewaySets[0]),
              std::vector<int>({1005, 1006, 1035, 1036}));
    // A template without radio buttons yields no sets at all, not one empty set.
    EXPECT_TRUE(RadioGroups(english(IDD_LOGIN)).empty());
}

TEST(TemplateRules, RadioSetEndsAtAStaticText)
{
    DialogTemplate dialog;
    // Builds a control with text "x", an empty rect and the default style unless one is given.
    // Only the kind and the kStartsGroup bit matter to RadioGroups.
    const auto control = [](int id, ControlKind kind, unsigned style = kStyleDefault) {
        return ControlTemplate{id, kind, "x", {}, style};
    };
    // Traced through RadioGroups: 1 and 2 open a set. The group box without kStartsGroup does not
    // close it, so 3 joins it, giving {1,2,3}. The static text ends that set, 4 stands alone, the
    // push button with kStartsGroup ends that one, and 6 stands alone.
    dialog.controls = {
        control(1, ControlKind::AutoRadioButton), control(2, ControlKind::AutoRadioButton),
        control(kNoId, ControlKind::GroupBox), // does not start a group
        control(3, ControlKind::AutoRadioButton), control(kNoId, ControlKind::StaticText),
        control(4, ControlKind::AutoRadioButton), control(5, ControlKind::PushButton, kStartsGroup),
        control(6, ControlKind::AutoRadioButton),
    };
    const auto sets = RadioGroups(dialog);
    // A single radio button still counts as a set of its own, which gives three sets here.
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(idsAt(dialog, sets[0]), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(idsAt(dialog, sets[1]), std::vector<int>({4}));
    EXPECT_EQ(idsAt(dialog, sets[2]), std::vector<int>({6}));
}

// One label check: the template number, the field's control id, and the text its label must carry.
struct LabelCase
{
    int number;
    int id;
    const char* label; // nullptr: none
};

// The static text on the control's row wins over template order, which in templates 129 and
// 138 puts the label after its field.
const LabelCase kLabels[] = {
    {IDD_LOGIN, 1006, "Administrator &Name"},
    {IDD_LOGIN, 1004, "Administrator &Password"},
    {IDD_SERVER_CONFIG, 1020, "&Name"},
    {IDD_SERVER_CONFIG, 1022, "&Date (mm/dd/yyyy)"},
    {IDD_SERVER_CONFIG, 1026, "&Time (hh:mm:ss)"},
    {IDD_SERVER_CONFIG, 1028, "Subnet Mask"},
    {IDD_SERVER_CONFIG, 1029, "Gateway"},
    {IDD_GATEWAY_CONFIG, 1037, "User Name"},
    {IDD_GATEWAY_CONFIG, 1038, "Password"},
    {IDD_GATEWAY_CONFIG, 1030, "Server IP Address"},
    {IDD_GATEWAY_CONFIG, 1039, "User Name"},
    {IDD_GATEWAY_CONFIG, 1040, "Password"},
    {IDD_GATEWAY_CONFIG, 1031, "Fixed IP Address"},
    {IDD_GATEWAY_CONFIG, 1043, "End Address"},
    {IDD_MAIN, 1026, nullptr},
    {IDD_DETAILS, 1030, nullptr},
};

// LabelOf takes a control index and returns the index of the static text that names it. The test
// compares that control's text, so a wrong index with the right text would also pass.
TEST(TemplateRules, EachFieldIsNamedByTheStaticTextBesideIt)
{
    for (const LabelCase& c : kLabels) {
        const DialogTemplate& dialog = english(c.number);
        const auto label = LabelOf(dialog, indexOfId(dialog, c.id));
        if (c.label == nullptr) {
            EXPECT_FALSE(label.has_value()) << c.number << "/" << c.id;
        } else {
            ASSERT_TRUE(label.has_value()) << c.number << "/" << c.id;
            // The returned label is an index into the same dialog's controls, so it is used
            // directly as a subscript.
            EXPECT_STREQ(dialog.controls[static_cast<std::size_t>(*label)].text, c.label);
        }
    }
}

// MnemonicTarget maps a static text's index to the index of the control that its mnemonic key
// focuses. The expectations at indexes 4 and 5 agree with the login rows of kLabels.
TEST(TemplateRules, MnemonicOfAStaticTextLeadsToItsField)
{
    const DialogTemplate& login = english(IDD_LOGIN);
    EXPECT_EQ(MnemonicTarget(login, 5), indexOfId(login, 1004)); // "Administrator &Password"
    EXPECT_EQ(MnemonicTarget(login, 4), indexOfId(login, 1006));
    const DialogTemplate& server = english(IDD_SERVER_CONFIG);
    EXPECT_EQ(MnemonicTarget(server, t130::DateLabel), t130::Month);
    // A text that names nothing leads to the next control that takes the focus.
    EXPECT_EQ(MnemonicTarget(server, t130::Slash1), t130::Dhcp);
    // StripMnemonic drops each single & and turns && into a literal &, so "R&&D &Name" becomes
    // "R&D Name".
    EXPECT_EQ(StripMnemonic("Use PPPo&E"), "Use PPPoE");
    EXPECT_EQ(StripMnemonic("R&&D &Name"), "R&D Name");
}

// The positions that the language copies adjust are the controls they mean.
TEST(TemplatePositions, NameTheControlsOfTheirTemplates)
{
    // The t130 and t138 names are array indexes. Requiring the size to be the last index plus one
    // pins Cancel, or End, as the final control, so adding or removing a control in the template
    // breaks this check first.
    const DialogTemplate& server = english(IDD_SERVER_CONFIG);
    ASSERT_EQ(server.controls.size(), static_cast<std::size_t>(t130::Cancel + 1));
    EXPECT_EQ(server.controls[t130::Year].id, IDC_YEAR);
    EXPECT_EQ(server.controls[t130::Mask].id, IDC_SUBNET_MASK);
    EXPECT_STREQ(server.controls[t130::MaskLabel].text, "Subnet Mask");
    EXPECT_STREQ(server.controls[t130::Colon2].text, ":");

    const DialogTemplate& gateway = english(IDD_GATEWAY_CONFIG);
    ASSERT_EQ(gateway.controls.size(), static_cast<std::size_t>(t138::End + 1));
    EXPECT_EQ(gateway.controls[t138::End].id, IDC_DHCP_END);
    EXPECT_EQ(gateway.controls[t138::PptpServer].id, IDC_PPTP_SERVER);
    EXPECT_EQ(gateway.controls[t138::PppoePassword].id, IDC_PPPOE_PASSWORD);
    EXPECT_STREQ(gateway.controls[t138::PptpServerLabel].text, "Server IP Address");
    EXPECT_STREQ(gateway.controls[t138::PptpPasswordLabel].text, "Password");
    // These x coordinates pin three specific controls by position, so a position name that drifted
    // onto a neighbouring control would fail here even when its text matches.
    EXPECT_EQ(gateway.controls[t138::LanMaskLabel].rect.x, 15);
    EXPECT_EQ(gateway.controls[t138::WanMaskLabel].rect.x, 227);
    EXPECT_EQ(gateway.controls[t138::Slash2].rect.x, 152);
}

// Walks every language copy of both address templates. It checks the clock fields from IDC_MONTH
// to IDC_SECOND, which must be consecutive ids, and each must exist in the copy or indexOfId's -1
// becomes an out-of-range subscript.
TEST(LanguageCopies, ClockFieldsAreDigitsOnlyButInJapaneseTemplate130)
{
    for (const LanguageInfo& info : AllLanguages()) {
        for (const int number : {IDD_SERVER_CONFIG, IDD_GATEWAY_CONFIG}) {
            // LoadDialogTemplate returns an optional; it is dereferenced here, so every language
            // must have both templates.
            const DialogTemplate copy = *LoadDialogTemplate(number, info.language);
            // Only the Japanese copy of template number 130 is expected to lack kDigitsOnly on
            // these fields; every other copy must have it.
            const bool expected = !(info.language == Language::Japanese && number == 130);
            for (int id = IDC_MONTH; id <= IDC_SECOND; ++id) {
                const auto& control = copy.controls[static_cast<std::size_t>(indexOfId(copy, id))];
                EXPECT_EQ((control.style & kDigitsOnly) != 0, expected)
                    << info.code << " " << number << " " << id;
            }
        }
    }
}

// Font face and point size come with each language copy, not with the template number. Number 101
// has no template in any copy, and LoadDialogTemplate returns an empty optional for it instead of
// substituting another template.
TEST(LanguageCopies, FontsOfTheTemplates)
{
    EXPECT_STREQ(LoadDialogTemplate(IDD_LOGIN, Language::German)->font.face, "MS Sans Serif");
    EXPECT_STREQ(LoadDialogTemplate(IDD_LOGIN, Language::ChineseTraditional)->font.face, "細明體");
    EXPECT_EQ(LoadDialogTemplate(IDD_LOGIN, Language::ChineseSimplified)->font.pointSize, 9);
    EXPECT_STREQ(LoadDialogTemplate(IDD_SERVER_CONFIG, Language::Japanese)->font.face,
                 "ＭＳ Ｐゴシック");
    EXPECT_EQ(LoadDialogTemplate(IDD_ABOUTBOX, Language::Japanese)->font.pointSize, 8);
    EXPECT_STREQ(LoadDialogTemplate(IDD_GATEWAY_CONFIG, Language::Japanese)->font.face,
                 "MS Sans Serif");
    EXPECT_FALSE(LoadDialogTemplate(101, Language::English).has_value());
}

// Four field texts and the host-order number AddressFromFields must make of them.
struct FieldsCase
{
    AddressFields fields;
    std::uint32_t address;
};

// The first field goes in the top byte: 192 is 0xC0, 168 is 0xA8, 1 is 0x01 and 20 is 0x14, which
// gives 0xC0A80114. A blank field counts as 0, and 300 is held at 255, giving 0xFF in the top
// byte.
const FieldsCase kFields[] = {
    {{"192", "168", "1", "20"}, 0xC0A80114},
    {{"", "", "", ""}, 0},
    {{"0", "0", "0", "0"}, 0},
    {{"10", "", "", "1"}, 0x0A000001}, // a blank field reads as 0
    {{"255", "255", "255", "0"}, 0xFFFFFF00},
    {{"300", "1", "1", "1"}, 0xFF010101},
};

TEST(AddressFields, ReadAsHostOrderNumbers)
{
    for (const FieldsCase& c : kFields) {
        EXPECT_EQ(AddressFromFields(c.fields), c.address) << c.fields[0].toStdString();
    }
    EXPECT_TRUE(FieldsBlank({"", "", "", ""}));
    // FieldsBlank is true only when all four fields are empty; one "0" already makes the address
    // non-blank.
    EXPECT_FALSE(FieldsBlank({"", "", "", "0"}));
    EXPECT_EQ(FieldsFromAddress(0), (AddressFields{"0", "0", "0", "0"}));
    EXPECT_EQ(FieldsFromAddress(0xC0A80114), (AddressFields{"192", "168", "1", "20"}));
    // NormalisedField drops leading zeros and clamps values above 255. An empty field stays empty
    // and is not turned into "0".
    EXPECT_EQ(NormalisedField(QStringLiteral("007")), QStringLiteral("7"));
    EXPECT_EQ(NormalisedField(QStringLiteral("256")), QStringLiteral("255"));
    EXPECT_EQ(NormalisedField(QString()), QString());
}

} // namespace
