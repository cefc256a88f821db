#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QHelpEngine;
class QWidget;

// Takes over a help engine whose search or indexing thread may still be at
// work, with the widgets the engine made, and deletes them once the search
// has ended and the indexing has started, or after a few seconds. The
// toolkit's engine must not go while its search thread runs: that thread
// would go on in a half-destroyed object.
class HelpEngineReaper : public QObject
{
    Q_OBJECT

public:
    HelpEngineReaper(QHelpEngine *engine, bool indexingRequested, bool searchRunning,
                     const QList<QWidget *> &engineWidgets);
    ~HelpEngineReaper() override;

    // For the program's end, while the application object still stands:
    // cancels the work of every engine still to settle, lets them settle
    // for at most timeoutMs, then deletes the reapers left. An engine
    // deleted then waits for its indexing thread, told to stop, to end.
    static void settleAll(int timeoutMs);

private:
    void settleWhenIdle();

    QHelpEngine *mEngine;
    QList<QPointer<QWidget>> mEngineWidgets;
    bool mIndexingRequested;
    bool mSearchRunning;
};
