#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialog;
class QEvent;
class WebProject;

// Answers the dialogs the main window runs. Every dialog is recorded when it is
// shown (before the event loop of its run delivers anything), then handled:
// a message box gets its answer, a publication dialog is closed once its
// run has ended, any other dialog goes to the test's handler or is
// rejected.
class DialogDriver : public QObject
{
public:
    struct Run
    {
        bool preview = false;
        QString siteAddress;
        QString webSpaceAddress;
        QString publishedSiteAddress;
        QString outputFolder;
        // The publisher's outcome once the run has ended.
        int status = -1;
        bool projectCurrent = true;
        bool projectSignalsBlocked = false;
    };

    explicit DialogDriver(QDialogButtonBox::StandardButton answer = QDialogButtonBox::Ok);
    ~DialogDriver() override;

    // Handles one dialog; false leaves it to be rejected.
    std::function<bool(QDialog *)> handler;
    WebProject *project = nullptr;
    QStringList boxes;
    QStringList dialogs;
    QList<Run> runs;
    int runsEnded = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void handleActive();

    QDialogButtonBox::StandardButton m_answer;
    QTimer m_timer;
    QList<QPointer<QDialog>> m_known;
};
