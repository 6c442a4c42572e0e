#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

// Turn foreign messages (the relay library's, Qt's) into log lines.

inline constexpr const char* libraryLogPrefix = "[libmorvane] ";

void onLibraryLogDebug(const char* message);
void onLibraryLogWarning(const char* message);
void onLibraryLogError(const char* message);

// Installed with qInstallMessageHandler; passes every message to the handler
// it replaced first, then logs warnings, criticals, fatals and infos.
void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
// Installs qtMessageHandler and keeps the handler it replaces.
void installQtMessageHandler();

// Warnings collected while the root QML type loads, until the load call returns.
std::vector<std::string> qmlLoadWarnings();
void setQmlRootLoaded(bool loaded);
bool qmlRootLoaded();
