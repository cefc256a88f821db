#pragma once

#include <QPointer>
#include <QTextBrowser>

class QHelpEngine;

// Shows the pages of a help collection: addresses of the "qthelp" scheme
// are read from the collection, every other one as a plain text browser
// would.
class HelpViewer : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget *parent = nullptr);

    void setHelpEngine(QHelpEngine *engine);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QPointer<QHelpEngine> m_helpEngine;
};
