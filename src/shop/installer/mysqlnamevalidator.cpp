/*
 * Rewrites the typed text instead of refusing it; validate() and fixup() share cleaned(), so both
 * give the same name.
 */
#include "shop/installer/mysqlnamevalidator.h"

namespace {
// Longest prefix the installer accepts.
constexpr int MaximumLength = 29;
}

MySqlNameValidator::MySqlNameValidator(QObject *parent)
    : QValidator(parent)
    , mForbidden(QStringLiteral("[^a-zA-Z0-9_]"), Qt::CaseSensitive, QRegExp::RegExp)
{
}

QValidator::State MySqlNameValidator::validate(QString &input, int &pos) const
{
    const QString result = cleaned(input);
    // The cursor moves by the change in length: "ps-" with the cursor at 3 becomes "ps", and 3 +
    // (2 - 3) gives 2.
    pos = qBound(0, pos + int(result.size() - input.size()), int(result.size()));
    input = result;
    return input.isEmpty() ? Intermediate : Acceptable;
}

void MySqlNameValidator::fixup(QString &input) const
{
    input = cleaned(input);
}

QString MySqlNameValidator::stripDecomposed(const QString &text, const QRegExp &pattern)
{
    // Decomposing comes first: it splits an accented letter into base letter and accent.
    return text.normalized(QString::NormalizationForm_KD).remove(pattern);
}

QString MySqlNameValidator::cleaned(const QString &input) const
{
    return stripDecomposed(input, mForbidden).left(MaximumLength);
}
