// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real wizard, offscreen, inside a lab host, driven line by line from standard input and
// reporting as JSON lines on standard output, so a lab test can work it like a user. Qt's own
// option -platform NAME (such as -platform wayland) shows it on a display server instead.
//
//   rows                  {"rows":[[name, address, workgroup], ...]}
//   wait-rows N MS        the rows once there are N, or after MS with "timedOut":true; with
//                         the times the first and the last row appeared (ms since start)
//   click ROW             a mouse click on a row of the list (-1: beside the rows)
//   double-click ROW      a double-click on a row of the list
//   tooltip ROW           {"tooltip":text}, what the row's tooltip says
//   heading COLUMN        a mouse click on the list's column heading COLUMN (it sorts)
//   filter TEXT           types TEXT into the emptied filter field
//   button ID             a click on the push button ID (1000 Refresh, 1002 Configure, ...)
//   answer ok|yes|no      the answer to the next message box
//   wait-dialog T MS      waits until the dialog on top is template T (0: none but the main
//                         window) and the window system shows it, then {"dialog":T}
//   set ID TEXT           types TEXT over the edit ID of the dialog on top ("" empties it)
//   press ID              clicks the button ID of the dialog on top
//   key KEYS              types the key sequence KEYS (such as Shift+F10) on the window on top
//   list-key KEYS         types KEYS (such as Down) into the server list, as the user whose
//                         focus is there
//   list-type TEXT        types TEXT into the server list (its type-ahead)
//   loops                 {"deepestLoop":N,"batchesUnderWindow":N,"ticksUnderWindow":N}: the
//                         most modal loops that ever ran while a batch of datagrams or a timer
//                         was handled (the program's own is one), and how many batches and
//                         timer ticks were handled while a dialog or box covered the window
//   rss                   {"rssKiB":N}, the process's resident memory
//   dialogs               {"dialogs":[T,...],"windows":[CLASS,...]}: the template of every
//                         dialog shown so far, in order, and the class of any other window
//   grab FILE             saves a picture of the dialog on top (or the main window)
//   quit                  closes the window
// With --demo it works on the simulated segment of `harrier --demo` instead of the network,
// and may then run outside the lab.
// Every message box is reported as {"box":text,"caption":caption}. With --toolkit-boxes the
// boxes are the toolkit's own, reported and answered once the window system shows them.
// --ufw-conf PATH and --firewalld-on-bus yes|no play the firewall that the window's hint looks
// for; --firewall-hint-ms MS shortens the silence before it. --leak-on-paint leaks a block of
// memory (from libwayland-client under Wayland) the first time a widget paints, for a leak
// checker to find.
#include "../inside_lab.h"
#include "app/demo_segment.h"
#include "platform/language.h"
#include "platform/list_ctrl.h"
#include "platform/message_boxes.h"
#include "platform/url_opener.h"
#include "platform/user_locale.h"
#include "res/resource_ids.h"
#include "transport/device_socket.h"
#include "ui/firewall_hint.h"
#include "ui/main_dlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

void emitLine(const QJsonObject& object)
{
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Whether the window system shows `widget`'s window: on a display server that is later than
// show() returns.
bool onScreen(const QWidget& widget)
{
    return widget.isVisible() && widget.windowHandle() && widget.windowHandle()->isExposed();
}

class ReportingMessageBoxes : public MessageBoxes
{
public:
    void Open(QWidget* owner, const QString& text, const QString& caption, MessageButtons buttons,
              Answered answered) override
    {
        int answer = IDOK;
        if (!m_answers.empty()) {
            answer = m_answers.front();
            m_answers.pop_front();
        }
        if (!m_toolkitBoxes) {
            emitLine({{"box", text}, {"caption", caption}});
            if (answered)
                answered(answer);
            return;
        }
        // The poll presses the answer once the window system shows the box.
        auto* poll = new QTimer(&m_polls);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [poll, text, caption, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !onScreen(*box))
                return;
            poll->deleteLater();
            poll->stop();
            emitLine({{"box", text}, {"caption", caption}});
            const auto button = answer == IDYES  ? QMessageBox::Yes
                                : answer == IDNO ? QMessageBox::No
                                                 : QMessageBox::Ok;
            if (QAbstractButton* pressed = box->button(button))
                pressed->click();
            else
                box->reject();
        });
        poll->start();
        m_toolkit.Open(owner, text, caption, buttons, std::move(answered));
    }
    void answer(int id) { m_answers.push_back(id); }
    void useToolkitBoxes() { m_toolkitBoxes = true; }

private:
    std::deque<int> m_answers;
    bool m_toolkitBoxes = false;
    QtMessageBoxes m_toolkit;
    QObject m_polls; // parent of the polls
};

