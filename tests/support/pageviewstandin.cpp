#include "support/pageviewstandin.h"

#include "editor/inspector/wysiwyginspector.h"

PageViewStandIn::PageViewStandIn(QWidget *parent)
    : WysiwygView(parent)
{
}

void PageViewStandIn::createInspectorSheets()
{
    WysiwygInspector *window = inspector();
    m_sheets = m_factory ? m_factory(window) : QList<WysiwygInspectorSheet *>();
    for (WysiwygInspectorSheet *page : qAsConst(m_sheets))
        window->addSheet(page);
}
