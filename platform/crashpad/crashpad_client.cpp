#include "platform/crashpad/crashpad_client.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace crashpad {

namespace {
QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}
}  // namespace

bool Settings::SetUploadsEnabled(bool enabled) {
    QSaveFile file(toQString(file_));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QJsonDocument(QJsonObject{{"uploads_enabled", enabled}}).toJson());
    return file.commit();
}

bool Settings::GetUploadsEnabled(bool* enabled) const {
    QFile file(toQString(file_));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QJsonValue value =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("uploads_enabled"));
    if (!value.isBool()) {
        return false;
    }
    *enabled = value.toBool();
    return true;
}

std::unique_ptr<CrashReportDatabase> CrashReportDatabase::Initialize(const std::filesystem::path& path) {
    std::error_code error;
    for (const char* folder : {"reports", "attachments"}) {
        std::filesystem::create_directories(path / folder, error);
        if (error) {
            return nullptr;
        }
    }
    return std::unique_ptr<CrashReportDatabase>(new CrashReportDatabase(path));
}

CrashpadClient::~CrashpadClient() {
    if (handler_ && handler_->state() != QProcess::NotRunning) {
        handler_->terminate();
        if (!handler_->waitForFinished(1000)) {
            handler_->kill();
            handler_->waitForFinished(1000);
        }
    }
}

bool CrashpadClient::StartHandler(const std::filesystem::path& handler, const std::filesystem::path& database,
                                  const std::filesystem::path& metricsDir, const std::string& url,
                                  const std::map<std::string, std::string>& annotations,
                                  const std::vector<std::string>& arguments, bool /*restartable*/,
                                  bool asynchronousStart,
                                  const std::vector<std::filesystem::path>& attachments) {
    if (!handler.is_absolute()) {
        return false;
    }
    QStringList list{QStringLiteral("--database=") + toQString(database),
                     QStringLiteral("--metrics-dir=") + toQString(metricsDir),
                     QStringLiteral("--url=") + QString::fromStdString(url)};
    for (const auto& [key, value] : annotations) {
        list << QStringLiteral("--annotation=") + QString::fromStdString(key + "=" + value);
    }
    for (const auto& attachment : attachments) {
        list << QStringLiteral("--attachment=") + toQString(attachment);
    }
    for (const auto& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    handler_ = std::make_unique<QProcess>();
    handler_->setProgram(toQString(handler));
    handler_->setArguments(list);
    handler_->setProcessChannelMode(QProcess::SeparateChannels);
    handler_->setStandardErrorFile(QProcess::nullDevice());
    handler_->start(QIODevice::ReadOnly);
    return asynchronousStart ? handler_->state() != QProcess::NotRunning : handler_->waitForStarted();
}

bool CrashpadClient::WaitForHandlerStart(unsigned int timeoutMs) {
    if (!handler_) {
        return false;
    }
    QDeadlineTimer deadline(static_cast<qint64>(timeoutMs));
    if (!handler_->waitForStarted(static_cast<int>(deadline.remainingTime()))) {
        return false;
    }
    while (!handler_->canReadLine()) {
        if (handler_->state() != QProcess::Running ||
            !handler_->waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return handler_->canReadLine();
        }
    }
    return true;
}

QStringList CrashpadClient::handlerArguments() const {
    return handler_ ? handler_->arguments() : QStringList();
}

}  // namespace crashpad