class NoOpener : public UrlOpener
{
public:
    bool open(const QString& url) override
    {
        emitLine({{"open", url}});
        return true;
    }
};

// A leak of the wizard's own, made while a widget paints: the block comes from libwayland-client
// (a wl_array's), so that its stack passes through that library as the Wayland plugin's own leaks
// do, and only a suppression that names the plugin's frames lets it be reported.
class LeakOnPaint : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_leaked) {
            m_leaked = true;
            leak();
        }
        return false;
    }

private:
    // wayland-util.h's struct wl_array, whose layout is part of the library's ABI.
    struct WlArray
    {
        std::size_t size = 0;
        std::size_t alloc = 0;
        void* data = nullptr;
    };
    static constexpr std::size_t kLeakBytes = 4321;

    static void leak()
    {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
        void* add = library ? dlsym(library, "wl_array_add") : nullptr;
        // Kept in a volatile so that the allocation is not optimised away, then lost.
        void* volatile block = nullptr;
        if (add) {
            WlArray array;
            block = reinterpret_cast<void* (*)(WlArray*, std::size_t)>(add)(&array, kLeakBytes);
        } else {
            std::fputs("wizard_driver: libwayland-client is not loaded\n", stderr);
            block = ::operator new(kLeakBytes);
        }
        if (library)
            dlclose(library);
        (void)block;
    }

    bool m_leaked = false;
};

class Driver : public QObject
{
public:
    Driver(CMainDlg& window, ReportingMessageBoxes& boxes, DeviceTransport& transport)
        : m_window(window), m_boxes(boxes)
    {
        m_clock.start();
        connect(&transport, &DeviceTransport::received, this,
                [this](const ReceivedBatch&) { noteLoops(m_batchesUnderWindow); });
        // Waits never block: the wizard's one loop must go on handling replies meanwhile.
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            noteLoops(m_ticksUnderWindow);
            checkWaits();
        });
        m_poll.start();
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, [this] { readInput(); });
        // Every window that opens is counted, also one that a stray reply opens and closes.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && widget &&
            widget->isWindow() && widget != &m_window && widget->windowType() != Qt::ToolTip) {
            if (auto* dialog = qobject_cast<CDialog*>(widget))
                m_dialogs.append(dialog->templateNumber());
            else
                m_windows.append(QString::fromLatin1(widget->metaObject()->className()));
        }
        return false;
    }

