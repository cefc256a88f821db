/*
 * Sets up an inspector page without controls of its own, whose binding step ignores both the data
 * and the module.
 */
#include "components/text/inspectorrichtext.h"

#include <QCoreApplication>

InspectorRichText::InspectorRichText(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_richtextClass"));
    setMaximumWidth(250);
    // The universal selector also reaches child widgets, so a panel placed in the page later takes
    // the 11px size unless its own style sheet overrides it.
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(QCoreApplication::translate("inspect_richtextClass", "inspect_richtextClass"));
}

InspectorRichText::~InspectorRichText() = default;

int InspectorRichText::minimumSheetHeight() const
{
    return 0;
}

QString InspectorRichText::iconName() const
{
    return QStringLiteral("text.png");
}

bool InspectorRichText::acceptsMultipleSelection() const
{
    return false;
}

void InspectorRichText::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    // The panel the text component puts here while editing is all there is.
    Q_UNUSED(data)
    Q_UNUSED(module)
}
