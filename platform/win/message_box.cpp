#include "platform/win/message_box.h"

#include <QDebug>

#include "platform/win/process_wide.h"

MessageBoxAnswer HeadlessMessageBoxPresenter::show(const QString& title, const QString& text, MessageBoxIcon,
                                                   MessageBoxButtons buttons) {
    qWarning().noquote() << title + QStringLiteral(": ") + text;
    return buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
}

namespace {
ProcessWide<MessageBoxPresenter, HeadlessMessageBoxPresenter> processPresenter;
}  // namespace

std::shared_ptr<MessageBoxPresenter> messageBoxPresenter() {
    return processPresenter.get();
}

void setMessageBoxPresenter(std::shared_ptr<MessageBoxPresenter> presenter) {
    processPresenter.set(std::move(presenter));
}
