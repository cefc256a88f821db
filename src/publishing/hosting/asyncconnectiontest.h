#pragma once

#include "publishing/publisher/customconnexionsettings.h"

#include <QMovie>
#include <QString>
#include <QThread>

// Checks, away from the GUI thread, that publication settings reach their
// web space. What it has to show goes out as signals, for the label and the
// checkable button of the page that runs it.
//
// This version runs no test yet: a start says so and gives the button back.
class AsyncConnectionTest : public QThread
{
    Q_OBJECT

public:
    explicit AsyncConnectionTest(QObject *parent = nullptr);
    ~AsyncConnectionTest() override;

    // Asks a running test to stop.
    void abort();

signals:
    void error(const QString &error);
    void clearLabel();
    void setMovieLabel(QMovie *movie);
    void connexionTestFinished(bool b_connexion_success, bool b_publication_success,
                               const QString &s_error);
    void setCheckedButton(bool checked);
    void setTextButton(const QString &text);

public slots:
    void start(const QString &name, const CustomConnexionSettings &settings);

protected:
    void run() override;
};
