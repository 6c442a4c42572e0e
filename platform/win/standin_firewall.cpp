#include "platform/win/standin_firewall.h"

#include <QJsonArray>
#include <QJsonObject>

#include "platform/win/standin_state.h"

namespace {

const QString firewallSection = QStringLiteral("firewall");
const QString rulesKey = QStringLiteral("rules");
const QString okText = QStringLiteral("Ok.\r\n\r\n");

// "key=value" words by their keys, in lower case; empty when a word has no "=".
std::optional<QJsonObject> ruleFields(const QStringList& words) {
    QJsonObject fields;
    for (const QString& word : words) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            return std::nullopt;
        }
        fields.insert(word.left(equals).toLower(), word.mid(equals + 1));
    }
    return fields;
}

CommandResult addRule(const QJsonObject& fields) {
    for (const char* required : {"name", "dir", "action"}) {
        if (!fields.contains(QLatin1String(required))) {
            return CommandResult::exited(1, QStringLiteral("A specified value is not valid.\r\n\r\n"));
        }
    }
    StandInState::instance().update(firewallSection, rulesKey, [&](const QJsonValue& rules) {
        QJsonArray list = rules.toArray();
        list.append(fields);
        return QJsonValue(list);
    });
    return CommandResult::exited(0, okText);
}

CommandResult deleteRules(const QJsonObject& fields) {
    const QString name = fields.value(QStringLiteral("name")).toString();
    int deleted = 0;
    StandInState::instance().update(firewallSection, rulesKey, [&](const QJsonValue& rules) {
        QJsonArray kept;
        for (const auto& rule : rules.toArray()) {
            if (rule.toObject().value(QStringLiteral("name")).toString() == name) {
                ++deleted;
            } else {
                kept.append(rule);
            }
        }
        return QJsonValue(kept);
    });
    if (deleted == 0) {
        return CommandResult::exited(1, QStringLiteral("\r\nNo rules match the specified criteria.\r\n\r\n"));
    }
    return CommandResult::exited(0, QStringLiteral("\r\nDeleted %1 rule(s).\r\n%2").arg(deleted).arg(okText));
}

}  // namespace

namespace standin_firewall {

std::optional<CommandResult> answer(const QStringList& arguments) {
    if (arguments.size() < 5 ||
        arguments[0].compare(QLatin1String("advfirewall"), Qt::CaseInsensitive) != 0 ||
        arguments[1].compare(QLatin1String("firewall"), Qt::CaseInsensitive) != 0 ||
        arguments[3].compare(QLatin1String("rule"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    const QString verb = arguments[2].toLower();
    const auto fields = ruleFields(arguments.mid(4));
    if (!fields ||
        (verb != QLatin1String("add") && verb != QLatin1String("delete") && verb != QLatin1String("del"))) {
        return std::nullopt;
    }
    if (const auto code = StandInState::instance().takeInjectedFailure(QStringLiteral("tools.netsh"))) {
        return CommandResult::exited(*code,
                                     QStringLiteral("The requested operation requires elevation.\r\n"));
    }
    return verb == QLatin1String("add") ? addRule(*fields) : deleteRules(*fields);
}

}  // namespace standin_firewall
