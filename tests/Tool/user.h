#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A user of real dialogs. A button that opens a dialog returns only when that has closed, so what to do there is said
// beforehand. Message boxes are read and dismissed.
class User {
public:
    using Act = std::function<void(QWidget& dialog)>;

    User() {
        QObject::connect(&m_glance, &QTimer::timeout, [this] { Glance(); });
        m_glance.start(1);
    }
    ~User() { EXPECT_TRUE(m_plan.empty()) << "a dialog never opened"; }

    void In(const char* caption, Act act) { m_plan.emplace_back(caption, std::move(act)); }
    std::vector<std::string> TakeMessages() { return std::exchange(m_messages, {}); }

private:
    void Glance() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            m_messages.push_back(box->text().toStdString());
            box->accept();
        } else if (dialog && !m_plan.empty() && dialog->windowTitle() == m_plan.front().first) {
            // Not from here: a timer does not fire again while its own handler runs.
            QTimer::singleShot(0, dialog, [dialog, act = m_plan.front().second] { act(*dialog); });
            m_plan.pop_front();
        }
    }

    QTimer m_glance;
    std::deque<std::pair<const char*, Act>> m_plan;
    std::vector<std::string> m_messages;
};

// By its text, or by the name that a screen reader would speak.
template <typename Widget = QAbstractButton>
Widget& Find(QWidget& parent, const char* name) {
    for (Widget* widget : parent.findChildren<Widget*>()) {
        if (widget->accessibleName() == name || widget->property("text") == name) return *widget;
    }
    throw std::runtime_error(std::string("there is no ") + name);
}

inline void Press(QWidget& dialog, const char* button) { Find(dialog, button).click(); }

inline void Key(QWidget& widget, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &event);
}

inline void TypeOver(QWidget& edit, const QString& text) {
    edit.setFocus();
    QMetaObject::invokeMethod(&edit, "selectAll");
    for (QChar character : text) Key(edit, character.toUpper().unicode(), character);
}
