#include "platform/win/known_folders.h"

#include "core/log.h"
#include "core/paths.h"
#include "platform/win/standin_state.h"

QString getKnownFolderPath(KnownFolder folder) {
    if (auto code = StandInState::instance().takeInjectedFailure(QStringLiteral("knownFolder"))) {
        if (hasLog()) {
            logError("Cannot get known folder path (error 0x{:08X})", static_cast<unsigned>(*code));
        }
        return QString();
    }
    switch (folder) {
        case KnownFolder::Windows: {
            const QString path = StandInState::instance().value("knownFolders", "Windows").toString();
            return path.isEmpty() ? dataDirectory().filePath(QStringLiteral("standin-windows")) : path;
        }
    }
    return QString();
}
