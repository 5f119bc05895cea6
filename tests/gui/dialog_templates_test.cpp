// SPDX-FileCopyrightText: 2026 The Kestrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every template built in every language: its controls, their kinds and Tab order, and texts
// that fit their controls without overlapping each other; the same for the main window as it
// places its controls itself.
#include "fake_outside.h"
#include "language_names.h"
#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/ip_address_ctrl.h"
#include "platform/list_ctrl.h"
#include "platform/user_locale.h"
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "text_fit.h"
#include "ui/main_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Param = std::tuple<Language, int>;

// The dialog's own controls in creation order, which is template order.
std::vector<QWidget*> controlsOf(const CDialog& dialog)
{
    // Collects only direct children that are widgets and not windows, so the inner parts of
    // composite controls and any top-level popups owned by the dialog are left out, and each index
    // lines up with the template's control list.
    std::vector<QWidget*> controls;
    for (QObject* child : dialog.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow()) {
            controls.push_back(widget);
        }
    }
    return controls;
}

// Checks the widget's Qt class for each template kind. StaticText accepts any QLabel, with or
// without a pixmap, while Icon also needs a pixmap. Buttons must match on isDefault as well, so a
// plain push button built as default fails, and so does the reverse.
bool isOfKind(const QWidget* widget, ControlKind kind)
{
    switch (kind) {
    case ControlKind::Icon:
        return qobject_cast<const QLabel*>(widget) != nullptr &&
               !static_cast<const QLabel*>(widget)->pixmap().isNull();
    case ControlKind::StaticText:
        return qobject_cast<const QLabel*>(widget) != nullptr;
    case ControlKind::GroupBox:
        return qobject_cast<const QGroupBox*>(widget) != nullptr;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        const auto* button = qobject_cast<const QPushButton*>(widget);
        return button != nullptr && button->isDefault() == (kind == ControlKind::DefaultPushButton);
    }
    case ControlKind::Edit:
        return qobject_cast<const CEdit*>(widget) != nullptr;
    case ControlKind::AutoRadioButton:
        return qobject_cast<const QRadioButton*>(widget) != nullptr;
    case ControlKind::AutoCheckBox:
        return qobject_cast<const QCheckBox*>(widget) != nullptr;
    case ControlKind::IPAddress:
        return qobject_cast<const CIPAddressCtrl*>(widget) != nullptr;
    case ControlKind::ListView:
        return qobject_cast<const CListCtrl*>(widget) != nullptr;
    }
    // Reached only for a value outside the listed kinds, which then counts as a mismatch.
    return false;
}

QString describe(const QWidget* control)
{
    // Formats a control for failure messages as its object name followed by its quoted accessible
    // name.
    return QStringLiteral("%1 \"%2\"").arg(control->objectName(), control->accessibleName());
}

class EveryTemplate : public ::testing::TestWithParam<Param>
{
protected:
    // Members initialize in declaration order, so the locale is in place before the template is
    // loaded and before the dialog is built. Both then use the same language, and Create runs only
    // after all three exist.
    EveryTemplate()
        : m_locale(language(), ChooseWireCodePage("", "", InfoOf(language()).codePage)),
          m_template(*LoadDialogTemplate(number(), language())), m_dialog(number())
    {
        m_dialog.Create();
    }

    // The parameter pairs a language with a template number; these two accessors read its halves.
    Language language() const { return std::get<0>(GetParam()); }
    int number() const { return std::get<1>(GetParam()); }

    UserLocale m_locale;
    DialogTemplate m_template;
    CDialog m_dialog;
};

TEST_P(EveryTemplate, BuildsEveryControlWithItsIdentifierAndKind)
{
    const std::vector<QWidget*> controls = controlsOf(m_dialog);
    // The sizes must match before indexing, because the loop below pairs the i-th child with the
    // i-th template entry.
    ASSERT_EQ(controls.size(), m_template.controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& control = m_template.controls[i];
        EXPECT_TRUE(isOfKind(controls[i], control.kind)) << "control " << i;
        // Controls without an identifier cannot be looked up through GetDlgItem, so only their
        // kind is checked.
        if (control.id != kNoId) {
            EXPECT_EQ(m_dialog.GetDlgItem(control.id), controls[i]) << "id " << control.id;
        }
    }
    EXPECT_FALSE(m_dialog.windowTitle().isEmpty());
}

