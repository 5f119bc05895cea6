// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration exchange through the main window with a fake transport: Configure, login,
// the settings dialog of each model, the restart question, the write or the logout, the write
// result and the wait for it. Requests are checked byte by byte.
#include "fake_outside.h"
#include "platform/list_ctrl.h"
#include "res/core_strings.h"
#include "res/resource_ids.h"
#include "settings_actions.h"
#include "ui/main_dlg.h"
#include "unit/wire_bytes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace {

struct Entry
{
    // One entry of a datagram's payload: its tag byte and the value bytes its length byte covers.
    std::uint8_t tag;
    Bytes value;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> entriesOf(const Bytes& d)
{
    std::vector<Entry> entries;
    // Entries start right after the header. Each is a tag byte, a length byte and that many value
    // bytes: for 0A 02 41 42 the tag is 0x0A, the value is 41 42, and the next entry starts four
    // bytes on. The walk stops when fewer than two bytes remain.
    for (std::size_t at = kHeaderSize; at + 2 <= d.size(); at += 2 + d[at + 1])
        entries.push_back(
            {d[at], Bytes(d.begin() + long(at) + 2, d.begin() + long(at) + 2 + d[at + 1])});
    return entries;
}

std::vector<std::uint8_t> tagsOf(const Bytes& d)
{
    // The tags alone, in payload order, for comparison with the expected write lists.
    std::vector<std::uint8_t> tags;
    for (const Entry& e : entriesOf(d))
        tags.push_back(e.tag);
    return tags;
}

Bytes valueOf(const Bytes& d, std::uint8_t tag)
{
    // Returns the value of the first entry with the tag. A missing tag and a zero-length value
    // both give an empty result.
    for (const Entry& e : entriesOf(d))
        if (e.tag == tag)
            return e.value;
    return {};
}

std::uint16_t typeOf(const Bytes& d)
{
    // The message type is a little-endian 16-bit value at header bytes 10 and 11: d[10] = 0x0C
    // with d[11] = 0 gives 12.
    return std::uint16_t(d[10] | d[11] << 8);
}
int sequenceOf(const Bytes& d)
{
    // The sequence number is little-endian at bytes 8 and 9: 6 and 0 give 6.
    return d[8] | d[9] << 8;
}

// The selected server's MAC. Every datagram to or from it carries these six bytes first, and
// sentTo compares them.
const std::uint8_t kMac[6] = {0x00, 0x90, 0xA9, 0x00, 0x00, 0x01};
constexpr std::uint32_t kServer = 0x0A460101;
constexpr unsigned kInterface = 7; // where the server's discovery reply arrived

// Date and time entries shared by the storage and gateway replies, so both models start with the
// same clock.
const Bytes kStorageClock = join({text(TAG_DATE, "01152026"), text(TAG_TIME, "103000")});

// A complete storage configuration reply; only the address mode byte varies between cases.
Bytes storageReply(std::uint8_t mode)
{
    return join({text(TAG_NAME, "NAS-01"), kStorageClock, field(TAG_IP_MODE, {mode}),
                 field(TAG_IP, {10, 70, 1, 1}), field(TAG_NETMASK, {255, 255, 0, 0}),
                 field(TAG_GATEWAY, {10, 70, 0, 1})});
}

Bytes gatewayReply(std::uint8_t mode, const std::string& pppoeUser = "user",
                   const std::string& others = "secret")
{
    // A complete gateway configuration, led by an empty TAG_GATEWAY_MODEL entry that storageReply
    // lacks. The argument others fills the PPPoE password and both PPTP credentials, so one empty
    // argument blanks all three.
    return join({field(TAG_GATEWAY_MODEL, {}), text(TAG_NAME, "GW-03"), kStorageClock,
                 field(TAG_IP_MODE, {mode}), text(TAG_PPPOE_USER, pppoeUser),
                 text(TAG_PPPOE_PASSWORD, others), field(TAG_PPTP_SERVER, {10, 70, 0, 9}),
                 text(TAG_PPTP_USER, others), text(TAG_PPTP_PASSWORD, others),
                 field(TAG_IP, {10, 70, 1, 3}), field(TAG_NETMASK, {255, 255, 0, 0}),
                 field(TAG_GATEWAY, {10, 70, 0, 1}), field(TAG_LAN_IP, {192, 168, 3, 1}),
                 field(TAG_LAN_NETMASK, {255, 255, 255, 0}), field(TAG_LAN_GATEWAY, {0, 0, 0, 0}),
                 field(TAG_DHCPD_ENABLE, {1}), field(TAG_DHCPD_START, {192, 168, 3, 100}),
                 field(TAG_DHCPD_END, {192, 168, 3, 199})});
}

using Edit = std::function<void(CDialog&)>;
// An edit step that leaves the dialog as it opened.
const Edit kUntouched = [](CDialog&) {};

class Exchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Message boxes go to the scripted boxes, so tests read what was shown and set the answers
        // through it.
        window.SetMessageBoxes(&boxes);
        ASSERT_TRUE(window.Create());
        ASSERT_TRUE(Activate(window));
        // The discovery reply gets the server's MAC in its first six bytes and arrives on
        // kInterface, which later requests must use.
        Bytes discovery =
            datagram(MSG_DISCOVER, {text(TAG_NAME, "NAS-01"), text(TAG_WORKGROUP, "W")});
        std::copy(kMac, kMac + 6, discovery.begin());
        transport.deliver(kServer, discovery, kInterface);
        CListCtrl* list = window.GetListCtrl(IDC_SERVER_LIST);
        // Clicking the first row selects the server; the assertion stops the test if no selection
        // resulted.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 0)).center());
        ASSERT_TRUE(window.FindSelectedServer());
        // Clearing both sent lists leaves only each test's own requests, so counts and sequence
        // numbers start from here.
        transport.sent.clear();
        transport.sentOn.clear();
    }

    // The selected server's answer to the last request.
    void reply(std::uint16_t type, std::uint16_t status, const Bytes& payload = {})
    {
        // answer reads the last request's number, so at least one request must exist. settle then
        // runs any action planned for a dialog the reply opened.
        ASSERT_FALSE(transport.sent.empty());
        transport.deliver(kServer, answer(type, status, payload));
        settle();
    }

    Bytes answer(std::uint16_t type, std::uint16_t status, const Bytes& payload = {}) const
    {
        // The reply's number is the last request's plus one, wrapping at 10000: a login sent as 2
        // is answered as 3, and 9999 would be answered as 0.
        return numbered((sequenceOf(transport.sent.back()) + 1) % 10000, type, status, payload);
    }

    // A reply in the server's name with any number: the server's, or a forger's on the segment.
    void replyNumbered(int sequence, std::uint16_t type, std::uint16_t status,
                       const Bytes& payload = {})
    {
        // Skips answer's plus-one rule, so tests can send numbers that match no request.
        transport.deliver(kServer, numbered(sequence, type, status, payload));
        settle();
    }

    static Bytes numbered(int sequence, std::uint16_t type, std::uint16_t status,
                          const Bytes& payload)
    {
        // Builds a zeroed header holding kMac, the sequence at bytes 8 and 9, and the low bytes of
        // type and status at 10 and 12. The other header bytes stay zero, and the payload follows.
        Bytes d(kHeaderSize, 0);
        std::copy(kMac, kMac + 6, d.begin());
        d[8] = std::uint8_t(sequence);
        d[9] = std::uint8_t(sequence >> 8);
        d[10] = std::uint8_t(type);
        d[12] = std::uint8_t(status);
        d.insert(d.end(), payload.begin(), payload.end());
        return d;
    }

    // Configure, the login confirmed with `password`, and its acceptance: a read request.
    void loginAccepted()
    {
        // The action is planned before the press because the login dialog opens during the press,
        // and settle runs the action right after.
        onModal([](CDialog& login) {
            Retype(login, IDC_ADMIN_PASSWORD, "kestrel");
            Click(login, IDOK);
        });
        press(IDC_CONFIGURE);
        ASSERT_EQ(transport.sent.size(), 1u);
        reply(MSG_LOGIN, STATUS_OK);
        // An accepted login must be followed by exactly one more request: the configuration read,
        // sixteen bytes long.
        ASSERT_EQ(transport.sent.size(), 2u);
        EXPECT_EQ(typeOf(transport.sent.back()), MSG_GET_CONFIG);
        EXPECT_EQ(transport.sent.back().size(), 16u);
    }

    // The configuration reply opens the settings dialog; `edit` works it, then OK (or Cancel).
    void settings(const Bytes& configuration, const Edit& edit, int button = IDOK)
    {
        // edit and button are captured by value because the lambda runs later, from settle, after
        // settings has returned.
        onModal([edit, button](CDialog& dialog) {
            edit(dialog);
            Click(dialog, button);
        });
        // The read reply opens the settings dialog, and reply's settle runs the planned edit and
        // button on it.
        reply(MSG_GET_CONFIG, STATUS_OK, configuration);
    }

    const Bytes& last() const { return transport.sent.back(); }

    // Runs `action` on the next dialog that opens over the main window: dialogs open without a
    // loop of their own, so it runs as soon as the press or reply that opened one returns.
    void onModal(std::function<void(CDialog&)> action) { m_nextDialog = std::move(action); }

    // The user's press on the main window, then what onModal planned for a dialog it opened.
    void press(int id)
    {
        // The settle after the click runs a planned action if the click opened a dialog; otherwise
        // it does nothing.
        Click(window, id);
        settle();
    }

    void settle()
    {
        // Acts only on a visible CDialog, other than the main window, that is the active modal
        // widget. std::exchange empties m_nextDialog before the call, so each plan runs at most
        // once, even if the action opens another dialog.
        auto* dialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
        if (m_nextDialog && dialog && dialog != &window && dialog->isVisible()) {
            QApplication::setActiveWindow(dialog);
            std::exchange(m_nextDialog, {})(*dialog);
        }
    }

    // From now on every dialog that opens over the main window is counted and closed at once.
    void closeEveryDialog()
    {
        // A 5 ms timer owned by polls looks for such a dialog, counts it in dialogsOpened and ends
        // it with IDCANCEL. It keeps running until polls is destroyed.
        auto* poll = new QTimer(&polls);
        QObject::connect(poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog != &window && dialog->isVisible()) {
                ++dialogsOpened;
                dialog->EndDialog(IDCANCEL);
            }
        });
        poll->start(5);
    }

    FakeTransport transport;
    FakeOpener opener;
    ScriptedMessageBoxes boxes;
    CMainDlg window{transport, opener};
    std::function<void(CDialog&)> m_nextDialog;
    int dialogsOpened = 0;
    QObject polls; // destroyed first: no poll outlives its test
};

