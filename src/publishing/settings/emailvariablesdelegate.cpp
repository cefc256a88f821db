#include "publishing/settings/emailvariablesdelegate.h"

#include "publishing/settings/emailvariablesmodel.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QCoreApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStringListModel>

namespace {

const QStringList BuiltInHeaderNames = {
    QStringLiteral("From"), QStringLiteral("Reply-To"), QStringLiteral("Return-Path"),
    QStringLiteral("Cc"), QStringLiteral("Bcc"),
};

// One validator per column, shared by every editor and owned by the
// application object; made again should that object be replaced.
QValidator *sharedValidator(QPointer<QRegExpValidator> &validator, const QString &pattern)
{
    if (!validator)
        validator = new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp),
                                         QCoreApplication::instance());
    return validator;
}

QValidator *nameValidator()
{
    static QPointer<QRegExpValidator> validator;
    return sharedValidator(validator, QStringLiteral("[A-Za-z][A-Za-z0-9_-]+"));
}

// The class ends with the range from "_" down to space, which QRegExp takes
// as every character from space to "_": addresses and "Name <address>"
// pass, "{", "|", "}", "~" and the grave accent do not.
QValidator *valueValidator()
{
    static QPointer<QRegExpValidator> validator;
    return sharedValidator(validator, QStringLiteral("[\\w\\d_- ]+"));
}

QCompleter *nameCompleter(QLineEdit *editor, const QModelIndex &index)
{
    QStringList names = BuiltInHeaderNames;
    if (const auto *model = qobject_cast<const EmailVariablesModel *>(index.model()))
        names += model->variableNames();
    // Keyed by the lower-case form, so a name of the table replaces a
    // built-in one that differs only in case, and the list comes sorted.
    QMap<QString, QString> byLowerCase;
    for (const QString &name : qAsConst(names))
        byLowerCase.insert(name.toLower(), name);

    auto *completer = new QCompleter(editor);
    completer->setModel(new QStringListModel(byLowerCase.values(), completer));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    return completer;
}

} // namespace

EmailVariablesDelegate::EmailVariablesDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

EmailVariablesDelegate::~EmailVariablesDelegate() = default;

QWidget *EmailVariablesDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    if (index.column() == 0) {
        editor->setValidator(nameValidator());
        editor->setCompleter(nameCompleter(editor, index));
        RefusedInputNotice::watch(editor, tr("A header's name starts with a letter A to Z and "
                                             "holds letters A to Z, digits, \"_\" and \"-\"."));
    } else {
        editor->setValidator(valueValidator());
        RefusedInputNotice::watch(editor, tr("A header's value holds letters, digits, spaces and "
                                             "signs, but no \"{\", \"|\", \"}\", \"~\" or \"`\"."));
    }
    return editor;
}

void EmailVariablesDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (!lineEdit) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    lineEdit->setText(index.model() ? index.data(Qt::DisplayRole).toString() : QString());
}

void EmailVariablesDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (!lineEdit) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, lineEdit->text(), Qt::EditRole);
}
