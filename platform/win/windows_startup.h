#pragma once

#include <QString>
#include <string>

// The text form of the user's identity: here the uid, in place of the security identifier.
std::wstring currentUserSid();

// The client's start with the user's session: one logon task per user and
// application name, here an XDG autostart entry "<name>-<uid>.desktop" in the
// user's autostart folder that runs one executable.
class WindowsStartup {
public:
    WindowsStartup();

    // Registers the task in place of any old one of that name. A task that
    // cannot be saved is logged and throws, so the caller learns that the
    // start with the session is lost.
    void createTask(const std::wstring& name, const std::wstring& executable, const std::wstring& arguments,
                    const std::wstring& workingDirectory);
    bool hasTask(const std::wstring& name) const;
    // Removes the task; a missing task or a failure is ignored.
    void deleteTask(const std::wstring& name);

    static std::wstring taskName(const std::wstring& name, const std::wstring& sid);
    // The entry's path for a task name.
    QString entryPath(const std::wstring& taskName) const;

private:
    QString folder_;
};
