/*
 * Gives property pages a default minimum height of 380 pixels.
 */
#include "editor/inspector/inspectorpage.h"

InspectorPage::InspectorPage(QWidget *parent)
    : QWidget(parent)
{
}

InspectorPage::~InspectorPage() = default;

int InspectorPage::minimumSheetHeight() const
{
    return 380;
}
