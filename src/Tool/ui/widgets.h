#pragma once

#include <QDialog>
#include <QMessageBox>
#include <functional>
#include <initializer_list>
#include <string>

#include "Tool/app/file_edit.h"

class QBoxLayout;
class QPushButton;

// What all the dialogs share.
namespace rigwright {

// The simulator's files are in UTF-8 or, where they cannot be, in Latin-1.
QString ToQt(const std::string& text);
// `original` itself while `shown` still says the same, so that it keeps its encoding.
std::string FromQt(const QString& shown, const std::string& original = {});

QFont DialogFont();

void ShowMessage(QWidget* parent, const std::string& text, QMessageBox::Icon icon = QMessageBox::Warning);
// Tells the user of a problem. True when there is none.
bool Succeeded(QWidget* parent, const Problem& problem);

QPushButton* MakeButton(QWidget* parent, const char* text, std::function<void()> onClick);
// The buttons at the foot of a dialog, to the right.
QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// A modal dialog that takes the size of its contents.
class Dialog : public QDialog {
protected:
    Dialog(QWidget* parent, const char* caption);

    QBoxLayout& Rows() { return *m_rows; }
    // `onAccept` closes the dialog itself, if it sees fit.
    void AddAcceptAndCancel(const char* acceptText, std::function<void()> onAccept);

private:
    QBoxLayout* m_rows;
};

} // namespace rigwright
