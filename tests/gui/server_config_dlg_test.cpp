// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The storage-server settings dialog driven by keys and mouse: the System group's checks and
// normalisation (shared with the gateway dialog, so they run on both), the connection choice,
// the address check, the change flags, and texts that go back byte for byte.
#include "platform/user_locale.h"
#include "settings_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// ---- The System group, on both dialogs ----

struct DialogKind
{
    // Joined with each case name to form the generated test name, for example
    // "storage_yearZeroIsFourZeros", so a failure shows which dialog it ran on.
    const char* name;
    // Returns an already-filled dialog as the base type, so one test body can drive both dialog
    // classes through CSettingsDlg.
    std::function<std::unique_ptr<CSettingsDlg>()> make;
};

// There are two entries, so every suite that combines kKinds with a case table runs each case once
// per dialog.
const DialogKind kKinds[] = {
    {"storage",
     [] {
         auto dialog = std::make_unique<CServerConfigDlg>();
         // Fills the received values that every table below assumes: name "NAS-01", 05/17/2003
         // 09:30:15.
         FillStorageServer(*dialog);
         // The move hands ownership of the derived dialog to the base-typed pointer that make
         // returns.
         return std::unique_ptr<CSettingsDlg>(std::move(dialog));
     }},
    {"gateway",
     [] {
         auto dialog = std::make_unique<CGatewayConfigDlg>();
         FillGateway(*dialog);
         return std::unique_ptr<CSettingsDlg>(std::move(dialog));
     }},
};

// One edit made before OK, in table order. pasted chooses Retype's paste path over key-by-key
// typing.
struct Typed
{
    int id;
    const char* text; // UTF-8
    bool pasted = false;
};

// The text a field must show after OK, whether OK closed the dialog or showed an error box.
struct Shown
{
    int id;
    const char* text;
};

struct SystemCase
{
    const char* name;
    std::vector<Typed> typed;
    // A nonzero value is the string id of the single error box expected. The test then expects
    // IDCANCEL and skips the member checks.
    int message; // 0: OK closes the dialog
    std::vector<Shown> shown;
    // Expected for failing cases too. fiveDigitYearRefused expects 1, while
    // badNameStopsBeforeTheClock and secondSixty expect 0.
    int writeWithoutRestart;
    // Checked only when OK closes the dialog. Only the name-rule cases expect 1.
    int configChanged = 0; // when closed
};

