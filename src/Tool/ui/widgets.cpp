/*
 * Converts text between the simulator's byte strings and Qt's, and builds the message boxes,
 * buttons and frame that the dialogs are made of. Dialog puts its contents in one column of rows,
 * to which AddAcceptAndCancel adds the foot.
 */
#include "Tool/ui/widgets.h"

#include <QBoxLayout>
#include <QPushButton>
#include <utility>

namespace rigwright {

QString ToQt(const std::string& text) {
    const QString utf8 = QString::fromStdString(text);
    // Bytes that are no UTF-8 do not survive the way there and back: a lone E9 becomes a
    // replacement character, which returns as three bytes, so the text is read as Latin-1 instead.
    return utf8.toStdString() == text ? utf8 : QString::fromLatin1(QByteArray::fromStdString(text));
}

std::string FromQt(const QString& shown, const std::string& original) {
    return shown == ToQt(original) ? original : shown.toStdString();
}

// In pixels, since the main window has a fixed size.
QFont DialogFont() {
    QFont font("Arial");
    font.setPixelSize(13);
    return font;
}

void ShowMessage(QWidget* parent, const std::string& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, "Rigwright", ToQt(text), QMessageBox::Ok, parent);
    // Otherwise Qt might take a text with angle brackets for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool Succeeded(QWidget* parent, const Problem& problem) {
    if (problem) ShowMessage(parent, *problem);
    return !problem;
}

QPushButton* MakeButton(QWidget* parent, const char* text, std::function<void()> onClick) {
    auto* button = new QPushButton(text, parent);
    // With `parent` as the context, the connection ends when the parent is destroyed.
    QObject::connect(button, &QPushButton::clicked, parent, std::move(onClick));
    return button;
}

QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) row->addWidget(button);
    return row;
}

Dialog::Dialog(QWidget* parent, const char* caption) : QDialog(parent), m_rows(new QVBoxLayout(this)) {
    setWindowTitle(caption);
    m_rows->setSizeConstraint(QLayout::SetFixedSize);
}

void Dialog::AddAcceptAndCancel(const char* acceptText, std::function<void()> onAccept) {
    QPushButton* accept = MakeButton(this, acceptText, std::move(onAccept));
    accept->setDefault(true);
    m_rows->addLayout(ButtonRow({accept, MakeButton(this, "Cancel", [this] { reject(); })}));
}

} // namespace rigwright
