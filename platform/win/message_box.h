#pragma once

#include <QString>
#include <memory>

enum class MessageBoxIcon { Information, Question, Warning, Error };
enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

// Plain modal message boxes, shown before any window of the client exists.
// The application supplies the windowed form; the engine and tests use
// another one.
class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows the box and blocks until the user answers it.
    virtual MessageBoxAnswer show(const QString& title, const QString& text, MessageBoxIcon icon,
                                  MessageBoxButtons buttons) = 0;
};

// Shows nothing: writes the box to Qt's warning output and answers No (or OK).
class HeadlessMessageBoxPresenter final : public MessageBoxPresenter {
public:
    MessageBoxAnswer show(const QString& title, const QString& text, MessageBoxIcon icon,
                          MessageBoxButtons buttons) override;
};

// The process-wide presenter (headless until set).
std::shared_ptr<MessageBoxPresenter> messageBoxPresenter();
// Replaces it; null puts the headless one back.
void setMessageBoxPresenter(std::shared_ptr<MessageBoxPresenter> presenter);