TEST_F(Exchange, LoginRequestCarriesBothFixedFields)
{
    onModal([](CDialog& login) {
        Retype(login, IDC_ADMIN_PASSWORD, "kestrel");
        Click(login, IDOK);
    });
    press(IDC_CONFIGURE);
    ASSERT_EQ(transport.sent.size(), 1u);
    // Compares the whole datagram, so any change in the header, entry order, lengths or padding
    // fails here.
    EXPECT_EQ(last(), fromHex("0090A9000001 436C 0200 0300 0000 0000"
                              "0A10 6B6573747265 6C 000000000000000000"
                              "0B10 41646D696E6973747261746F72 000000"));
}

TEST_F(Exchange, CancelInTheLoginSendsNothing)
{
    onModal([](CDialog& login) { Click(login, IDCANCEL); });
    press(IDC_CONFIGURE);
    // Cancel in the login dialog sends no request at all.
    EXPECT_TRUE(transport.sent.empty());
}

TEST_F(Exchange, RefusedLoginShowsItsMessageAndSendsNothing)
{
    onModal([](CDialog& login) { Click(login, IDOK); });
    press(IDC_CONFIGURE);
    // Status 1 refuses the login: no read follows, and one error box shows the refusal text.
    reply(MSG_LOGIN, 1);
    EXPECT_EQ(transport.sent.size(), 1u);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, LoadString(IDS_LOGIN_REFUSED));
    EXPECT_EQ(boxes.shown()[0].caption, "Error");
}

