/*
 * Builds the widgets of the editor in one grid: a row with the bar, the three icon buttons and a
 * stretching gap, and below it the list across the whole width. setupUi() creates and names
 * everything as children of the editor, then connects the editor's slots by those names, so it
 * must run once before any pointer of the form is used.
 */
#include "market/options/progressivevalueseditorform.h"

#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QGridLayout>
#include <QIcon>
#include <QListWidget>
#include <QSpacerItem>

namespace {

const QString ControlStyle = QStringLiteral("*{font-size:11px;font-weight:normal}");

StylizedButton *iconButton(QWidget *parent, const char *name, const QString &image)
{
    auto *button = new StylizedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(ControlStyle);
    QIcon icon;
    icon.addFile(image, QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    return button;
}

} // namespace

void Ui_ProgressiveValuesEditor::setupUi(QWidget *editor)
{
    // A name given by the owner is kept; only a nameless editor gets the default one.
    if (editor->objectName().isEmpty())
        editor->setObjectName(QStringLiteral("ProgressiveValuesEditor"));
    editor->resize(401, 300);

    gridLayout = new QGridLayout(editor);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    sgbValues = new StylizedGroupButton(editor, Qt::Horizontal);
    sgbValues->setObjectName(QStringLiteral("sgbValues"));
    sgbValues->setMinimumSize(90, 30);
    gridLayout->addWidget(sgbValues, 0, 0, 1, 1);

    sbAdd = iconButton(editor, "sbAdd", QStringLiteral(":/normal_mac_icones/add.png"));
    gridLayout->addWidget(sbAdd, 0, 1, 1, 1);
    sbEdit = iconButton(editor, "sbEdit", QStringLiteral(":/normal_mac_icones/edit.png"));
    gridLayout->addWidget(sbEdit, 0, 2, 1, 1);
    sbRemove = iconButton(editor, "sbRemove", QStringLiteral(":/normal_mac_icones/minus.png"));
    gridLayout->addWidget(sbRemove, 0, 3, 1, 1);

    // Takes the spare width of the row, so the buttons stay together at the left instead of
    // spreading out.
    horizontalSpacer = new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 4, 1, 1);

    lwValues = new QListWidget(editor);
    lwValues->setObjectName(QStringLiteral("lwValues"));
    lwValues->setStyleSheet(ControlStyle);
    lwValues->setAlternatingRowColors(true);
    lwValues->setSelectionMode(QAbstractItemView::SingleSelection);
    lwValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridLayout->addWidget(lwValues, 1, 0, 1, 5);

    retranslateUi(editor);
    // Finds slots such as on_sbAdd_clicked() through the object names, so it comes last; renaming
    // a widget without its slot drops the connection.
    QMetaObject::connectSlotsByName(editor);
}

void Ui_ProgressiveValuesEditor::retranslateUi(QWidget *)
{
}
