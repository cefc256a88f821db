#include "components/forms/formfieldlistedit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVariant>

namespace FormFieldListEdit {

void pad(QStringList &list, int count)
{
    while (list.size() < count)
        list.append(QString());
}

void insertEntry(QStringList &list, int index, int count)
{
    pad(list, qMax(count, index));
    list.insert(index, QString());
}

void removeEntry(QStringList &list, int index)
{
    if (index >= 0 && index < list.size())
        list.removeAt(index);
}

void moveEntry(QStringList &list, int index, int target, int count)
{
    pad(list, qMax(count, qMax(index, target) + 1));
    list.move(index, target);
}

bool replaceSemicolonKey(QObject *watched, QEvent *event, bool *result)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->text() != QLatin1String(";"))
        return false;
    key->accept();
    QKeyEvent comma(key->type(), Qt::Key_Comma, key->modifiers(), QStringLiteral(","),
                    key->isAutoRepeat(), ushort(key->count()));
    *result = QCoreApplication::sendEvent(watched, &comma);
    return true;
}

void setPropertyIfChanged(QObject *widget, const char *name, const QVariant &value)
{
    if (widget->property(name) != value)
        widget->setProperty(name, value);
}

} // namespace FormFieldListEdit
