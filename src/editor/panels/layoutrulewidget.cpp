#include "editor/panels/layoutrulewidget.h"

#include <QFont>

LayoutRuleWidget::LayoutRuleWidget(QWidget *parent)
    : QWidget(parent)
{
    QFont rulerFont(QStringLiteral("Arial"));
    rulerFont.setPixelSize(10);
    rulerFont.setWeight(QFont::Bold);
    setFont(rulerFont);
}

LayoutRuleWidget::~LayoutRuleWidget() = default;
