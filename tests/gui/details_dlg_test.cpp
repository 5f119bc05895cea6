// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The details view in the user's language: labels and the translated connection type come from
// the string table, DHCP/PPPoE/PPTP and "--" are the same everywhere.
#include "platform/language.h"
#include "platform/list_ctrl.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "ui/details_dlg.h"
#include "unit/wire_bytes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Case
{
    const char* name;
    Language language;
    std::uint8_t wanType;
    const char* wanTypeShown;
    const char* wanHeading;
};

// Test names say which case, not its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case kCases[] = {
    {"germanStatic", Language::German, 2, "Statisch", "WAN-Einstellungen"},
    {"japaneseStatic", Language::Japanese, 2, "固定", "WAN 設定"},
    {"germanPppoeIsFixed", Language::German, 3, "PPPoE", "WAN-Einstellungen"},
    {"japanesePptpIsFixed", Language::Japanese, 4, "PPTP", "WAN 設定"},
    {"englishDhcpIsFixed", Language::English, 1, "DHCP", "WAN Settings"},
};

class DetailsInLanguage : public ::testing::TestWithParam<Case>
{
};

TEST_P(DetailsInLanguage, ShowsTranslatedLabelsAndFixedTypes)
{
    const Case& c = GetParam();
    UserLocale locale(c.language,
                      *WireCodePage::Open(WireCodePage::NameOf(InfoOf(c.language).codePage)));
    const Bytes reply =
        datagram(MSG_GET_INFO, {field(TAG_GATEWAY_MODEL, {}), text(TAG_NAME, "GW"),
                                field(TAG_IP_MODE, {c.wanType}), field(TAG_IP, {0, 0, 0, 0}),
                                field(TAG_LAN_MAC, {0, 0, 0, 0, 0, 0})});
    CDetailsDlg view(reply.data(), int(reply.size()));
    ASSERT_TRUE(view.Create());
    CListCtrl* rows = view.GetListCtrl(IDC_DETAILS_LIST);
    ASSERT_EQ(rows->GetItemCount(), 17);
    EXPECT_EQ(rows->GetItemText(4, 0), QString::fromUtf8(c.wanHeading));
    EXPECT_EQ(rows->GetItemText(6, 1), QString::fromUtf8(c.wanTypeShown));
    EXPECT_EQ(rows->GetItemText(7, 1), "--");
    EXPECT_EQ(rows->GetItemText(12, 1), "--");
    // The list fits inside the window above the Close button.
    EXPECT_LE(rows->geometry().bottom(), view.GetDlgItem(IDOK)->geometry().top());
    EXPECT_LE(rows->geometry().right(), view.width());

    // For review: HARRIER_SHOTS_DIR=/tmp/shots keeps a picture of each case.
    if (const QString dir = qEnvironmentVariable("HARRIER_SHOTS_DIR"); !dir.isEmpty())
        view.grab().save(dir + "/details-" + c.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Details, DetailsInLanguage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
