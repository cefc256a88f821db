#include "help/helpviewer.h"

#include <QHelpEngine>

HelpViewer::HelpViewer(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
}

void HelpViewer::setHelpEngine(QHelpEngine *engine)
{
    m_helpEngine = engine;
}

QVariant HelpViewer::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QLatin1String("qthelp")) {
        if (!m_helpEngine)
            return QVariant();
        return m_helpEngine->fileData(name);
    }
    return QTextBrowser::loadResource(type, name);
}
