/*
 * Shows message boxes through the MessageBoxes interface: by default a modal QMessageBox, or
 * whatever a test installs with setMessageBoxes (nullptr restores the dialogs). showMessage wraps
 * an OK-only box and hands the widget that had the focus before it to selectIfSelecting.
 */
#include "core/screens/message_boxes.h"

#include "core/screens/sub_TextSentaku.h"

#include <QApplication>
#include <QPointer>

namespace {

class DialogBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        // exec returns the button pressed, cast back to the standard button.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};

DialogBoxes dialogs;
MessageBoxes* current = &dialogs;

} // namespace

MessageBoxes& messageBoxes() { return *current; }

void setMessageBoxes(MessageBoxes* boxes) { current = boxes ? boxes : &dialogs; }

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // A QPointer becomes null if the widget is destroyed while the box is open.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    messageBoxes().show(parent, icon, title, text, QMessageBox::Ok);
    selectIfSelecting(focused);
}
