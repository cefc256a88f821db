#include "components/forms/formfieldlistedit.h"

#include "widgets/editors/grouptextalignmentbuttonwidget.h"
#include "widgets/styled/stylizedbuttongroup.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegExp>
#include <QSpinBox>
#include <QTextEdit>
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

void setUpListButtons(StylizedButtonGroup *group, std::initializer_list<StylizedButtonV2 *> buttons)
{
    for (StylizedButtonV2 *button : buttons) {
        button->setThemePath(QStringLiteral(":/button-themes/gray"));
        button->setUseIconSize(true);
    }
    for (StylizedButtonV2 *button : buttons)
        group->addButton(button);
}

void setUpFieldChooser(QComboBox *chooser)
{
    chooser->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void setUpEditors(QWidget *pages, QObject *filter, const std::function<void()> &changed)
{
    const QRegExp heightPattern(QStringLiteral("*_cbHeight"), Qt::CaseInsensitive,
                                QRegExp::Wildcard);
    for (QComboBox *combo : pages->findChildren<QComboBox *>()) {
        if (!heightPattern.exactMatch(combo->objectName()))
            continue;
        for (int height = 10; height <= 250; height += 5)
            combo->addItem(QStringLiteral("%1px").arg(height), height);
    }
    const QRegExp maxPattern(QStringLiteral("*_sbMax"), Qt::CaseInsensitive, QRegExp::Wildcard);
    for (QSpinBox *spin : pages->findChildren<QSpinBox *>()) {
        if (maxPattern.exactMatch(spin->objectName()))
            spin->setRange(0, 5000);
    }

    for (QTextEdit *edit : pages->findChildren<QTextEdit *>())
        QObject::connect(edit, &QTextEdit::textChanged, filter, changed);
    for (QComboBox *combo : pages->findChildren<QComboBox *>())
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), filter, changed);
    for (GroupTextAlignmentButtonWidget *align :
         pages->findChildren<GroupTextAlignmentButtonWidget *>())
        QObject::connect(align, QOverload<>::of(&GroupTextAlignmentButtonWidget::valueChanged),
                         filter, changed);
    for (QLineEdit *edit : pages->findChildren<QLineEdit *>()) {
        // Spin boxes hold line edits of their own: only the editors count.
        if (qobject_cast<QSpinBox *>(edit->parentWidget()))
            continue;
        edit->installEventFilter(filter);
        QObject::connect(edit, &QLineEdit::textChanged, filter, changed);
    }
    for (QSpinBox *spin : pages->findChildren<QSpinBox *>())
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), filter, changed);
    for (QCheckBox *check : pages->findChildren<QCheckBox *>())
        QObject::connect(check, &QCheckBox::stateChanged, filter, changed);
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
