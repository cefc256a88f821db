/*
 * Answers modal dialogs while a test sits in their event loops. An event filter on the application
 * records each dialog when it is first shown, and a timer looks at the active modal one and deals
 * with it by its type. The two meet in runs: the filter adds an entry, the timer fills in its
 * status.
 */
#include "support/dialogdriver.h"

#include "model/publication/publisherinformations.h"
#include "model/site/webproject.h"
#include "publishing/publisher/publisherthread.h"
#include "publishing/publisher/uipublisher.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>

DialogDriver::DialogDriver(QDialogButtonBox::StandardButton answer)
    : m_answer(answer)
{
    qApp->installEventFilter(this);
    connect(&m_timer, &QTimer::timeout, this, &DialogDriver::handleActive);
    m_timer.start(20);
}

DialogDriver::~DialogDriver()
{
    qApp->removeEventFilter(this);
}

bool DialogDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || m_known.contains(dialog))
        return false;
    m_known.append(dialog);
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        boxes << box->title() + QLatin1Char('|') + box->text();
    } else if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
        // The values are copied now, so that the test can read them after the dialog is gone.
        const PublisherInformations *record = publisher->informations();
        Run run;
        run.preview = record->Preview;
        run.siteAddress = record->WebSiteUrl;
        run.webSpaceAddress = record->mUrlWebSpaceRoot;
        run.publishedSiteAddress = record->mCompleteUrlWebSpace;
        run.outputFolder = record->WorkPath;
        run.projectCurrent = WebProject::current() != nullptr;
        run.projectSignalsBlocked = project && project->signalsBlocked();
        runs << run;
        // Counted when the dialog is destroyed, not when it closes; with this as context, no call
        // comes after the driver is gone.
        connect(publisher, &QObject::destroyed, this, [this] { ++runsEnded; });
    } else {
        dialogs << QLatin1String(dialog->metaObject()->className());
    }
    return false;
}


void DialogDriver::handleActive()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        if (QPushButton *button = box->buttonBox()->button(m_answer))
            button->click();
        else
            box->reject();
    } else if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
        QPushButton *close =
            publisher->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        // Until Close is enabled nothing is done, and the next tick looks again.
        if (close && close->isEnabled()) {
            // The status is read before the click, which may end the dialog and its thread.
            if (!runs.isEmpty() && publisher->publisherThread())
                runs.last().status = publisher->publisherThread()->publisherStatus();
            close->click();
        }
    } else if (!handler || !handler(dialog)) {
        // An unset handler, or one that answers false, leaves the dialog to be rejected.
        dialog->reject();
    }
}
