#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// The part of WQL that the program's queries use: "SELECT a,b FROM Class" or
// "SELECT * FROM Class", optionally "WHERE p = literal [AND ...]" with = , <>
// or != and string ('..' or ".." with backslash escapes), number or TRUE/FALSE
// literals. Names and strings compare without regard to case, as WQL does.
struct WqlQuery {
    struct Condition {
        QString property;
        bool equal = true;
        QVariant literal;
    };

    QStringList properties;  // empty for "*"
    QString className;
    std::vector<Condition> conditions;

    // Empty when the text is not a query of that form.
    static std::optional<WqlQuery> parse(const QByteArray& text);
    // Whether an object with these properties (names in any case) satisfies every condition.
    bool matches(const QVariantMap& properties) const;
};

// The value of a property by name in any case; a null QVariant when missing.
QVariant wqlProperty(const QVariantMap& properties, const QString& name);