// Received: "NAS-01", 05/17/2003 09:30:15.
const SystemCase kSystemCases[] = {
    {"yearZeroIsFourZeros", {{IDC_YEAR, "0"}}, 0, {{IDC_YEAR, "0000"}}, 1},
    {"shortYearIsPadded", {{IDC_YEAR, "3"}}, 0, {{IDC_YEAR, "0003"}}, 1},
    {"largestYear", {{IDC_YEAR, "9999"}}, 0, {{IDC_YEAR, "9999"}}, 1},
    {"sameYearRetypedIsNoChange", {{IDC_YEAR, "2003"}}, 0, {{IDC_YEAR, "2003"}}, 0},
    {"fiveDigitYearRefused", {{IDC_YEAR, "10000"}}, IDS_INVALID_YEAR, {{IDC_YEAR, "2003"}}, 1},
    {"pastedNegativeYearRefused",
     {{IDC_YEAR, "-1", true}},
     IDS_INVALID_YEAR,
     {{IDC_YEAR, "2003"}},
     1},
    {"monthZero", {{IDC_MONTH, "0"}}, IDS_INVALID_MONTH, {{IDC_MONTH, "05"}}, 1},
    {"monthThirteen", {{IDC_MONTH, "13"}}, IDS_INVALID_MONTH, {{IDC_MONTH, "05"}}, 1},
    {"emptyMonth", {{IDC_MONTH, ""}}, IDS_INVALID_MONTH, {{IDC_MONTH, "05"}}, 1},
    {"fiveOverZeroFiveRaisesTheFlag", {{IDC_MONTH, "5"}}, 0, {{IDC_MONTH, "05"}}, 1},
    {"dayThirtyOneInFebruary",
     {{IDC_MONTH, "2"}, {IDC_DAY, "31"}},
     0,
     {{IDC_MONTH, "02"}, {IDC_DAY, "31"}},
     1},
    {"dayThirtyTwo", {{IDC_DAY, "32"}}, IDS_INVALID_DAY, {{IDC_DAY, "17"}}, 1},
    {"pastedDayReadUpToTheFirstNonDigit", {{IDC_DAY, " 7x", true}}, 0, {{IDC_DAY, "07"}}, 1},
    {"hourTwentyFour", {{IDC_HOUR, "24"}}, IDS_INVALID_HOUR, {{IDC_HOUR, "09"}}, 1},
    {"minuteSixty", {{IDC_MINUTE, "60"}}, IDS_INVALID_MINUTE, {{IDC_MINUTE, "30"}}, 1},
    {"secondSixty", {{IDC_SECOND, "60"}}, IDS_INVALID_SECOND, {{IDC_SECOND, "15"}}, 0},
    {"zerosPass",
     {{IDC_HOUR, "00"}, {IDC_MINUTE, "00"}, {IDC_SECOND, "00"}},
     0,
     {{IDC_HOUR, "00"}, {IDC_MINUTE, "00"}, {IDC_SECOND, "00"}},
     1},
    {"emptyTimeFieldsReadAsZero",
     {{IDC_HOUR, ""}, {IDC_MINUTE, ""}, {IDC_SECOND, ""}},
     0,
     {{IDC_HOUR, "00"}, {IDC_MINUTE, "00"}, {IDC_SECOND, "00"}},
     1},
    {"secondsAloneRaiseNothing", {{IDC_SECOND, "42"}}, 0, {{IDC_SECOND, "42"}}, 0},
    {"fieldsThatPassedStayNormalisedWhenALaterOneFails",
     {{IDC_YEAR, "3"}, {IDC_MONTH, "7"}, {IDC_MINUTE, "60"}},
     IDS_INVALID_MINUTE,
     {{IDC_YEAR, "0003"}, {IDC_MONTH, "07"}, {IDC_MINUTE, "30"}},
     1},
    {"badNameStopsBeforeTheClock",
     {{IDC_SERVER_NAME, "_a"}, {IDC_MONTH, "13"}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}, {IDC_MONTH, "13"}},
     0},
    // The server-name rule.
    {"nameLetterThenDigit", {{IDC_SERVER_NAME, "a1"}}, 0, {}, 0, 1},
    {"nameDigitThenLetter", {{IDC_SERVER_NAME, "1a"}}, 0, {}, 0, 1},
    {"nameTwoLetters", {{IDC_SERVER_NAME, "ab"}}, 0, {}, 0, 1},
    {"nameWithHyphen", {{IDC_SERVER_NAME, "Server-01"}}, 0, {}, 0, 1},
    {"nameWithFullStop", {{IDC_SERVER_NAME, "x.y"}}, 0, {}, 0, 1},
    {"nameLowLineFirst",
     {{IDC_SERVER_NAME, "_a"}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}},
     0},
    {"nameLowLineInside",
     {{IDC_SERVER_NAME, "a_b"}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}},
     0},
    {"nameWithSpace",
     {{IDC_SERVER_NAME, "a b"}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}},
     0},
    {"nameOfDigits",
     {{IDC_SERVER_NAME, "1234"}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}},
     0},
    {"nameAccentedLetterIsNoLetter",
     {{IDC_SERVER_NAME, "\xC3\xA9"
                        "1"}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}},
     0},
    {"nameEmpty",
     {{IDC_SERVER_NAME, ""}},
     IDS_INVALID_SERVER_NAME,
     {{IDC_SERVER_NAME, "NAS-01"}},
     0},
};

using SystemParam = std::tuple<DialogKind, SystemCase>;

class SystemGroup : public ::testing::TestWithParam<SystemParam>
{
};