private:
    CListCtrl* list() const { return m_window.GetListCtrl(IDC_SERVER_LIST); }

    // A reply or a timer handled inside a loop other than the program's own would show here.
    void noteLoops(int& underWindowCount)
    {
        m_deepestLoop = std::max(m_deepestLoop, CDialog::RunningLoops());
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &m_window)
            ++underWindowCount;
    }

    QJsonObject rows() const
    {
        QJsonArray rows;
        for (int row = 0; row < list()->GetItemCount(); ++row)
            rows.append(QJsonArray{list()->GetItemText(row, 0), list()->GetItemText(row, 1),
                                   list()->GetItemText(row, 2)});
        return {{"rows", rows}};
    }

    void readInput()
    {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_input->setEnabled(false);
            m_window.EndDialog(IDCANCEL);
            return;
        }
        m_pending.append(buffer, int(n));
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            run(line.split(' ', Qt::SkipEmptyParts));
        }
    }

    void run(const QStringList& words)
    {
        if (words.isEmpty())
            return;
        const QString& command = words[0];
        if (command == "rows") {
            emitLine(rows());
        } else if (command == "wait-rows" && words.size() == 3) {
            waitRows(words[1].toInt(), words[2].toInt());
        } else if (command == "click" && words.size() == 2) {
            const int row = words[1].toInt();
            const QPoint at = row >= 0 && row < list()->GetItemCount()
                                  ? list()->visualRect(list()->model()->index(row, 0)).center()
                                  : QPoint(5, list()->viewport()->height() - 5);
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
            emitLine({{"ok", "click"}});
        } else if (command == "double-click" && words.size() == 2) {
            const int row = words[1].toInt();
            emitLine({{"ok", "double-click"}});
            if (row >= 0 && row < list()->GetItemCount())
                QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {},
                                   list()->visualRect(list()->model()->index(row, 0)).center());
        } else if (command == "tooltip" && words.size() == 2) {
            const QModelIndex index = list()->model()->index(words[1].toInt(), 0);
            emitLine({{"tooltip", index.data(Qt::ToolTipRole).toString()}});
        } else if (command == "heading" && words.size() == 2) {
            // A click on a column heading, as the user sorts.
            QHeaderView* header = list()->horizontalHeader();
            const int column = words[1].toInt();
            const QPoint at(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            emitLine({{"ok", "heading"}});
        } else if (command == "filter") {
            // Typed into the filter field, as the user would.
            auto* filter = m_window.findChild<QLineEdit*>(QStringLiteral("filter"));
            if (filter) {
                filter->clear();
                QTest::keyClicks(filter, words.mid(1).join(' '));
            }
            emitLine({{"ok", filter != nullptr ? "filter" : "no filter"}});
        } else if (command == "button" && words.size() == 2) {
            QWidget* button = m_window.GetDlgItem(words[1].toInt());
            emitLine({{"ok", "button"}});
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
        } else if (command == "answer" && words.size() == 2) {
            m_boxes.answer(words[1] == "yes" ? IDYES : words[1] == "no" ? IDNO : IDOK);
            emitLine({{"ok", "answer"}});
        } else if (command == "wait-dialog" && words.size() == 3) {
            waitDialog(words[1].toInt(), words[2].toInt());
        } else if (command == "set" && words.size() >= 2) {
            QStringList rest = words.mid(2);
            QString text = rest.join(' ');
            if (text == "\"\"")
                text.clear();
            emitLine({{"ok", "set"}});
            setText(words[1].toInt(), text);
        } else if (command == "press" && words.size() == 2) {
            emitLine({{"ok", "press"}});
            if (QWidget* button = top().GetDlgItem(words[1].toInt()))
                QTest::mouseClick(button, Qt::LeftButton);
        } else if (command == "key" && words.size() == 2) {
            emitLine({{"ok", "key"}});
            // Shortcuts answer only in the active window, which a display server without a
            // seat never makes any window.
            QApplication::setActiveWindow(&top());
            QTest::keySequence(&top(), QKeySequence(words[1]));
        } else if (command == "list-key" && words.size() == 2) {
            emitLine({{"ok", "list-key"}});
            QApplication::setActiveWindow(&m_window);
            list()->setFocus();
            QTest::keySequence(list(), QKeySequence(words[1]));
        } else if (command == "list-type" && words.size() == 2) {
            emitLine({{"ok", "list-type"}});
            QApplication::setActiveWindow(&m_window);
            list()->setFocus();
            QTest::keyClicks(list(), words[1]);
        } else if (command == "loops") {
            emitLine({{"deepestLoop", m_deepestLoop},
                      {"batchesUnderWindow", m_batchesUnderWindow},
                      {"ticksUnderWindow", m_ticksUnderWindow}});
        } else if (command == "grab" && words.size() == 2) {
            emitLine({{"grabbed", top().grab().save(words[1])}});
        } else if (command == "dialogs") {
            emitLine({{"dialogs", m_dialogs}, {"windows", m_windows}});
        } else if (command == "rss") {
            emitLine({{"rssKiB", double(residentKiB())}});
        } else if (command == "quit") {
            m_window.EndDialog(IDOK);
        } else {
            emitLine({{"error", words.join(' ')}});
        }
    }

    // The dialog on top: a login, settings or details dialog, else the main window.
    CDialog& top() const
    {
        auto* dialog = qobject_cast<CDialog*>(QApplication::activeModalWidget());
        return dialog && dialog->isVisible() ? *dialog : m_window;
    }

    int currentDialog() const { return &top() == &m_window ? 0 : top().templateNumber(); }

    void waitDialog(int templateNumber, int timeoutMs)
    {
        addWait(
            timeoutMs,
            [this, templateNumber] { return currentDialog() == templateNumber && onScreen(top()); },
            [this] {
                emitLine({{"dialog", currentDialog()}});
            });
    }

    struct Wait
    {
        qint64 deadline;
        std::function<bool()> done;
        std::function<void()> report;
    };

    void addWait(int timeoutMs, std::function<bool()> done, std::function<void()> report)
    {
        m_waits.push_back({m_clock.elapsed() + timeoutMs, std::move(done), std::move(report)});
    }

    void checkWaits()
    {
        for (std::size_t i = 0; i < m_waits.size();) {
            if (m_waits[i].done() || m_clock.elapsed() >= m_waits[i].deadline) {
                const Wait wait = m_waits[i];
                m_waits.erase(m_waits.begin() + long(i));
                wait.report();
            } else {
                ++i;
            }
        }
    }

    void setText(int id, const QString& text)
    {
        CDialog& dialog = top();
        QWidget* edit = dialog.GetDlgItem(id);
        if (!edit)
            return;
        QApplication::setActiveWindow(&dialog);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    static long residentKiB()
    {
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        return -1;
    }

    void watchRows()
    {
        connect(list()->model(), &QAbstractItemModel::rowsInserted, this, [this] {
            if (m_firstRowMs < 0)
                m_firstRowMs = m_clock.elapsed();
            m_lastRowMs = m_clock.elapsed();
        });
    }

    void waitRows(int count, int timeoutMs)
    {
        addWait(
            timeoutMs, [this, count] { return list()->GetItemCount() >= count; },
            [this, count] {
                QJsonObject report = rows();
                report["timedOut"] = list()->GetItemCount() < count;
                report["firstRowMs"] = double(m_firstRowMs);
                report["lastRowMs"] = double(m_lastRowMs);
                emitLine(report);
            });
    }

    CMainDlg& m_window;
    ReportingMessageBoxes& m_boxes;
    QSocketNotifier* m_input;
    QByteArray m_pending;
    QElapsedTimer m_clock;
    QTimer m_poll;
    std::vector<Wait> m_waits;
    qint64 m_firstRowMs = -1;
    qint64 m_lastRowMs = -1;
    QJsonArray m_dialogs;
    QJsonArray m_windows;
    int m_deepestLoop = 0;
    int m_batchesUnderWindow = 0;
    int m_ticksUnderWindow = 0;

public:
    void start() { watchRows(); }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool demo = argc > 1 && std::string_view(argv[1]) == "--demo";
    if (!demo && !RequireLabNamespace("wizard_driver"))
        return 4;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption demoOption("demo", "The demo's simulated segment (first option).");
    const QCommandLineOption discoveryMs("discovery-ms", "Discovery window.", "ms", "60000");
    const QCommandLineOption replyWaitMs("reply-wait-ms", "Write result wait.", "ms", "120000");
    const QCommandLineOption requestWaitMs("request-wait-ms", "Login, read and details reply wait.",
                                           "ms", "10000");
    const QCommandLineOption ufwConf("ufw-conf", "ufw's settings file for the firewall hint.",
                                     "path");
    const QCommandLineOption firewalldOnBus(
        "firewalld-on-bus", "Whether the hint finds firewalld on the system bus.", "yes|no");
    const QCommandLineOption firewallHintMs("firewall-hint-ms", "Silence before the firewall hint.",
                                            "ms");
    const QCommandLineOption toolkitBoxes("toolkit-boxes",
                                          "The toolkit's message boxes, answered once shown.");
    const QCommandLineOption leakOnPaint("leak-on-paint", "Leaks memory in the first paint.");
    parser.addOptions({demoOption, discoveryMs, replyWaitMs, requestWaitMs, ufwConf, firewalldOnBus,
                       firewallHintMs, toolkitBoxes, leakOnPaint});
    parser.process(app);
    LeakOnPaint leaker;
    if (parser.isSet(leakOnPaint))
        app.installEventFilter(&leaker);

    const Language language = ChooseLanguage(LocaleSettingsFromEnvironment());
    UserLocale locale(language, ChooseWireCodePage({}, {}, InfoOf(language).codePage));
    std::unique_ptr<DeviceTransport> transport;
    if (demo)
        transport = std::make_unique<DemoSegment>(DemoSegment::DefaultDevices());
    else
        transport = std::make_unique<CDeviceSocket>();
    NoOpener opener;
    ReportingMessageBoxes boxes;
    if (parser.isSet(toolkitBoxes))
        boxes.useToolkitBoxes();
    CMainDlg window(*transport, opener);
    window.SetMessageBoxes(&boxes);
    window.SetTimerIntervals({parser.value(discoveryMs).toInt(), parser.value(replyWaitMs).toInt(),
                              parser.value(requestWaitMs).toInt()});
    if (parser.isSet(ufwConf) || parser.isSet(firewalldOnBus) || parser.isSet(firewallHintMs)) {
        auto* hint = window.findChild<FirewallHint*>();
        if (!hint) {
            std::fputs("wizard_driver: the main window has no firewall hint\n", stderr);
            return 2;
        }
        FirewallInputs inputs;
        if (parser.isSet(ufwConf))
            inputs.ufwSettings = parser.value(ufwConf);
        if (parser.isSet(firewalldOnBus)) {
            const bool onBus = parser.value(firewalldOnBus) == "yes";
            inputs.onSystemBus = [onBus](const QString&) { return onBus; };
        }
        hint->SetInputs(inputs);
        if (parser.isSet(firewallHintMs))
            hint->SetSilenceMs(parser.value(firewallHintMs).toInt());
    }
    Driver driver(window, boxes, *transport);
    QTimer::singleShot(0, &window, [&driver] {
        driver.start();
        emitLine({{"event", "ready"}});
    });
    window.DoModal();
    return 0;
}
