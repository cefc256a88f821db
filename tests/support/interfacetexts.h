#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

// What a user reads in a window: its title and every text, tool tip, item
// and action of its widgets, each as "objectName: text".
namespace InterfaceTexts {

inline void addText(QStringList &texts, const QObject *owner, const QString &text)
{
    if (!text.isEmpty())
        texts << owner->objectName() + QStringLiteral(": ") + text;
}

inline QStringList collect(const QWidget *window)
{
    QStringList texts;
    addText(texts, window, window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : qAsConst(widgets)) {
        addText(texts, widget, widget->toolTip());
        addText(texts, widget, widget->whatsThis());
        if (auto *label = qobject_cast<const QLabel *>(widget))
            addText(texts, widget, label->text());
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            addText(texts, widget, button->text());
        if (auto *menu = qobject_cast<const QMenu *>(widget))
            addText(texts, widget, menu->title());
        if (qobject_cast<const QDockWidget *>(widget))
            addText(texts, widget, widget->windowTitle());
        if (auto *group = qobject_cast<const QGroupBox *>(widget))
            addText(texts, widget, group->title());
        if (auto *edit = qobject_cast<const QLineEdit *>(widget))
            addText(texts, widget, edit->placeholderText());
        if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, widget, combo->itemText(i));
        }
        if (auto *list = qobject_cast<const QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                addText(texts, widget, list->item(i)->text());
        }
        if (auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                addText(texts, widget, tabs->tabText(i));
        }
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        addText(texts, action, action->text());
        addText(texts, action, action->iconText());
        addText(texts, action, action->toolTip());
        addText(texts, action, action->statusTip());
    }
    return texts;
}

// The texts that show a translation key or a missing translation instead
// of words.
inline QStringList untranslated(const QWidget *window)
{
    static const QRegularExpression keyLike(QStringLiteral(
        "\\b(menu|toolbar|tooltip|title|msgbox|tab|error|label|lbl|btn|button)_|\\btab:"
        "|\\(untranslated\\)|\\b[a-z]+(_[a-z]+){2,}\\b"));
    QStringList found;
    for (const QString &text : collect(window)) {
        const QString shown = text.mid(text.indexOf(QStringLiteral(": ")) + 2);
        if (keyLike.match(shown).hasMatch())
            found << text;
    }
    return found;
}

} // namespace InterfaceTexts
