#pragma once

#include "platform/win/message_box.h"

// The windowed form of the plain start-up boxes (the WMI check's questions).
class WidgetMessageBoxes final : public MessageBoxPresenter {
public:
    MessageBoxAnswer show(const QString& title, const QString& text, MessageBoxIcon icon,
                          MessageBoxButtons buttons) override;
};
