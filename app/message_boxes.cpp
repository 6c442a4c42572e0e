#include "app/message_boxes.h"

#include <QMessageBox>

MessageBoxAnswer WidgetMessageBoxes::show(const QString& title, const QString& text, MessageBoxIcon icon,
                                          MessageBoxButtons buttons) {
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
        case MessageBoxIcon::Information:
            boxIcon = QMessageBox::Information;
            break;
        case MessageBoxIcon::Question:
            boxIcon = QMessageBox::Question;
            break;
        case MessageBoxIcon::Warning:
            boxIcon = QMessageBox::Warning;
            break;
        case MessageBoxIcon::Error:
            boxIcon = QMessageBox::Critical;
            break;
    }
    const bool yesNo = buttons == MessageBoxButtons::YesNo;
    QMessageBox box(boxIcon, title, text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int answer = box.exec();
    if (!yesNo) {
        return MessageBoxAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
}