TEST_P(EveryTemplate, TabVisitsTheTabStopsInTemplateOrder)
{
    // Tab moves focus only inside the active window, so the dialog is shown and activated first,
    // and the test stops if activation never happens.
    m_dialog.show();
    QApplication::setActiveWindow(&m_dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    const std::vector<QWidget*> controls = controlsOf(m_dialog);
    // Focus can land on a widget inside a composite control. Climbing the parents up to the
    // dialog's direct child maps it back to the control in template order, and yields null if the
    // focus is outside the dialog.
    const auto ownControl = [&](QWidget* focus) {
        while (focus != nullptr && focus->parentWidget() != &m_dialog) {
            focus = focus->parentWidget();
        }
        return focus;
    };
    const std::vector<int> order = TabOrder(m_template);
    ASSERT_FALSE(order.empty());
    // Runs one step past the end to check that Tab wraps around. With three tab stops, steps 0 to
    // 3 expect order[0], order[1], order[2], then order[0] again.
    for (std::size_t step = 0; step <= order.size(); ++step) {
        const int expected = order[step % order.size()];
        EXPECT_EQ(ownControl(QApplication::focusWidget()), controls[expected])
            << "step " << step << ": expected control " << expected;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    m_dialog.hide();
}

TEST_P(EveryTemplate, EveryTextFitsItsControl)
{
    for (const QWidget* control : controlsOf(m_dialog)) {
        // TextOverflow is positive when the text needs more pixels than the control has. The
        // second call runs only to build the message when the check fails.
        EXPECT_LE(TextOverflow(control), 0) << describe(control).toStdString() << " is too long by "
                                            << TextOverflow(control) << " pixels";
    }
}

void expectInsideAndApart(const QWidget& dialog, const std::vector<QWidget*>& controls)
{
    // Each control must lie within the dialog's rectangle, and each pair is checked once, with j
    // after i. Group boxes are skipped on both sides of a pair because they surround the controls
    // they group, but they must still stay inside.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(dialog.rect().contains(controls[i]->geometry()))
            << describe(controls[i]).toStdString() << " leaves the dialog";
        if (qobject_cast<QGroupBox*>(controls[i]) != nullptr) {
            continue;
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (qobject_cast<QGroupBox*>(controls[j]) == nullptr) {
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << describe(controls[i]).toStdString() << " overlaps "
                    << describe(controls[j]).toStdString();
            }
        }
    }
}

TEST_P(EveryTemplate, ControlsStayInsideTheDialogAndApart)
{
    expectInsideAndApart(m_dialog, controlsOf(m_dialog));
}

// A caption left in English would show a translation that did not load.
TEST_P(EveryTemplate, CaptionIsInTheLanguage)
{
    const QString english = QString::fromUtf8(FindEnglishTemplate(number())->caption);
    // The main window's caption is the product's name in every language.
    const bool sameAsEnglish = language() == Language::English || number() == IDD_MAIN;
    // Equality with the English caption must match the expectation both ways: English and the main
    // window must equal it, and every other pair must differ.
    EXPECT_EQ(m_dialog.windowTitle() == english, sameAsEnglish)
        << m_dialog.windowTitle().toStdString();
}

// Runs every template in every language. Each test name joins the language's name and the template
// number with an underscore.
INSTANTIATE_TEST_SUITE_P(, EveryTemplate,
                         ::testing::Combine(::testing::ValuesIn(EveryLanguage()),
                                            ::testing::ValuesIn(TemplateNumbers())),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return TestNameOf(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The main window places its controls at fixed pixels, the filter row sized to its texts.
class MainWindowInEveryLanguage : public ::testing::TestWithParam<Language>
{
protected:
    // The locale is built first so the window reads its texts in that language. m_transport and
    // m_opener are declared before m_window, so they exist when it takes them, and Create runs
    // once every member is built.
    MainWindowInEveryLanguage()
        : m_locale(GetParam(), ChooseWireCodePage("", "", InfoOf(GetParam()).codePage))
    {
        m_window.Create();
    }

    UserLocale m_locale;
    FakeTransport m_transport;
    FakeOpener m_opener;
    CMainDlg m_window{m_transport, m_opener};
};

TEST_P(MainWindowInEveryLanguage, TextsFitAndControlsStayApart)
{
    const std::vector<QWidget*> controls = controlsOf(m_window);
    // The main window has no template, so its control count is fixed here, and any new control
    // must be added to this number.
    ASSERT_EQ(controls.size(), 9u) << "list, five buttons, filter label, field and count";
    for (const QWidget* control : controls) {
        EXPECT_LE(TextOverflow(control), 0) << describe(control).toStdString() << " is too long by "
                                            << TextOverflow(control) << " pixels";
    }
    expectInsideAndApart(m_window, controls);

    // The count has room for the largest segments, and the field for a name.
    const auto* count = m_window.findChild<QLabel*>(QStringLiteral("serverCount"));
    ASSERT_NE(count, nullptr);
    // Five-digit values in both segments give the longest count text the label is expected to
    // hold. It must fit the label's contents rectangle in the label's own font.
    const QString widest = CMainDlg::serverCountText(88'888, 88'888);
    EXPECT_LE(count->fontMetrics().horizontalAdvance(widest), count->contentsRect().width())
        << widest.toStdString();
    const auto* field = m_window.findChild<QLineEdit*>(QStringLiteral("filter"));
    ASSERT_NE(field, nullptr);
    // The filter field must be at least as wide as a fourteen-character sample server name in its
    // font.
    EXPECT_GE(field->width(),
              field->fontMetrics().horizontalAdvance(QStringLiteral("NAS-0123456789")));
}

INSTANTIATE_TEST_SUITE_P(, MainWindowInEveryLanguage, ::testing::ValuesIn(EveryLanguage()),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return TestNameOf(info.param);
                         });

} // namespace