struct Outcome
{
    // What one settings case expects after its dialog closes.
    std::uint16_t type;             // what was sent after the dialog; 0: nothing
    bool asked;                     // the restart question was shown
    std::vector<std::uint8_t> tags; // entries of the request, in order
    int restart;                    // TAG_RESTART's value, -1 when absent
};

struct Case
{
    // One settings case: the reply that opens the dialog, what the user does in it, the answer to
    // the restart question if asked, the expected outcome and selected entry values. button is OK
    // unless the case sets Cancel.
    const char* name;
    Bytes configuration;
    Edit edit;
    int answer; // to the restart question
    Outcome outcome;
    std::vector<std::pair<std::uint8_t, Bytes>> values; // expected entry values
    int button = IDOK;
};

// Expected tag orders of a write. The NoClock lists drop tags 3 and 4. In the cases below, every
// write that asks the restart question uses a NoClock list, and every write that does not ask
// sends the full list.
const std::vector<std::uint8_t> kStorageWrite = {1, 3, 4, 8, 5, 7, 6, 16};
const std::vector<std::uint8_t> kStorageWriteNoClock = {1, 8, 5, 7, 6, 16};
const std::vector<std::uint8_t> kGatewayWrite = {1,  3,  4,  8,  5,  7,  6,  16, 18, 19,
                                                 20, 21, 22, 28, 23, 25, 24, 29, 30};
const std::vector<std::uint8_t> kGatewayWriteNoClock = {1,  8,  5,  7,  6,  16, 18, 19, 20,
                                                        21, 22, 28, 23, 25, 24, 29, 30};

const Edit renameTo99 = [](CDialog& d) { Retype(d, IDC_SERVER_NAME, "NAS-99"); };

// The values follow from the replies above. A seconds-only change counts as no change and sends
// only a logout. Reported modes 0, 5 and 7 are written as 2, 1 and 1. In the credential case, "u"
// goes out as u followed by a zero byte, and each empty text goes out as a single zero byte.
const Case kCases[] = {
    {"untouchedSendsOnlyALogout",
     storageReply(1),
     kUntouched,
     IDNO,
     {MSG_LOGOUT, false, {}, -1},
     {}},
    {"secondsAloneAlsoOnlyALogout",
     storageReply(1),
     [](CDialog& d) { Retype(d, IDC_SECOND, "45"); },
     IDNO,
     {MSG_LOGOUT, false, {}, -1},
     {}},
    {"dateAloneWritesWithoutAsking",
     storageReply(1),
     [](CDialog& d) { Retype(d, IDC_DAY, "16"); },
     IDNO,
     {MSG_SET_CONFIG, false, kStorageWrite, 0},
     {{TAG_DATE, Bytes{'0', '1', '1', '6', '2', '0', '2', '6'}},
      {TAG_TIME, Bytes{'1', '0', '3', '0', '0', '0'}}}},
    {"nameChangeAnsweredNo",
     storageReply(1),
     renameTo99,
     IDNO,
     {MSG_SET_CONFIG, true, kStorageWriteNoClock, 0},
     {{TAG_NAME, fromHex("4E41532D3939 00000000000000000000")}, {TAG_IP_MODE, {1}}}},
    {"nameChangeAnsweredYes",
     storageReply(1),
     renameTo99,
     IDYES,
     {MSG_SET_CONFIG, true, kStorageWriteNoClock, 1},
     {}},
    {"reportedModeZeroIsFixedAndWritesTwo",
     storageReply(0),
     renameTo99,
     IDNO,
     {MSG_SET_CONFIG, true, kStorageWriteNoClock, 0},
     {{TAG_IP_MODE, {2}}}},
    {"reportedModeFiveIsDhcpAndWritesOne",
     storageReply(5),
     renameTo99,
     IDNO,
     {MSG_SET_CONFIG, true, kStorageWriteNoClock, 0},
     {{TAG_IP_MODE, {1}}}},
    {"cancelInTheSettingsSendsNothing",
     storageReply(1),
     renameTo99,
     IDNO,
     {0, false, {}, -1},
     {},
     IDCANCEL},
    {"gatewayUntouchedSendsOnlyALogout",
     gatewayReply(2),
     kUntouched,
     IDNO,
     {MSG_LOGOUT, false, {}, -1},
     {}},
    {"gatewayDhcpServerToggleWritesWithoutAsking",
     gatewayReply(2),
     [](CDialog& d) { Click(d, IDC_DHCP_SERVER); },
     IDNO,
     {MSG_SET_CONFIG, false, kGatewayWrite, 0},
     {{TAG_DHCPD_ENABLE, {0}}, {TAG_DATE, Bytes{'0', '1', '1', '5', '2', '0', '2', '6'}}}},
    {"gatewayModeOutsideOneToFourAsks",
     gatewayReply(7),
     kUntouched,
     IDNO,
     {MSG_SET_CONFIG, true, kGatewayWriteNoClock, 0},
     {{TAG_IP_MODE, {1}}}},
    {"gatewayCredentialLengths",
     gatewayReply(3, "u", ""),
     [](CDialog& d) { Retype(d, IDC_HOUR, "11"); },
     IDNO,
     {MSG_SET_CONFIG, false, kGatewayWrite, 0},
     {{TAG_PPPOE_USER, {'u', 0}},
      {TAG_PPPOE_PASSWORD, {0}},
      {TAG_PPTP_SERVER, {10, 70, 0, 9}},
      {TAG_PPTP_USER, {0}},
      {TAG_PPTP_PASSWORD, {0}}}},
};

