#include "platform/win/wql_query.h"

#include <QRegularExpression>

namespace {

// Splits the WHERE clause into names, operators and literals.
class Tokens {
public:
    explicit Tokens(const QString& text) : text_(text) {}

    bool atEnd() {
        skipBlanks();
        return pos_ >= text_.size();
    }

    QString name() {
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == QLatin1Char('_'))) {
            ++pos_;
        }
        return text_.mid(start, pos_ - start);
    }

    // "=", "<>" or "!=": true for equality, false for inequality, empty for anything else.
    std::optional<bool> comparison() {
        skipBlanks();
        for (const auto& [op, equal] :
             {std::pair{"<>", false}, std::pair{"!=", false}, std::pair{"=", true}}) {
            if (text_.mid(pos_).startsWith(QLatin1String(op))) {
                pos_ += qsizetype(std::char_traits<char>::length(op));
                return equal;
            }
        }
        return std::nullopt;
    }

    std::optional<QVariant> literal() {
        skipBlanks();
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        const QChar quote = text_[pos_];
        if (quote == QLatin1Char('\'') || quote == QLatin1Char('"')) {
            return quoted(quote);
        }
        const QString word = name();
        if (word.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) {
            return QVariant(true);
        }
        if (word.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
            return QVariant(false);
        }
        bool ok = false;
        const qlonglong number = word.toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(number)) : std::nullopt;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) {
            ++pos_;
        }
    }

    std::optional<QVariant> quoted(QChar quote) {
        QString value;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const QChar c = text_[pos_];
            if (c == QLatin1Char('\\') && pos_ + 1 < text_.size()) {
                value += text_[++pos_];
            } else if (c == quote) {
                ++pos_;
                return QVariant(value);
            } else {
                value += c;
            }
        }
        return std::nullopt;
    }

    QString text_;
    qsizetype pos_ = 0;
};

bool sameValue(const QVariant& property, const QVariant& literal) {
    if (property.isNull()) {
        return false;
    }
    if (literal.typeId() == QMetaType::QString) {
        return property.toString().compare(literal.toString(), Qt::CaseInsensitive) == 0;
    }
    if (literal.typeId() == QMetaType::Bool) {
        return property.toBool() == literal.toBool();
    }
    bool ok = false;
    const double number = property.toDouble(&ok);
    return ok && number == literal.toDouble();
}

}  // namespace

QVariant wqlProperty(const QVariantMap& properties, const QString& name) {
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    return QVariant();
}

std::optional<WqlQuery> WqlQuery::parse(const QByteArray& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*SELECT\s+(.+?)\s+FROM\s+([A-Za-z_][A-Za-z0-9_]*)(?:\s+WHERE\s+(.+?))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    WqlQuery query;
    query.className = match.captured(2);
    if (match.captured(1).trimmed() != QLatin1String("*")) {
        for (const QString& property : match.captured(1).split(QLatin1Char(','))) {
            if (property.trimmed().isEmpty()) {
                return std::nullopt;
            }
            query.properties << property.trimmed();
        }
    }
    if (match.captured(3).isEmpty()) {
        return query;
    }
    Tokens tokens(match.captured(3));
    for (;;) {
        Condition condition;
        condition.property = tokens.name();
        const auto equal = tokens.comparison();
        const auto literal = tokens.literal();
        if (condition.property.isEmpty() || !equal || !literal) {
            return std::nullopt;
        }
        condition.equal = *equal;
        condition.literal = *literal;
        query.conditions.push_back(condition);
        if (tokens.atEnd()) {
            return query;
        }
        if (tokens.name().compare(QLatin1String("AND"), Qt::CaseInsensitive) != 0) {
            return std::nullopt;
        }
    }
}

bool WqlQuery::matches(const QVariantMap& properties) const {
    for (const Condition& condition : conditions) {
        if (sameValue(wqlProperty(properties, condition.property), condition.literal) != condition.equal) {
            return false;
        }
    }
    return true;
}