TEST_P(SystemGroup, OkChecksNormalisesAndFlags)
{
    const auto& [kind, c] = GetParam();
    // Open's result is dereferenced directly, so the named code page must open. English and 1252
    // fix how field bytes are read and written.
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    const std::unique_ptr<CSettingsDlg> dialog = kind.make();
    ScriptedMessageBoxes boxes;
    std::vector<std::string> shownAfterOk;
    // The first callback types before OK. The second reads the fields into shownAfterOk; they are
    // compared only after RunPressingOk returns.
    const int result = RunPressingOk(
        *dialog, boxes,
        [&] {
            // Edits are applied in table order. fieldsThatPassedStayNormalisedWhenALaterOneFails
            // relies on this: "3" becomes "0003" and "7" becomes "07" before minute "60" is
            // refused, and minute returns to "30".
            for (const Typed& typed : c.typed) {
                Retype(*dialog, typed.id, QString::fromUtf8(typed.text), typed.pasted);
            }
        },
        [&] {
            for (const Shown& shown : c.shown) {
                shownAfterOk.push_back(dialog->GetDlgItemText(shown.id));
            }
        });

    // This is an ASSERT so that a size mismatch stops the test before the index loop reads past
    // shownAfterOk.
    ASSERT_EQ(shownAfterOk.size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        EXPECT_EQ(shownAfterOk[i], c.shown[i].text) << "field " << c.shown[i].id;
    }
    // Checked on both paths: a refused OK can still leave the flag at 1, as in monthThirteen.
    EXPECT_EQ(dialog->writeWithoutRestart, c.writeWithoutRestart);
    // On a refusal there is exactly one box, with the error caption, owned by the dialog. The
    // return skips the member checks that apply only to an accepted OK.
    if (c.message != 0) {
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(ShownTexts(boxes), Messages({c.message}));
        EXPECT_EQ(boxes.shown().front().caption, LoadString(IDS_ERROR));
        EXPECT_EQ(boxes.shown().front().owner, dialog.get());
        return;
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(dialog->configChanged, c.configChanged);
    // The members hold what the fields show: the normalised clock texts.
    const std::pair<int, const std::string*> members[] = {
        {IDC_SERVER_NAME, &dialog->system().name}, {IDC_MONTH, &dialog->system().month},
        {IDC_DAY, &dialog->system().day},          {IDC_YEAR, &dialog->system().year},
        {IDC_HOUR, &dialog->system().hour},        {IDC_MINUTE, &dialog->system().minute},
        {IDC_SECOND, &dialog->system().second}};
    // Each member must hold the same bytes as its field after OK. For shortYearIsPadded, year is
    // "0003", not the typed "3".
    for (const auto& [id, member] : members) {
        EXPECT_EQ(*member, dialog->GetDlgItemText(id)) << "field " << id;
    }
}

// The empty first argument gives no instantiation prefix. Combine yields 2 kinds × 32 cases, 64
// tests.
INSTANTIATE_TEST_SUITE_P(, SystemGroup,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kSystemCases)),
                         [](const ::testing::TestParamInfo<SystemParam>& info) {
                             // Builds names of the form "gateway_nameEmpty" from the two tuple
                             // members.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

class SystemGroupOnBoth : public ::testing::TestWithParam<DialogKind>
{
};

// A failed attempt raised the flag: putting the old month back does not lower it, so the date
// and time are still sent.
TEST_P(SystemGroupOnBoth, FlagRaisedByAFailedOkStaysAfterTheMonthIsRestored)
{
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    // byUndo true leans on the failed OK itself restoring "05". False retypes it by hand. Both
    // runs must end the same way.
    for (const bool byUndo : {true, false}) {
        const std::unique_ptr<CSettingsDlg> dialog = GetParam().make();
        ScriptedMessageBoxes boxes;
        // RunModal, unlike RunPressingOk, takes no box script, so it is attached to the dialog
        // first.
        dialog->SetMessageBoxes(&boxes);
        const int result = RunModal(*dialog, [&] {
            Retype(*dialog, IDC_MONTH, QStringLiteral("13"));
            Click(*dialog, IDOK);
            // The refused OK puts the received month back and leaves the dialog open, so the
            // second Click is a fresh OK.
            EXPECT_EQ(dialog->GetDlgItemText(IDC_MONTH), "05"); // the edit was taken back
            if (!byUndo) {
                Retype(*dialog, IDC_MONTH, QStringLiteral("05"));
            }
            Click(*dialog, IDOK);
        });
        EXPECT_EQ(result, IDOK) << byUndo;
        // Only the first OK showed a box; the second passed.
        EXPECT_EQ(ShownTexts(boxes), Messages({IDS_INVALID_MONTH})) << byUndo;
        // Still 1 after the month is back to "05": the flag raised by the failed OK is not
        // recomputed.
        EXPECT_EQ(dialog->writeWithoutRestart, 1) << byUndo;
        // 0 because the name was never touched.
        EXPECT_EQ(dialog->configChanged, 0) << byUndo;
        EXPECT_EQ(dialog->system().month, "05") << byUndo;
    }
}

// Received longer than the field takes: shown whole, refused by OK until shortened.
TEST_P(SystemGroupOnBoth, AnOverLongReceivedNameIsShownWholeAndRefusedUntilShortened)
{
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    const std::unique_ptr<CSettingsDlg> dialog = GetParam().make();
    // Set after filling and before the dialog opens. Its 15 characters are one more than the field
    // accepts by typing.
    dialog->system().name = "StorageServer15";
    ScriptedMessageBoxes boxes;
    dialog->SetMessageBoxes(&boxes);
    CEdit* nameEdit = nullptr;
    const int result = RunModal(*dialog, [&] {
        nameEdit = dialog->GetEdit(IDC_SERVER_NAME);
        EXPECT_EQ(dialog->GetDlgItemText(IDC_SERVER_NAME), "StorageServer15");
        // OK refuses the name, stays open, focuses the name edit and selects its whole text, as
        // checked next.
        Click(*dialog, IDOK);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), nameEdit);
        EXPECT_EQ(nameEdit->selectedText(), QStringLiteral("StorageServer15"));
        // Typing more is refused; taking one away is not.
        QTest::keyClick(nameEdit, Qt::Key_End);
        // Refused because the field is already over its limit.
        TypeText(nameEdit, QStringLiteral("x"));
        // Backspace is accepted and leaves "StorageServer1", 14 characters, which the second OK
        // accepts.
        QTest::keyClick(nameEdit, Qt::Key_Backspace);
        Click(*dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    // The only box is the length message, compared as a literal English text.
    EXPECT_EQ(ShownTexts(boxes),
              std::vector<QString>{QStringLiteral("Please enter no more than 14 characters.")});
    EXPECT_EQ(dialog->system().name, "StorageServer1");
    // The name changed, so configChanged is 1. No clock field was touched, so writeWithoutRestart
    // stays 0.
    EXPECT_EQ(dialog->configChanged, 1);
    EXPECT_EQ(dialog->writeWithoutRestart, 0);
}

struct NameTypingCase
{
    const char* name;
    Language language;
    const char* codePage;
    const char* typed;    // UTF-8
    // What the edit keeps after typing. The limit counts bytes in the case's code page, not
    // characters, so "sevenDoubleByte" keeps seven characters and the first three cases keep
    // fourteen.
    const char* accepted; // UTF-8, 14 bytes in the code page
    // 0 means OK must close the dialog. Otherwise it is the single message expected, from the
    // server-name rule.
    int message;          // on OK
};

const NameTypingCase kNameTyping[] = {
    {"fourteenSingleByte", Language::English, "1252", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMN", 0},
    {"fourteenSingleByteAccented", Language::German, "1252",
     "Gr\xC3\xB6\xC3\x9F"
     "enserver-abc",
     "Gr\xC3\xB6\xC3\x9F"
     "enserver-a",
     0},
    {"fourteenCyrillicAndLatin", Language::Russian, "1251",
     "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB5\xD1\x80-NAS-0123",
     "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB5\xD1\x80-NAS-012", 0},
    // Seven of them fill the field; without a Latin letter the name is refused.
    {"sevenDoubleByte", Language::Japanese, "932",
     "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x82\xB5\xE3\x83\xBC\xE3\x83\x90"
     "\xE3\x83\xBC",
     "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x82\xB5\xE3\x83\xBC\xE3\x83\x90",
     IDS_INVALID_SERVER_NAME},
    {"fiveDoubleByteAndFourLetters", Language::Japanese, "932",
     "NASa\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x82\xB5\xE3\x83\xBC",
     "NASa\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE3\x82\xB5", 0},
};

class NameTyping : public ::testing::TestWithParam<std::tuple<DialogKind, NameTypingCase>>
{
};

TEST_P(NameTyping, StopsAtFourteenBytes)
{
    const auto& [kind, c] = GetParam();
    // Language and code page come from the case. The code page decides how many bytes each typed
    // character costs.
    const UserLocale locale(c.language, *WireCodePage::Open(c.codePage));
    const std::unique_ptr<CSettingsDlg> dialog = kind.make();
    ScriptedMessageBoxes boxes;
    std::string typedBytes;
    const int result = RunPressingOk(*dialog, boxes, [&] {
        Retype(*dialog, IDC_SERVER_NAME, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog->GetEdit(IDC_SERVER_NAME)->text(), QString::fromUtf8(c.accepted));
        // GetDlgItemText returns the field encoded in the code page, so its size is the byte count
        // checked below.
        typedBytes = dialog->GetDlgItemText(IDC_SERVER_NAME);
    });
    // Every case fills exactly 14 bytes, accepted or not.
    EXPECT_EQ(typedBytes.size(), 14u);
    if (c.message == 0) {
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(boxes.shown().empty());
        // The stored name is the same code-page bytes the field held.
        EXPECT_EQ(dialog->system().name, typedBytes);
    } else {
        EXPECT_EQ(ShownTexts(boxes), Messages({c.message}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , NameTyping, ::testing::Combine(::testing::ValuesIn(kKinds), ::testing::ValuesIn(kNameTyping)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

struct ReceivedNameCase
{
    const char* name;
    const char* codePage;
    // Kept as std::string with explicit lengths, so any byte value and the exact length reach the
    // dialog unchanged. Literals are split so that following characters are not read as part of a
    // hex escape.
    std::string bytes;
};

// Names whose bytes do not survive decoding and encoding again.
const ReceivedNameCase kReceivedNames[] = {
    {"undefinedByteIn1252", "1252", std::string("NAS\x81", 4)},
    // 0xED40 comes back as 0xFA5C after a round trip; its second byte is '@'.
    {"duplicateKanjiIn932", "932",
     std::string("\xED\x40"
                 "NAS",
                 5)},
    {"secondByteBackslashIn932", "932",
     std::string("\x83\x5C"
                 "NAS",
                 5)},
    {"secondByteBackslashInShiftJisByName", "SHIFT_JIS",
     std::string("\x83\x5C"
                 "NAS",
                 5)},
};

class ReceivedName : public ::testing::TestWithParam<std::tuple<DialogKind, ReceivedNameCase>>
{
};

TEST_P(ReceivedName, UntouchedGoesBackByteForByteAndIsNoChange)
{
    const auto& [kind, c] = GetParam();
    // The code page is named by the case. "SHIFT_JIS" is opened by name rather than by number.
    const UserLocale locale(Language::English, *WireCodePage::Open(c.codePage));
    const std::unique_ptr<CSettingsDlg> dialog = kind.make();
    // Set before the dialog opens, so the name field shows these bytes decoded.
    dialog->system().name = c.bytes;
    ScriptedMessageBoxes boxes;
    // Only the hour is retyped. The name field stays untouched, yet OK still runs its checks.
    const int result =
        RunPressingOk(*dialog, boxes, [&] { Retype(*dialog, IDC_HOUR, QStringLiteral("10")); });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(boxes.shown().empty());
    // The received bytes come back exactly, even though decoding and encoding them again would not
    // reproduce them.
    EXPECT_EQ(dialog->system().name, c.bytes);
    // The name counts as unchanged, while the hour change alone raises writeWithoutRestart to 1.
    EXPECT_EQ(dialog->configChanged, 0);
    EXPECT_EQ(dialog->writeWithoutRestart, 1);
}

INSTANTIATE_TEST_SUITE_P(, ReceivedName,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::ValuesIn(kReceivedNames)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_P(SystemGroupOnBoth, CancelAndEscapeCheckNothing)
{
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    for (const bool byEscape : {false, true}) {
        const std::unique_ptr<CSettingsDlg> dialog = GetParam().make();
        ScriptedMessageBoxes boxes;
        dialog->SetMessageBoxes(&boxes);
        const int result = RunModal(*dialog, [&] {
            // The name edit has focus when the dialog opens, so Escape below goes to it.
            EXPECT_EQ(QApplication::focusWidget(), dialog->GetEdit(IDC_SERVER_NAME));
            Retype(*dialog, IDC_MONTH, QStringLiteral("13"));
            // Both values would be refused by OK. Cancel and Escape must show no box.
            Retype(*dialog, IDC_SERVER_NAME, QStringLiteral("_bad"));
            if (byEscape) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                Click(*dialog, IDCANCEL);
            }
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(boxes.shown().empty());
        // The members keep the received values, because closing without OK copies nothing back.
        EXPECT_EQ(dialog->system().month, "05");
        EXPECT_EQ(dialog->system().name, "NAS-01");
        EXPECT_EQ(dialog->writeWithoutRestart, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, SystemGroupOnBoth, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The storage server's TCP/IP settings ----

struct StorageCase
{
    const char* name;
    // 1 is DHCP and 2 is fixed, as OpensWithTheReceivedModeAndAddresses shows by checking
    // IDC_FIXED_IP only when ipMode is 2.
    int ipMode; // received
    std::uint32_t subnetMask;
    // Runs inside the open dialog before OK is pressed.
    std::function<void(CServerConfigDlg&)> act;
    int message; // 0: OK closes the dialog
    // Compared only when message is 0.
    int configChanged;
    // This and the next three are checked even when OK is refused.
    // fixedWithAZeroMaskReceivedNeedsOne expects mode 2 and mask 0 after the refusal.
    int ipModeAfter;
    std::uint32_t ipAddressAfter;
    std::uint32_t subnetMaskAfter;
    std::uint32_t gatewayAfter;
};

// Address packs four octets into one value at compile time. The untouched case expects these
// three, so they match what FillStorageServer puts in.
constexpr std::uint32_t kIp = Address(192, 168, 1, 100);
constexpr std::uint32_t kMask = Address(255, 255, 255, 0);
constexpr std::uint32_t kGw = Address(192, 168, 1, 1);

const StorageCase kStorageCases[] = {
    {"untouchedDhcpIsNoChange", 1, kMask, [](CServerConfigDlg&) {}, 0, 0, 1, kIp, kMask, kGw},
    {"dhcpToFixedAndBackIsNoChange", 1, kMask,
     [](CServerConfigDlg& d) {
         // Switching to fixed and back to DHCP ends with configChanged 0, so a change is decided
         // from the final mode, not from clicks.
         Click(d, IDC_FIXED_IP);
         Click(d, IDC_DHCP);
     },
     0, 0, 1, kIp, kMask, kGw},
    {"dhcpToFixedIsAChange", 1, kMask, [](CServerConfigDlg& d) { Click(d, IDC_FIXED_IP); }, 0, 1, 2,
     kIp, kMask, kGw},
    {"fixedToDhcpIsAChange", 2, kMask, [](CServerConfigDlg& d) { Click(d, IDC_DHCP); }, 0, 1, 1,
     kIp, kMask, kGw},
    {"fixedWithAZeroMaskReceivedNeedsOne", 1, 0,
     [](CServerConfigDlg& d) { Click(d, IDC_FIXED_IP); }, IDS_ADDRESS_REQUIRED, 0, 2, kIp, 0, kGw},
    {"fixedWithEmptyMask", 2, kMask,
     [](CServerConfigDlg& d) { RetypeAddress(d, IDC_SUBNET_MASK, ""); }, IDS_ADDRESS_REQUIRED, 0, 2,
     kIp, 0, kGw},
    {"fixedWithEmptyAddress", 2, kMask,
     [](CServerConfigDlg& d) { RetypeAddress(d, IDC_IP_ADDRESS, "0.0.0.0"); }, IDS_ADDRESS_REQUIRED,
     0, 2, 0, kMask, kGw},
    {"fixedWithEmptyGatewayPasses", 2, kMask,
     [](CServerConfigDlg& d) { RetypeAddress(d, IDC_GATEWAY, ""); }, 0, 1, 2, kIp, kMask, 0},
    {"fixedWithANewAddress", 2, kMask,
     [](CServerConfigDlg& d) { RetypeAddress(d, IDC_IP_ADDRESS, "10.1.2.3"); }, 0, 1, 2,
     Address(10, 1, 2, 3), kMask, kGw},
    {"newNameIsAChange", 1, kMask,
     [](CServerConfigDlg& d) { Retype(d, IDC_SERVER_NAME, QStringLiteral("NAS-02")); }, 0, 1, 1,
     kIp, kMask, kGw},
};

class StorageAddressCheck : public ::testing::TestWithParam<StorageCase>
{
};

TEST_P(StorageAddressCheck, AddressCheckAndChangeDecision)
{
    const StorageCase& c = GetParam();
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    CServerConfigDlg dialog;
    FillStorageServer(dialog);
    // Overrides the filled mode and mask before the dialog opens, so the controls start from these
    // values.
    dialog.settings.ipMode = c.ipMode;
    dialog.settings.subnetMask = c.subnetMask;
    ScriptedMessageBoxes boxes;
    const int result = RunPressingOk(dialog, boxes, [&] { c.act(dialog); });
    // A refused OK ends the dialog with IDCANCEL.
    EXPECT_EQ(result, c.message == 0 ? IDOK : IDCANCEL);
    EXPECT_EQ(ShownTexts(boxes), c.message == 0 ? std::vector<QString>{} : Messages({c.message}));
    if (c.message == 0) {
        EXPECT_EQ(dialog.configChanged, c.configChanged);
    }
    // No storage case touches a clock field, so this is 0 throughout.
    EXPECT_EQ(dialog.writeWithoutRestart, 0);
    EXPECT_EQ(dialog.settings.ipMode, c.ipModeAfter);
    EXPECT_EQ(dialog.settings.ipAddress, c.ipAddressAfter);
    EXPECT_EQ(dialog.settings.subnetMask, c.subnetMaskAfter);
    EXPECT_EQ(dialog.settings.gateway, c.gatewayAfter);
}

INSTANTIATE_TEST_SUITE_P(, StorageAddressCheck, ::testing::ValuesIn(kStorageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorageSettings, OpensWithTheReceivedModeAndAddresses)
{
    const UserLocale locale(Language::English, *WireCodePage::Open("1252"));
    // Mode 1 must open with DHCP checked and the three address controls disabled; mode 2 must open
    // the other way round.
    for (const int ipMode : {1, 2}) {
        CServerConfigDlg dialog;
        FillStorageServer(dialog);
        dialog.settings.ipMode = ipMode;
        // Zeroed so that the loop below can check how 0 is shown.
        dialog.settings.gateway = 0;
        // Create builds the controls without a modal run, so their state is read directly.
        ASSERT_TRUE(dialog.Create());
        const bool fixed = ipMode == 2;
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_DHCP), !fixed);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_FIXED_IP), fixed);
        for (const int id : {IDC_IP_ADDRESS, IDC_SUBNET_MASK, IDC_GATEWAY}) {
            EXPECT_EQ(dialog.IsDlgItemEnabled(id), fixed) << id;
        }
        EXPECT_EQ(dialog.GetAddressCtrl(IDC_IP_ADDRESS)->GetAddress(), kIp);
        EXPECT_EQ(dialog.GetAddressCtrl(IDC_SUBNET_MASK)->GetAddress(), kMask);
        // An address of 0 shows as 0.0.0.0, in a disabled control too.
        CIPAddressCtrl* gateway = dialog.GetAddressCtrl(IDC_GATEWAY);
        // field(i) is one of the four parts of the control. Each part shows "0" for an address of
        // 0, even while the control is disabled.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(gateway->field(i)->text(), QStringLiteral("0"));
        }
        // The System group is filled too, from the values the System cases assume.
        EXPECT_EQ(dialog.GetDlgItemText(IDC_SERVER_NAME), "NAS-01");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_YEAR), "2003");
    }
}

} // namespace