class ExchangeCase : public Exchange, public ::testing::WithParamInterface<Case>
{
};

TEST_P(ExchangeCase, SendsWhatTheDialogDecided)
{
    const Case& c = GetParam();
    loginAccepted();
    // The restart answer is set before settings, because the question can only show while settings
    // runs.
    boxes.Answer(c.answer);
    settings(c.configuration, c.edit, c.button);

    const Outcome& expected = c.outcome;
    // The question counts as asked only if it was the first box shown.
    const bool asked =
        !boxes.shown().empty() && boxes.shown()[0].text == LoadString(IDS_RESTART_QUESTION);
    EXPECT_EQ(asked, expected.asked);
    if (asked) {
        EXPECT_EQ(boxes.shown()[0].caption, "Warning");
        EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::YesNo);
    }
    if (expected.type == 0) {
        // Type 0 means Cancel: only the login and the read may have gone out.
        EXPECT_EQ(transport.sent.size(), 2u) << "nothing after the read request";
        return;
    }
    ASSERT_EQ(transport.sent.size(), 3u);
    EXPECT_EQ(typeOf(last()), expected.type);
    EXPECT_EQ(sequenceOf(last()), 6) << "login 2, read 4, then 6";
    EXPECT_EQ(tagsOf(last()), expected.tags);
    // A restart value of -1 skips the TAG_RESTART check.
    if (expected.restart >= 0) {
        EXPECT_EQ(valueOf(last(), TAG_RESTART), Bytes{std::uint8_t(expected.restart)});
    }
    for (const auto& [tag, value] : c.values)
        EXPECT_EQ(valueOf(last(), tag), value) << "tag " << int(tag);
    if (expected.type == MSG_LOGOUT) {
        // A logout has no entries and is 16 bytes long.
        EXPECT_EQ(last().size(), 16u);
    }
}

INSTANTIATE_TEST_SUITE_P(Exchange, ExchangeCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exchange, StorageModeZeroOpensWithTheFixedAddressChosen)
{
    loginAccepted();
    // fixed starts false and dhcp true, so both checks fail unless the edit lambda really ran and
    // read the buttons.
    bool fixed = false;
    bool dhcp = true;
    settings(storageReply(0), [&](CDialog& d) {
        fixed = d.IsDlgButtonChecked(IDC_FIXED_IP);
        dhcp = d.IsDlgButtonChecked(IDC_DHCP);
    });
    EXPECT_TRUE(fixed);
    EXPECT_FALSE(dhcp);
}

struct WriteResult
{
    std::uint16_t status;
    int message; // 0: none
};

class WriteReply : public Exchange, public ::testing::WithParamInterface<WriteResult>
{
};

