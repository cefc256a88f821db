#pragma once

#include <QRegExp>
#include <QValidator>

// Keeps a MySQL name (the shop's table prefix) to ASCII letters, digits and
// "_", at most 29 characters: instead of refusing keys it rewrites the text,
// so an accented letter keeps its base letter and other characters go.
class MySqlNameValidator : public QValidator
{
    Q_OBJECT

public:
    explicit MySqlNameValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The text in compatibility decomposition (NFKD) without any character
    // matching pattern: "Préfixe" gives "Prefixe" for "[^a-zA-Z0-9_]".
    static QString stripDecomposed(const QString &text, const QRegExp &pattern);

private:
    QString cleaned(const QString &input) const;

    QRegExp mForbidden;
};