TEST_P(WriteReply, ReportsItsStatusAndStopsTheWait)
{
    // Shortened intervals make a still-running wait fire within the test.
    window.SetTimerIntervals({60'000, 300});
    loginAccepted();
    settings(storageReply(1), [](CDialog& d) { Retype(d, IDC_DAY, "16"); });
    ASSERT_EQ(typeOf(last()), MSG_SET_CONFIG);
    reply(MSG_SET_CONFIG, GetParam().status);
    QTest::qWait(700); // two reply-wait periods: a running timer would have spoken by now
    if (GetParam().message == 0) {
        EXPECT_TRUE(boxes.shown().empty());
    } else {
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, LoadString(GetParam().message));
        EXPECT_EQ(boxes.shown()[0].caption, "Warning");
    }
    EXPECT_EQ(transport.sent.size(), 3u) << "nothing follows a write reply";
}

// Statuses 1 and 2 each have a warning text, while 0, 3 and 0xFFFF show nothing. In every case, no
// request follows.
INSTANTIATE_TEST_SUITE_P(Exchange, WriteReply,
                         ::testing::Values(WriteResult{0, 0}, WriteResult{1, IDS_SETUP_IN_USE},
                                           WriteResult{2, IDS_WRITE_FAILED}, WriteResult{3, 0},
                                           WriteResult{0xFFFF, 0}));

// A write never sent twice blindly: its silence is followed by a read-back, and a silent
// server by one message; a result that comes after that opens nothing.
TEST_F(Exchange, MissingWriteResultIsReadBackThenReportedOnce)
{
    window.SetTimerIntervals({60'000, 400, 200});
    loginAccepted();
    settings(storageReply(1), [](CDialog& d) { Retype(d, IDC_DAY, "16"); });
    ASSERT_EQ(typeOf(last()), MSG_SET_CONFIG);
    // The write's number; the read-back must use the next one.
    const int write = sequenceOf(last());
    const std::size_t writeAt = transport.sent.size();
    // The first message stays "open" for a while; no second copy may join it.
    boxes.WhileOpen([] { QTest::qWait(500); });
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1u, 3000);
    boxes.WhileOpen({});
    QTest::qWait(600);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, LoadString(IDS_SERVER_DISCONNECTED));
    EXPECT_EQ(boxes.shown()[0].caption, "Warning");
    ASSERT_GT(transport.sent.size(), writeAt);
    // Everything sent after the write, apart from discovery copies, must be a login numbered one
    // after the write. The write itself is never repeated.
    for (std::size_t i = writeAt; i < transport.sent.size(); ++i) {
        if (typeOf(transport.sent[i]) == MSG_DISCOVER)
            continue; // the discovery's own copies
        EXPECT_EQ(typeOf(transport.sent[i]), MSG_LOGIN) << "read back, never written again";
        EXPECT_EQ(sequenceOf(transport.sent[i]), write + 1);
    }

    // A write result that arrives after the silence was reported opens no second box.
    replyNumbered(write + 1, MSG_SET_CONFIG, STATUS_SETUP_IN_USE);
    QTest::qWait(50);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(Exchange, ConfigurationReplyAfterDetailsOpensNothing)
{
    loginAccepted();
    // Details replaces the awaited reply. The configuration reply that then arrives leads to
    // nothing: no dialog and no request.
    press(IDC_DETAILS);
    ASSERT_EQ(typeOf(last()), MSG_GET_INFO);
    bool opened = false;
    onModal([&](CDialog& d) {
        opened = true;
        d.EndDialog(IDCANCEL);
    });
    reply(MSG_GET_CONFIG, STATUS_OK, storageReply(1));
    QTest::qWait(100);
    EXPECT_FALSE(opened);
    EXPECT_EQ(transport.sent.size(), 3u);
}

TEST_F(Exchange, DetailsReplyWhileALoginIsAwaitedOpensNothing)
{
    onModal([](CDialog& login) { Click(login, IDOK); });
    press(IDC_CONFIGURE);
    // The short wait lets the login dialog close through its planned action before
    // closeEveryDialog starts counting.
    QTest::qWait(50);
    closeEveryDialog();
    // A details reply is ignored here because a login, not details, is awaited.
    reply(MSG_GET_INFO, STATUS_OK, join({text(TAG_NAME, "NAS-01")}));
    QTest::qWait(100);
    EXPECT_EQ(dialogsOpened, 0);
    reply(MSG_LOGIN, STATUS_OK);
    EXPECT_EQ(typeOf(last()), MSG_GET_CONFIG) << "the login is still awaited";
}

// Replies that pass the acceptance rule but answer nothing the user asked for: a forger on the
// segment who hears the broadcast requests can make them.
const Bytes kDetailsPayload = join({text(TAG_NAME, "NAS-01")});

Bytes payloadFor(std::uint16_t type)
{
    // Gives each reply type a payload of its kind: a full storage configuration for a read, a name
    // for details, and nothing for the others.
    return type == MSG_GET_CONFIG ? storageReply(1)
           : type == MSG_GET_INFO ? kDetailsPayload
                                  : Bytes{};
}

// Declared ahead so that Forgery's prepare can take a ForgedReply reference before the class is
// defined.
class ForgedReply;

struct Forgery
{
    const char* name;
    // Brings the window into the situation; returns the numbers the forger then uses.
    std::function<std::vector<int>(ForgedReply&)> prepare;
};

class ForgedReply : public Exchange, public ::testing::WithParamInterface<Forgery>
{
public:
    // Refresh, and the server listed again but not selected.
    void refreshAndList()
    {
        // Refresh sends a discovery. The server answers again, is listed once more and stays
        // unselected.
        press(IDC_REFRESH);
        Bytes discovery =
            datagram(MSG_DISCOVER, {text(TAG_NAME, "NAS-01"), text(TAG_WORKGROUP, "W")});
        std::copy(kMac, kMac + 6, discovery.begin());
        transport.deliver(kServer, discovery, kInterface);
        ASSERT_FALSE(window.FindSelectedServer());
    }
    // Details sent and answered: the view opened once.
    void answeredDetails()
    {
        // Relies on closeEveryDialog already running, so the details view is counted and closed.
        press(IDC_DETAILS);
        reply(MSG_GET_INFO, STATUS_OK, kDetailsPayload);
        QTRY_COMPARE_WITH_TIMEOUT(dialogsOpened, 1, 2000);
    }
};

// Numbers for each situation. With nothing selected, 0 to 3. With the server selected and nothing
// sent, 2 and 3: the next request's number and its reply's. After details was sent as 2 and
// answered as 3, numbers 3 to 6.
const Forgery kForgeries[] = {
    {"nothingSelectedAfterRefresh",
     [](ForgedReply& e) {
         e.refreshAndList();
         return std::vector<int>{0, 1, 2, 3};
     }},
    {"selectedButNothingAwaited",
     [](ForgedReply&) {
         return std::vector<int>{2, 3};
     }},
    {"numbersAfterAnAnsweredRequest",
     [](ForgedReply& e) {
         e.answeredDetails();
         return std::vector<int>{3, 4, 5, 6};
     }},
};

TEST_P(ForgedReply, OpensNothingSendsNothingAndKeepsTheNumbering)
{
    closeEveryDialog();
    const std::vector<int> numbers = GetParam().prepare(*this);
    const std::size_t sentBefore = transport.sent.size();
    const int openedBefore = dialogsOpened;
    const ServerEntry* entry = window.FindSelectedServer();
    // The numbering before the forgeries, or -1 when nothing is selected and the final check is
    // skipped.
    const int sequenceBefore = entry ? entry->sequence : -1;
    // Every reply type with every number and three statuses: after answered details, that is 4 × 4
    // × 3 = 48 forged replies.
    for (const std::uint16_t type : {MSG_GET_CONFIG, MSG_LOGIN, MSG_SET_CONFIG, MSG_GET_INFO})
        for (const int number : numbers)
            for (const std::uint16_t status : {STATUS_OK, std::uint16_t(1), std::uint16_t(2)})
                replyNumbered(number, type, status, payloadFor(type));
    QTest::qWait(100);
    EXPECT_EQ(dialogsOpened, openedBefore);
    // The message is streamed only on failure, when shown() has at least one entry.
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].text.toStdString();
    EXPECT_EQ(transport.sent.size(), sentBefore);
    if (entry) {
        EXPECT_EQ(window.FindSelectedServer()->sequence, sequenceBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Exchange, ForgedReply, ::testing::ValuesIn(kForgeries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exchange, AReplyOfAnotherTypeDoesNotSpendTheAwaitedNumber)
{
    closeEveryDialog();
    press(IDC_DETAILS);
    // Each of these carries the number the details request awaits, since reply numbers from the
    // last request, yet none is of the awaited type.
    for (const std::uint16_t type : {MSG_GET_CONFIG, MSG_LOGIN, MSG_SET_CONFIG, MSG_LOGOUT})
        reply(type, 1, payloadFor(type));
    QTest::qWait(100);
    EXPECT_EQ(dialogsOpened, 0);
    EXPECT_TRUE(boxes.shown().empty());
    reply(MSG_GET_INFO, STATUS_OK, kDetailsPayload);
    QTRY_COMPARE_WITH_TIMEOUT(dialogsOpened, 1, 2000);
    // The same reply again opens nothing, because the first one spent the number.
    reply(MSG_GET_INFO, STATUS_OK, kDetailsPayload); // a copy
    QTest::qWait(100);
    EXPECT_EQ(dialogsOpened, 1);
}

// A login, read or details reply that never comes ends with one message; a late one then
// opens nothing.
struct Silence
{
    const char* name;
    std::uint16_t lostType;
};

class SilentServer : public Exchange, public ::testing::WithParamInterface<Silence>
{
};

TEST_P(SilentServer, IsReportedOnceAndALateReplyOpensNothing)
{
    // Only the 300 ms interval can fire within the test; the others stay long.
    window.SetTimerIntervals({60'000, 120'000, 300});
    const std::uint16_t lost = GetParam().lostType;
    // Taken before the request goes out, so it is never later than the request's start.
    const auto requested = std::chrono::steady_clock::now();
    // Each branch leaves the lost type as the last request: a read after an accepted login, an
    // unanswered login, or details.
    if (lost == MSG_GET_CONFIG) {
        loginAccepted();
    } else if (lost == MSG_LOGIN) {
        onModal([](CDialog& login) { Click(login, IDOK); });
        press(IDC_CONFIGURE);
    } else {
        press(IDC_DETAILS);
    }
    ASSERT_EQ(typeOf(last()), lost);
    // Lets the planned login action finish before closeEveryDialog starts counting.
    QTest::qWait(50);
    closeEveryDialog();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), 1u, 3000);
    // However loaded the machine, the silence is told only once the whole wait has passed.
    EXPECT_GE(boxes.shown()[0].at - requested, std::chrono::milliseconds(300));
    QTest::qWait(700); // two more periods: no second copy
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, LoadString(IDS_SERVER_DISCONNECTED));
    EXPECT_EQ(boxes.shown()[0].caption, "Warning");

    const std::size_t sent = transport.sent.size();
    // The lost reply arrives late and must change nothing.
    reply(lost, STATUS_OK, payloadFor(lost));
    QTest::qWait(100);
    EXPECT_EQ(dialogsOpened, 0);
    EXPECT_EQ(transport.sent.size(), sent);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST(MainTimerIntervals, TheProgramWaitsAMinuteForDiscoveryTenSecondsForARequestTwoMinutesForAWrite)
{
    // Default-constructed intervals, as the program uses them when SetTimerIntervals is not
    // called.
    const MainTimerIntervals intervals;
    EXPECT_EQ(intervals.discoveryMs, 60'000);
    EXPECT_EQ(intervals.requestWaitMs, 10'000);
    EXPECT_EQ(intervals.replyWaitMs, 120'000);
}

INSTANTIATE_TEST_SUITE_P(Exchange, SilentServer,
                         ::testing::Values(Silence{"login", MSG_LOGIN},
                                           Silence{"read", MSG_GET_CONFIG},
                                           Silence{"details", MSG_GET_INFO}),
                         [](const auto& info) { return std::string(info.param.name); });

// A configuration reply that lacks a field, or holds one too short, opens no dialog: every write
// sends every field and would blank what was never read.
Bytes withoutTag(const Bytes& payload, std::uint8_t tag)
{
    // Walks the payload from its start, with no header, and copies every entry except those with
    // the tag. A tag present twice is dropped both times.
    Bytes kept;
    for (std::size_t at = 0; at + 2 <= payload.size(); at += 2 + payload[at + 1])
        if (payload[at] != tag)
            kept.insert(kept.end(), payload.begin() + long(at),
                        payload.begin() + long(at) + 2 + payload[at + 1]);
    return kept;
}

struct Incomplete
{
    std::string name;
    Bytes configuration;
};

std::vector<Incomplete> incompleteReplies()
{
    // One case per required tag of each model, plus a four-byte address cut to three bytes and an
    // eight-character date cut to seven. Names read like storageWithout8.
    std::vector<Incomplete> cases;
    for (const std::uint8_t tag : {1, 3, 4, 8, 5, 7, 6})
        cases.push_back({"storageWithout" + std::to_string(tag), withoutTag(storageReply(1), tag)});
    for (const std::uint8_t tag : {1, 3, 4, 8, 18, 19, 20, 21, 22, 5, 7, 6, 23, 25, 24, 28, 29, 30})
        cases.push_back({"gatewayWithout" + std::to_string(tag), withoutTag(gatewayReply(2), tag)});
    cases.push_back({"storageShortAddress",
                     join({withoutTag(storageReply(1), TAG_IP), field(TAG_IP, {10, 70, 1})})});
    cases.push_back({"gatewayShortDate",
                     join({withoutTag(gatewayReply(2), TAG_DATE), text(TAG_DATE, "0115202")})});
    return cases;
}

class IncompleteSettings : public Exchange, public ::testing::WithParamInterface<Incomplete>
{
};

TEST_P(IncompleteSettings, AreRefusedWithALogoutAndOneMessage)
{
    loginAccepted();
    closeEveryDialog();
    reply(MSG_GET_CONFIG, STATUS_OK, GetParam().configuration);
    QTest::qWait(50);
    EXPECT_EQ(dialogsOpened, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, LoadString(IDS_SETTINGS_INCOMPLETE));
    EXPECT_EQ(boxes.shown()[0].caption, "Warning");
    // The refusal sends a logout, numbered 6 after login 2 and read 4.
    ASSERT_EQ(transport.sent.size(), 3u);
    EXPECT_EQ(typeOf(last()), MSG_LOGOUT);
    EXPECT_EQ(last().size(), 16u);
    EXPECT_EQ(sequenceOf(last()), 6);
}

INSTANTIATE_TEST_SUITE_P(Exchange, IncompleteSettings, ::testing::ValuesIn(incompleteReplies()),
                         [](const auto& info) { return info.param.name; });

TEST_F(Exchange, RequestsLeaveOnlyByTheServersInterface)
{
    loginAccepted();
    settings(storageReply(1), [](CDialog& d) { Retype(d, IDC_DAY, "16"); });
    press(IDC_DETAILS);
    ASSERT_EQ(transport.sent.size(), 4u);
    // All four requests (login, read, write and details) leave on the interface the server's
    // discovery reply came in on.
    EXPECT_EQ(transport.sentOn, std::vector<unsigned>(4, kInterface));
    press(IDC_REFRESH);
    EXPECT_EQ(transport.sentOn.back(), FakeTransport::kEveryInterface)
        << "discovery goes everywhere";
}

TEST_F(Exchange, AGoneInterfaceSendsNothingAndSaysSo)
{
    // With the interface gone, Details sends nothing, shows one message and leaves the sequence at
    // 1. Once the interface is back, the request goes out as 2.
    transport.goneInterfaces.insert(kInterface);
    press(IDC_DETAILS);
    EXPECT_TRUE(transport.sent.empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, LoadString(IDS_INTERFACE_GONE));
    EXPECT_EQ(window.FindSelectedServer()->sequence, 1) << "no number spent";

    transport.goneInterfaces.clear();
    press(IDC_DETAILS);
    ASSERT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(sequenceOf(last()), 2);
}

} // namespace

namespace {

// A user who moves on gives up the write's result: reported later, it would land on whatever
// was opened since.
TEST_F(Exchange, ANewRequestEndsTheWaitForTheWriteResult)
{
    // The user's next request ends the wait for the write. No silence is reported for it, and its
    // late failure shows nothing, while the details reply still opens its view.
    window.SetTimerIntervals({60'000, 300, 10'000});
    loginAccepted();
    settings(storageReply(1), [](CDialog& d) { Retype(d, IDC_DAY, "16"); });
    ASSERT_EQ(typeOf(last()), MSG_SET_CONFIG);
    const int write = sequenceOf(last());
    closeEveryDialog();
    press(IDC_DETAILS);
    QTest::qWait(700);
    EXPECT_TRUE(boxes.shown().empty()) << "no time-out message for the given-up write";
    replyNumbered(write + 1, MSG_SET_CONFIG, STATUS_WRITE_FAILED);
    QTest::qWait(50);
    EXPECT_TRUE(boxes.shown().empty());
    reply(MSG_GET_INFO, STATUS_OK, join({text(TAG_NAME, "NAS-01")}));
    QTRY_COMPARE_WITH_TIMEOUT(dialogsOpened, 1, 2000);
}

// A second server on the list. The exchange belongs to the server it was started for: the
// highlight moving meanwhile drops none of its replies, and an outcome told while another row
// is highlighted names its server.
class HighlightMoves : public Exchange
{
protected:
    void SetUp() override
    {
        // Runs the base setup first, so the first server is row 0 and selected before the second
        // server is listed as row 1.
        Exchange::SetUp();
        Bytes discovery =
            datagram(MSG_DISCOVER, {text(TAG_NAME, "NAS-02"), text(TAG_WORKGROUP, "W")});
        std::copy(kOtherMac, kOtherMac + 6, discovery.begin());
        transport.deliver(kOtherServer, discovery, kInterface);
        transport.sent.clear();
        transport.sentOn.clear();
    }

    void highlight(int row)
    {
        CListCtrl* list = window.GetListCtrl(IDC_SERVER_LIST);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
        // Checks only the last MAC byte, which is where kMac and kOtherMac differ.
        ASSERT_EQ(window.FindSelectedServer()->mac[5], row == 0 ? kMac[5] : kOtherMac[5]);
    }

    // The second server's answer to the last request.
    void otherReply(std::uint16_t type, const Bytes& payload)
    {
        // Numbered from the last request, like answer, but carrying the second server's MAC and
        // address.
        Bytes d = answer(type, STATUS_OK, payload);
        std::copy(kOtherMac, kOtherMac + 6, d.begin());
        transport.deliver(kOtherServer, d);
    }

    int sentTo(const std::uint8_t (&mac)[6]) const
    {
        // Counts sent datagrams whose first six bytes are the given MAC.
        return int(std::count_if(transport.sent.begin(), transport.sent.end(), [&](const Bytes& d) {
            return std::equal(mac, mac + 6, d.begin());
        }));
    }

    static constexpr std::uint8_t kOtherMac[6] = {0x00, 0x90, 0xA9, 0x00, 0x00, 0x02};
    static constexpr std::uint32_t kOtherServer = 0x0A460102;
};

TEST_F(HighlightMoves, TheReadStillOpensItsSettingsAndTheWriteIsToldNamingItsServer)
{
    loginAccepted();
    // Moving the highlight to the second server after the login does not stop the read reply from
    // opening the first server's settings.
    highlight(1);
    bool opened = false;
    boxes.Answer(IDNO);
    settings(storageReply(1), [&](CDialog& d) {
        opened = true;
        renameTo99(d);
    });
    EXPECT_TRUE(opened);
    ASSERT_EQ(transport.sent.size(), 3u);
    EXPECT_EQ(typeOf(last()), MSG_SET_CONFIG);
    // The login, read and write all went to the first server.
    EXPECT_EQ(sentTo(kMac), 3);
    highlight(0);
    highlight(1);
    // The write fails while the second row is highlighted, so the outcome text is prefixed with
    // the first server's name.
    reply(MSG_SET_CONFIG, STATUS_WRITE_FAILED);
    ASSERT_EQ(boxes.shown().size(), 2u) << "the restart question, then the outcome";
    EXPECT_EQ(boxes.shown()[1].text,
              "NAS-01: " + LoadString(StringNumberOf(ExchangeEvent::WriteFailed)));
    EXPECT_EQ(transport.sent.size(), 3u);
}

TEST_F(HighlightMoves, ANewActionOnAnotherServerEndsTheRepeatsButNotAWriteSent)
{
    window.SetTimerIntervals({60'000, 120'000, 300});
    // A login nobody answers: its copies end the moment Details goes to the other server.
    onModal([](CDialog& login) { Click(login, IDOK); });
    // The login is never answered; its repeats go to the first server until Details is pressed on
    // the second.
    press(IDC_CONFIGURE);
    highlight(1);
    closeEveryDialog();
    press(IDC_DETAILS);
    const int loginsSent = sentTo(kMac);
    otherReply(MSG_GET_INFO, join({text(TAG_NAME, "NAS-02")}));
    QTRY_COMPARE_WITH_TIMEOUT(dialogsOpened, 1, 2000);
    QTest::qWait(600);
    EXPECT_EQ(sentTo(kMac), loginsSent) << "no copy after the user moved on";
    EXPECT_TRUE(boxes.shown().empty()) << "and no silence told for it";
}

TEST_F(HighlightMoves, AWriteSentKeepsItsWaitWhileTheUserWorksOnAnotherServer)
{
    loginAccepted();
    boxes.Answer(IDNO);
    settings(storageReply(1), renameTo99);
    ASSERT_EQ(typeOf(last()), MSG_SET_CONFIG);
    const int write = sequenceOf(last());
    highlight(1);
    closeEveryDialog();
    press(IDC_DETAILS);
    otherReply(MSG_GET_INFO, join({text(TAG_NAME, "NAS-02")}));
    QTRY_COMPARE_WITH_TIMEOUT(dialogsOpened, 1, 2000);
    // The first server's write is answered now: it was for NAS-01, whatever is highlighted.
    replyNumbered(write + 1, MSG_SET_CONFIG, STATUS_SETUP_IN_USE);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text, "NAS-01: " + LoadString(StringNumberOf(ExchangeEvent::InUse)));
}

} // namespace

namespace {

// One batch: a discovery reply, the configuration reply, which opens the settings dialog, and
// two more discovery replies behind it. The dialog opens without a loop of its own, so those are
// handled at once beneath it, as when each came alone, and are listed once and in order.
TEST_F(Exchange, RepliesBehindOneThatOpensADialogAreHandledWhileItIsOpen)
{
    loginAccepted();
    // Each discovery gets its server number in MAC byte 5, a distinct address and kInterface, so
    // the list shows one row per server.
    const auto discovery = [](int server) {
        Bytes d = datagram(MSG_DISCOVER, {text(TAG_NAME, "NAS-0" + std::to_string(server)),
                                          text(TAG_WORKGROUP, "W")});
        std::copy(kMac, kMac + 6, d.begin());
        d[5] = std::uint8_t(server);
        return FakeTransport::Datagram{kServer + std::uint32_t(server), d, kInterface};
    };
    const auto names = [this] {
        // Reads the first column of every list row.
        QStringList names;
        CListCtrl* list = window.GetListCtrl(IDC_SERVER_LIST);
        for (int row = 0; row < list->GetItemCount(); ++row)
            names << list->GetItemText(row, 0);
        return names;
    };
    QStringList whileOpen;
    int opened = 0;
    onModal([&](CDialog& dialog) {
        ++opened;
        whileOpen = names();
        Click(dialog, IDCANCEL);
    });
    // Delivered as one batch in this order, with the configuration reply second.
    transport.deliverBatch({discovery(2),
                            {kServer, answer(MSG_GET_CONFIG, STATUS_OK, storageReply(1))},
                            discovery(3),
                            discovery(4)});
    // No nested loop is running for the dialog the batch opened.
    EXPECT_EQ(CDialog::RunningLoops(), 0);
    // Only now does the planned action run on that dialog; by then the two later discovery replies
    // are already listed.
    settle();
    EXPECT_EQ(opened, 1);
    const QStringList all{"NAS-01", "NAS-02", "NAS-03", "NAS-04"};
    EXPECT_EQ(whileOpen, all);
    EXPECT_EQ(names(), all);
}

} // namespace
